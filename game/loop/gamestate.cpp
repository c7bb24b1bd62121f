// Saving, restoring and resetting the module states of a game together.
#include "gamestate.h"

#include "GameRandom.h"

// Copies every module's counters and the random generator's state by value, and puts them back or
// resets them together. All three functions must cover the same six parts: one left out would
// carry over from one run into the next.
sGameModuleStates captureModuleStates() {
  sGameModuleStates s;
  s.level = levelModuleState;
  s.draw = levelDrawState;
  s.hero = heroModuleState;
  s.monsters = monsterModuleState;
  s.effects = effectsModuleState;
  s.random = getGameRandState();
  return s;
}

void restoreModuleStates(const sGameModuleStates &s) {
  levelModuleState = s.level;
  levelDrawState = s.draw;
  heroModuleState = s.hero;
  monsterModuleState = s.monsters;
  effectsModuleState = s.effects;
  setGameRandState(s.random);
}

void resetModuleStates() {
  resetLevelModuleState();
  resetLevelDrawState();
  resetHeroModuleState();
  resetMonsterModuleState();
  resetEffectsModuleState();
  setGameRandState(kGameRandInitialState);
}
