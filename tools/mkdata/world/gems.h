// gems: the diamond's animations in a 48 x 48 cell (top left at the origin),
// the same in every world: a 16-frame sparkle loop and the 16 frames of
// being collected (a flash, then the gem shrinks away into sparkles).
#pragma once

#include <cairo.h>

void drawGemSparkle(cairo_t *cr, int frame);
void drawGemCollect(cairo_t *cr, int frame);
