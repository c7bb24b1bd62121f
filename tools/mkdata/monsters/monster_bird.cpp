// The Bird: a round teal flyer with a cream breast, a crest, a stubby orange
// beak, cross eyebrows and broad feathered wings that beat twice a loop.
#include "monsters/monsters.h"

#include "common/creature.h"

#include <cmath>

// Paints one frame of the bird for a given facing, back to front, so later shapes hide the roots
// of earlier ones. drawBird picks the profile or the front view, and the latter also serves as the
// back view. In both, beat turns the frame number into one value that drives the wing angle and
// the bobbing of the body together. The part helpers gather several shapes into one path before
// shading or stroking it, so each must start with an empty path and leave none behind.
static const sShades kFeather = {rgb(18, 92, 106), rgb(44, 162, 172), rgb(140, 228, 226),
                                 rgb(10, 58, 70)};
static const sShades kBreast = {rgb(214, 190, 140), rgb(252, 238, 200), rgb(255, 252, 236),
                                rgb(150, 120, 80)};
static const sShades kBeak = {rgb(200, 104, 16), rgb(252, 176, 40), rgb(255, 228, 140),
                              rgb(130, 60, 10)};

// Wings beat from high (1) to low (-1).
static double beat(int frame) {
  // One beat takes 8 frames: frame 0 gives 1, frame 4 gives -1 and frame 8 gives 1 again. Frame 16
  // would equal frame 0, so the loop closes without a jump.
  return std::cos(2 * kPi * 2 * frame / 16.0);
}

// A wing of four round-tipped feathers fanned from the shoulder (x, y),
// pointing along angle (0 = towards +x, turning downwards when positive),
// and pointing towards -x instead when side is -1.
static void wing(cairo_t *cr, double x, double y, double angle, double length, double side,
                 const sShades &shades) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Mirroring comes before the rotation, so the same negative angle raises a wing on either side.
  cairo_scale(cr, side, 1);
  cairo_rotate(cr, angle);
  for (int i = 0; i < 4; i++) {
    cairo_save(cr);
    cairo_rotate(cr, 0.12 + i * 0.2);
    // Each feather is turned 0.2 further down and is 13 percent of the full length shorter than
    // the one before: a length of 15 gives 15, 13.05, 11.1 and 9.15.
    double l = length * (1 - i * 0.13);
    ellipse(cr, l * 0.5, 0, l * 0.55, 2.8 + (i == 0 ? 0.4 : 0));
    cairo_restore(cr);
  }
  cairo_restore(cr);
  // Restoring the context does not drop the path, so all four feathers are shaded here as one
  // shape, in the unmirrored coordinates.
  shadeLit(cr, shades, 1.1);
}

static void crest(cairo_t *cr, double x, double y, double lean) {
  for (int i = 0; i < 3; i++) {
    // Minus a quarter turn points straight up. The three plumes stand 0.45 apart around it, and a
    // positive lean tips them towards +x.
    double a = -kPi / 2 + (i - 1) * 0.45 + lean;
    ellipse(cr, x + std::cos(a) * 3.2, y + std::sin(a) * 3.2, 1.5, 1.5);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - 1.2, y);
    cairo_line_to(cr, x + std::cos(a) * 4.4 - std::sin(a) * 1.2, y + std::sin(a) * 4.4);
    cairo_line_to(cr, x + 1.2, y);
    cairo_close_path(cr);
  }
  shadeLit(cr, kFeather, 0.9);
}

