// props: the things that keep one shape in every world and every picture: the
// rock, the diamond and diggable earth. All are lit from the top left.
#pragma once

#include "draw.h"

#include <cstdint>

// A round, heavy, shaded lump of stone resting on its flattened foot.
void drawRock(cairo_t *cr, double cx, double cy, double radius);
// A faceted gem with a bright glint; radius is half its width.
void drawDiamond(cairo_t *cr, double cx, double cy, double radius);
// Fills the current clip's rectangle (x, y, w, h) with soil: a lit gradient,
// grains, shaded pebbles and thin roots, the same for the same seed.
void drawEarth(cairo_t *cr, double x, double y, double w, double h, sColor soil, uint32_t seed);
