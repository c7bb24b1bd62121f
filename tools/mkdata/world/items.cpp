/*
 * Draws five small objects as cairo paths around a given centre, sized by the radius, length, size
 * or height passed in. The main shapes are laid down as the current path and handed to shadeVolume
 * with a bounding box, then details are painted over them. The bomb's cord and spark both come
 * from the points fuseCurve writes, so the spark stays on the cord's end as it shortens.
 */
#include "world/items.h"

#include <cmath>

static const sShades kBrass = {rgb(150, 100, 30), rgb(218, 168, 60), rgb(255, 236, 150),
                               rgb(100, 62, 16)};
static const sShades kGold = {rgb(176, 112, 12), rgb(240, 184, 40), rgb(255, 244, 160),
                              rgb(116, 66, 8)};

static void specular(cairo_t *cr, double x, double y, double rx, double ry, double alpha) {
  cairo_pattern_t *shine = cairo_pattern_create_radial(x, y, 0, x, y, std::fmax(rx, ry));
  cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0);
  cairo_set_source(cr, shine);
  ellipse(cr, x, y, rx, ry);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
}

void drawCompass(cairo_t *cr, double cx, double cy, double radius, double angle) {
  double r = radius;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  shadeVolume(cr, kBrass, cx - r, cy - r, 2 * r, 2 * r, 1.5);
  cairo_arc(cr, cx, cy, r * 0.74, 0, 2 * kPi);
  cairo_pattern_t *face = cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.25, 0, cx, cy, r);
  addStop(face, 0, rgb(255, 252, 236));
  addStop(face, 1, rgb(206, 196, 170));
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  setColor(cr, kBrass.line);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int i = 0; i < 8; i++) {
    // Sine for x and minus cosine for y put tick 0 at the top and go clockwise. Even ticks, at the
    // quarter points, run from 0.72 r in to 0.54 r, odd ones only to 0.62 r.
    double a = i * kPi / 4, len = i % 2 ? 0.1 : 0.18;
    cairo_move_to(cr, cx + std::sin(a) * r * 0.72, cy - std::cos(a) * r * 0.72);
    cairo_line_to(cr, cx + std::sin(a) * r * (0.72 - len), cy - std::cos(a) * r * (0.72 - len));
  }
  setColor(cr, rgb(90, 70, 50));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The needle: red towards its heading, white behind.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  double w = r * 0.19, l = r * 0.62;
  cairo_move_to(cr, 0, -l);
  cairo_line_to(cr, w, 0);
  cairo_line_to(cr, -w, 0);
  cairo_close_path(cr);
  setColor(cr, rgb(228, 36, 36));
  cairo_fill_preserve(cr);
  setColor(cr, rgb(120, 14, 14));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, l);
  cairo_line_to(cr, w, 0);
  cairo_line_to(cr, -w, 0);
  cairo_close_path(cr);
  setColor(cr, rgb(236, 236, 240));
  cairo_fill_preserve(cr);
  setColor(cr, rgb(90, 90, 100));
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_arc(cr, cx, cy, r * 0.1, 0, 2 * kPi);
  setColor(cr, kBrass.line);
  cairo_fill(cr);
  // A glass glint over the dial.
  specular(cr, cx - r * 0.32, cy - r * 0.38, r * 0.3, r * 0.16, 0.7);
}

