// Questions about one cell, as the hero, the monsters and the explosions ask
// them: where it is, what it holds, whether it may be entered or eaten, and
// whether a block touches a body. Outside the grid every answer is the neutral one.
#include "CLevel.h"

#include "grid.h"

sSuperBloc *CLevel::cellAtIndex(int32_t bx, int32_t by) {
  if (!superBlocsPtr) return nullptr;
  const int64_t realbid = static_cast<int64_t>(by) * _blocXCount + bx;
  if (realbid < 0 || realbid >= _blocTotal) return nullptr;
  return &superBlocsPtr[realbid];
}

bool CLevel::isKillingBloc(int32_t bx, int32_t by) {
  const sSuperBloc *cell = cellAtIndex(bx, by);
  if (!cell) return false;
  return cell->type == BLOC_ROCK || cell->type == BLOC_DIAMOND || cell->type == BLOC_LAVA;
}

bool CLevel::isOverlappingBloc(int32_t bx, int32_t by, int32_t objetX, int32_t objetY) {
  const sSuperBloc *cell = cellAt(bx, by);
  if (!cell) return false;
  const int32_t x1 = static_cast<int32_t>(static_cast<float>(bx * kCell) + cell->depx);
  const int32_t y1 = static_cast<int32_t>(static_cast<float>(by * kCell) + cell->depy);
  // The object is shrunk by 2 pixels on every side, the block is not.
  return RectOverlap(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x1 + kCell),
                     static_cast<float>(y1 + kCell), static_cast<float>(objetX + 2),
                     static_cast<float>(objetY + 2), static_cast<float>(objetX + 46),
                     static_cast<float>(objetY + 46));
}

bool CLevel::RectOverlap(float bx1, float by1, float bx2, float by2, float ax1, float ay1,
                         float ax2, float ay2) {
  if (by1 > ay2) return false;
  if (by2 < ay1) return false;
  if (bx1 > ax2) return false;
  if (bx2 < ax1) return false;
  return true;
}

int32_t CLevel::getBlocType(int32_t bx, int32_t by) {
  const sSuperBloc *cell = cellAtIndex(bx, by);
  return cell ? cell->type : 0;
}

bool CLevel::isBeingPushed(int32_t bx, int32_t by) {
  const sSuperBloc *cell = cellAtIndex(bx, by);
  return cell && cell->speedx != 0;
}

bool CLevel::getBlocExplosableState(int32_t bx, int32_t by) {
  const sSuperBloc *cell = cellAtIndex(bx, by);
  return cell && cell->explosable;
}

bool CLevel::isBlocEdible(int32_t bx, int32_t by) {
  const sSuperBloc *cell = cellAtIndex(bx, by);
  return cell && cell->edible;
}

bool CLevel::isBlocPassable(int32_t bx, int32_t by) {
  const sSuperBloc *cell = cellAtIndex(bx, by);
  return cell && cell->passable;
}

bool CLevel::isBlocNotBusyDarker(int32_t bx, int32_t by, int32_t spdx, int32_t spdy) {
  const sSuperBloc *cell = cellAtIndex(bx, by);
  if (!cell || !cell->passable) return false;
  // Entering an edible cell eats it; a diamond is never taken this way.
  if (cell->edible) return eatBloc(bx, by, spdx, spdy, false) != 0;
  return cell->type != BLOC_RESERVED;
}

bool CLevel::isBlocZeroNotBusy(int32_t bx, int32_t by) {
  const sSuperBloc *cell = cellAtIndex(bx, by);
  if (!cell) return false;
  // 64 is the first frame of a collected diamond.
  return cell->passable && (cell->id == 0 || cell->id == 64) && cell->type != BLOC_RESERVED;
}

int32_t CLevel::getLevelWidth() {
  return _blocXCount * kCell;
}
