// The hero's control: the keys of a frame, the steps from cell to cell, what
// eating gives him, the bombs he lays, the doors he stands on and his start.
#include "CPebbrin.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "KInput.h"
#include "KSound.h"
#include "preferences.h"
#include "sounds.h"

namespace {

const int32_t kMaxBombs = 9;
// Frames at rest without input before the hero looks bored.
const int32_t kBoredAfter = 400;

// Starts the sound again even if it is playing.
void playAt(KSound *sound, int volume) {
  if (!sound) return;
  sound->playSample();
  sound->setVolume(volume);
}

bool held(EKeyboardLayout key) {
  return KInput::isPressed(key);
}

// The hero, dead, glides back to the start; at the start he lives again.
void glideHome(CPebbrin &hero) {
  // A slow start, then the rest of the way fast.
  if (hero._progression < 4)
    hero._progression += 0.1f;
  else
    hero._progression += 0.75f;
  const float p = hero._progression;
  hero.posX = static_cast<int32_t>(((100 - p) * (hero._sourceX - hero.startX)) / 100 + hero.startX);
  hero.posY = static_cast<int32_t>(((100 - p) * (hero._sourceY - hero.startY)) / 100 + hero.startY);
  if (hero._progression < 100) return;
  hero._isDead = false;
  hero._blinkingTimer = 0;
  hero._blinking = 0;
  hero._blinkingSpeed = 20;
  hero.posX = static_cast<int32_t>(hero.startX);
  hero.posY = static_cast<int32_t>(hero.startY);
  hero._transition = false;
  hero._progression = 0;
  hero.ResetPos();
}

// A left or right step: walking, pushing, or refused (facing the obstacle).
void sideStep(CPebbrin &hero, int32_t direction, int32_t pushPose, int32_t walkPose) {
  if (!hero.canMove(direction, 0)) {
    hero.animIndex = pushPose;
    return;
  }
  hero.speedX = direction;
  if (hero.pushingRock(direction, 0)) {
    heroModuleState.coefSpeed = 1;
    hero.animIndex = pushPose;
  } else {
    heroModuleState.coefSpeed = 2;
    hero.animIndex = walkPose;
  }
}

// An up or down step; the pose shows the direction even when refused.
void upDownStep(CPebbrin &hero, int32_t direction, int32_t pose) {
  if (hero.canMove(0, direction)) {
    heroModuleState.coefSpeed = 2;
    hero.speedY = direction;
  }
  hero.animIndex = pose;
}

// The next step, one key served per step in the order left, right, up, down.
// Answers whether a key was taken; keyPressed is what the frame had so far.
bool chooseStep(CPebbrin &hero, bool keyPressed) {
  if (held(K_VK_LEFT)) {
    keyPressed = true;
    sideStep(hero, -1, POSE_PUSH_LEFT, POSE_WALK_LEFT);
  }
  if (held(K_VK_RIGHT) && !keyPressed) {
    keyPressed = true;
    sideStep(hero, 1, POSE_PUSH_RIGHT, POSE_WALK_RIGHT);
  }
  if (held(K_VK_UP) && !keyPressed) {
    keyPressed = true;
    upDownStep(hero, -1, POSE_WALK_UP);
  }
  if (held(K_VK_DOWN) && !keyPressed) {
    keyPressed = true;
    upDownStep(hero, 1, POSE_WALK_DOWN);
  }
  return keyPressed;
}

// SPACE at rest: the hero meditates, and eats or pushes the neighbour a
// direction key points at without leaving his cell.
void eatInPlace(CPebbrin &hero) {
  hero.animIndex = POSE_EATING_IN_PLACE;
  if (snd_medit && !snd_medit->isPlaying()) playAt(snd_medit, prefs.volumeSFX / 2);
  const int32_t bx = hero.posX / kCell;
  const int32_t by = hero.posY / kCell;
  int32_t whatDidIEat = EAT_NOTHING;
  if (held(K_VK_UP))
    whatDidIEat = levelPtr->budEatBloc(bx, by - 1, 0, -1, true);
  else if (held(K_VK_DOWN))
    whatDidIEat = levelPtr->budEatBloc(bx, by + 1, 0, 1, true);
  else if (held(K_VK_LEFT))
    whatDidIEat = levelPtr->budEatBloc(bx - 1, by, -1, 0, true);
  else if (held(K_VK_RIGHT))
    whatDidIEat = levelPtr->budEatBloc(bx + 1, by, 1, 0, true);
  hero.hadSomeFood(whatDidIEat);
}

// The cell next to the hero's in direction (x, y), never below 0.
void targetCell(const CPebbrin &hero, int32_t x, int32_t y, int32_t *bx, int32_t *by) {
  *bx = hero.posX / kCell + x;
  *by = hero.posY / kCell + y;
  if (*bx < 0) *bx = 0;
  if (*by < 0) *by = 0;
}

bool isAligned(const CPebbrin &hero) {
  return hero.posX % kCell == 0 && hero.posY % kCell == 0;
}

int32_t typeUnderHero(const CPebbrin &hero) {
  return levelPtr->getBlocType(hero.posX / kCell, hero.posY / kCell);
}

// The door pose starts once, however often the door is asked about.
void takeDoor(CPebbrin &hero) {
  if (hero.animIndex == POSE_DOOR) return;
  hero.animIndex = POSE_DOOR;
  hero.animCount = 0;
}

} // namespace