// The fuse runs on one Bezier curve; a shorter fuse is its first part.
static void fuseCurve(double t, double *p) {
  // Points are x, y pairs in bomb radii from the centre, y downwards. p must hold 8 doubles, the
  // four control points of the part from 0 to t. At t 0.5 that part ends at about (0.88, -0.99),
  // at t 1 at (1.12, -1.32), and at t 0 all four points fall on the start.
  const double c[4][2] = {{0.55, -0.62}, {0.75, -1.05}, {1.05, -0.95}, {1.12, -1.32}};
  double q[4][2];
  for (int i = 0; i < 4; i++) q[i][0] = c[i][0], q[i][1] = c[i][1];
  // De Casteljau split at t: the first half's control points.
  double a[2], b[2], d[2], e[2], f[2];
  for (int k = 0; k < 2; k++) {
    a[k] = q[0][k] + (q[1][k] - q[0][k]) * t;
    b[k] = q[1][k] + (q[2][k] - q[1][k]) * t;
    d[k] = q[2][k] + (q[3][k] - q[2][k]) * t;
    e[k] = a[k] + (b[k] - a[k]) * t;
    f[k] = b[k] + (d[k] - b[k]) * t;
    p[0 + k] = q[0][k];
    p[2 + k] = a[k];
    p[4 + k] = e[k];
    p[6 + k] = e[k] + (f[k] - e[k]) * t;
  }
}

void drawBomb(cairo_t *cr, double cx, double cy, double radius, double fuse, bool lit,
              double flash) {
  double r = radius;
  sColor shell = mix(rgb(52, 56, 72), rgb(230, 40, 30), flash);
  sShades s = {darker(shell, 0.5), shell, lighter(shell, 0.45), darker(shell, 0.65)};
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  shadeVolume(cr, s, cx - r, cy - r, 2 * r, 2 * r, 1.5);
  if (flash > 0) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 0.95, 0.85, flash * 0.35);
    cairo_fill(cr);
  }
  specular(cr, cx - r * 0.38, cy - r * 0.4, r * 0.34, r * 0.22, 0.85);
  // The cap where the fuse goes in.
  cairo_save(cr);
  cairo_translate(cr, cx + r * 0.52, cy - r * 0.56);
  cairo_rotate(cr, kPi / 4);
  roundedRect(cr, -r * 0.26, -r * 0.16, r * 0.52, r * 0.32, r * 0.08);
  // The path keeps its rotated shape through the restore, because cairo does not save the path
  // with the state. The shading box below is therefore given in unrotated coordinates.
  cairo_restore(cr);
  shadeVolume(cr, kBrass, cx + r * 0.25, cy - r * 0.85, r * 0.55, r * 0.55, 1);
  // At or below 0.01 neither cord nor spark is drawn, even when lit is true.
  if (fuse > 0.01) {
    double p[8];
    fuseCurve(fuse, p);
    cairo_move_to(cr, cx + p[0] * r, cy + p[1] * r);
    cairo_curve_to(cr, cx + p[2] * r, cy + p[3] * r, cx + p[4] * r, cy + p[5] * r, cx + p[6] * r,
                   cy + p[7] * r);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, rgb(70, 46, 24));
    cairo_set_line_width(cr, std::fmax(2.6, r * 0.2));
    // The same path is stroked wide and dark, then narrow and light, which leaves a dark edge
    // along the cord. The minimum widths take over below a radius of about 13.
    cairo_stroke_preserve(cr);
    setColor(cr, rgb(200, 160, 100));
    cairo_set_line_width(cr, std::fmax(1.2, r * 0.09));
    cairo_stroke(cr);
    if (lit) {
      double sx = cx + p[6] * r, sy = cy + p[7] * r;
      cairo_pattern_t *glow = cairo_pattern_create_radial(sx, sy, 0, sx, sy, r * 0.5);
      cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.5, 1);
      cairo_pattern_add_color_stop_rgba(glow, 0.4, 1, 0.55, 0.1, 0.8);
      cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.3, 0, 0);
      cairo_set_source(cr, glow);
      cairo_arc(cr, sx, sy, r * 0.5, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_pattern_destroy(glow);
      sparkle(cr, sx, sy, r * (0.45 + 0.2 * (1 - fuse)), 1);
    }
  }
}

