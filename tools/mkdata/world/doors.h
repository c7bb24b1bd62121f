// doors: the exit door that visibly opens, and the puzzle door with its big
// keyhole. Both fill a 48 x 48 cell with its top left at the origin and look
// the same in every world.
#pragma once

#include "common/fonts.h"

#include <cairo.h>

// step 0 is shut and barred, 1 has the bar lifting, 2 to 5 swing the door
// open, 6 is the open doorway full of light.
void drawExitDoor(cairo_t *cr, int step);
// The puzzle door: an iron door with a keyhole and a question mark.
void drawEnigmoDoor(cairo_t *cr, const CFonts &fonts);
