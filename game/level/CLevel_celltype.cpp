// Turning a cell into another kind: cleared, empty, a diamond, a lit bomb or
// reserved, as bombs, blasts and the tick do; and giving back the cell a
// moving block had reserved when it will never arrive.
#include "CLevel.h"

#include "GameRandom.h"
#include "grid.h"

void clearCell(sSuperBloc *cell) {
  *cell = sSuperBloc();
  cell->passable = true;
}

// A moving block that is eaten or changed will never arrive: give back the
// cell it had reserved, or no block could ever enter that cell again.
void CLevel::releaseTarget(sSuperBloc *cell) {
  const int32_t dx = signOf(cell->speedx);
  const int32_t dy = signOf(cell->speedy);
  if (dx == 0 && dy == 0) return;
  const int32_t index = static_cast<int32_t>(cell - superBlocsPtr);
  sSuperBloc *target = cellAt(index % _blocXCount + dx, index / _blocXCount + dy);
  if (target && target->type == BLOC_RESERVED && target->id == 0) target->type = BLOC_NONE;
}

bool CLevel::setBlocType(int32_t bx, int32_t by, int32_t newType) {
  sSuperBloc *cell = cellAtIndex(bx, by);
  if (!cell) return false;
  switch (newType) {
  case BLOC_NONE:
    releaseTarget(cell);
    cell->passable = true;
    cell->edible = false;
    cell->id = 0;
    cell->eatWhat = EAT_NOTHING;
    cell->type = BLOC_NONE;
    break;
  case BLOC_DIAMOND:
    releaseTarget(cell);
    cell->type = BLOC_DIAMOND;
    cell->anim = 48 + gameRand() % 16;
    cell->id = cell->anim;
    cell->passable = true;
    cell->startAnim = 48;
    cell->maxAnim = 63;
    cell->animated = true;
    cell->loopAnim = true;
    cell->timer = 0;
    cell->maxTimer = 7;
    cell->eatWhat = EAT_DIAMOND;
    cell->edible = true;
    cell->speedx = cell->speedy = cell->depx = cell->depy = 0;
    break;
  case BLOC_BOMB:
    if (cell->type == BLOC_BOMB || cell->type != BLOC_NONE || cell->id != 0) return false;
    cell->type = BLOC_BOMB;
    cell->anim = 1;
    cell->id = 99;
    cell->passable = true;
    cell->edible = false;
    cell->startAnim = 0;
    cell->maxAnim = 39;
    cell->animated = true;
    cell->loopAnim = false;
    cell->timer = 0;
    cell->maxTimer = 3;
    cell->eatWhat = EAT_NOTHING;
    cell->speedx = cell->speedy = cell->depx = cell->depy = 0;
    cell->beingEaten = false;
    break;
  case BLOC_RESERVED:
    releaseTarget(cell);
    cell->id = 0;
    cell->speedx = cell->speedy = cell->depx = cell->depy = 0;
    cell->type = BLOC_RESERVED;
    break;
  default:
    cell->type = newType;
    break;
  }
  return true;
}
