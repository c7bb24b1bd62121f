// draw: the small vocabulary every picture is drawn with: colours and their
// shades, canvases, rounded shapes, bevels and shaded fills lit from the top left.
#pragma once

#include <cairo.h>
#include <cstdint>

static const double kPi = 3.14159265358979323846;

struct sColor {
  double r, g, b;
};

// The four tones of a lit shape: its shadow, body, light side and its own
// darker outline.
struct sShades {
  sColor dark, base, light, line;
};

// A colour from 0..255 components.
sColor rgb(int r, int g, int b);
// t = 0 gives a, t = 1 gives b.
sColor mix(sColor a, sColor b, double t);
sColor lighter(sColor c, double t);
sColor darker(sColor c, double t);
// Shadow, body, light and outline made from one body colour.
sShades shadesOf(sColor base);
void setColor(cairo_t *cr, sColor c, double alpha = 1.0);
void addStop(cairo_pattern_t *pattern, double offset, sColor c, double alpha = 1.0);

// A transparent ARGB canvas; the caller destroys it.
cairo_surface_t *newCanvas(int32_t width, int32_t height);

// Path helpers (they start a new sub-path and close it).
void roundedRect(cairo_t *cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t *cr, double cx, double cy, double rx, double ry);
// A smooth closed curve through count points given as x, y pairs.
void smoothClosed(cairo_t *cr, const double *xy, int32_t count);

// Fills the current path with a vertical gradient over [y0, y1].
void fillVertical(cairo_t *cr, double y0, sColor top, double y1, sColor bottom);
// Fills the current path as a lit volume: light near the top left of the box
// (x, y, w, h), body in the middle, shadow at the bottom right, with an outline
// of lineWidth outside it (0 for none). The path is consumed.
void shadeVolume(cairo_t *cr, const sShades &s, double x, double y, double w, double h,
                 double lineWidth);
// A rectangular bevel of the given width inside (x, y, w, h): light on the top
// and left, dark on the bottom and right (swapped when sunken).
void bevel(cairo_t *cr, double x, double y, double w, double h, double width, sColor light,
           sColor dark, bool sunken);
// A four-pointed glint with a soft glow.
void sparkle(cairo_t *cr, double cx, double cy, double radius, double alpha);
