// emblems: each world's sign carved, painted or fitted on its decorated wall
// blocks: a vine with a flower, a vent, a glyph, a star, a porthole, frost.
#pragma once

#include "world/worlds.h"

// Drawn over a plain 48 x 48 block with its top left at the origin; large is
// the bolder version.
void drawWallEmblem(cairo_t *cr, const sWorld &world, bool large);
