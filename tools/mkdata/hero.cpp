/*
 * Paints the small animal of the game with cairo in two fixed poses, digging from the side and
 * head-on, from palettes fixed at the top. Both public drawings work in 48-unit cell coordinates
 * under a saved and scaled context, and share the helpers for eye, nose, ear and stripes. Nothing
 * is depth-sorted: each shape covers what came before, so the order of the calls is the order from
 * back to front. The numbers after each palette in a shadeVolume call are the box around the
 * shape, so moving a shape means moving its box as well.
 */
#include "hero.h"

#include "draw.h"

static const sShades kFur = {rgb(150, 76, 30), rgb(210, 124, 54), rgb(246, 184, 110),
                             rgb(96, 48, 20)};
static const sShades kCream = {rgb(214, 178, 128), rgb(248, 228, 190), rgb(255, 248, 230),
                               rgb(150, 104, 60)};
static const sShades kScarf = {rgb(150, 18, 34), rgb(224, 40, 52), rgb(255, 120, 104),
                               rgb(106, 12, 26)};
static const sColor kStripe = rgb(255, 214, 64);
static const sColor kEyeDark = rgb(40, 22, 14);
static const sColor kNose = rgb(62, 30, 30);
static const sColor kPink = rgb(240, 150, 150);
static const double kLine = 1.1;

// A big friendly eye: white, a large dark iris looking along (lookX, lookY)
// and two glints.
static void eye(cairo_t *cr, double cx, double cy, double rx, double ry, double lookX,
                double lookY) {
  // The outline is stroked first and the white filled over it, which hides the inner half of the
  // stroke: of 1.54 units, 0.77 stay visible outside the white.
  ellipse(cr, cx, cy, rx, ry);
  setColor(cr, kEyeDark);
  cairo_set_line_width(cr, kLine * 1.4);
  cairo_stroke_preserve(cr);
  setColor(cr, rgb(255, 255, 252));
  cairo_fill(cr);
  double ir = rx * 0.72;
  // The look shifts the iris by a share of the eye's radii. With rx 3.4, ry 3.9 and a look of (1,
  // 0.6) it moves 1.02 right and 0.585 down.
  ellipse(cr, cx + lookX * rx * 0.3, cy + lookY * ry * 0.25, ir, ir * 1.08);
  // The gradient starts below the eye's centre, so the brown glows low in the iris and the top
  // stays dark. It is placed from the eye's centre, not from the shifted iris.
  cairo_pattern_t *iris = cairo_pattern_create_radial(cx, cy + ry * 0.3, 0, cx, cy, ir * 1.4);
  addStop(iris, 0, rgb(110, 64, 30));
  addStop(iris, 1, kEyeDark);
  cairo_set_source(cr, iris);
  cairo_fill(cr);
  cairo_pattern_destroy(iris);
  setColor(cr, rgb(255, 255, 255));
  // The glints follow lookX by 0.2 of rx where the iris moves by 0.3, and they ignore lookY.
  cairo_arc(cr, cx - rx * 0.2 + lookX * rx * 0.2, cy - ry * 0.32, rx * 0.3, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, cx + rx * 0.3 + lookX * rx * 0.2, cy + ry * 0.25, rx * 0.13, 0, 2 * kPi);
  cairo_fill(cr);
}

static void nose(cairo_t *cr, double cx, double cy, double r) {
  ellipse(cr, cx, cy, r * 1.25, r);
  setColor(cr, kNose);
  cairo_fill(cr);
  setColor(cr, rgb(255, 255, 255), 0.7);
  ellipse(cr, cx - r * 0.35, cy - r * 0.35, r * 0.4, r * 0.25);
  cairo_fill(cr);
}

// The ear goes down before the head in both poses, so that the head's shape covers its root. The
// pink is set off to the lower right, which leaves a thicker rim of fur at the upper left.
static void ear(cairo_t *cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  shadeVolume(cr, kFur, cx - r, cy - r, r * 2, r * 2, kLine);
  setColor(cr, kPink);
  cairo_arc(cr, cx + r * 0.1, cy + r * 0.15, r * 0.55, 0, 2 * kPi);
  cairo_fill(cr);
}

