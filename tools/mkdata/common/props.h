// props: the things that keep one shape in every world and every picture: the
// rock, the diamond, diggable earth and the hero's tunnel. All are lit from
// the top left.
#pragma once

#include "common/draw.h"

#include <cstdint>

// A round, heavy, shaded lump of stone resting on its flattened foot.
void drawRock(cairo_t *cr, double cx, double cy, double radius);
// A faceted gem with a bright glint; radius is half its width.
void drawDiamond(cairo_t *cr, double cx, double cy, double radius);
// Fills the rectangle (x, y, w, h) with soil: its colour with light and dark
// grains, thin roots and shaded pebbles, the same for the same seed.
void drawEarth(cairo_t *cr, double x, double y, double w, double h, sColor soil, uint32_t seed);

// How a tunnel dug through soil looks.
struct sTunnelLook {
  sColor soil;        // the earth around it
  double rimWidth;    // the light rim of crumbled soil
  sColor top, bottom; // the dark inside, from the roof to the floor
  double shadeDepth;  // how far the roof's shadow reaches down
  double edgeWidth;   // the dark edge drawn last
};
// Draws the tunnel whose outline is the current path, between its roof and
// floor; inside, when given, adds more within the tunnel (clipped to it).
void drawTunnel(cairo_t *cr, double roof, double floor, const sTunnelLook &look,
                void (*inside)(cairo_t *cr));
