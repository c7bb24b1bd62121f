// The Sly: a sneaky slime that oozes along the tunnels, a wobbling dome of
// green jelly with bubbles inside, half-lidded shifty eyes and a smirk.
#include "monsters/monsters.h"

#include "common/creature.h"

#include <cmath>

// Paints one frame of a wobbling slime, in a side view or in a front view that doubles as the
// back. Both views bend a fixed table of outline points by the frame's phase and hand the result
// to jelly, which paints the body with its glow and bubbles. The eyes and mouth go on top, placed
// with the same stretch factors so that they ride along with the body.
static const sShades kSlime = {rgb(34, 116, 52), rgb(84, 194, 90), rgb(186, 246, 160),
                               rgb(20, 78, 36)};
static const sColor kCore = rgb(170, 240, 140);
static const sColor kEyeWhite = rgb(250, 252, 226);
static const sColor kPupil = rgb(20, 40, 24);

// One eye: white, a small pupil looking along (lookX, lookY) and a heavy lid
// slanting down towards the nose, which is what makes it look sly.
static void slyEye(cairo_t *cr, double cx, double cy, double r, double lookX, double lookY,
                   double slant) {
  ellipse(cr, cx, cy, r, r * 1.12);
  setColor(cr, kSlime.line);
  cairo_set_line_width(cr, 1.1);
  // The preserving calls keep the ellipse alive through outline and white, so that it can also
  // serve as the clip for pupil and lid.
  cairo_stroke_preserve(cr);
  setColor(cr, kEyeWhite);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_arc(cr, cx + lookX * r * 0.45, cy + r * 0.2 + lookY * r * 0.4, r * 0.46, 0, 2 * kPi);
  setColor(cr, kPupil);
  cairo_fill(cr);
  cairo_arc(cr, cx + lookX * r * 0.45 - r * 0.15, cy + lookY * r * 0.4, r * 0.16, 0, 2 * kPi);
  setColor(cr, rgb(255, 255, 255));
  cairo_fill(cr);
  cairo_move_to(cr, cx - r * 1.2, cy - r * 1.3);
  cairo_line_to(cr, cx + r * 1.2, cy - r * 1.3);
  // A positive slant lowers the lid's right end and a negative one its left. With r = 3.6 and
  // slant -0.7 the left end lies about 0.8 below cy and the right end about 1.2 above it.
  cairo_line_to(cr, cx + r * 1.2, cy - r * 0.05 + slant * r * 0.4);
  cairo_line_to(cr, cx - r * 1.2, cy - r * 0.05 - slant * r * 0.4);
  cairo_close_path(cr);
  setColor(cr, kSlime.base);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
  // Restoring the state drops the clip but not the path, so the lid's shape must be cleared or the
  // next stroke would outline it too.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 1.05, cy - r * 0.05 - slant * r * 0.4);
  cairo_line_to(cr, cx + r * 1.05, cy - r * 0.05 + slant * r * 0.4);
  setColor(cr, kSlime.line);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

static void smirk(cairo_t *cr, double x0, double y0, double x1, double y1, double lift) {
  cairo_move_to(cr, x0, y0);
  // The end point is raised by lift while both control points hang lower, which gives a mouth that
  // dips and then curls up on the right.
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.4, y0 + 2.2, x1 - (x1 - x0) * 0.2, y1 + 1, x1, y1 - lift);
  setColor(cr, kSlime.line);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  // One little fang at the corner that curls up.
  double fx = x0 + (x1 - x0) * 0.7, fy = y0 + 1.6;
  cairo_move_to(cr, fx - 1, fy - 0.2);
  cairo_line_to(cr, fx + 1, fy - 0.4);
  cairo_line_to(cr, fx + 0.1, fy + 1.8);
  cairo_close_path(cr);
  setColor(cr, rgb(255, 255, 245));
  cairo_fill(cr);
}

