// items: the pick-ups and small things that look the same in every world so
// the player learns them once: compass, bomb, pill, heart and key.
#pragma once

#include "common/draw.h"

// A brass compass with its needle turned by angle (radians, clockwise from up).
void drawCompass(cairo_t *cr, double cx, double cy, double radius, double angle);
// A round bomb. fuse is the part of the fuse left (1 whole, 0 burnt down);
// lit adds the spark at its end; flash (0..1) turns the shell red-hot.
void drawBomb(cairo_t *cr, double cx, double cy, double radius, double fuse, bool lit,
              double flash);
// A two-coloured capsule lying at a slant.
void drawPill(cairo_t *cr, double cx, double cy, double length);
// A red heart with a white glint; size is its width.
void drawHeart(cairo_t *cr, double cx, double cy, double size);
// A golden key, bow at the top when angle is 0; height is from bow to bit.
void drawKey(cairo_t *cr, double cx, double cy, double height, double angle);
