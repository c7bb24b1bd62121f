// The Darker: the hero's shadow twin, his own body and moves in charcoal fur
// with burning red eyes and a torn scarf, running on all fours or upright.
#include "monsters/monsters.h"

#include "hero/heroposes.h"

void drawDarker(cairo_t *cr, EFacing facing, int frame) {
  if (facing == kFacingRight) {
    poseWalkSide(cr, kDarkerLook, frame);
  } else if (facing == kFacingDown) {
    poseWalkDown(cr, kDarkerLook, frame);
  } else {
    poseWalkUp(cr, kDarkerLook, frame);
  }
}
