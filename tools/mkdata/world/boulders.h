// boulders: the world's rock, a round heavy lump, drawn turned for its rolling
// frames. The light stays at the top left while the stone's marks turn, so
// every frame also reads as a rock at rest.
#pragma once

#include "world/worlds.h"

// The rock in a 48 x 48 cell with its top left at the origin, turned by angle
// (radians, clockwise).
void drawBoulder(cairo_t *cr, const sWorld &world, double angle);