bool CPebbrin::doInput() {
  bool keyPressed = false;
  if (!levelPtr || animIndex == POSE_DOOR || _lifeCount < 1) return false;
  if (_transition) {
    glideHome(*this);
    return false;
  }
  if (isPebbrinDead()) {
    killPebbrin();
    return false;
  }

  // One bomb a press of the key.
  if (held(K_VK_L_CONTROL) || held(K_VK_B)) {
    if (!heroModuleState.oldBombDown) dropBomb();
    heroModuleState.oldBombDown = true;
  } else {
    heroModuleState.oldBombDown = false;
  }

  if (posX % kCell == 0) speedX = 0;
  if (posY % kCell == 0) speedY = 0;
  const bool spaceKey = held(K_VK_SPACE);

  if (held(K_VK_F1) && animIndex != POSE_SELF_DESTRUCT) {
    animIndex = POSE_SELF_DESTRUCT;
    animCount = 0;
    keyPressed = true;
  }
  if (animIndex == POSE_SELF_DESTRUCT) {
    keyPressed = true;
    if (animCount == 15) {
      animIndex = POSE_STANDING;
      if (cmiscObjects) cmiscObjects->addExplo(static_cast<float>(posX), static_cast<float>(posY));
    }
  }

  const bool atRest = speedX == 0 && speedY == 0;
  if (atRest && !spaceKey) {
    if (isOnExitDoor()) return false;
    keyPressed = chooseStep(*this, keyPressed);
  }
  if (atRest && spaceKey) {
    keyPressed = true;
    eatInPlace(*this);
  } else if (snd_medit && snd_medit->isPlaying()) {
    snd_medit->stopSample();
  }

  if (speedX == 0 && speedY == 0 && !keyPressed) {
    animIndex = POSE_STANDING;
    heroModuleState.idleTimer++;
    if (heroModuleState.idleTimer > kBoredAfter) animIndex = POSE_BORED;
  } else {
    heroModuleState.idleTimer = 0;
  }

  posX += speedX * heroModuleState.coefSpeed;
  posY += speedY * heroModuleState.coefSpeed;
  if (posX < 0) posX = 0;
  if (posY < 0) posY = 0;

  if (_isDigging && animIndex >= POSE_WALK_LEFT && animIndex <= POSE_WALK_UP) {
    animIndex -= POSE_WALK_LEFT - POSE_DIG_LEFT;
    return true;
  }
  if (held(K_VK_ESCAPE)) return true;

  if (levelPtr->setPebbrinPos(posX / kCell, posY / kCell) && speedX == 0 && speedY == 0 &&
      animIndex != POSE_SELF_DESTRUCT)
    animIndex = POSE_UNDER_BLOCK;
  return keyPressed;
}

