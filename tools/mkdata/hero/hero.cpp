/*
 * Holds the colour tables of the two looks and paints the hero in two fixed poses, digging from
 * the side and head-on. The two drawings take their colours from the constants at the top and not
 * from the look tables, so a change to a table alone leaves them as they are. Both work in 48-unit
 * cell coordinates under a saved and scaled context and build the figure from back to front, each
 * shape covering the earlier ones. Patches that must stay inside an outline are painted through a
 * clip made from a copy of that outline.
 */
#include "hero/hero.h"

#include "common/draw.h"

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

// The values are matched to the fields of sHeroLook by position, so a field added or moved there
// must be added or moved in both tables. The palettes have to stay above this table, since objects
// in one file are initialised from top to bottom. The header's extern declaration is what makes
// these constants visible to other files; a const at this level is otherwise private to its own.
const sHeroLook kHeroLook = {kFur,  kCream, kScarf, kStripe, rgb(255, 255, 252), rgb(120, 70, 34),
                             kNose, kPink,  false,  false};
// Charcoal fur with a violet sheen so the Darker still reads on the darkest
// worlds, a torn wine-dark scarf and eyes that burn red.
const sHeroLook kDarkerLook = {
    {rgb(30, 24, 42), rgb(62, 54, 82), rgb(120, 108, 150), rgb(14, 10, 22)},
    {rgb(58, 50, 72), rgb(96, 86, 114), rgb(140, 128, 160), rgb(24, 18, 32)},
    {rgb(70, 10, 26), rgb(120, 22, 44), rgb(176, 50, 74), rgb(40, 6, 16)},
    rgb(60, 20, 40),
    rgb(255, 70, 36),
    rgb(150, 0, 16),
    rgb(14, 8, 14),
    rgb(120, 56, 86),
    true,
    true};

