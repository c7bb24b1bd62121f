// creature: the drawing tools shared by the hero, his dark twin, the monsters
// and the explosion. Their left-facing rows are the right-facing poses
// mirrored, so shading is laid out on the page rather than in the shape's own
// coordinates: light stays at the top left whichever way a creature faces.
#pragma once

#include "common/draw.h"

#include <cstdint>

struct sPoint {
  double x, y;
};

// Fills the current path as a lit volume, light at the top left of its extent
// on the page, after stroking its own darker outline lineWidth wide outside it
// (0 for none). The path is consumed.
void shadeLit(cairo_t *cr, const sShades &s, double lineWidth);
// A soft white specular spot at (x, y), moved by (dx, dy) page pixels so that
// it sits towards the light even on a mirrored shape.
void glint(cairo_t *cr, double x, double y, double dx, double dy, double radius, double alpha);

// +1 when drawing on cr runs left to right on the page, -1 when mirrored.
double pageSide(cairo_t *cr);

// A band along the cubic curve p0..p3, w0 wide at p0 and w1 at p3, with round
// ends: tails, limbs, scarf ends, wing bones. Adds the path only.
void ribbon(cairo_t *cr, sPoint p0, sPoint p1, sPoint p2, sPoint p3, double w0, double w1);
// A straight limb from a (radius ra) to b (radius rb). Adds the path only.
void limb(cairo_t *cr, sPoint a, double ra, sPoint b, double rb);

// A 48 x 48 layer one frame is drawn into before it goes onto its sheet, so a
// whole creature can be tinted, faded or mirrored as one picture.
cairo_surface_t *newLayer(int32_t size);
// Paints colour over what is drawn on the layer, strength 0..1, keeping its shape.
void tintLayer(cairo_surface_t *layer, sColor colour, double strength);
// Makes the layer look see-through once keyed: every pixel becomes either fully
// drawn or empty, by an ordered dither of its coverage times strength, so a
// fading sprite or a glassy bubble keeps clean keyed pixels.
void ditherLayer(cairo_surface_t *layer, double strength);
// Rings what is drawn on the layer with a one-pixel rim of colour, so that a
// dark creature still stands out on a dark background.
void rimLayer(cairo_surface_t *layer, sColor colour);
// Copies the layer onto the sheet with its top left at (x, y).
void placeLayer(cairo_t *sheet, cairo_surface_t *layer, double x, double y);
// Makes later drawing on cr face left: (x, y) becomes (size - x, y).
void mirrorLeft(cairo_t *cr, double size);
// Clears the layer for the next frame.
void clearLayer(cairo_surface_t *layer);

// A smooth 0..1 wave with period 1 (0 at t = 0, 1 at t = 0.5): loops join.
double wave(double t);
// Eases 0..1 in and out.
double ease(double t);
