// Retry from the level's start, or the death it stands for in a secret or
// puzzle level.
#include "retry.h"

#include "CLevel.h"
#include "CPebbrin.h"
#include "KInput.h"
#include "assist.h"
#include "rewind.h"
#include "snapshot.h"

namespace {

sGameSnapshot s_levelStart;
bool s_hasLevelStart = false;
bool s_retryWasDown = false; // one retry a press

} // namespace

void noteLevelStart(const sGameRun &run) {
  takeSnapshot(run, &s_levelStart);
  s_hasLevelStart = true;
}

bool isHeroAlive(const sGameRun &run) {
  return !run.gameOver && bestiole && levelPtr && bestiole->getLifeCount() >= 1 &&
         !bestiole->_isDead;
}

bool retryIfAsked(sGameRun *run) {
  const bool down = KInput::isPressed(K_VK_F2);
  const bool fresh = down && !s_retryWasDown;
  s_retryWasDown = down;
  if (!fresh || !isHeroAlive(*run)) return false;
  if (levelPtr->isSecretLevel()) {
    markAssisted(run);
    bestiole->killPebbrin();
    return false;
  }
  if (!s_hasLevelStart) return false;
  const bool noticeShown = markAssisted(run);
  if (!restoreSnapshot(s_levelStart, run)) return false;
  startPast(*run);
  return !noticeShown;
}
