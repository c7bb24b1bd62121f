// heroposes: the hero's poses, one function per row of his sheet. Each draws
// frame 0..15 of its row into a 48 x 48 layer (facing right for the side rows,
// which the sheet mirrors for the left ones) and says how to finish the frame.
#pragma once

#include "hero/hero.h"

struct sFrameFinish {
  sColor tint = {0, 0, 0};
  double tintStrength = 0; // 0: his own colours
  double shown = 1;        // 1: solid; less: dithered away (fading into a door)
};

// On the move: heroposes.cpp.
sFrameFinish poseDigSide(cairo_t *cr, const sHeroLook &look, int frame);
sFrameFinish poseDigDown(cairo_t *cr, const sHeroLook &look, int frame);
sFrameFinish poseDigUp(cairo_t *cr, const sHeroLook &look, int frame);
sFrameFinish posePush(cairo_t *cr, const sHeroLook &look, int frame);
sFrameFinish poseWalkSide(cairo_t *cr, const sHeroLook &look, int frame);
sFrameFinish poseWalkDown(cairo_t *cr, const sHeroLook &look, int frame);
sFrameFinish poseWalkUp(cairo_t *cr, const sHeroLook &look, int frame);

// At rest and the little scenes: heroscenes.cpp.
sFrameFinish poseStand(cairo_t *cr, const sHeroLook &look, int frame);
sFrameFinish poseBored(cairo_t *cr, const sHeroLook &look, int frame);
sFrameFinish poseDoor(cairo_t *cr, const sHeroLook &look, int frame);
sFrameFinish poseHoldUp(cairo_t *cr, const sHeroLook &look, int frame);
sFrameFinish poseSelfDestruct(cairo_t *cr, const sHeroLook &look, int frame);
sFrameFinish poseChew(cairo_t *cr, const sHeroLook &look, int frame);