// Spaces count slanted dashes evenly inside the line from (x0, y0) along (dx, dy), leaving both
// ends free. With x0 13, dx 14 and count 2 they are centred at x 17.67 and 22.33. The slant is the
// same whatever the direction, and the line caps are those the caller has set.
static void stripes(cairo_t *cr, double x0, double y0, double dx, double dy, int count) {
  setColor(cr, kStripe);
  cairo_set_line_width(cr, 1.3);
  for (int i = 0; i < count; i++) {
    double t = (i + 1.0) / (count + 1);
    cairo_move_to(cr, x0 + dx * t - 2, y0 + dy * t - 2);
    cairo_line_to(cr, x0 + dx * t + 2, y0 + dy * t + 2);
  }
  cairo_stroke(cr);
}

void drawHeroDigging(cairo_t *cr, double x, double y, double scale) {
  cairo_save(cr);
  // Moving before scaling keeps x and y in the caller's units; only the drawing itself grows with
  // scale.
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

  // Tail, swept up behind him.
  cairo_move_to(cr, 12, 31);
  cairo_curve_to(cr, 5, 32, 1, 26, 3, 17);
  cairo_curve_to(cr, 4, 14, 7, 14, 7.5, 17);
  cairo_curve_to(cr, 7, 24, 10, 27, 14, 26);
  cairo_close_path(cr);
  shadeVolume(cr, kFur, 1, 14, 14, 18, kLine);
  ellipse(cr, 5, 16.5, 2.6, 2.8);
  setColor(cr, kFur.line);
  cairo_fill(cr);

  // The far hind leg and the far front paw sit behind the body, in shade.
  ellipse(cr, 17, 38.5, 4, 3.2);
  // The shades are moved one step down: the normal base stands in for the highlight, so the far
  // limbs recede without a palette of their own.
  shadeVolume(cr, {kFur.dark, darker(kFur.base, 0.2), kFur.base, kFur.line}, 13, 35, 8, 7, kLine);
  ellipse(cr, 42, 41, 3.6, 2.6);
  shadeVolume(cr, {kFur.dark, darker(kFur.base, 0.2), kFur.base, kFur.line}, 38, 38, 8, 6, kLine);

  // Long body, leaning down towards the dig.
  cairo_save(cr);
  // Turning about the body's own centre lowers the front end by about 1.6 units (13.5 times the
  // sine of 0.12). The path outlives the restore because cairo keeps it outside the saved state,
  // so the shading box below is again in cell units.
  cairo_translate(cr, 23, 31);
  cairo_rotate(cr, 0.12);
  ellipse(cr, 0, 0, 13.5, 8.5);
  cairo_restore(cr);
  // The outline is needed a second time as the belly's clip, so it is copied before shading. The
  // copy belongs to this function and has to be destroyed.
  cairo_path_t *body = cairo_copy_path(cr);
  shadeVolume(cr, kFur, 9, 22, 28, 18, kLine);
  cairo_save(cr);
  cairo_append_path(cr, body);
  cairo_clip(cr);
  // The belly patch reaches down to 43, below the body, and the clip cuts it off along the body's
  // edge.
  ellipse(cr, 25, 38.5, 11, 4.5);
  setColor(cr, kCream.base);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_path_destroy(body);

  // Near hind leg with its foot.
  ellipse(cr, 13.5, 36, 5, 4.5);
  ellipse(cr, 14.5, 40.5, 4.5, 2.2);
  shadeVolume(cr, kFur, 8, 31, 11, 12, kLine);

  // Scarf: its tails fly back over the body.
  cairo_move_to(cr, 31, 24);
  cairo_curve_to(cr, 24, 19, 18, 24, 11, 19);
  cairo_curve_to(cr, 13, 23, 17, 27, 22, 26);
  cairo_curve_to(cr, 26, 26, 28, 28, 31, 29);
  cairo_close_path(cr);
  shadeVolume(cr, kScarf, 11, 18, 20, 11, kLine);
  stripes(cr, 13, 21, 14, 3, 2);

  // Head: skull and snout share one silhouette.
  ear(cr, 34.5, 15.5, 3.6);
  // An arc is joined by a line to any current point, so it comes first in the new path.
  cairo_arc(cr, 37, 24, 8.6, 0, 2 * kPi);
  ellipse(cr, 43.5, 28.5, 5.6, 4.4);
  shadeVolume(cr, kFur, 28, 15, 22, 18, kLine);
  ellipse(cr, 43, 31, 4.6, 2.6);
  setColor(cr, kCream.base);
  cairo_fill(cr);
  nose(cr, 48.2, 27.6, 1.7);
  eye(cr, 39.5, 22.5, 3.4, 3.9, 1, 0.6);
  setColor(cr, kPink, 0.45);
  ellipse(cr, 37, 29, 2.2, 1.4);
  cairo_fill(cr);

  // Scarf band around the neck, over the body and under the chin.
  cairo_move_to(cr, 28.5, 20.5);
  cairo_curve_to(cr, 31.5, 22, 32.5, 28, 32, 33.5);
  cairo_line_to(cr, 27.5, 34);
  cairo_curve_to(cr, 28, 29, 27, 24, 25.5, 22);
  cairo_close_path(cr);
  shadeVolume(cr, kScarf, 25, 20, 8, 14, kLine);

  // Near front paw scraping the earth, claws out.
  ellipse(cr, 40, 37.5, 4.5, 3);
  shadeVolume(cr, kFur, 35, 34, 10, 7, kLine);
  setColor(cr, kCream.light);
  cairo_set_line_width(cr, 0.9);
  // The claws start 1.4 apart and end 1.7 apart, so they fan out: the top one rises by 0.6 and the
  // lowest runs level at 38.6.
  for (int i = 0; i < 3; i++) {
    cairo_move_to(cr, 43.5, 35.8 + i * 1.4);
    cairo_line_to(cr, 46, 35.2 + i * 1.7);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void drawHeroHead(cairo_t *cr, double x, double y, double scale) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

  ear(cr, 10.5, 11, 5.8);
  ear(cr, 37.5, 11, 5.8);

  // Head with fluffy cheeks as one shape.
  ellipse(cr, 24, 22, 15.5, 13.5);
  // The cheeks mirror each other about x = 24, the middle of the cell, as the ears and eyes do.
  ellipse(cr, 10.5, 27, 5.5, 5);
  ellipse(cr, 37.5, 27, 5.5, 5);
  shadeVolume(cr, kFur, 5, 8, 38, 26, kLine);
  ellipse(cr, 24, 29.5, 9, 6.2);
  cairo_pattern_t *muzzle = cairo_pattern_create_linear(0, 23, 0, 36);
  addStop(muzzle, 0, kCream.light);
  addStop(muzzle, 1, kCream.dark);
  cairo_set_source(cr, muzzle);
  cairo_fill(cr);
  cairo_pattern_destroy(muzzle);

  // Opposite signs of lookX turn both eyes slightly inwards, by 0.28 units each.
  eye(cr, 17, 20, 4.7, 5.4, 0.2, 0.3);
  eye(cr, 31, 20, 4.7, 5.4, -0.2, 0.3);
  nose(cr, 24, 27, 2.4);
  setColor(cr, kNose);
  cairo_set_line_width(cr, 1.1);
  cairo_move_to(cr, 24, 29);
  cairo_line_to(cr, 24, 30.5);
  cairo_move_to(cr, 21, 30.5);
  cairo_curve_to(cr, 22, 32, 23.5, 32, 24, 30.5);
  cairo_curve_to(cr, 24.5, 32, 26, 32, 27, 30.5);
  cairo_stroke(cr);
  setColor(cr, kPink, 0.5);
  ellipse(cr, 12.5, 27.5, 2.8, 1.7);
  ellipse(cr, 35.5, 27.5, 2.8, 1.7);
  cairo_fill(cr);

  // Scarf round the neck, knotted on his left with one tail hanging.
  cairo_move_to(cr, 9, 36);
  cairo_curve_to(cr, 18, 40, 30, 40, 39, 36);
  cairo_line_to(cr, 40, 41);
  cairo_curve_to(cr, 30, 45, 18, 45, 8, 41);
  cairo_close_path(cr);
  shadeVolume(cr, kScarf, 8, 35, 32, 10, kLine);
  cairo_move_to(cr, 33, 40);
  cairo_curve_to(cr, 36, 42, 37, 44, 40.5, 45.5);
  cairo_line_to(cr, 43.5, 42.5);
  cairo_curve_to(cr, 40, 41, 38, 39, 36, 38);
  cairo_close_path(cr);
  shadeVolume(cr, kScarf, 33, 38, 11, 8, kLine);
  // The knot comes after the band and the hanging tail, so it covers the place where they meet.
  ellipse(cr, 34.5, 39.5, 3, 2.6);
  shadeVolume(cr, kScarf, 31.5, 37, 6, 5.5, kLine);
  stripes(cr, 12, 39, 18, 2, 3);
  cairo_restore(cr);
}
