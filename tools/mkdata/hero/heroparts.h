// heroparts: the pieces the hero's three views share: his head as seen from
// the front, the back and the side, his eyes, and the scarf's details.
#pragma once

#include "hero/hero.h"

// The legs and arms: the weasel's darker socks.
sShades limbShades(const sHeroLook &look);

// One eye with its lids, looking along the face's look, or shut, squinting or
// glowing; left tells which eye of a pair it is (for the squint's direction).
void heroEye(cairo_t *cr, const sHeroLook &look, const sHeroFace &face, double cx, double cy,
             double rx, double ry, bool left);
// The head from the front: (cx, cy) is the point under the chin where it sits
// on the neck; tilt leans it (radians).
void heroHeadFront(cairo_t *cr, const sHeroLook &look, const sHeroFace &face, double cx, double cy,
                   double tilt);
// The back of the head, sitting on the neck at (cx, cy).
void heroHeadBack(cairo_t *cr, const sHeroLook &look, double cx, double cy, double tilt);
// The head in profile facing right, its neck at (cx, cy).
void heroHeadSide(cairo_t *cr, const sHeroLook &look, const sHeroFace &face, double cx, double cy,
                  double tilt);
// Short yellow dashes across a scarf from (x0, y0) along (dx, dy).
void scarfStripes(cairo_t *cr, const sHeroLook &look, double x0, double y0, double dx, double dy,
                  int count);
// One loose end of the scarf along the curve p0..p3, fluttering; the Darker's is torn.
void scarfEnd(cairo_t *cr, const sHeroLook &look, sPoint p0, sPoint p1, sPoint p2, sPoint p3,
              double width);
