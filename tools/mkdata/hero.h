// hero: the game's digger, a small quick weasel-like animal with big eyes and a
// bright red scarf so that he stands out in every world. Drawn in a 48 x 48 cell
// frame (1 unit = 1 pixel at scale 1), lit from the top left.
#pragma once

#include <cairo.h>

// Seen from the side, digging towards the right: paws at the earth, head low.
// (x, y) is the top left of his 48 x 48 cell.
void drawHeroDigging(cairo_t *cr, double x, double y, double scale);
// His head from the front with the scarf's knot, filling a 48 x 48 cell.
void drawHeroHead(cairo_t *cr, double x, double y, double scale);
