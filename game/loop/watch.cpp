// Watching a solution and taking it over.
#include "watch.h"

#include "assist.h"

#include "CLevel.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "gamestate.h"
#include "main.h"
#include "recording.h"
#include "watchbanner.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

bool isTakeOverKeyHeld() {
  const EKeyboardLayout keys[] = {K_VK_LEFT,      K_VK_RIGHT,     K_VK_UP,   K_VK_DOWN,
                                  K_VK_L_CONTROL, K_VK_R_CONTROL, K_VK_SPACE};
  for (EKeyboardLayout key : keys)
    if (KInput::isPressed(key)) return true;
  return false;
}

// The map a level's playing number stands for.
int32_t mapNumber(int32_t level) {
  char key[16];
  snprintf(key, sizeof(key), "L%d", static_cast<int>(level));
  return iniIndexTable.getValue("INDEX", key);
}

// The player goes on from this frame: the keys held now are his.
void takeOver(sWatch *watch, sGameRun *run) {
  watch->takenOver = true;
  markAssisted(run);
  run->settings.stopAfterLevel = watch->stopAfterLevel;
  keepRecording(true);
  recordFrameKeys(KInput::getHeldKeys());
  feedRecordingByFrames(false);
}

// The watch of the steps already in watch, on the game the settings start.
void startWatch(sWatch *watch, sGameRun *run, const sGameSettings &settings, bool stopAfterLevel) {
  watch->next = 0;
  watch->takenOver = false;
  watch->stopAfterLevel = stopAfterLevel;
  sGameSettings watched = settings;
  watched.stopAfterLevel = true;
  watched.recorded = true;
  keepRecording(false);
  feedRecordingByFrames(true);
  // A solution is played from a program just started, in normal mode, as
  // it was made: the player's hard mode comes back when the watch ends.
  watch->hardMode = isHardMode;
  resetModuleStates();
  isHardMode = false;
  beginGame(run, watched);
  // Kept from the level's start, so that once taken over, F2 and Backspace
  // reach back into the watched frames; the solution's keys hold neither.
  offerHelp(*run);
}

// The whole watch, drawn and paced like play, then its end.
void playWatch(sWatch *watch, sGameRun *run) {
  loadWatchBanner();
  bool goesOn = true;
  // The player's keys of this step, which each frame played replaces with
  // the solution's, and which are his again once the watch ends.
  KKeySet player;
  while (goesOn) {
    const int32_t frames =
        !watch->takenOver && KInput::isPressed(K_VK_TAB) ? kFastForwardFrames : 1;
    player = KInput::getHeldKeys();
    for (int32_t i = 0; i < frames && goesOn; i++) {
      KInput::setHeldKeys(player);
      goesOn = watchFrame(watch, run);
      if (watch->takenOver) break;
    }
    if (!watch->takenOver) drawWatchBanner(frames > 1);
    if (!goesOn) break;
    KWindow::flipBackBuffer(true);
    if (KWindow::isQuit()) break;
  }
  freeWatchBanner();
  if (!watch->takenOver) KInput::setHeldKeys(player);
  endWatch(watch, run);
}

} // namespace

bool levelOfTypeExists(int32_t level, char type) {
  char key[16], name[260];
  snprintf(key, sizeof(key), "%c%d", type, static_cast<int>(mapNumber(level)));
  return iniReader.getString("LEVELS", key, name, sizeof(name)) && name[0];
}

bool loadSolutionSteps(int32_t level, char type, std::vector<KKeySet> *steps) {
  char name[64];
  snprintf(name, sizeof(name), "data\\solutions\\%c%03d.replay", type,
           static_cast<int>(mapNumber(level)));
  const char *path = KMiscTools::makeFilePath(name);
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string what;
  steps->clear();
  if (in.fail() && text.empty()) {
    fprintf(stderr, "pebbrin: no solution to watch: %s\n", path);
    return false;
  }
  if (!KReplay::parseSteps(text, steps, &what)) {
    fprintf(stderr, "pebbrin: the solution %s cannot be read: %s\n", path, what.c_str());
    return false;
  }
  return !steps->empty();
}

bool beginWatch(sWatch *watch, sGameRun *run, int32_t level, char type, bool stopAfterLevel) {
  *watch = sWatch();
  if (!levelOfTypeExists(level, type) || !loadSolutionSteps(level, type, &watch->steps))
    return false;
  sGameSettings settings;
  settings.level = level;
  settings.type = type;
  startWatch(watch, run, settings, stopAfterLevel);
  return true;
}

bool watchFrame(sWatch *watch, sGameRun *run) {
  if (!watch->takenOver) {
    if (isTakeOverKeyHeld()) {
      takeOver(watch, run);
    } else {
      KKeySet keys;
      if (watch->next < watch->steps.size()) keys = watch->steps[watch->next++];
      if (KInput::isPressed(K_VK_ESCAPE)) keys.set(K_VK_ESCAPE);
      if (KInput::isPressed(K_VK_P)) keys.set(K_VK_P);
      KInput::setHeldKeys(keys);
      recordFrameKeys(keys);
    }
  }
  return playFrame(run);
}

void endWatch(sWatch *watch, sGameRun *run) {
  withdrawHelp();
  endGame(run);
  isHardMode = isHardMode || watch->hardMode;
  keepRecording(true);
  feedRecordingByFrames(false);
}

bool watchLevel(int32_t level, char type) {
  sWatch watch;
  sGameRun run;
  if (!beginWatch(&watch, &run, level, type, false)) return false;
  playWatch(&watch, &run);
  return watch.takenOver;
}

sLevelOutcome watchSteps(const sGameSettings &settings, const std::vector<KKeySet> &steps,
                         bool *takenOver) {
  sWatch watch;
  sGameRun run;
  watch.steps = steps;
  startWatch(&watch, &run, settings, true);
  playWatch(&watch, &run);
  *takenOver = watch.takenOver;
  return run.outcome;
}
