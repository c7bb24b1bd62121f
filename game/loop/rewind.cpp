// The level's past and the way back through it: the newest snapshot before a
// frame is put back and the kept keys play the frames after it again.
#include "rewind.h"

#include "CLevel.h"
#include "CPebbrin.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KSound.h"
#include "assist.h"
#include "keys.h"
#include "pictures.h"
#include "retry.h"
#include "rewind_buffer.h"

#include <algorithm>

namespace {

const int32_t kMarkRight = 632; // the mark's right edge, under the score bar
const int32_t kMarkY = 83;

CRewindBuffer s_past;
sGameSnapshot s_scratch;
bool s_replaying = false;
bool s_rewinding = false;
int32_t s_shown = 0;           // the frame shown while going back
bool s_hardModeBefore = false; // hard mode before the frame being kept
KGraphic *surf_rewindMark = nullptr;
bool s_markLoaded = false; // tried once: a missing picture is said once

// The keys a kept frame plays again with: the keys of the loop's own help and
// the pause are not played again (a pause moves nothing), and hard mode,
// turned on before a pause in the frame, is turned on again by its chord.
KKeySet keysToKeep() {
  KKeySet keys = KInput::getHeldKeys();
  for (EKeyboardLayout key : {K_VK_F2, K_VK_BACK, K_VK_P, K_VK_ESCAPE}) keys.reset(key);
  if (isHardMode && !s_hardModeBefore)
    for (EKeyboardLayout key : kHardModeChord) keys.set(key);
  return keys;
}

void playAgain(sGameRun *run, int32_t frame) {
  KInput::setHeldKeys(s_past.keysOf(frame));
  playFrame(run);
}

void drawRewindMark() {
  if (!s_markLoaded) surf_rewindMark = loadDataPicture("data\\interface\\rewind.bmp");
  s_markLoaded = true;
  if (surf_rewindMark)
    drawWhole(surf_rewindMark, kMarkRight - surf_rewindMark->_imageWidth, kMarkY);
}

// Puts the game in the state it had after the frame, drawing that frame as
// it was played. The oldest frame kept has no frame before it to play, so
// the one after it is drawn and the game put back again.
void showFrame(sGameRun *run, int32_t frame) {
  const KKeySet held = KInput::getHeldKeys();
  const bool drawing = KGraphic::isDrawing();
  const int32_t oldest = s_past.oldestFrame();
  const int32_t before = std::max(oldest, frame - 1);
  s_replaying = true;
  KSound::setEffectsMuted(true);
  const int32_t from = s_past.snapshotBefore(before, &s_scratch);
  restoreSnapshot(s_scratch, run);
  KGraphic::setDrawing(false);
  for (int32_t f = from + 1; f <= before; f++) playAgain(run, f);
  KGraphic::setDrawing(drawing);
  if (frame > oldest) {
    playAgain(run, frame);
  } else {
    playAgain(run, oldest + 1);
    restoreSnapshot(s_scratch, run);
  }
  if (drawing) drawRewindMark();
  KSound::setEffectsMuted(false);
  s_replaying = false;
  KInput::setHeldKeys(held);
}

} // namespace

void startPast(const sGameRun &run) {
  takeSnapshot(run, &s_scratch);
  s_past.start(run.frames, s_scratch);
  s_rewinding = false;
  s_hardModeBefore = isHardMode;
}

void forgetPast() {
  s_past.clear();
  s_rewinding = false;
  freeDataPicture(&surf_rewindMark);
  s_markLoaded = false;
}

bool isReplayingPast() {
  return s_replaying;
}

bool rewindIfAsked(sGameRun *run) {
  s_hardModeBefore = isHardMode;
  const bool held = KInput::isPressed(K_VK_BACK) && !KInput::isPressed(K_VK_ESCAPE);
  if (!held) {
    if (s_rewinding) s_past.cutAfter(s_shown);
    s_rewinding = false;
    return false;
  }
  if (!s_rewinding) {
    if (!isHeroAlive(*run) || s_past.isEmpty() || s_past.presentFrame() == s_past.oldestFrame())
      return false;
    markAssisted(run);
    s_rewinding = true;
    s_shown = s_past.presentFrame();
  }
  s_shown = std::max(s_past.oldestFrame(), s_shown - kRewindFramesPerFrame);
  showFrame(run, s_shown);
  return true;
}

bool keepFrame(const sGameRun &run) {
  const bool over = run.gameOver || bestiole->getLifeCount() < 1;
  // A death in a secret or puzzle level ends it: nothing before it stays.
  if (over || (bestiole->_isDead && levelPtr->isSecretLevel())) {
    s_past.clear();
    return false;
  }
  if (s_past.isEmpty() || run.frames == 0 || run.frames != s_past.presentFrame() + 1) {
    startPast(run);
    return true;
  }
  s_past.addFrame(keysToKeep());
  if (s_past.snapshotDue()) {
    takeSnapshot(run, &s_scratch);
    s_past.addSnapshot(s_scratch);
  }
  return false;
}

size_t pastBytes() {
  return s_past.bytes();
}
