// The hero's construction, his counters of a new try, and the module state
// shared by all his source files.
#include "CPebbrin.h"

CPebbrin *bestiole = nullptr;

sHeroModuleState heroModuleState = {2, 0, false, 0, 0, 0, 0, 0, 0};

void resetHeroModuleState() {
  heroModuleState = sHeroModuleState{2, 0, false, 0, 0, 0, 0, 0, 0};
}

CPebbrin::CPebbrin()
    : highName(), highNameCount(0), surf_bomb(nullptr), surf_hipanel(nullptr),
      text_highscoresFont(nullptr), highFontsTable(), _hiposX(0), _hispeedX(0), _higoAway(0),
      posX(0), posY(0), speedX(0), speedY(0), startX(0), startY(0), displayX(0), displayY(0),
      animTimer(0), animCount(0), animIndex(0), score(0), _playerscore(0), _isDigging(false),
      _lifeCount(0), _bombCount(0), _compassCount(0), _pillCount(0), _isDead(false),
      _blinkingTimer(0), _blinking(0), _blinkingSpeed(0), _sourceX(0), _sourceY(0), _progression(0),
      _transition(false), _keyCount(0), _isFlyingLife(false), _flyingLifeX(0), _flyingLifeY(0),
      _flyingLifeSpeedX(0), _flyingLifeSpeedY(0), _flyingProgress(0), surf_pebbrin(nullptr) {
  reInitPebbrinCounters();
}

CPebbrin::~CPebbrin() {
  freeSurfaces();
  // A hero deleted with the name entry still open takes its panel along.
  freeHighscorePanel();
}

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