static void eye(cairo_t *cr, double x, double y, double r, double lookX, double lookY,
                double frown) {
  ellipse(cr, x, y, r, r * 1.1);
  setColor(cr, kFeather.line);
  cairo_set_line_width(cr, 1);
  cairo_stroke_preserve(cr);
  setColor(cr, rgb(255, 255, 250));
  // The white covers the inner half of the outline just stroked, leaving about half a pixel of it
  // around the eye.
  cairo_fill(cr);
  cairo_arc(cr, x + lookX * r * 0.35, y + lookY * r * 0.35 + r * 0.1, r * 0.55, 0, 2 * kPi);
  setColor(cr, rgb(16, 20, 30));
  cairo_fill(cr);
  glint(cr, x + lookX * r * 0.35, y + lookY * r * 0.35, -r * 0.25, -r * 0.3, r * 0.25, 1);
  // A cross brow slanting down towards the beak.
  cairo_move_to(cr, x - r * 1.1, y - r * 1.25 - frown);
  // A positive frown lowers the right end of the brow and raises the left by the same amount; a
  // negative one slants it the other way.
  cairo_line_to(cr, x + r * 1.1, y - r * 1.25 + frown);
  setColor(cr, kFeather.line);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

static void feet(cairo_t *cr, double x, double y, double gap) {
  for (int i = -1; i <= 1; i += 2) {
    cairo_move_to(cr, x + i * gap, y);
    cairo_line_to(cr, x + i * gap, y + 2.5);
    cairo_move_to(cr, x + i * gap - 1.3, y + 3.2);
    cairo_line_to(cr, x + i * gap, y + 2.3);
    cairo_line_to(cr, x + i * gap + 1.3, y + 3.2);
  }
  setColor(cr, kBeak.dark);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

static void side(cairo_t *cr, int frame) {
  // y grows downwards, so the body sinks to 26.5 when the wings are up and rises to 23.5 when they
  // are down, as if pushed by the stroke.
  double f = beat(frame), y = 25 + f * 1.5;
  const sShades farShades = {darker(kFeather.dark, 0.3), darker(kFeather.base, 0.3), kFeather.base,
                             kFeather.line};
  // Both wings trail towards -x because the bird faces right. The far one is darker and turned 0.2
  // further up, so it shows beyond the near one.
  wing(cr, 25, y - 3, -0.95 * f - 0.2, 14, -1, farShades);
  // Tail feathers fanned behind.
  for (int i = 0; i < 3; i++) {
    cairo_save(cr);
    cairo_translate(cr, 13, y + 2);
    cairo_rotate(cr, kPi + (i - 1) * 0.3 - 0.15);
    ellipse(cr, 5, 0, 5.5, 2);
    cairo_restore(cr);
  }
  shadeLit(cr, kFeather, 1);
  feet(cr, 23.5, y + 10, 1.6);
  ellipse(cr, 23, y, 11.5, 10.5);
  // Shading uses up the path, so a copy is kept to clip the breast. Without the clip the cream
  // would spill out: its ellipse reaches x 36, the body only 34.5.
  cairo_path_t *bodyPath = cairo_copy_path(cr);
  shadeLit(cr, kFeather, 1.2);
  cairo_save(cr);
  cairo_append_path(cr, bodyPath);
  cairo_clip(cr);
  ellipse(cr, 28, y + 5, 8, 7);
  fillVertical(cr, y - 2, kBreast.light, y + 12, kBreast.dark);
  cairo_new_path(cr);
  cairo_restore(cr);
  cairo_path_destroy(bodyPath);
  glint(cr, 23, y, -5, -5, 3, 0.5);
  crest(cr, 22, y - 10, 0.5);
  // The beak: upper and lower halves.
  cairo_move_to(cr, 33, y - 3.2);
  cairo_curve_to(cr, 36.5, y - 3, 39.5, y - 1.5, 41.5, y + 0.3);
  cairo_line_to(cr, 33.5, y + 1.2);
  cairo_close_path(cr);
  cairo_move_to(cr, 33.5, y + 1.2);
  cairo_line_to(cr, 40, y + 1);
  cairo_curve_to(cr, 38, y + 3, 35, y + 3.6, 33, y + 3.4);
  cairo_close_path(cr);
  shadeLit(cr, kBeak, 0.9);
  eye(cr, 29.5, y - 3.8, 3.1, 0.8, 0, 1);
  // The near wing comes last because it lies over the body.
  wing(cr, 21, y - 1, -0.95 * f, 15.5, -1, kFeather);
}

static void front(cairo_t *cr, int frame, bool back) {
  double f = beat(frame), y = 26 + f * 1.5;
  for (int side = -1; side <= 1; side += 2)
    wing(cr, 24 + side * 8, y - 2, -0.25 - 0.75 * f, 15, side, kFeather);
  if (back) {
    for (int i = 0; i < 3; i++) {
      cairo_save(cr);
      cairo_translate(cr, 24, y + 7);
      cairo_rotate(cr, kPi / 2 + (i - 1) * 0.35);
      ellipse(cr, 5, 0, 5.5, 2.2);
      cairo_restore(cr);
    }
    shadeLit(cr, kFeather, 1);
  }
  feet(cr, 24, y + 10, 3);
  ellipse(cr, 24, y, 11.5, 11);
  cairo_path_t *bodyPath = cairo_copy_path(cr);
  shadeLit(cr, kFeather, 1.2);
  if (!back) {
    cairo_save(cr);
    cairo_append_path(cr, bodyPath);
    cairo_clip(cr);
    ellipse(cr, 24, y + 6, 8, 7);
    fillVertical(cr, y - 1, kBreast.light, y + 13, kBreast.dark);
    // The path outlives cairo_restore, so the breast must be cleared here or it would join the
    // next shape.
    cairo_new_path(cr);
    cairo_restore(cr);
  }
  cairo_path_destroy(bodyPath);
  glint(cr, 24, y, -5, -5, 3, 0.5);
  crest(cr, 24, y - 10.5, 0);
  if (back) return;
  eye(cr, 19.8, y - 3, 3.2, 0.2, 0.6, 1.2);
  // The frown is negated for the right eye so that both brows slant down to the beak, and the
  // sideways look is negated so that both pupils turn inwards.
  eye(cr, 28.2, y - 3, 3.2, -0.2, 0.6, -1.2);
  cairo_move_to(cr, 21.2, y + 0.5);
  cairo_line_to(cr, 26.8, y + 0.5);
  cairo_line_to(cr, 24, y + 5.5);
  cairo_close_path(cr);
  shadeLit(cr, kBeak, 0.9);
}

// Only right and up have views of their own; any other facing gets the front view.
void drawBird(cairo_t *cr, EFacing facing, int frame) {
  if (facing == kFacingRight) return side(cr, frame);
  front(cr, frame, facing == kFacingUp);
}
