// Eating and collecting: the hero eats earth, food and keys and collects
// diamonds, a Darker eats all but the diamonds; the cell starts its eaten or
// collected animation. A rock the hero moves into is pushed instead.
#include "CLevel.h"

#include "CMiscObjects.h"
#include "grid.h"

void CLevel::startCollectedDiamond(sSuperBloc *cell) {
  releaseTarget(cell);
  cell->type = BLOC_NONE;
  cell->id = 64;
  cell->edible = false;
  cell->passable = true;
  cell->animated = true;
  cell->startAnim = 64;
  cell->anim = 64;
  cell->timer = 0;
  cell->maxTimer = 4;
  cell->maxAnim = 79;
  cell->loopAnim = false;
  cell->eatWhat = EAT_NOTHING;
  cell->beingEatenTimer = 1;
}

void CLevel::startEatenCell(sSuperBloc *cell, int32_t dx, int32_t dy) {
  cell->type = BLOC_NONE;
  cell->edible = false;
  cell->passable = true;
  cell->animated = false;
  cell->beingEatenTimer = 1;
  cell->beingEatenStepTime = 0;
  cell->beingEatenStep = 0;
  cell->beingEaten = true;
  if (dx > 0) cell->beingEatenDirection = 1;
  if (dx < 0) cell->beingEatenDirection = 0;
  if (dy > 0) cell->beingEatenDirection = 2;
  if (dy < 0) cell->beingEatenDirection = 3;
}

int32_t CLevel::eatBloc(int32_t bx, int32_t by, int32_t dx, int32_t dy, bool fromPebbrin) {
  sSuperBloc *cell = cellAtIndex(bx, by);
  if (!cell || !cell->edible || cell->speedy > 0 || cell->depx != 0 || cell->depy != 0) return 0;
  const int32_t ew = cell->eatWhat;
  if (ew == EAT_DIAMOND) {
    if (!fromPebbrin) return 0;
    startCollectedDiamond(cell);
    if (cmiscObjects)
      cmiscObjects->addFifty(static_cast<float>(bx * kCell + 16), static_cast<float>(by * kCell));
    if (--_diamondLeftToWin == 0) OpenDoor();
  } else if (ew == EAT_ROCK) {
    if (!fromPebbrin) return 0;
    isPushableRock(bx, by, dx, true);
  } else {
    startEatenCell(cell, dx, dy);
  }
  return ew;
}

int32_t CLevel::budEatBloc(int32_t bx, int32_t by, int32_t dx, int32_t dy, bool fromPebbrin) {
  sSuperBloc *cell = cellAtIndex(bx, by);
  if (!cell || !(cell->edible || cell->type == BLOC_ROCK)) return 0;
  if (cell->depx != 0 || cell->depy != 0 || cell->speedy != 0) return 0;
  const int32_t ew = cell->eatWhat;
  if (ew == EAT_DIAMOND) {
    if (!fromPebbrin) return 0;
    if (--_diamondLeftToWin == 0) OpenDoor();
    startCollectedDiamond(cell);
    if (cmiscObjects)
      cmiscObjects->addFifty(static_cast<float>(bx * kCell + 16), static_cast<float>(by * kCell));
  } else if (ew == EAT_ROCK) {
    if (!fromPebbrin) return 0;
    if (cell->speedx == 0) isPushableRock(bx, by, dx, true);
    // Pressing down on a rock beneath the hero rolls it aside, right first.
    if (cell->speedx == 0 && dy > 0 && !isPushableRock(bx, by, 1, true))
      isPushableRock(bx, by, -1, true);
  } else {
    startEatenCell(cell, dx, dy);
  }
  return ew;
}
