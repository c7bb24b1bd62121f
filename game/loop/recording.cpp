// The recording of the level being played, and what is kept when it is left.
#include "recording.h"

#include "KInput.h"
#include "KSaveFile.h"
#include "records.h"

#include <cstdio>
#include <utility>
#include <vector>

const char *const kLastRecording = "last.replay";

namespace {

bool s_active = false;
bool s_fedByFrames = false;
bool s_keep = true;
sLevelStart s_start;
// Runs of identical steps, as the file writes them: a long pause stays small.
std::vector<std::pair<int32_t, KKeySet>> s_runs;

void addKeys(const KKeySet &keys) {
  if (!s_runs.empty() && s_runs.back().second == keys && s_runs.back().first < INT32_MAX)
    s_runs.back().first++;
  else
    s_runs.emplace_back(1, keys);
}

void observeStep(const KKeySet &keys) {
  if (s_active && !s_fedByFrames) addKeys(keys);
}

std::string recordingText(const sLevelOutcome &outcome) {
  std::string text = "# Pebbrin recording: the state its level starts from, then the keys held\n"
                     "# at each step. Play it with: pebbrin --replay FILE\n";
  text += formatLevelStart(s_start);
  for (const auto &run : s_runs) text += KReplay::formatLine(run.first, run.second) + "\n";
  text += "# end: " + outcomeLine(outcome) + "\n";
  return text;
}

void writeRecording(const std::string &name, const std::string &text) {
  if (!KSaveFile::write(name.c_str(), text.data(), text.size()))
    fprintf(stderr, "pebbrin: cannot keep the recording %s\n",
            KSaveFile::makeSavePath(name.c_str()).c_str());
}

} // namespace

void beginLevelRecording(const sLevelStart &start, bool firstKeysNow) {
  KInput::setKeysObserver(observeStep);
  s_active = true;
  s_start = start;
  s_runs.clear();
  if (firstKeysNow && !s_fedByFrames) addKeys(KInput::getHeldKeys());
}

void feedRecordingByFrames(bool fed) {
  s_fedByFrames = fed;
}

void recordFrameKeys(const KKeySet &keys) {
  if (s_active) addKeys(keys);
}

void keepRecording(bool keep) {
  s_keep = keep;
}

void keepLevelRun(const sGameRun &run) {
  if (!s_active) return;
  s_active = false;
  if (!s_keep) return;
  const sLevelOutcome &outcome = run.outcome;
  const std::string text = recordingText(outcome);
  writeRecording(kLastRecording, text);
  // A replay is someone's game played again, and a helped game is not the
  // player's own: neither sets a record.
  if (!outcome.finished || run.assisted || KInput::isReplaying()) return;
  const sLevelRecord record = {outcome.score - s_start.score, outcome.timeLeft, outcome.frames};
  if (addLevelRun(outcome.level, outcome.type, record))
    writeRecording(bestRecordingName(outcome.level, outcome.type), text);
}

void dropLevelRecording() {
  s_active = false;
  s_runs.clear();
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
