// The Rat: fast and low, a slate-grey body with a pointed snout, big pink
// ears, red eyes and a long bare tail, bounding along at a gallop.
#include "monsters/monsters.h"

#include "common/creature.h"

#include <cmath>

// Paints one frame of a galloping rat from layered cairo shapes, in a side, front or back view.
// drawRat picks the view, and the view works out its whole pose from the frame number, so nothing
// is remembered between frames. Shapes are painted back to front, so the order of the calls
// decides what hides what. The small helpers lay a path and paint it at once, while the views
// supply the positions.
static const sShades kFur = {rgb(74, 68, 82), rgb(136, 128, 140), rgb(200, 194, 204),
                             rgb(40, 34, 46)};
static const sShades kPink = {rgb(190, 100, 116), rgb(240, 160, 170), rgb(255, 214, 218),
                              rgb(130, 60, 76)};
static const sColor kEye = rgb(236, 36, 40);

static void redEye(cairo_t *cr, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  setColor(cr, rgb(30, 10, 14));
  cairo_fill(cr);
  cairo_arc(cr, x, y, r * 0.72, 0, 2 * kPi);
  setColor(cr, kEye);
  cairo_fill(cr);
  glint(cr, x, y, -r * 0.3, -r * 0.35, r * 0.42, 1);
}

// The three hairs form one path and share one stroke. With spread 1.4 they start at y - 0.8, y and
// y + 0.8 and end at y - 1.9, y - 0.5 and y + 0.9, so the fan opens outwards and tilts slightly
// up. A dir of 1 points them right and -1 left.
static void whiskers(cairo_t *cr, double x, double y, double dir, double spread) {
  for (int i = -1; i <= 1; i++) {
    cairo_move_to(cr, x, y + i * 0.8);
    cairo_line_to(cr, x + dir * 6, y + i * spread - 0.5);
  }
  setColor(cr, rgb(236, 232, 240), 0.9);
  cairo_set_line_width(cr, 0.55);
  cairo_stroke(cr);
}

static void tail(cairo_t *cr, sPoint p0, sPoint p1, sPoint p2, sPoint p3) {
  ribbon(cr, p0, p1, p2, p3, 2.8, 1.2);
  shadeLit(cr, kPink, 0.7);
}

static void ear(cairo_t *cr, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  shadeLit(cr, kFur, 1.1);
  cairo_arc(cr, x + 0.3, y + 0.4, r * 0.62, 0, 2 * kPi);
  shadeLit(cr, kPink, 0);
}

