// The hero's life: what kills him, his death, the invincibility of a new
// life, and the lives he wins.
#include "CPebbrin.h"

#include "CLevel.h"
#include "CMiscObjects.h"

namespace {

// A rock or diamond of a neighbouring cell whose box reaches into the hero's.
bool isCrushing(const CPebbrin &hero, int32_t bx, int32_t by) {
  const int32_t type = levelPtr->getBlocType(bx, by);
  return (type == BLOC_ROCK || type == BLOC_DIAMOND) &&
         levelPtr->isOverlappingBloc(bx, by, hero.posX, hero.posY);
}

} // namespace

bool CPebbrin::isPebbrinDead() {
  if (_transition || !levelPtr) return false;
  const int32_t bx = posX / kCell;
  const int32_t by = posY / kCell;
  const int32_t type = levelPtr->getBlocType(bx, by);
  // A rock he pushes is still recorded in the cell it leaves, which he enters.
  if (type == BLOC_ROCK) return !levelPtr->isBeingPushed(bx, by);
  if (type == BLOC_DIAMOND || type == BLOC_LAVA) return true;
  return isCrushing(*this, bx + 1, by) || isCrushing(*this, bx - 1, by) ||
         isCrushing(*this, bx, by - 1);
}

void CPebbrin::killPebbrin() {
  if (_transition) return;
  // Standing on a door he can take, the hero leaves instead of dying.
  if (isOnSecretDoor() || isOnExitDoor() || isOnEnigmoDoor(false)) return;
  if (!levelPtr) return;
  if (cmiscObjects) cmiscObjects->addExplo(static_cast<float>(posX), static_cast<float>(posY));
  // Invincibility saves the hero only while the clock has time left.
  if (levelPtr->getTimeLeft() > 0 && isPebbrinInvincible()) return;
  _lifeCount--;
  _transition = true;
  _sourceX = static_cast<float>(posX);
  _sourceY = static_cast<float>(posY);
  _progression = 0;
  _isDead = true;
  if (_lifeCount < 1) loadHighscorePanel();
  if (levelPtr->isSecretLevel()) {
    animIndex = POSE_DOOR;
    animCount = 14;
  }
}

bool CPebbrin::isPebbrinInvincible() {
  return _blinking < 20;
}

void CPebbrin::addFlyingLife() {
  // The heart flies in 50 frames from the hero to the life counter.
  _isFlyingLife = true;
  _flyingLifeX = displayX;
  _flyingLifeY = displayY;
  _flyingLifeSpeedX = (displayX - 268) / 50;
  _flyingLifeSpeedY = (displayY - 33) / 50;
  _flyingProgress = 0;
  _lifeCount++;
}
