/*
 * Builds four icons as cairo paths painted back to front, so that later shapes cover the joints of
 * earlier ones, with a white glint last. The clock, monster and star take each measure as a
 * fraction of a radius derived from the size, while the trophy is drawn in fixed units and scaled.
 * Only the trophy saves and restores the context; the others leave their colour, line width or
 * line cap set for whatever the caller draws next.
 */
#include "interface/iface_icons.h"

#include "common/draw.h"

#include <cmath>

static const sColor kBrass = rgb(226, 176, 66);

// A small soft white highlight where the light strikes a shape.
static void glint(cairo_t *cr, double cx, double cy, double rx, double ry) {
  // The gradient is round with radius rx, but the ellipse cuts it at ry. The fade therefore
  // reaches zero only at the left and right ends: with ry at 0.64 of rx, the upper and lower edges
  // still have an alpha of about 0.32.
  cairo_pattern_t *shine = cairo_pattern_create_radial(cx, cy, 0, cx, cy, rx);
  cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0);
  cairo_set_source(cr, shine);
  ellipse(cr, cx, cy, rx, ry);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
}

void drawIfaceClock(cairo_t *cr, double cx, double cy, double size) {
  double r = size * 0.42;
  // The winder on top.
  roundedRect(cr, cx - r * 0.2, cy - r * 1.28, r * 0.4, r * 0.34, r * 0.08);
  shadeVolume(cr, shadesOf(kBrass), cx - r * 0.2, cy - r * 1.28, r * 0.4, r * 0.34, 1);
  // The case reaches up to cy - 0.96 r and the winder down to cy - 0.94 r, so painting the case
  // second hides the joint.
  cairo_arc(cr, cx, cy + r * 0.04, r, 0, 2 * kPi);
  shadeVolume(cr, shadesOf(kBrass), cx - r, cy - r, 2 * r, 2 * r, 1.2);
  cairo_arc(cr, cx, cy + r * 0.04, r * 0.76, 0, 2 * kPi);
  fillVertical(cr, cy - r, rgb(255, 252, 240), cy + r, rgb(206, 198, 182));
  cairo_new_path(cr);
  // Steps of three give the quarter marks, clockwise from the top: i = 3 makes a = 90 degrees, a
  // mark to the right of the centre. They end at 0.7 r, inside the face's 0.76 r.
  for (int i = 0; i < 12; i += 3) {
    double a = i * kPi / 6;
    cairo_move_to(cr, cx + std::sin(a) * r * 0.56, cy + r * 0.04 - std::cos(a) * r * 0.56);
    cairo_line_to(cr, cx + std::sin(a) * r * 0.7, cy + r * 0.04 - std::cos(a) * r * 0.7);
  }
  setColor(cr, rgb(80, 60, 40));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx, cy + r * 0.04);
  cairo_line_to(cr, cx, cy - r * 0.5);
  cairo_move_to(cr, cx, cy + r * 0.04);
  cairo_line_to(cr, cx + r * 0.38, cy + r * 0.16);
  // The floor of 1.2 pixels applies while r is below 10, a size of about 24, and keeps the hands
  // visible on small clocks.
  cairo_set_line_width(cr, std::fmax(1.2, r * 0.12));
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy + r * 0.04, std::fmax(1.2, r * 0.1), 0, 2 * kPi);
  setColor(cr, rgb(200, 40, 40));
  cairo_fill(cr);
  glint(cr, cx - r * 0.45, cy - r * 0.45, r * 0.25, r * 0.16);
}

