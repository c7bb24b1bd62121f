// Block rules: sideways motion. A push or a slip reserves the target cell and
// sets the block's speed; the tick carries it on until it arrives.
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

namespace {

bool isAtRest(const sSuperBloc *cell) {
  return cell->speedx == 0 && cell->speedy == 0;
}

bool isRockOrDiamond(const sSuperBloc *cell) {
  return cell->type == BLOC_ROCK || cell->type == BLOC_DIAMOND;
}

} // namespace

// Starts the slip of the block at (x, y) towards direction when the target
// and the cell below it are free; true when it started.
bool CLevel::slipOff(int32_t x, int32_t y, int32_t direction, bool diamond) {
  sSuperBloc *block = cellAt(x, y);
  const sSuperBloc *landing = cellAt(x + direction, y + 1);
  if (!block || !landing || landing->id != 0) return false;
  if (diamond) {
    if (!isAtRest(landing) || !isPushableDiamond(x, y, direction, false)) return false;
    isPushableDiamond(x, y, direction, true);
    block->speedx *= 2;
    return true;
  }
  if (!isPushableRock(x, y, direction, false)) return false;
  isPushableRock(x, y, direction, true);
  block->speedx *= 2;
  block->slipping = 1;
  return true;
}

void CLevel::CanRockSlip(int32_t x, int32_t y) {
  const sSuperBloc *below = cellAt(x, y + 1);
  if (!below || !isRockOrDiamond(below)) return;
  if (!slipOff(x, y, -1, false)) slipOff(x, y, 1, false);
}

void CLevel::CanDiamondSlip(int32_t x, int32_t y) {
  const sSuperBloc *below = cellAt(x, y + 1);
  if (!below || !isRockOrDiamond(below) || !isAtRest(below)) return;
  if (!slipOff(x, y, -1, true)) slipOff(x, y, 1, true);
}
