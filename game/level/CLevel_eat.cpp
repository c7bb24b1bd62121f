// Block rules that change a cell: eating, turning a cell into another kind,
// the puzzle level's reward and the removal of spread lava.
#include "CLevel.h"

#include "CMiscObjects.h"
#include "CPebbrin.h"
#include "GameRandom.h"
#include "preferences.h"
#include "sounds.h"

namespace {

int32_t signOf(float v) {
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

} // namespace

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
      cmiscObjects->addFifty(static_cast<float>(bx * 48 + 16), static_cast<float>(by * 48));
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
      cmiscObjects->addFifty(static_cast<float>(bx * 48 + 16), static_cast<float>(by * 48));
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

void CLevel::openEnigmoDoor() {
  if (_levelType != 'E') {
    levelModuleState.doorIsOpened = false;
    return;
  }
  if (!superBlocsPtr) return;
  for (int32_t x = 0; x < _blocXCount; x++)
    for (int32_t y = 1; y < _blocYCount; y++)
      if (cellAt(x, y)->id == kTargetPlateId && cellAt(x, y - 1)->type != BLOC_ROCK) {
        levelModuleState.doorIsOpened = false;
        return;
      }
  if (levelModuleState.doorIsOpened) return;
  playSound(snd_fruit, prefs.volumeSFX, false);
  if (bestiole) {
    for (int i = 0; i < 3; i++) bestiole->hadSomeFood(EAT_LIFE);
    for (int i = 0; i < 3; i++) bestiole->hadSomeFood(EAT_BOMB);
  }
  _diamondLeftToWin = 0;
  _gotSolved = true;
  levelModuleState.doorIsOpened = true;
  OpenDoor();
}

void CLevel::resetLava() {
  for (int32_t x = 0; x < _blocXCount; x++)
    for (int32_t y = 0; y < _blocYCount; y++) {
      sSuperBloc *cell = cellAt(x, y);
      if (cell && cell->type == BLOC_LAVA && !cell->isSourceLava) {
        *cell = sSuperBloc();
        cell->passable = true;
      }
    }
}
