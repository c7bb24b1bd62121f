// explosion: data/perso/explosion.bmp, 23 frames of 144 x 144 side by side
// (3312 x 144), each covering the 3 x 3 cells around a blast. A white flash and
// a growing fireball (frames 0 to 4), the full blaze with flying debris while
// things are destroyed (5 to 15), then smoke that rises and fades (16 to 22).
// The last column and row of every frame stay transparent: the game reads 143.
#pragma once

#include <cairo.h>

// A new canvas with the 23 frames drawn; the caller destroys it.
cairo_surface_t *newExplosionSheet();
