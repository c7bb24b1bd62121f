/*
 * Draws the shared props as vector shapes, sized from a radius or a rectangle so that they scale.
 * Each is built up in layers, and a later layer covers part of an earlier one, so the order of the
 * steps shapes the result. The random details come from a seeded generator whose draws are used in
 * sequence: adding, dropping or moving one draw changes every detail after it.
 */
#include "common/props.h"

#include "common/random.h"

#include <cmath>

static const sShades kRockShades = {rgb(84, 80, 76), rgb(146, 142, 135), rgb(214, 210, 200),
                                    rgb(52, 49, 47)};

void drawRock(cairo_t *cr, double cx, double cy, double radius) {
  // A soft contact shadow first, so the rock sits on the ground.
  cairo_pattern_t *shadow =
      cairo_pattern_create_radial(cx + radius * 0.15, cy + radius * 0.86, 0, cx, cy, radius * 1.1);
  cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, 0.45);
  cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0);
  cairo_set_source(cr, shadow);
  ellipse(cr, cx + radius * 0.15, cy + radius * 0.88, radius * 1.1, radius * 0.3);
  cairo_fill(cr);
  cairo_pattern_destroy(shadow);

  const int32_t count = 18;
  double outline[count * 2];
  for (int32_t i = 0; i < count; i++) {
    double a = 2 * kPi * i / count;
    // Whole multiples of the angle make the wobble meet itself after a full turn. The two waves
    // together move the edge by at most 8% of the radius either way.
    double r = radius * (1 + 0.05 * std::sin(3 * a + 0.7) + 0.03 * std::sin(5 * a + 2.1));
    outline[i * 2] = cx + r * std::cos(a) * 1.04;
    // Capping y cuts the bottom flat: with radius 10, a point that would lie 9.6 below the centre
    // is pulled up to 8.
    outline[i * 2 + 1] = std::fmin(cy + r * std::sin(a) * 0.96, cy + radius * 0.8);
  }
  smoothClosed(cr, outline, count);
  // The outline is kept because it is needed again as the clip for the chips.
  cairo_path_t *shape = cairo_copy_path(cr);
  shadeVolume(cr, kRockShades, cx - radius, cy - radius, radius * 2, radius * 2, 1.2);

  // Chips and a crack, kept inside the stone.
  cairo_save(cr);
  cairo_append_path(cr, shape);
  cairo_clip(cr);
  // Through a signed integer, so that a centre left of or above the origin seeds too.
  CRandom random(static_cast<uint32_t>(static_cast<int64_t>(cx * 131 + cy * 17)));
  for (int32_t i = 0; i < 7; i++) {
    // Declarations separated by commas are evaluated from left to right, so the angle is drawn
    // before the distance on every compiler.
    double a = random.range(0, 2 * kPi), d = random.range(0.25, 0.8) * radius;
    double px = cx + std::cos(a) * d, py = cy + std::sin(a) * d;
    // Chips on the upper left side of the diagonal through the centre are light, the others dark,
    // which fits light from the top left.
    bool lit = px + py < cx + cy;
    setColor(cr, lit ? kRockShades.light : kRockShades.dark, 0.55);
    ellipse(cr, px, py, radius * 0.09, radius * 0.06);
    cairo_fill(cr);
  }
  setColor(cr, kRockShades.line, 0.5);
  cairo_set_line_width(cr, std::fmax(0.8, radius * 0.06));
  cairo_move_to(cr, cx + radius * 0.35, cy + radius * 0.05);
  cairo_line_to(cr, cx + radius * 0.5, cy + radius * 0.3);
  cairo_line_to(cr, cx + radius * 0.42, cy + radius * 0.55);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_path_destroy(shape);

  // The glint is drawn around its own origin, so the turn tilts it about its middle. The negative
  // angle raises its right end, following the rock's upper left edge.
  cairo_save(cr);
  cairo_translate(cr, cx - radius * 0.4, cy - radius * 0.45);
  cairo_rotate(cr, -0.6);
  cairo_pattern_t *shine = cairo_pattern_create_radial(0, 0, 0, 0, 0, radius * 0.3);
  cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0);
  cairo_set_source(cr, shine);
  ellipse(cr, 0, 0, radius * 0.3, radius * 0.17);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
  cairo_restore(cr);
}

