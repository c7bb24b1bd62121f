// props: the things that keep one shape in every world and every picture: the
// rock, the diamond and diggable earth. All are lit from the top left.
#pragma once

#include "draw.h"

#include <cstdint>

// A round, heavy, shaded lump of stone resting on its flattened foot.
void drawRock(cairo_t *cr, double cx, double cy, double radius);
// A faceted gem with a bright glint; radius is half its width.
void drawDiamond(cairo_t *cr, double cx, double cy, double radius);
// Fills the rectangle (x, y, w, h) with soil: its colour with light and dark
// grains, thin roots and shaded pebbles, the same for the same seed.
void drawEarth(cairo_t *cr, double x, double y, double w, double h, sColor soil, uint32_t seed);
