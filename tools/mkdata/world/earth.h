// earth: each world's diggable ground in 48 x 48 cells (top left at the
// origin). Plain earth tiles seamlessly with itself and with its variants.
#pragma once

#include "world/worlds.h"

#include <cstdint>

// What sits in the middle of an earth variant.
enum EEarthFeature { kEarthPlain, kEarthStone, kEarthRoots, kEarthBone, kEarthTrinket };

// Which sides of an earth patch face empty space: bits of the enum below.
enum EEarthEdge { kEdgeLeft = 1, kEdgeRight = 2, kEdgeTop = 4, kEdgeBottom = 8 };

void drawWorldEarth(cairo_t *cr, const sWorld &world, uint32_t seed, EEarthFeature feature);
// Earth cut back on the given sides to a crumbly rim, the rest transparent.
void drawEarthPatch(cairo_t *cr, const sWorld &world, uint32_t seed, int edges);