// One facet: a polygon of n points filled with a flat tone.
static void facet(cairo_t *cr, const double *xy, int32_t n, sColor tone) {
  cairo_move_to(cr, xy[0], xy[1]);
  for (int32_t i = 1; i < n; i++) cairo_line_to(cr, xy[i * 2], xy[i * 2 + 1]);
  cairo_close_path(cr);
  setColor(cr, tone);
  cairo_fill(cr);
}

void drawDiamond(cairo_t *cr, double cx, double cy, double radius) {
  const sColor white = rgb(240, 253, 255), pale = rgb(168, 234, 252), base = rgb(72, 192, 238),
               deep = rgb(38, 138, 212), dark = rgb(26, 92, 172), line = rgb(18, 62, 128);
  double r = radius;
  // The three heights are the flat top, the widest line and the lower tip. With a radius of 100
  // they lie 62 and 18 above the centre and 92 below it.
  double yt = cy - 0.62 * r, yg = cy - 0.18 * r, yb = cy + 0.92 * r;

  double gem[] = {cx - 0.5 * r, yt, cx + 0.5 * r, yt, cx + r, yg, cx, yb, cx - r, yg};
  cairo_move_to(cr, gem[0], gem[1]);
  for (int32_t i = 1; i < 5; i++) cairo_line_to(cr, gem[i * 2], gem[i * 2 + 1]);
  cairo_close_path(cr);
  setColor(cr, line);
  // The facets painted next cover the inner half of this line. At radius 20 it is 3.2 wide, of
  // which 1.6 stays visible outside the gem.
  cairo_set_line_width(cr, std::fmax(1.6, r * 0.16));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);

  double crownLeft[] = {cx - r, yg, cx - 0.5 * r, yt, cx - 0.22 * r, yg};
  double table[] = {cx - 0.5 * r, yt, cx + 0.5 * r, yt, cx + 0.22 * r, yg, cx - 0.22 * r, yg};
  double crownRight[] = {cx + 0.5 * r, yt, cx + r, yg, cx + 0.22 * r, yg};
  double pav1[] = {cx - r, yg, cx - 0.22 * r, yg, cx, yb};
  double pav2[] = {cx - 0.22 * r, yg, cx + 0.22 * r, yg, cx, yb};
  double pav3[] = {cx + 0.22 * r, yg, cx + r, yg, cx, yb};
  // Neighbouring facets share their corner points, so a changed corner has to change in each array
  // that uses it. The tones darken from left to right, away from the light.
  facet(cr, crownLeft, 3, pale);
  facet(cr, table, 4, white);
  facet(cr, crownRight, 3, base);
  facet(cr, pav1, 3, base);
  facet(cr, pav2, 3, deep);
  facet(cr, pav3, 3, dark);

  // Thin bright facet edges give the cut its crispness.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_set_line_width(cr, std::fmax(0.6, r * 0.05));
  cairo_move_to(cr, cx - r, yg);
  cairo_line_to(cr, cx + r, yg);
  cairo_move_to(cr, cx - 0.22 * r, yg);
  cairo_line_to(cr, cx, yb);
  cairo_line_to(cr, cx + 0.22 * r, yg);
  cairo_stroke(cr);

  sparkle(cr, cx - 0.38 * r, yt + 0.12 * r, r * 0.75, 0.95);
}

