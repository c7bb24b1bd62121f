// marks: the map's special places. The monsters' spawn icons are only seen
// by map editors; the Darker's den and the hero's start stay drawn all level.
// 48 x 48 cells on the transparent colour, top left at the origin.
#pragma once

#include <cairo.h>

enum ESpawn { kSpawnRat, kSpawnBat, kSpawnSly, kSpawnBird, kSpawnWalker };

void drawSpawnIcon(cairo_t *cr, ESpawn kind);
// A dark burrow with two glowing eyes.
void drawDarkerDen(cairo_t *cr);
// The hero's burrow entrance with a little flag in his scarf's red.
void drawHeroStart(cairo_t *cr);
