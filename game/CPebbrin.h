// The hero: a small digger moving from cell to cell of the level grid. This
// holds what the level world asks of him: where he is, his lives, his start,
// what eating gives him and his death.
#pragma once

#include <cstdint>

class CPebbrin {
public:
  CPebbrin();
  ~CPebbrin();

  // Lives, bombs and score of a new try.
  void reInitPebbrinCounters();
  // Applies what eating a cell gave (an EEatWhat value).
  void hadSomeFood(int32_t foodType);
  // Records the start position, in level pixels.
  void SetStartPos(int32_t x, int32_t y);
  // Takes a life, unless the hero is invincible while time is left.
  void killPebbrin();
  bool isPebbrinInvincible();
  // One more life, shown as a heart flying to the life counter.
  void addFlyingLife();

  int32_t getX() { return posX; }
  int32_t getY() { return posY; }
  int32_t getLifeCount() { return _lifeCount; }
  int32_t getbombCount() { return _bombCount; }

  int32_t posX, posY; // top-left corner in level pixels
  int32_t speedX, speedY;
  float startX, startY;
  float displayX, displayY;
  int32_t animTimer;
  int32_t animCount;
  int32_t animIndex;
  int32_t score;
  int32_t _lifeCount;
  int32_t _bombCount;
  int32_t _compassCount;
  int32_t _pillCount;
  bool _isDead;
  int32_t _blinkingTimer, _blinking, _blinkingSpeed;
  float _sourceX, _sourceY;
  float _progression;
  bool _transition;
  int16_t _keyCount;
  bool _isFlyingLife;
  float _flyingLifeX, _flyingLifeY, _flyingLifeSpeedX, _flyingLifeSpeedY, _flyingProgress;
};

extern CPebbrin *bestiole;
