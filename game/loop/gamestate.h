// The state of a game that lives outside its objects: every module's
// counters and the random generator. Tests reset it between runs; a search
// over moves saves and restores it together with the objects.
#pragma once

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CPebbrin.h"

#include <cstdint>

struct sGameModuleStates {
  sLevelModuleState level;
  sLevelDrawState draw;
  sHeroModuleState hero;
  sMonsterModuleState monsters;
  sEffectsModuleState effects;
  uint32_t random;
};

sGameModuleStates captureModuleStates();
void restoreModuleStates(const sGameModuleStates &states);
// Back to the state of a program just started.
void resetModuleStates();