bool CPebbrin::canMove(int32_t x, int32_t y) {
  if (!levelPtr) return false;
  int32_t bx, by;
  targetCell(*this, x, y, &bx, &by);
  // The cell is eaten the moment the step is decided.
  if (levelPtr->isBlocEdible(bx, by)) {
    hadSomeFood(levelPtr->eatBloc(bx, by, x, y, true));
    _isDigging = true;
  } else {
    _isDigging = false;
  }
  if (y == 0 && levelPtr->isPushableRock(bx, by, x, false)) return true;
  return levelPtr->isBlocPassable(bx, by);
}

bool CPebbrin::pushingRock(int32_t x, int32_t y) {
  if (!levelPtr) return false;
  int32_t bx, by;
  targetCell(*this, x, y, &bx, &by);
  return y == 0 && levelPtr->isPushableRock(bx, by, x, true);
}

void CPebbrin::hadSomeFood(int32_t foodType) {
  switch (foodType) {
  case EAT_DIAMOND:
    playAt(snd_eatDiamond, prefs.volumeSFX / 4);
    score += 50;
    break;
  case EAT_LIFE:
    playAt(snd_eatBonus, prefs.volumeSFX);
    addFlyingLife();
    break;
  case EAT_COMPASS:
    playAt(snd_eatBonus, prefs.volumeSFX);
    _compassCount = 1;
    break;
  case EAT_BOMB:
    playAt(snd_eatBonus, prefs.volumeSFX);
    if (_bombCount < kMaxBombs) _bombCount++;
    break;
  case EAT_EARTH:
    playAt(snd_eat, prefs.volumeSFX);
    score += 1;
    break;
  case EAT_PILL:
    // A long invincibility: the blinking counts up from further away.
    playAt(snd_eatBonus, prefs.volumeSFX);
    _pillCount = 1;
    _blinkingTimer = 0;
    _blinking = -20;
    _blinkingSpeed = 30;
    break;
  case EAT_KEY:
    playAt(snd_eatBonus, prefs.volumeSFX);
    _keyCount = 1;
    break;
  default:
    break;
  }
}

void CPebbrin::dropBomb() {
  if (_bombCount < 1 || !levelPtr) return;
  if (!levelPtr->setBlocType(posX / kCell, posY / kCell, BLOC_BOMB)) return;
  _bombCount--;
  playAt(snd_meche, prefs.volumeSFX / 2);
}

bool CPebbrin::isOnSecretDoor() {
  if (!levelPtr || !isAligned(*this)) return false;
  if (typeUnderHero(*this) != BLOC_SECRETDOOR) return false;
  takeDoor(*this);
  return true;
}

bool CPebbrin::isOnEnigmoDoor(bool removeKey) {
  if (!levelPtr || !isAligned(*this)) return false;
  if (_keyCount != 1 || typeUnderHero(*this) != BLOC_ENIGMODOOR) return false;
  if (removeKey) _keyCount = 0;
  takeDoor(*this);
  return true;
}

bool CPebbrin::isOnExitDoor() {
  if (!levelPtr || !isAligned(*this)) return false;
  if (typeUnderHero(*this) != BLOC_EXITDOOR || levelPtr->getDiamondLeftToOpenDoor() > 0)
    return false;
  takeDoor(*this);
  return true;
}

void CPebbrin::ResetPos() {
  if (!levelPtr) return;
  posX = static_cast<int32_t>(startX);
  posY = static_cast<int32_t>(startY);
  _isDigging = false;
  levelPtr->resetTime();
  levelPtr->resetLava();
}

void CPebbrin::SetStartPos(int32_t x, int32_t y) {
  startX = static_cast<float>(x);
  startY = static_cast<float>(y);
  animIndex = POSE_STANDING;
}

void CPebbrin::SetHeroDisplayCoords(int32_t x, int32_t y) {
  // The level is drawn under the 75-pixel score bar.
  displayX = static_cast<float>(x);
  displayY = static_cast<float>(y + 75);
}
