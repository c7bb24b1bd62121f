// lava: glowing molten rock with crust plates, bright veins and bubbles that
// swell and pop. Its 16 frames loop (15 leads back to 0) and every frame tiles
// with itself, so neighbouring lava cells join whatever their frames.
#pragma once

#include "world/worlds.h"

// Lava frame 0..15 in a 48 x 48 cell with its top left at the origin.
void drawLava(cairo_t *cr, const sWorld &world, int frame);
