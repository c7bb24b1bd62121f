// The world tick: the puzzle check (CLevel_doors.cpp), one frame of the level
// clock, then every cell: its falling or sliding block (CLevel_fall.cpp), its
// animation, spreading lava (CLevel_lava.cpp) and the animations that end. Cells are taken column
// by column from the left, each column from the bottom row up, so a block falling into the cell
// below is not met again this frame but a block sliding into the next column is. Outside the grid
// every neighbour is occupied and never written.
#include "CLevel.h"

#include "CMiscObjects.h"
#include "CPebbrin.h"
#include "grid.h"

namespace {

const int32_t kFramesPerClockTick = 76;
const int32_t kGraceFrames = 24;

} // namespace

void CLevel::AnimateLevel() {
  if (!superBlocsPtr) return;
  openEnigmoDoor();

  if (++levelModuleState.subtimer >= kFramesPerClockTick) {
    levelModuleState.subtimer = 0;
    if (bestiole && bestiole->getLifeCount() > 0) _timeLeft--;
    if (_timeLeft <= 0) {
      if (bestiole) bestiole->killPebbrin();
      _timeLeft = 0;
    }
  }

  for (int32_t x = 0; x < _blocXCount; x++)
    for (int32_t y = _blocYCount - 1; y >= 0; y--) animateCell(x, y);
}

void CLevel::animateCell(int32_t x, int32_t y) {
  sSuperBloc *p = cellAt(x, y);

  if (p->beingEaten && ++p->beingEatenStepTime == 2) {
    p->beingEatenStepTime = 0;
    if (++p->beingEatenStep > 15) {
      p->beingEatenStep = 0;
      p->beingEaten = false;
      p->id = 0;
    }
  }
  if (p->beingEatenTimer >= 1 && ++p->beingEatenTimer == kGraceFrames) p->beingEatenTimer = 0;

  if (p->id == 0) return;
  // Most cells are earth and walls at rest: nothing below concerns them.
  if (p->type != BLOC_ROCK && p->type != BLOC_DIAMOND && !p->animated) return;

  if (p->type == BLOC_ROCK && p->speedx == 0) {
    fallRock(x, y, p);
    if (p->id == 0) return;
  }
  if (p->type == BLOC_DIAMOND && p->speedx == 0) {
    fallDiamond(x, y, p);
    if (p->id == 0) return;
  }
  slideBlock(x, y, p);
  stepAnimation(x, y, p);
}

void CLevel::stepAnimation(int32_t x, int32_t y, sSuperBloc *p) {
  if (!p->animated) return;
  p->id = p->anim;
  if (++p->timer < p->maxTimer) return;
  p->timer = 0;
  p->anim++;
  setSpriteRect(p, p->anim);
  if (p->type == BLOC_LAVA) spreadLava(x, y, p);
  if (p->anim < p->maxAnim) return;
  if (p->loopAnim) {
    p->anim = p->startAnim;
  } else if (p->type == BLOC_EXITDOOR) {
    p->anim = p->maxAnim; // the door holds open on its last sprite
    setSpriteRect(p, p->anim);
  } else {
    if (p->type == BLOC_BOMB && cmiscObjects)
      cmiscObjects->addExplo(static_cast<float>(kCell * x), static_cast<float>(kCell * y));
    clearCell(p);
    p->beingEatenTimer = 1;
  }
}
