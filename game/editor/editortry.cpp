#include "editortry.h"

#include "KInput.h"
#include "KMiscTools.h"
#include "KSaveFile.h"
#include "game.h"
#include "levelfile.h"
#include "mapformat.h"
#include "sounds.h"
#include "watch.h"

#include <cstdio>
#include <cstring>

namespace {

// The map of the level tried, in the save folder, written again at each try.
const char *const kTryMap = "editortry.mapd";

std::string howItEnded(const sLevelOutcome &outcome) {
  if (strcmp(outcome.how, "exit") == 0) return "finished through the exit";
  if (strcmp(outcome.how, "secret door") == 0) return "left through the secret door";
  if (strcmp(outcome.how, "enigmo door") == 0) return "left through the enigmo door";
  if (strcmp(outcome.how, "died") == 0) return "the hero died";
  if (strcmp(outcome.how, "escape") == 0) return "left with escape";
  return "stopped";
}

// Plays the draft's map as the game's own level of the moment, which it
// leaves as it was, with the editor's pointer and tune back afterwards; the
// words saying how it ended, also printed where a test or a tool reads them
// when there is no screen.
template <typename Play>
std::string playFromEditor(const CLevelDraft &draft, const char *asked, const char *done,
                           Play play) {
  std::string words = faultRefusal(draft, asked);
  if (!words.empty()) return words;
  std::string path;
  if (!writeTryMap(draft, &path)) return std::string(asked) + ": its map could not be written";
  const int32_t level = gLevel, shown = gCurrentLevel;
  sGameSettings settings;
  settings.level = level;
  settings.type = draft.source().type;
  settings.stopAfterLevel = true;
  settings.stopAtDeath = true;
  settings.mapFile = path.c_str();
  KInput::hidePointer();
  const sLevelOutcome outcome = play(settings);
  KInput::showPointer();
  gLevel = level;
  gCurrentLevel = shown;
  playTune("data\\musiques\\decompte.wav");
  words = std::string(done) + ": " + howItEnded(outcome) + ", " + std::to_string(outcome.frames) +
          " frames";
  if (KMiscTools::isHeadless()) printf("%s\n", words.c_str());
  return words;
}

} // namespace

std::string faultRefusal(const CLevelDraft &draft, const char *asked) {
  const std::vector<sLevelFault> faults = draft.faults();
  if (faults.empty()) return "";
  return std::string(asked) + ": " + std::to_string(faults.size()) + " fault" +
         (faults.size() > 1 ? "s" : "") + ": " + faultText(faults.front());
}

bool writeTryMap(const CLevelDraft &draft, std::string *path) {
  const std::vector<uint8_t> bytes = encodeMapFile(levelMapFile(draft.source()));
  if (bytes.empty() || !KSaveFile::write(kTryMap, bytes.data(), bytes.size())) return false;
  *path = KSaveFile::makeSavePath(kTryMap);
  return true;
}

std::string tryLevel(const CLevelDraft &draft) {
  return playFromEditor(draft, "cannot try it", "tried",
                        [](const sGameSettings &settings) { return playGame(settings); });
}

std::string watchSolution(const CLevelDraft &draft, const std::vector<KKeySet> &steps) {
  return playFromEditor(draft, "cannot watch it", "watched",
                        [&steps](const sGameSettings &settings) {
                          bool takenOver = false;
                          return watchSteps(settings, steps, &takenOver);
                        });
}
