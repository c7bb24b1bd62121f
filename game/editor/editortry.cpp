#include "editortry.h"

#include "KInput.h"
#include "KMiscTools.h"
#include "KSaveFile.h"
#include "game.h"
#include "levelfile.h"
#include "mapformat.h"
#include "sounds.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The map of the level tried, in the save folder, written again at each try.
const char *const kTryMap = "editortry.mapd";

std::string howItEnded(const sLevelOutcome &outcome) {
  if (strcmp(outcome.how, "exit") == 0) return "finished through the exit";
  if (strcmp(outcome.how, "secret door") == 0) return "left through the secret door";
  if (strcmp(outcome.how, "enigmo door") == 0) return "left through the enigmo door";
  if (strcmp(outcome.how, "died") == 0) return "the hero lost all his lives";
  if (strcmp(outcome.how, "escape") == 0) return "left with escape";
  return "stopped";
}

} // namespace

std::string tryLevel(const CLevelDraft &draft) {
  const std::vector<sLevelFault> faults = draft.faults();
  if (!faults.empty())
    return "cannot try it: " + std::to_string(faults.size()) + " fault" +
           (faults.size() > 1 ? "s" : "") + ": " + faultText(faults.front());
  const std::vector<uint8_t> bytes = encodeMapFile(levelMapFile(draft.source()));
  if (bytes.empty() || !KSaveFile::write(kTryMap, bytes.data(), bytes.size()))
    return "cannot try it: its map could not be written";
  const std::string path = KSaveFile::makeSavePath(kTryMap);

  // The try plays as the level the game is at, and leaves it as it was.
  const int32_t level = gLevel, shown = gCurrentLevel;
  sGameSettings settings;
  settings.level = level;
  settings.type = draft.source().type;
  settings.stopAfterLevel = true;
  settings.mapFile = path.c_str();
  KInput::hidePointer();
  const sLevelOutcome outcome = playGame(settings);
  KInput::showPointer();
  gLevel = level;
  gCurrentLevel = shown;
  playTune("data\\musiques\\decompte.wav");

  const std::string words =
      "tried: " + howItEnded(outcome) + ", " + std::to_string(outcome.frames) + " frames";
  // Without a screen, the outcome goes where a test or a tool reads it.
  if (KMiscTools::isHeadless()) printf("%s\n", words.c_str());
  return words;
}