void drawIfaceMonster(cairo_t *cr, double cx, double cy, double size) {
  double r = size * 0.4;
  const sShades fur = shadesOf(rgb(156, 84, 206));
  // Two little horns behind the head.
  for (int side = -1; side <= 1; side += 2) {
    // side mirrors one horn into two. The roots lie inside the head's ellipse, which is painted
    // later and hides them.
    cairo_move_to(cr, cx + side * r * 0.35, cy - r * 0.7);
    cairo_curve_to(cr, cx + side * r * 0.6, cy - r * 1.1, cx + side * r * 0.8, cy - r * 1.2,
                   cx + side * r * 0.95, cy - r * 1.15);
    cairo_curve_to(cr, cx + side * r * 0.85, cy - r * 0.9, cx + side * r * 0.8, cy - r * 0.7,
                   cx + side * r * 0.7, cy - r * 0.45);
    cairo_close_path(cr);
    shadeVolume(cr, shadesOf(rgb(250, 220, 160)), cx - r, cy - r * 1.2, 2 * r, r, 1);
  }
  ellipse(cr, cx, cy + r * 0.05, r, r * 0.92);
  shadeVolume(cr, fur, cx - r, cy - r, 2 * r, 2 * r, 1.2);
  for (int side = -1; side <= 1; side += 2) {
    double ex = cx + side * r * 0.36, ey = cy - r * 0.18;
    ellipse(cr, ex, ey, r * 0.26, r * 0.3);
    setColor(cr, fur.line);
    cairo_set_line_width(cr, 1);
    // The line is centred on the eye's edge and the white fill then covers its inner half, leaving
    // a thin rim outside.
    cairo_stroke_preserve(cr);
    setColor(cr, rgb(255, 255, 240));
    cairo_fill(cr);
    cairo_arc(cr, ex + side * r * 0.05, ey + r * 0.06, r * 0.13, 0, 2 * kPi);
    setColor(cr, rgb(30, 10, 40));
    cairo_fill(cr);
  }
  // A wide grin with two fangs.
  cairo_move_to(cr, cx - r * 0.5, cy + r * 0.3);
  cairo_curve_to(cr, cx - r * 0.2, cy + r * 0.62, cx + r * 0.2, cy + r * 0.62, cx + r * 0.5,
                 cy + r * 0.3);
  cairo_close_path(cr);
  setColor(cr, rgb(70, 14, 40));
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    double fx = cx + side * r * 0.25;
    // The fangs start inside the mouth, but their tips at 0.58 r pass its lowest point, 0.54 r, so
    // they overlap the lower lip.
    cairo_move_to(cr, fx - r * 0.09, cy + r * 0.38);
    cairo_line_to(cr, fx + r * 0.09, cy + r * 0.38);
    cairo_line_to(cr, fx, cy + r * 0.58);
    cairo_close_path(cr);
    setColor(cr, rgb(255, 255, 250));
    cairo_fill(cr);
  }
  glint(cr, cx - r * 0.5, cy - r * 0.6, r * 0.22, r * 0.14);
}

// Only lays the path; the caller paints it. Ten corners, 36 degrees apart, alternate between outer
// and inner, starting straight up because y grows downwards.
static void starPath(cairo_t *cr, double cx, double cy, double outer, double inner) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; i++) {
    double a = -kPi / 2 + i * kPi / 5, d = i % 2 ? inner : outer;
    double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void drawIfaceStar(cairo_t *cr, double cx, double cy, double size) {
  double r = size * 0.5;
  // A star's lower points reach only 0.81 r below its centre while its tip reaches r above. Moving
  // it down by 0.06 r evens this out to 0.94 r above and 0.87 r below.
  starPath(cr, cx, cy + r * 0.06, r, r * 0.45);
  shadeVolume(cr, shadesOf(rgb(252, 204, 50)), cx - r, cy - r, 2 * r, 2 * r, 1.2);
  glint(cr, cx - r * 0.2, cy - r * 0.25, r * 0.28, r * 0.18);
}

void drawIfaceTrophy(cairo_t *cr, double cx, double cy, double size) {
  // The shapes below are laid out for a size of 32. size must be above zero, as a zero scale puts
  // the cairo context into an error state.
  double u = size / 32;
  const sShades gold = shadesOf(kBrass);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, u, u);
  // Handles first, so the bowl covers their ends.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, side * 9.5, -7, 4.5, 0, 2 * kPi);
  }
  setColor(cr, gold.line);
  cairo_set_line_width(cr, 4.4);
  cairo_stroke_preserve(cr);
  setColor(cr, gold.base);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, -11, -14);
  cairo_line_to(cr, 11, -14);
  cairo_curve_to(cr, 11, -2, 6, 4, 0, 4);
  cairo_curve_to(cr, -6, 4, -11, -2, -11, -14);
  cairo_close_path(cr);
  // The stem overlaps the bowl from y 3 to 4. Both run the same way round, so cairo's default
  // winding rule fills the overlap instead of cutting a hole.
  cairo_rectangle(cr, -2.2, 3, 4.4, 6);
  roundedRect(cr, -8, 9, 16, 5, 1.5);
  // Dividing by u cancels the scale: at size 64, u is 2 and 0.6 is passed, which is 1.2 again in
  // the caller's units.
  shadeVolume(cr, gold, -11, -14, 22, 28, 1.2 / u);
  glint(cr, -5.5, -9, 3, 2);
  cairo_restore(cr);
}
