// The hero's counters, what eating gives him, and his death.
#include "CPebbrin.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "KSound.h"
#include "preferences.h"
#include "sounds.h"

CPebbrin *bestiole = nullptr;

namespace {

// Starts the sound again even if it is playing.
void playAt(KSound *sound, int volume) {
  if (!sound) return;
  sound->playSample();
  sound->setVolume(volume);
}

// The most bombs the hero can carry.
const int32_t kMaxBombs = 9;

} // namespace

sHeroModuleState heroModuleState = {2, 0, false, 0, 0, 0, 0, 0, 0};

// Repeats the initial values of the definition above; the two lists must stay alike for a reset to
// match a fresh start.
void resetHeroModuleState() {
  heroModuleState = sHeroModuleState{2, 0, false, 0, 0, 0, 0, 0, 0};
}

CPebbrin::CPebbrin()
    : highName(), highNameCount(0), surf_bomb(nullptr), surf_hipanel(nullptr),
      text_highscoresFont(nullptr), highFontsTable(), _hiposX(0), _hispeedX(0), _higoAway(0),
      posX(0), posY(0), speedX(0), speedY(0), startX(0), startY(0), displayX(0), displayY(0),
      animTimer(0), animCount(0), animIndex(0), score(0), _playerscore(0), _isDigging(false), _lifeCount(0), _bombCount(0),
      _compassCount(0), _pillCount(0), _isDead(false), _blinkingTimer(0), _blinking(0),
      _blinkingSpeed(0), _sourceX(0), _sourceY(0), _progression(0), _transition(false),
      _keyCount(0), _isFlyingLife(false), _flyingLifeX(0), _flyingLifeY(0), _flyingLifeSpeedX(0),
      _flyingLifeSpeedY(0), _flyingProgress(0), surf_pebbrin(nullptr) {
  reInitPebbrinCounters();
}

CPebbrin::~CPebbrin() {}

// Position, speed and start cell are left alone. Setting _blinking to 0 puts it below the 20 that
// isPebbrinInvincible tests, so a new try begins invincible.
void CPebbrin::reInitPebbrinCounters() {
  _lifeCount = 3;
  score = 0;
  _bombCount = 0;
  _compassCount = 0;
  _pillCount = 0;
  _isDead = false;
  _blinkingTimer = 0;
  _blinking = 0;
  _blinkingSpeed = 20;
  _transition = false;
  _isFlyingLife = false;
  _keyCount = 0;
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
    // Set, not added to: a second compass changes nothing. The pill and the key work the same way.
    _compassCount = 1;
    break;
  case EAT_BOMB:
    playAt(snd_eatBonus, prefs.volumeSFX);
    // At nine bombs another one is still eaten, with its sound, but the count stays at nine.
    if (_bombCount < kMaxBombs) _bombCount++;
    break;
  case EAT_EARTH:
    playAt(snd_eat, prefs.volumeSFX);
    score += 1;
    break;
  case EAT_PILL:
    playAt(snd_eatBonus, prefs.volumeSFX);
    _pillCount = 1;
    _blinkingTimer = 0;
    // Starts 40 below the limit of 20, twice as far as the 0 set by reInitPebbrinCounters.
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

// Only the start is recorded; posX and posY do not move.
void CPebbrin::SetStartPos(int32_t x, int32_t y) {
  startX = static_cast<float>(x);
  startY = static_cast<float>(y);
  animIndex = 6;
}

bool CPebbrin::isPebbrinInvincible() {
  return _blinking < 20;
}

void CPebbrin::killPebbrin() {
  // A death already in progress takes no second life, however often this is called before
  // _transition is cleared.
  if (_transition) return;
  if (!levelPtr) return;
  // Comes before the invincibility test, so the explosion shows even when the hero survives.
  if (cmiscObjects) cmiscObjects->addExplo(static_cast<float>(posX), static_cast<float>(posY));
  // Invincibility saves the hero only while the clock has time left.
  if (levelPtr->getTimeLeft() > 0 && isPebbrinInvincible()) return;
  _lifeCount--;
  _transition = true;
  // Remembers where he died, so that the transition does not depend on later changes of posX and
  // posY.
  _sourceX = static_cast<float>(posX);
  _sourceY = static_cast<float>(posY);
  _progression = 0;
  _isDead = true;
  if (levelPtr->isSecretLevel()) {
    animIndex = 8;
    animCount = 14;
  }
}

// The life counts at once; the flying heart is only for show. It leaves from the display position
// last set by SetHeroDisplayCoords.
void CPebbrin::addFlyingLife() {
  _isFlyingLife = true;
  _flyingLifeX = displayX;
  _flyingLifeY = displayY;
  // One fiftieth of the distance from x 268: starting at 518, the speed is 250 / 50 = 5 pixels a
  // step. The next line does the same from y 33.
  _flyingLifeSpeedX = (displayX - 268) / 50;
  _flyingLifeSpeedY = (displayY - 33) / 50;
  _flyingProgress = 0;
  _lifeCount++;
}

// Stand-ins until the hero's movement and drawing land.
bool CPebbrin::doInput() { return false; }
bool CPebbrin::canMove(int32_t, int32_t) { return false; }
bool CPebbrin::pushingRock(int32_t, int32_t) { return false; }
void CPebbrin::dropBomb() {}
bool CPebbrin::isOnSecretDoor() { return false; }
bool CPebbrin::isOnEnigmoDoor(bool) { return false; }
bool CPebbrin::isOnExitDoor() { return false; }
void CPebbrin::ResetPos() {}
void CPebbrin::SetHeroDisplayCoords(int32_t x, int32_t y) {
  displayX = static_cast<float>(x);
  // Screen positions lie 75 pixels below the y passed in: 100 becomes 175.
  displayY = static_cast<float>(y + 75);
}
bool CPebbrin::isPebbrinDead() { return false; }
void CPebbrin::displayFlyingLife() {}
bool CPebbrin::displayPebbrin() { return false; }
void CPebbrin::loadSurfaces() {}
void CPebbrin::freeSurfaces() {}
