// The whole game in play as a value: the level's cells and counters, the
// hero, the monster pool, the effects, every module's counters, the random
// generator and the loop's own state. Pictures and sounds are shared, never
// copied. A search branches on it thousands of times a second, and rewinding
// play goes back through a few of them.
#pragma once

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "game.h"
#include "gamestate.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The level's counters (the cells are kept apart).
struct sLevelValues {
  int32_t levelIndex;
  signed char levelType;
  int32_t blocXCount, blocYCount, blocTotal;
  int32_t curScrollX, curScrollY;
  int32_t oldPebbrinPosX, oldPebbrinPosY;
  bool sentAway, gotSolved;
  float panelPosX, panelSpeedX;
  int32_t diamondCount, diamondQuota, diamondLeftToWin;
  int32_t timeLeft, normalTime;
  float gameOverPanelPosX, gameOverSpeedX;
  int32_t exitDoorX, exitDoorY;
};

// The hero's values (his pictures and fonts are shared).
struct sHeroValues {
  char highName[3];
  signed char highNameCount;
  int32_t hiposX, hispeedX, higoAway;
  int32_t posX, posY, speedX, speedY;
  float startX, startY, displayX, displayY;
  int32_t animTimer, animCount, animIndex;
  int32_t score, playerscore;
  bool isDigging;
  int32_t lifeCount, bombCount, compassCount, pillCount;
  bool isDead;
  int32_t blinkingTimer, blinking, blinkingSpeed;
  float sourceX, sourceY, progression;
  bool transition;
  int16_t keyCount;
  bool isFlyingLife;
  float flyingLifeX, flyingLifeY, flyingLifeSpeedX, flyingLifeSpeedY, flyingProgress;
};

// Everything of a game but its cells and its monster pool.
struct sGameValues {
  sGameModuleStates modules;
  int32_t level, currentLevel; // the loop's gLevel and gCurrentLevel
  bool hardMode;
  sGameRun run;
  sLevelValues levelValues;
  sHeroValues hero;
  int32_t pebbrX, pebbrY;
  sFifty fifties[CMiscObjects::kFifties];
  sExplo explo[CMiscObjects::kExplosions];
};

struct sGameSnapshot {
  sGameValues values;
  std::vector<sSuperBloc> cells;
  sMonster pool[CMonster::kPoolSize];
};

// Copies the game being played (beginGame's objects) into *snapshot, reusing
// its memory when it held one before.
void takeSnapshot(const sGameRun &run, sGameSnapshot *snapshot);
// Puts the game back as it was; the level is loaded again first when another
// one is in play. False, and nothing changed, when no game is being played
// or the snapshot's level cannot be loaded.
bool restoreSnapshot(const sGameSnapshot &snapshot, sGameRun *run);
// The memory a snapshot holds, in bytes.
size_t snapshotBytes(const sGameSnapshot &snapshot);
