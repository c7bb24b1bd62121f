// Pushing a rock or a diamond one cell sideways: a push reserves the target
// cell and sets the block's speed; the tick carries it on until it arrives
// (CLevel_fall.cpp).
#include "CLevel.h"

#include "preferences.h"
#include "sounds.h"

bool CLevel::isPushableRock(int32_t bx, int32_t by, int32_t direction, bool pushit) {
  sSuperBloc *rock = cellAtIndex(bx, by);
  if (!rock || rock->type != BLOC_ROCK) return false;
  // Column 0 never receives a pushed rock; the last column can.
  const int32_t column = bx + direction;
  if (column < 1 || column >= _blocXCount) return false;
  const int64_t index = rock - superBlocsPtr;
  // A rock over an empty cell is about to fall; a rock in the bottom row is held.
  if (rock->depx == 0 && index + _blocXCount < _blocTotal &&
      superBlocsPtr[index + _blocXCount].id == 0)
    return false;
  if (index + direction < 0 || index + direction >= _blocTotal) return false;
  sSuperBloc *target = &superBlocsPtr[index + direction];
  if (target->id != 0 || target->type == BLOC_RESERVED) return false;
  if (pushit) {
    playSound(snd_pushRock, prefs.volumeSFX / 4, true);
    rock->speedx = static_cast<float>(direction);
    rock->depx = 0;
    target->type = BLOC_RESERVED;
  }
  return true;
}

bool CLevel::isPushableDiamond(int32_t bx, int32_t by, int32_t direction, bool pushit) {
  sSuperBloc *diamond = cellAtIndex(bx, by);
  if (!diamond || diamond->type != BLOC_DIAMOND) return false;
  const int32_t column = bx + direction;
  if (column < 1 || column >= _blocXCount) return false;
  const int64_t index = diamond - superBlocsPtr;
  if (index + direction < 0 || index + direction >= _blocTotal) return false;
  sSuperBloc *target = &superBlocsPtr[index + direction];
  if (target->id != 0 || target->type == BLOC_RESERVED) return false;
  if (pushit) {
    diamond->speedx = static_cast<float>(direction);
    diamond->depx = 0;
    target->type = BLOC_RESERVED;
  }
  return true;
}