// The jelly: outline, lit volume, a glowing core and bubbles rising through it.
static void jelly(cairo_t *cr, const double *points, int count, double coreX, double coreY,
                  double t) {
  smoothClosed(cr, points, count);
  cairo_path_t *shape = cairo_copy_path(cr);
  shadeLit(cr, kSlime, 1.2);
  cairo_save(cr);
  cairo_append_path(cr, shape);
  cairo_clip(cr);
  // The glow fades to nothing at radius 11, so painting the whole clip leaves the rest of the
  // jelly untinted.
  cairo_pattern_t *core = cairo_pattern_create_radial(coreX, coreY, 0, coreX, coreY, 11);
  addStop(core, 0, kCore, 0.55);
  addStop(core, 1, kCore, 0);
  cairo_set_source(cr, core);
  cairo_paint(cr);
  cairo_pattern_destroy(core);
  for (int i = 0; i < 3; i++) {
    // The bubbles run a third of a loop apart. At t = 0 their rise is 0, 1/3 and 2/3, putting them
    // 10 and 3.3 below the core and 3.3 above it. Each climbs 20 units per loop and starts again
    // at the bottom.
    double rise = std::fmod(t + i / 3.0, 1.0);
    double x = coreX - 6 + i * 6 + std::sin(2 * kPi * (rise + i * 0.3)) * 1.2;
    double y = coreY + 10 - rise * 20;
    cairo_arc(cr, x, y, 1.1 + i * 0.35, 0, 2 * kPi);
    setColor(cr, kSlime.light, 0.9);
    cairo_fill_preserve(cr);
    setColor(cr, kSlime.line, 0.5);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_path_destroy(shape);
}

static void side(cairo_t *cr, int frame) {
  double t = frame / 16.0, p = 2 * kPi * t;
  // Height is the inverse of width, so the slime squashes without seeming to gain or lose bulk: at
  // frame 4 it is 1.08 wide and about 0.93 high.
  double s = 1 + 0.08 * std::sin(p), h = 1 / s;
  // Dome leaning forward over a slimy trailing foot; the sole ripples backwards.
  const double base[][2] = {{-19, -1}, {-13, -5}, {-6, -15}, {2, -25}, {10, -24}, {16, -16},
                            {18, -6},  {16, 0},   {8, 1},    {0, 0.6}, {-8, 1},   {-14, 0.6}};
  double pts[24];
  for (int i = 0; i < 12; i++) {
    double x = base[i][0], y = base[i][1];
    // Only the sole's points ripple. The doubled phase sends two whole waves through per loop, so
    // the last frame leads back into the first.
    if (y >= 0) y += 0.9 * std::sin(2 * p + x * 0.45);
    pts[i * 2] = 22 + x * s;
    pts[i * 2 + 1] = 44 + y * h;
  }
  // A wet trail behind.
  ellipse(cr, 8, 44.6, 6, 1.3);
  shadeLit(cr, {kSlime.base, kSlime.light, rgb(220, 255, 200), kSlime.line}, 0.6);
  jelly(cr, pts, 12, 22 + 2 * s, 44 - 12 * h, t);
  glint(cr, 22 + 2 * s, 44 - 12 * h, -6 * s, -8 * h, 3.2, 0.85);
  // Shifty: mostly eyeing what lies ahead, with a glance back now and then.
  double look = frame >= 9 && frame <= 12 ? -0.8 : 0.9;
  double ex = 22 + 9 * s, ey = 44 - 15 * h;
  // The far eye is smaller and comes first, because the near one overlaps it by about 1 unit.
  slyEye(cr, ex + 5, ey - 1, 2.7, look, 0, -0.6);
  slyEye(cr, ex, ey, 3.3, look, 0, -0.6);
  smirk(cr, 22 + 8 * s, 44 - 7.5 * h, 22 + 15.5 * s, 44 - 9.5 * h, 1.2);
}

static void front(cairo_t *cr, int frame, bool up) {
  double t = frame / 16.0, p = 2 * kPi * t;
  double s = 1 + 0.07 * std::sin(p), h = 1 / s;
  const double base[][2] = {{-17, 0},   {-17.5, -9}, {-12, -22}, {0, -28}, {12, -22},
                            {17.5, -9}, {17, 0},     {9, 1},     {0, 0.5}, {-9, 1}};
  double pts[20];
  for (int i = 0; i < 10; i++) {
    double x = base[i][0], y = base[i][1];
    if (y >= 0) y += 0.8 * std::sin(2 * p + x * 0.5);
    // Only the three top points sway, so the dome leans while its foot stays planted.
    x += (y < -15 ? 1.2 : 0) * std::sin(p + 1);
    pts[i * 2] = 24 + x * s;
    pts[i * 2 + 1] = 44.5 + y * h;
  }
  jelly(cr, pts, 10, 24, 44.5 - 12 * h, t);
  glint(cr, 24 - 8 * s, 44.5 - 20 * h, 0, 0, 3.4, 0.85);
  double look = std::sin(p) * 0.7;
  double ey = 44.5 - (up ? 19 : 16) * h;
  slyEye(cr, 24 - 6.5 * s, ey, 3.6, look, up ? -1 : 0.8, -0.7);
  slyEye(cr, 24 + 6.5 * s, ey, 3.6, look, up ? -1 : 0.8, 0.7);
  if (!up) smirk(cr, 24 - 5 * s, 44.5 - 8 * h, 24 + 6 * s, 44.5 - 9 * h, 1.4);
}

void drawSly(cairo_t *cr, EFacing facing, int frame) {
  if (facing == kFacingRight) return side(cr, frame);
  // The flag moves the eyes higher, turns the pupils up and leaves out the mouth.
  front(cr, frame, facing == kFacingUp);
}