// A big friendly eye: white, a large dark iris looking along (lookX, lookY)
// and two glints.
static void eye(cairo_t *cr, double cx, double cy, double rx, double ry, double lookX,
                double lookY) {
  // The white is filled over the stroke's inner half, so 0.55 of the 1.1 units of outline remain
  // visible around it.
  ellipse(cr, cx, cy, rx, ry);
  setColor(cr, kEyeDark);
  cairo_set_line_width(cr, kLine);
  cairo_stroke_preserve(cr);
  setColor(cr, rgb(255, 255, 252));
  cairo_fill(cr);
  double ir = rx * 0.78;
  ellipse(cr, cx + lookX * rx * 0.3, cy + lookY * ry * 0.25, ir, ir * 1.08);
  // The gradient starts at a point below the eye's centre and ends on a circle wider than the
  // iris, so the brown sits low and the rim darkens gently.
  cairo_pattern_t *iris = cairo_pattern_create_radial(cx, cy + ry * 0.3, 0, cx, cy, ir * 1.4);
  addStop(iris, 0, rgb(110, 64, 30));
  addStop(iris, 1, kEyeDark);
  cairo_set_source(cr, iris);
  cairo_fill(cr);
  cairo_pattern_destroy(iris);
  setColor(cr, rgb(255, 255, 255));
  // The large glint sits up and to the left in both eyes, in keeping with one light for the whole
  // figure. It follows lookX less than the iris does, and lookY not at all.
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

// The box passed to shadeVolume is the square around the circle. The pink follows as a smaller
// disc, set off to the lower right so that more fur shows on the lit side.
static void ear(cairo_t *cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  shadeVolume(cr, kFur, cx - r, cy - r, r * 2, r * 2, kLine);
  setColor(cr, kPink);
  cairo_arc(cr, cx + r * 0.1, cy + r * 0.15, r * 0.55, 0, 2 * kPi);
  cairo_fill(cr);
}

// Divides the line from (x0, y0) along (dx, dy) into count + 1 equal parts and puts a slanted dash
// at each inner division. For the head's band, 18 units wide from x 12 with count 3, the dashes
// are centred at 16.5, 21 and 25.5.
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
  // The translation comes first so that x and y are not multiplied by scale.
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Fur for the legs on the far side: the light tone is replaced by the normal base and the base
  // is darkened, so they stay duller than the near ones.
  const sShades farFur = {kFur.dark, darker(kFur.base, 0.22), kFur.base, kFur.line};

  // Tail, swept up behind him, with a dark tip.
  cairo_move_to(cr, 11, 31);
  cairo_curve_to(cr, 4, 32, 0.5, 25, 2.5, 17);
  cairo_curve_to(cr, 3.5, 13.5, 7.5, 13.5, 7.5, 17.5);
  cairo_curve_to(cr, 7, 24, 9.5, 27, 13, 26);
  cairo_close_path(cr);
  shadeVolume(cr, kFur, 1, 14, 14, 18, kLine);
  // The tip is laid over the finished tail in the outline's colour, so it merges with the tail's
  // edge.
  ellipse(cr, 5, 16.2, 2.5, 2.6);
  setColor(cr, kFur.line);
  cairo_fill(cr);

  // The far legs sit behind the body, in shade.
  ellipse(cr, 16, 39.5, 3.8, 3);
  shadeVolume(cr, farFur, 12, 36, 8, 7, kLine);
  ellipse(cr, 41.5, 40.5, 3.8, 2.6);
  shadeVolume(cr, farFur, 37, 37, 9, 6, kLine);

  // Long body, leaning down towards the dig, with a cream belly.
  cairo_save(cr);
  // The ellipse is built in a frame turned by 0.1 radian about the body's centre, which lowers its
  // front end. Restoring brings back the cell's axes but keeps the path, as cairo does not save
  // paths with the state.
  cairo_translate(cr, 21, 32);
  cairo_rotate(cr, 0.1);
  ellipse(cr, 0, 0, 12.5, 8.2);
  cairo_restore(cr);
  // Copied because the same outline is shaded now and used as a clip for the belly afterwards; the
  // copy must be freed here.
  cairo_path_t *body = cairo_copy_path(cr);
  shadeVolume(cr, kFur, 8, 23, 26, 17, kLine);
  cairo_save(cr);
  cairo_append_path(cr, body);
  cairo_clip(cr);
  ellipse(cr, 24, 40, 11, 4.2);
  setColor(cr, kCream.base);
  cairo_fill(cr);
  // A clip can only be narrowed, so this restore is what lets the legs, scarf and head be painted
  // outside the body again.
  cairo_restore(cr);
  cairo_path_destroy(body);

  // Near hind leg with its foot.
  ellipse(cr, 12.5, 36, 4.8, 4.4);
  ellipse(cr, 13.5, 40.5, 4.4, 2.1);
  shadeVolume(cr, kFur, 7, 31, 11, 12, kLine);

  // Two scarf tails streaming back over his back, notched at their ends.
  cairo_move_to(cr, 27, 20);
  cairo_curve_to(cr, 21, 14.5, 16, 17.5, 9, 12);
  // This point lies further in than the corners at (9, 12) and (9.5, 18.5), which cuts the notch
  // into the tail's end.
  cairo_line_to(cr, 11.5, 15.5);
  cairo_line_to(cr, 9.5, 18.5);
  cairo_curve_to(cr, 15, 20, 21, 18.5, 26.5, 23.5);
  cairo_close_path(cr);
  shadeVolume(cr, kScarf, 9, 15, 18, 10, kLine);
  cairo_move_to(cr, 26.5, 25);
  cairo_curve_to(cr, 21, 25, 18, 28.5, 12, 27.5);
  // The same notch for the lower tail, between the corners at (12, 27.5) and (12.5, 32.5).
  cairo_line_to(cr, 14.5, 29.8);
  cairo_line_to(cr, 12.5, 32.5);
  cairo_curve_to(cr, 18, 32.5, 21.5, 29.5, 26.5, 29.5);
  cairo_close_path(cr);
  shadeVolume(cr, kScarf, 11, 24, 15, 7, kLine);
  // Only the upper tail carries stripes; they are centred at about (14.67, 16) and (19.33, 17.5).
  stripes(cr, 10, 14.5, 14, 4.5, 2);

  // Head: skull and snout share one silhouette.
  ear(cr, 28.5, 16, 3.6);
  // The ear is already painted, so the skull covers its lower part.
  ellipse(cr, 34, 24.5, 10, 9.3);
  ellipse(cr, 41.5, 29, 6.2, 4.6);
  shadeVolume(cr, kFur, 24, 15, 24, 19, kLine);
  ellipse(cr, 40.5, 31.8, 5.5, 2.4);
  setColor(cr, kCream.base);
  cairo_fill(cr);
  nose(cr, 46.3, 27.8, 1.6);
  setColor(cr, kFur.line, 0.8);
  cairo_set_line_width(cr, 0.5);
  cairo_move_to(cr, 42, 28.5);
  cairo_line_to(cr, 47.5, 26);
  cairo_move_to(cr, 42, 29.5);
  cairo_line_to(cr, 47.8, 29.5);
  cairo_stroke(cr);
  // The look is a plain factor and is not limited to 1: here 1.5 moves the iris 3.9 * 1.5 * 0.3,
  // about 1.76 units, towards the dig.
  eye(cr, 36.2, 22.2, 3.9, 4.5, 1.5, 0.5);
  setColor(cr, kPink, 0.5);
  ellipse(cr, 34, 29.5, 2.2, 1.4);
  cairo_fill(cr);

  // Scarf band around the neck.
  cairo_move_to(cr, 24.5, 17.5);
  cairo_curve_to(cr, 28, 20, 29.5, 27, 28.5, 34);
  cairo_line_to(cr, 24, 34.5);
  cairo_curve_to(cr, 24.5, 29, 23.5, 23, 21.5, 20);
  cairo_close_path(cr);
  shadeVolume(cr, kScarf, 21, 17, 8, 17, kLine);
  // The band is narrow and nearly upright, so it gets one stroke across it instead of the slanted
  // dashes.
  setColor(cr, kStripe);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 23, 27);
  cairo_line_to(cr, 27.5, 26.5);
  cairo_stroke(cr);

  // Near front paw scraping at the earth, claws out.
  ellipse(cr, 42, 37, 4.4, 3);
  shadeVolume(cr, kFur, 37, 34, 10, 6, kLine);
  setColor(cr, kCream.light);
  cairo_set_line_width(cr, 0.9);
  // Claw roots are 1.3 apart and tips 1.6 apart, which spreads them: the first rises 0.6 and the
  // third stays level at 38.2.
  for (int i = 0; i < 3; i++) {
    cairo_move_to(cr, 45.2, 35.6 + i * 1.3);
    cairo_line_to(cr, 47.6, 35 + i * 1.6);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void drawHeroHead(cairo_t *cr, double x, double y, double scale) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

  ear(cr, 9.5, 14, 5);
  ear(cr, 38.5, 14, 5);

  // A broad head narrowing to the muzzle, with fluffy cheeks.
  const double outline[] = {24, 6,  34, 7.5, 41, 13, 43.5, 21, 42, 28, 36, 33,
                            24, 36, 12, 33,  6,  28, 4.5,  21, 7,  13, 14, 7.5};
  // The count is of points, not numbers: 24 values make 12 pairs. The pairs mirror each other
  // about x = 24, so a point moved on one side needs its partner moved too.
  smoothClosed(cr, outline, 12);
  cairo_path_t *head = cairo_copy_path(cr);
  shadeVolume(cr, kFur, 4, 6, 40, 30, kLine);

  cairo_save(cr);
  // The muzzle below reaches y 37 while the chin ends at 36, so without this clip the cream would
  // spill over the outline.
  cairo_append_path(cr, head);
  cairo_clip(cr);
  // The weasel's dark mask over the eyes, and its cream muzzle and cheeks.
  ellipse(cr, 24, 19.5, 17, 6.5);
  // The mask is only partly opaque, so the head's shading still shows through it.
  setColor(cr, kFur.dark, 0.55);
  cairo_fill(cr);
  const double muzzle[] = {24, 22, 31, 23.5, 38, 27, 36, 33, 24, 37, 12, 33, 10, 27, 17, 23.5};
  smoothClosed(cr, muzzle, 8);
  cairo_pattern_t *cream = cairo_pattern_create_linear(0, 22, 0, 37);
  addStop(cream, 0, kCream.light);
  addStop(cream, 1, kCream.dark);
  cairo_set_source(cr, cream);
  cairo_fill(cr);
  cairo_pattern_destroy(cream);
  // Ends the clip before the eyes, nose and whiskers, which are drawn on top of the face without
  // being cut.
  cairo_restore(cr);
  cairo_path_destroy(head);

  eye(cr, 16.5, 19, 4.6, 5.2, 0.2, 0.3);
  eye(cr, 31.5, 19, 4.6, 5.2, -0.2, 0.3);
  nose(cr, 24, 26.5, 2.5);
  setColor(cr, kNose);
  cairo_set_line_width(cr, 1.1);
  cairo_move_to(cr, 24, 28.5);
  cairo_line_to(cr, 24, 30);
  cairo_move_to(cr, 21, 30);
  cairo_curve_to(cr, 22, 31.5, 23.5, 31.5, 24, 30);
  cairo_curve_to(cr, 24.5, 31.5, 26, 31.5, 27, 30);
  cairo_stroke(cr);
  setColor(cr, kFur.line, 0.75);
  cairo_set_line_width(cr, 0.6);
  // Side takes the values -1 and 1, drawing each whisker and its mirror image: from x 18 to 11 and
  // from 30 to 37.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 24 + side * 6, 28);
    cairo_line_to(cr, 24 + side * 13, 26);
    cairo_move_to(cr, 24 + side * 6, 29.5);
    cairo_line_to(cr, 24 + side * 13, 30);
  }
  cairo_stroke(cr);
  setColor(cr, kPink, 0.5);
  ellipse(cr, 11.5, 26.5, 2.6, 1.6);
  ellipse(cr, 36.5, 26.5, 2.6, 1.6);
  cairo_fill(cr);

  // Scarf round the neck, knotted on his left with one tail hanging.
  cairo_move_to(cr, 9, 35);
  cairo_curve_to(cr, 18, 39.5, 30, 39.5, 39, 35);
  cairo_line_to(cr, 40, 40.5);
  cairo_curve_to(cr, 30, 44.5, 18, 44.5, 8, 40.5);
  cairo_close_path(cr);
  shadeVolume(cr, kScarf, 8, 34, 32, 10, kLine);
  cairo_move_to(cr, 33, 40);
  cairo_curve_to(cr, 36, 42, 37, 43.5, 40, 45.5);
  cairo_line_to(cr, 43.5, 42.5);
  cairo_curve_to(cr, 40, 41, 38, 39, 36, 38);
  cairo_close_path(cr);
  shadeVolume(cr, kScarf, 33, 38, 11, 8, kLine);
  // The knot is painted last of the three scarf pieces to hide the joint between band and tail.
  ellipse(cr, 34.5, 39.2, 3, 2.6);
  shadeVolume(cr, kScarf, 31.5, 36.5, 6, 5.5, kLine);
  stripes(cr, 12, 38.5, 18, 2, 3);
  cairo_restore(cr);
}