void drawPill(cairo_t *cr, double cx, double cy, double length) {
  double w = length * 0.42;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.7);
  double half = length / 2;
  const sShades pink = shadesOf(rgb(236, 60, 196));
  const sShades white = {rgb(190, 184, 204), rgb(246, 244, 250), rgb(255, 255, 255),
                         rgb(120, 110, 140)};
  // The outline first, round the whole capsule.
  roundedRect(cr, -half, -w / 2, length, w, w / 2 - 0.01);
  setColor(cr, pink.line);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_save(cr);
  // The two clips meet at x 0 and both halves fill the same capsule with the same box, so the
  // shading is worked out over one shape. A clip can only shrink, so the pink one must be restored
  // before the white half.
  cairo_rectangle(cr, -half - 1, -w, half + 1, 2 * w);
  cairo_clip(cr);
  roundedRect(cr, -half, -w / 2, length, w, w / 2 - 0.01);
  shadeVolume(cr, pink, -half, -w / 2, length, w, 0);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_rectangle(cr, 0, -w, half + 1, 2 * w);
  cairo_clip(cr);
  roundedRect(cr, -half, -w / 2, length, w, w / 2 - 0.01);
  shadeVolume(cr, white, -half, -w / 2, length, w, 0);
  cairo_restore(cr);
  setColor(cr, pink.line, 0.7);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 0, -w / 2);
  cairo_line_to(cr, 0, w / 2);
  cairo_stroke(cr);
  roundedRect(cr, -half + w * 0.3, -w * 0.32, length - w * 0.6, w * 0.2, w * 0.1);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawHeart(cairo_t *cr, double cx, double cy, double size) {
  double s = size / 2;
  cairo_move_to(cr, cx, cy + s * 0.95);
  // The left side climbs from the tip to the notch and the right side returns with mirrored x
  // offsets, so the two must be changed together.
  cairo_curve_to(cr, cx - s * 0.5, cy + s * 0.5, cx - s * 1.05, cy + s * 0.1, cx - s,
                 cy - s * 0.35);
  cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.95, cx - s * 0.2, cy - s * 1.05, cx, cy - s * 0.5);
  cairo_curve_to(cr, cx + s * 0.2, cy - s * 1.05, cx + s * 0.95, cy - s * 0.95, cx + s,
                 cy - s * 0.35);
  cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.1, cx + s * 0.5, cy + s * 0.5, cx, cy + s * 0.95);
  cairo_close_path(cr);
  shadeVolume(cr, shadesOf(rgb(232, 30, 48)), cx - s, cy - s, 2 * s, 2 * s, 1.5);
  specular(cr, cx - s * 0.52, cy - s * 0.45, s * 0.3, s * 0.2, 0.95);
}

void drawKey(cairo_t *cr, double cx, double cy, double height, double angle) {
  double u = height / 36; // drawn in a 36-unit tall frame around its centre
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, u, u);
  cairo_new_path(cr);
  cairo_arc(cr, 0, -9.5, 8, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_rectangle(cr, -2.4, -2, 4.8, 19.5);
  cairo_new_sub_path(cr);
  cairo_rectangle(cr, 2, 9, 6, 3.4);
  cairo_new_sub_path(cr);
  cairo_rectangle(cr, 2, 14, 4.5, 3.5);
  shadeVolume(cr, kGold, -8, -17.5, 16, 35, 1.4 / u);
  // The bow's hole is cut right through, with its own rim.
  cairo_arc(cr, 0, -9.5, 3.4, 0, 2 * kPi);
  setColor(cr, kGold.line);
  // Divided by u because the scale applies to line widths too: at height 18, u is 0.5 and 2.8
  // units come out as 1.4 pixels.
  cairo_set_line_width(cr, 1.4 / u);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  // The hole stops at the rim's inner edge, half a line width inside 3.4. Clearing also erases
  // anything painted there earlier, and the restore brings normal painting back before the glint.
  cairo_arc(cr, 0, -9.5, 3.4 - 0.7 / u, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
  specular(cr, -3.5, -13.5, 3, 1.8, 0.9);
  cairo_restore(cr);
}