static void brow(cairo_t *cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  setColor(cr, kFur.line);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

static void side(cairo_t *cr, int frame) {
  // A little larger than life so that the low body still reads.
  cairo_translate(cr, 25, 45);
  cairo_scale(cr, 1.06, 1.06);
  // Together the three transforms move point (25.5, 45) to (25, 45) and enlarge around it, so the
  // ground line at y = 45 stays where it was.
  cairo_translate(cr, -25.5, -45);
  double t = frame / 16.0, q = 2 * kPi * 2 * t;
  // Angle q turns twice in 16 frames, so a bound lasts 8 frames and the loop closes without a
  // jump. At frame 0 reach is 1 and arch 0, the stretched pose; at frame 4 reach is -1 and arch 1,
  // the gathered one. At frame 2 bob is -1.2, which lifts the body.
  double reach = std::cos(q), arch = 0.5 - 0.5 * reach, bob = -1.2 * std::sin(q);
  double w = std::sin(2 * kPi * 2 * t + 1);
  tail(cr, {14, 39 + bob * 0.5}, {8, 41 + w * 1.5}, {3.5, 40 - w * 2}, {5.5 + w, 31 - w});
  // Far legs, in shade.
  const sShades far = {darker(kPink.dark, 0.25), darker(kPink.base, 0.3), kPink.base, kPink.line};
  // The far paws use reach with the opposite sign to the near ones, so one pair spreads while the
  // other closes. The fmax keeps a paw on the ground for half of each bound instead of letting it
  // sink below.
  ellipse(cr, 39 - reach * 3.5, 44.3 - std::fmax(0, std::sin(q)) * 2, 2.4, 1.3);
  ellipse(cr, 19 + reach * 3.5, 44.3 - std::fmax(0, -std::sin(q)) * 2, 3.2, 1.3);
  shadeLit(cr, far, 0.6);

  // Body and head in one silhouette; the back arches as the legs gather.
  double y = bob * 0.6;
  const double body[] = {
      12, 38 + y, 13.5, 32 + y - arch * 2, 20,   29 + y - arch * 3, 28, 30 + y - arch, 34, 31.5 + y,
      39, 34 + y, 45,   37.2 + y,          41.5, 39.4 + y,          35, 41 + y,        27, 42.4 + y,
      18, 43 + y, 13.5, 41.5 + y};
  // The count is in points, so the 24 numbers above make 12. Three points of the back take arch,
  // the middle one rising by 3 at frame 4, while the belly keeps its shape.
  smoothClosed(cr, body, 12);
  // The outline is needed a second time, as the clip that holds the pale belly inside the fur.
  cairo_path_t *shape = cairo_copy_path(cr);
  shadeLit(cr, kFur, 1.1);
  cairo_save(cr);
  cairo_append_path(cr, shape);
  cairo_clip(cr);
  ellipse(cr, 27, 43 + y, 12, 3.2);
  setColor(cr, kFur.light, 0.75);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_path_destroy(shape);
  glint(cr, 22, 35 + y, -2, -3.5, 3, 0.4);

  // Near legs: the fore paw reaching, the big hind leg pushing.
  ellipse(cr, 17, 39.5 + y, 5.5, 4.4);
  shadeLit(cr, kFur, 1);
  ellipse(cr, 36 + reach * 4, 44.4 - std::fmax(0, std::sin(q)) * 2.5, 2.6, 1.4);
  ellipse(cr, 16 - reach * 4, 44.4 - std::fmax(0, -std::sin(q)) * 2.5, 3.8, 1.4);
  shadeLit(cr, kPink, 0.7);

  ear(cr, 32, 29.5 + y, 4.3);
  redEye(cr, 38, 33.6 + y, 1.9);
  brow(cr, 36, 30.8 + y, 40, 32 + y);
  cairo_arc(cr, 45, 36.9 + y, 1.4, 0, 2 * kPi);
  shadeLit(cr, kPink, 0.5);
  cairo_rectangle(cr, 42.2, 39 + y, 1.4, 1.8);
  setColor(cr, rgb(255, 252, 236));
  cairo_fill(cr);
  whiskers(cr, 42, 37.5 + y, 1, 1.4);
}

static void front(cairo_t *cr, int frame) {
  double t = frame / 16.0, q = 2 * kPi * 2 * t;
  double step = std::sin(q), w = std::sin(2 * kPi * 2 * t + 1);
  tail(cr, {30, 41}, {37, 43}, {43 + w, 38}, {41 + w * 3, 29});
  ellipse(cr, 24, 37.5, 12.5, 7.5);
  shadeLit(cr, kFur, 1.1);
  ellipse(cr, 17.5, 44 - std::fmax(0, step) * 2.2, 2.8, 1.6);
  ellipse(cr, 30.5, 44 - std::fmax(0, -step) * 2.2, 2.8, 1.6);
  shadeLit(cr, kPink, 0.7);

  // The head rises with either paw, by up to 0.8 at frames 2 and 6, while the body ellipse stays
  // still.
  double y = -std::fabs(step) * 0.8;
  ear(cr, 14, 22 + y, 5.2);
  ear(cr, 34, 22 + y, 5.2);
  // The head narrows to the snout pointing at the player.
  const double head[] = {24, 21 + y,   31, 23 + y, 33.5, 29 + y, 29, 36 + y,
                         24, 39.5 + y, 19, 36 + y, 14.5, 29 + y, 17, 23 + y};
  smoothClosed(cr, head, 8);
  shadeLit(cr, kFur, 1.1);
  ellipse(cr, 24, 35.5 + y, 4.4, 3.4);
  setColor(cr, kFur.light, 0.8);
  cairo_fill(cr);
  redEye(cr, 19.5, 29 + y, 2);
  redEye(cr, 28.5, 29 + y, 2);
  brow(cr, 17, 25.8 + y, 21.5, 27 + y);
  brow(cr, 31, 25.8 + y, 26.5, 27 + y);
  cairo_arc(cr, 24, 36 + y, 1.7, 0, 2 * kPi);
  shadeLit(cr, kPink, 0.5);
  cairo_rectangle(cr, 23.1, 38 + y, 1.8, 2);
  setColor(cr, rgb(255, 252, 236));
  cairo_fill(cr);
  whiskers(cr, 21, 36 + y, -1, 1.8);
  whiskers(cr, 27, 36 + y, 1, 1.8);
}

static void back(cairo_t *cr, int frame) {
  double t = frame / 16.0, q = 2 * kPi * 2 * t;
  double step = std::sin(q), w = std::sin(2 * kPi * 2 * t + 1);
  ellipse(cr, 17.5, 44 - std::fmax(0, step) * 2.2, 3, 1.7);
  ellipse(cr, 30.5, 44 - std::fmax(0, -step) * 2.2, 3, 1.7);
  shadeLit(cr, kPink, 0.7);
  double y = -std::fabs(step) * 0.8;
  ear(cr, 15.5, 19 + y, 4.8);
  ear(cr, 32.5, 19 + y, 4.8);
  ellipse(cr, 24, 23 + y, 8.5, 7);
  // Head and rump go into one path before shading, so they read as a single silhouette that also
  // covers the lower part of the ears.
  ellipse(cr, 24, 34 + y, 12, 10);
  shadeLit(cr, kFur, 1.1);
  // The dark line of the spine down to the tail.
  cairo_move_to(cr, 24, 26 + y);
  cairo_curve_to(cr, 24.5, 32 + y, 24, 38 + y, 24, 43 + y);
  setColor(cr, kFur.dark, 0.5);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  glint(cr, 24, 34 + y, -5, -5, 3.2, 0.4);
  // Seen from behind the tail is nearest, so it comes last.
  tail(cr, {24, 42 + y}, {24 + w * 4, 47}, {36 + w * 4, 47}, {42, 40 + w * 3});
}

void drawRat(cairo_t *cr, EFacing facing, int frame) {
  if (facing == kFacingRight) return side(cr, frame);
  if (facing == kFacingDown) return front(cr, frame);
  // Every other facing ends up here, so a left-facing rat has to be requested as a mirrored
  // right-facing one.
  back(cr, frame);
}
