// walls: each world's solid blocks, its breakable wall, the secret door hidden
// in a wall and the puzzle's target plate; 48 x 48 cells, top left at the
// origin, all opaque and lit from the top left.
#pragma once

#include "world/worlds.h"

// The wall sprites' variants: 0 is the plain block for borders, the others
// split it into bricks, pillars and beams or carry the world's emblem.
static const int kWallVariants = 19;

void drawWall(cairo_t *cr, const sWorld &world, int variant);
// Weaker than any wall: small cracked bricks (hazard paint in the metal world).
void drawBreakableWall(cairo_t *cr, const sWorld &world);
// The plain wall with the faint outline of a door and a glint.
void drawSecretDoor(cairo_t *cr, const sWorld &world);
// A slab with a target ring and an arrow pointing up, where a rock must go.
void drawTargetPlate(cairo_t *cr, const sWorld &world);
