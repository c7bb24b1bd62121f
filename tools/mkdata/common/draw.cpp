/*
 * Turns colours, paths and gradients into Cairo calls. Colours are plain values with components
 * from 0 to 1, and shadesOf derives from one of them the tones that shadeVolume paints with. The
 * shape helpers only add to the current path; a fill or stroke afterwards makes them visible. Some
 * painting functions keep that path and others consume it, which matters when calls are chained.
 */
#include "common/draw.h"

#include <cmath>

sColor rgb(int r, int g, int b) {
  return {r / 255.0, g / 255.0, b / 255.0};
}

// t is not clamped, so values outside 0..1 go past a or b.
sColor mix(sColor a, sColor b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

sColor lighter(sColor c, double t) {
  return mix(c, {1, 1, 1}, t);
}
sColor darker(sColor c, double t) {
  return mix(c, {0, 0, 0}, t);
}

sShades shadesOf(sColor base) {
  // Shadows lean warm-dark rather than grey so shapes never look dirty.
  sColor shadow = darker(base, 0.42);
  // The order must match the fields of sShades: dark, base, light, line. A component of 0.5 gives
  // 0.29, 0.5, 0.69 and 0.19.
  return {shadow, base, lighter(base, 0.38), darker(base, 0.62)};
}

void setColor(cairo_t *cr, sColor c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void addStop(cairo_pattern_t *pattern, double offset, sColor c, double alpha) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, alpha);
}

cairo_surface_t *newCanvas(int32_t width, int32_t height) {
  return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

// Only the corners are drawn; cairo_arc itself adds the straight side from the end of the previous
// corner. The radius should be at most half the shorter side, or the corners overlap.
void roundedRect(cairo_t *cr, double x, double y, double w, double h, double radius) {
  const double q = kPi / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - radius, y + radius, radius, -q, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, q);
  cairo_arc(cr, x + radius, y + h - radius, radius, q, 2 * q);
  cairo_arc(cr, x + radius, y + radius, radius, 2 * q, 3 * q);
  cairo_close_path(cr);
}

// The scale is undone before returning but the path keeps its shape, so a later stroke has an even
// width. Neither radius may be zero, as Cairo rejects a scale that cannot be inverted.
void ellipse(cairo_t *cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void fillVertical(cairo_t *cr, double y0, sColor top, double y1, sColor bottom) {
  cairo_pattern_t *gradient = cairo_pattern_create_linear(0, y0, 0, y1);
  addStop(gradient, 0, top);
  addStop(gradient, 1, bottom);
  cairo_set_source(cr, gradient);
  // The path is kept so the same shape can be stroked next; a caller that is done with it must
  // clear it before starting another.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gradient);
}

void shadeVolume(cairo_t *cr, const sShades &s, double x, double y, double w, double h,
                 double lineWidth) {
  // The outline is stroked first at twice its width and the fill laid over it,
  // so a path made of several overlapping parts gets one clean silhouette.
  if (lineWidth > 0) {
    setColor(cr, s.line);
    cairo_set_line_width(cr, lineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  double size = std::fmax(w, h);
  // The gradient lies in the shape's own coordinates, so unlike in shadeLit the light turns with a
  // mirrored context. The box comes from the caller and need not match the path's extent.
  cairo_pattern_t *gradient = cairo_pattern_create_radial(x + w * 0.32, y + h * 0.28, size * 0.05,
                                                          x + w * 0.42, y + h * 0.42, size * 0.72);
  addStop(gradient, 0, s.light);
  addStop(gradient, 0.45, s.base);
  addStop(gradient, 1, s.dark);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

// count must be at least 1, because the indices are taken modulo count.
void smoothClosed(cairo_t *cr, const double *xy, int32_t count) {
  // Catmull-Rom through the points, as Bezier segments.
  auto px = [&](int32_t i) { return xy[((i + count) % count) * 2]; };
  // Adding count first keeps index -1 valid: with five points it wraps to point 4, while index 5
  // wraps to point 0.
  auto py = [&](int32_t i) { return xy[((i + count) % count) * 2 + 1]; };
  cairo_new_sub_path(cr);
  cairo_move_to(cr, px(0), py(0));
  for (int32_t i = 0; i < count; i++) {
    // Each handle is a sixth of the step between a point's two neighbours. For a point at x = 5
    // with neighbours at 0 and 12, the handles sit at 3 and 7, in line with the point, so the
    // segments join without a corner.
    cairo_curve_to(cr, px(i) + (px(i + 1) - px(i - 1)) / 6, py(i) + (py(i + 1) - py(i - 1)) / 6,
                   px(i + 1) - (px(i + 2) - px(i)) / 6, py(i + 1) - (py(i + 2) - py(i)) / 6,
                   px(i + 1), py(i + 1));
  }
  cairo_close_path(cr);
}

// Paints two L-shaped pieces that meet on diagonals at the top right and bottom left corners, like
// a mitred frame. Any path already on the context would be filled with the first piece.
void bevel(cairo_t *cr, double x, double y, double w, double h, double width, sColor light,
           sColor dark, bool sunken) {
  sColor topLeft = sunken ? dark : light;
  sColor bottomRight = sunken ? light : dark;
  setColor(cr, topLeft);
  cairo_move_to(cr, x, y + h);
  cairo_line_to(cr, x, y);
  cairo_line_to(cr, x + w, y);
  cairo_line_to(cr, x + w - width, y + width);
  cairo_line_to(cr, x + width, y + width);
  cairo_line_to(cr, x + width, y + h - width);
  cairo_close_path(cr);
  cairo_fill(cr);
  setColor(cr, bottomRight);
  cairo_move_to(cr, x + w, y);
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_line_to(cr, x + width, y + h - width);
  cairo_line_to(cr, x + w - width, y + h - width);
  cairo_line_to(cr, x + w - width, y + width);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void sparkle(cairo_t *cr, double cx, double cy, double radius, double alpha) {
  // The glow is painted first so that the white star lies on top of it; alpha fades both together.
  cairo_pattern_t *glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius * 0.8);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.9, 0.8 * alpha);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.8, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, cx, cy, radius * 0.8, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);

  // The curves bend in close to the centre, which keeps the four arms thin. At radius 10 the waist
  // is 1.6, and the first curve's handles lie only (0.48, -1.6) and (1.6, -0.48) from the centre.
  double waist = radius * 0.16;
  cairo_move_to(cr, cx, cy - radius);
  cairo_curve_to(cr, cx + waist * 0.3, cy - waist, cx + waist, cy - waist * 0.3, cx + radius, cy);
  cairo_curve_to(cr, cx + waist, cy + waist * 0.3, cx + waist * 0.3, cy + waist, cx, cy + radius);
  cairo_curve_to(cr, cx - waist * 0.3, cy + waist, cx - waist, cy + waist * 0.3, cx - radius, cy);
  cairo_curve_to(cr, cx - waist, cy - waist * 0.3, cx - waist * 0.3, cy - waist, cx, cy - radius);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_fill(cr);
}