void drawEarth(cairo_t *cr, double x, double y, double w, double h, sColor soil, uint32_t seed) {
  cairo_rectangle(cr, x, y, w, h);
  setColor(cr, soil);
  cairo_fill(cr);
  CRandom random(seed);
  // One grain for every 7 square pixels: a 48 x 48 tile gets 329. Nothing here is clipped, so
  // grains, roots and pebbles near an edge can reach past the rectangle.
  int32_t grains = static_cast<int32_t>(w * h / 7);
  for (int32_t i = 0; i < grains; i++) {
    double gx = random.range(x, x + w), gy = random.range(y, y + h);
    bool light = random.unit() < 0.45;
    setColor(cr, light ? lighter(soil, 0.25) : darker(soil, 0.3), random.range(0.3, 0.7));
    cairo_arc(cr, gx, gy, random.range(0.4, 1.0), 0, 2 * kPi);
    cairo_fill(cr);
  }
  // The added one gives even a tiny patch a root. A 48 x 48 tile has 2304 / 900 = 2, plus one, so
  // 3 roots; the pebble loop below gives it 5 + 1 = 6.
  for (int32_t i = 0; i < static_cast<int32_t>(w * h / 900) + 1; i++) {
    double rx = random.range(x, x + w), ry = random.range(y, y + h);
    setColor(cr, darker(soil, 0.45), 0.8);
    cairo_set_line_width(cr, random.range(0.7, 1.2));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, rx, ry);
    // One draw per statement: the order of a call's arguments is not fixed.
    double bend[6];
    // Low and high limits for two control points and the end point, as x, y pairs relative to the
    // start. The y limits are all positive and grow, so a root runs downwards and ends 10 to 16
    // pixels lower.
    const double spans[6][2] = {{-4, 4}, {3, 6}, {-6, 6}, {6, 10}, {-8, 8}, {10, 16}};
    for (int32_t k = 0; k < 6; k++) bend[k] = random.range(spans[k][0], spans[k][1]);
    cairo_rel_curve_to(cr, bend[0], bend[1], bend[2], bend[3], bend[4], bend[5]);
    cairo_stroke(cr);
  }
  for (int32_t i = 0; i < static_cast<int32_t>(w * h / 450) + 1; i++) {
    double px = random.range(x, x + w), py = random.range(y, y + h);
    double pr = random.range(0.9, 1.9);
    sColor stone = mix(soil, rgb(160, 146, 128), random.range(0.25, 0.6));
    ellipse(cr, px, py, pr * 1.3, pr);
    shadeVolume(cr, shadesOf(stone), px - pr * 1.3, py - pr, pr * 2.6, pr * 2, 0.4);
  }
}

void drawTunnel(cairo_t *cr, double roof, double floor, const sTunnelLook &look,
                void (*inside)(cairo_t *cr)) {
  // The outline is used for the rim, the clip and the edge, but clipping consumes the current
  // path, so a copy is kept.
  cairo_path_t *shape = cairo_copy_path(cr);
  setColor(cr, lighter(look.soil, 0.35));
  cairo_set_line_width(cr, look.rimWidth);
  // The rim goes down before the dark fill, which then hides its inner half and leaves about half
  // of rimWidth showing around the tunnel.
  cairo_stroke_preserve(cr);
  fillVertical(cr, roof, look.top, floor, look.bottom);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_append_path(cr, shape);
  cairo_clip(cr);
  // Past its ends the gradient holds its end colours, so everything below roof + shadeDepth gets
  // no shadow.
  cairo_pattern_t *shade = cairo_pattern_create_linear(0, roof, 0, roof + look.shadeDepth);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.6);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
  // The callback may change colours, line widths or the transform freely, since the restore brings
  // them back. The current path is not restored: one left behind would be stroked along with the
  // edge.
  if (inside) inside(cr);
  cairo_restore(cr);
  cairo_append_path(cr, shape);
  setColor(cr, darker(look.soil, 0.55));
  cairo_set_line_width(cr, look.edgeWidth);
  cairo_stroke(cr);
  cairo_path_destroy(shape);
}
