// The recordings of the game and of the level being played, and what is kept
// when they end.
#include "recording.h"

#include "KInput.h"
#include "KSaveFile.h"
#include "records.h"

#include <cstdio>
#include <utility>
#include <vector>

const char *const kLastRecording = "last.replay";

namespace {

struct sRecorder {
  bool active = false;
  sLevelStart start; // its levels count those it went through
  // Runs of identical steps, as the file writes them: a long pause stays small.
  std::vector<std::pair<int32_t, KKeySet>> runs;

  void begin(const sLevelStart &from) {
    active = true;
    start = from;
    start.levels = 1;
    runs.clear();
  }
  void add(const KKeySet &keys) {
    if (!active) return;
    if (!runs.empty() && runs.back().second == keys && runs.back().first < INT32_MAX)
      runs.back().first++;
    else
      runs.emplace_back(1, keys);
  }
  std::string text(const sLevelOutcome &outcome) const {
    std::string text = "# Pebbrin recording: the state its level starts from, then the keys held\n"
                       "# at each step. Play it with: pebbrin --replay FILE\n";
    text += formatLevelStart(start);
    for (const auto &run : runs) text += KReplay::formatLine(run.first, run.second) + "\n";
    text += "# end: " + outcomeLine(outcome) + "\n";
    return text;
  }
};

sRecorder s_game, s_level;
bool s_fedByFrames = false;
bool s_keep = true;

void addKeys(const KKeySet &keys) {
  s_game.add(keys);
  s_level.add(keys);
}

void observeStep(const KKeySet &keys) {
  if (!s_fedByFrames) addKeys(keys);
}

void writeRecording(const std::string &name, const std::string &text) {
  if (!KSaveFile::write(name.c_str(), text.data(), text.size()))
    fprintf(stderr, "pebbrin: cannot keep the recording %s\n",
            KSaveFile::makeSavePath(name.c_str()).c_str());
}

// The level was left: a finished one may be its best run. A replay is
// someone's game played again, and a helped game is not the player's own:
// neither sets a record.
void keepLevelBest(const sGameRun &run) {
  if (!s_level.active) return;
  s_level.active = false;
  const sLevelOutcome &outcome = run.outcome;
  if (!s_keep || !outcome.finished || run.assisted || KInput::isReplaying()) return;
  const sLevelRecord record = {outcome.score - s_level.start.score, outcome.timeLeft,
                               outcome.frames};
  if (addLevelRun(outcome.level, outcome.type, record))
    writeRecording(bestRecordingName(outcome.level, outcome.type), s_level.text(outcome));
}

} // namespace

void beginGameRecording(const sLevelStart &start) {
  KInput::setKeysObserver(observeStep);
  s_game.begin(start);
  s_level.begin(start);
  if (!s_fedByFrames) addKeys(KInput::getHeldKeys());
}

void beginLevelRecording(const sLevelStart &start) {
  s_level.begin(start);
  if (s_game.active) s_game.start.levels++;
}

void feedRecordingByFrames(bool fed) {
  s_fedByFrames = fed;
}

void recordFrameKeys(const KKeySet &keys) {
  addKeys(keys);
}

void keepRecording(bool keep) {
  s_keep = keep;
}

void keepLevelRun(const sGameRun &run, bool gameEnds) {
  keepLevelBest(run);
  if (gameEnds) endRecordings(run);
}

void endRecordings(const sGameRun &run) {
  if (s_game.active && s_keep) writeRecording(kLastRecording, s_game.text(run.outcome));
  s_game.active = false;
  s_level.active = false;
}

std::string outcomeLine(const sLevelOutcome &outcome) {
  char line[256];
  snprintf(line, sizeof(line), "level %d %c %s (%s) frames %d score %d lives %d time %d",
           static_cast<int>(outcome.level), outcome.type,
           outcome.finished ? "finished" : "not finished", outcome.how,
           static_cast<int>(outcome.frames), static_cast<int>(outcome.score),
           static_cast<int>(outcome.lives), static_cast<int>(outcome.timeLeft));
  return line;
}

std::string bestRecordingName(int32_t level, char type) {
  char name[32];
  snprintf(name, sizeof(name), "best-%c%03d.replay", type, static_cast<int>(level));
  return name;
}
