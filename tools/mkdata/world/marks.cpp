/*
 * Draws map symbols at fixed pixel positions in a 48 x 48 cell; there is no size argument, so a
 * caller wanting another place or scale has to transform cr first. drawSpawnIcon picks one of five
 * creatures, each built from shaded body shapes with eyes painted last. The den and the hero's
 * start share mound and put a dark hole over it, then add their own details.
 */
#include "world/marks.h"

#include "common/draw.h"

#include <cmath>

// x is the first eye's centre and gap the distance to the second. A gap of 0 paints both on the
// same spot, which gives the rat, seen from the side, a single eye. The pupils sit slightly right
// of centre and down.
static void eyes(cairo_t *cr, double x, double y, double gap, double r, sColor c) {
  for (int i = 0; i < 2; i++) {
    cairo_arc(cr, x + i * gap, y, r, 0, 2 * kPi);
    setColor(cr, c);
    cairo_fill(cr);
    cairo_arc(cr, x + i * gap + r * 0.2, y + r * 0.1, r * 0.45, 0, 2 * kPi);
    setColor(cr, rgb(20, 14, 20));
    cairo_fill(cr);
  }
}

static void rat(cairo_t *cr) {
  sShades fur = shadesOf(rgb(132, 112, 100));
  setColor(cr, fur.line);
  cairo_set_line_width(cr, 1.6);
  // The tail goes first so that the body, whose left edge is also at x 10, is painted over the
  // place where they meet.
  cairo_move_to(cr, 10, 34);
  cairo_curve_to(cr, 2, 34, 4, 24, 8, 22);
  cairo_stroke(cr);
  ellipse(cr, 22, 33, 12, 7);
  ellipse(cr, 34, 31, 7, 5.5);
  // Without a new sub-path cairo_arc would join the ear to the current point with a straight line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 32, 25, 3.4, 0, 2 * kPi);
  shadeVolume(cr, fur, 10, 24, 32, 16, 1.2);
  cairo_arc(cr, 41, 31, 1.5, 0, 2 * kPi);
  setColor(cr, rgb(240, 140, 150));
  cairo_fill(cr);
  eyes(cr, 35, 29, 0, 1.6, rgb(255, 60, 50));
}

static void bat(cairo_t *cr) {
  sShades wing = shadesOf(rgb(112, 66, 140));
  // The outline mirrors around x 24: 3 pairs with 45, 6 with 42, 18 with 30. The eyes at 21.5 and
  // 26.5 keep to the same axis.
  cairo_move_to(cr, 24, 20);
  cairo_curve_to(cr, 16, 12, 8, 12, 3, 18);
  cairo_curve_to(cr, 7, 21, 7, 26, 6, 30);
  cairo_curve_to(cr, 11, 27, 15, 28, 18, 32);
  cairo_line_to(cr, 24, 30);
  cairo_line_to(cr, 30, 32);
  cairo_curve_to(cr, 33, 28, 37, 27, 42, 30);
  cairo_curve_to(cr, 41, 26, 41, 21, 45, 18);
  cairo_curve_to(cr, 40, 12, 32, 12, 24, 20);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  ellipse(cr, 24, 24, 6, 7);
  shadeVolume(cr, wing, 3, 12, 42, 20, 1.2);
  eyes(cr, 21.5, 22, 5, 1.6, rgb(255, 230, 80));
}

static void sly(cairo_t *cr) {
  sShades slime = shadesOf(rgb(80, 190, 90));
  cairo_move_to(cr, 10, 42);
  cairo_curve_to(cr, 8, 20, 16, 10, 24, 10);
  cairo_curve_to(cr, 32, 10, 40, 20, 38, 42);
  cairo_curve_to(cr, 34, 38, 31, 44, 28, 40);
  cairo_curve_to(cr, 25, 44, 22, 38, 18, 42);
  cairo_curve_to(cr, 15, 38, 12, 44, 10, 42);
  cairo_close_path(cr);
  shadeVolume(cr, slime, 8, 10, 32, 34, 1.2);
  eyes(cr, 19, 24, 10, 3, rgb(250, 250, 240));
}

static void bird(cairo_t *cr) {
  sShades feathers = shadesOf(rgb(40, 150, 160));
  cairo_move_to(cr, 24, 26);
  cairo_curve_to(cr, 16, 12, 8, 14, 2, 20);
  cairo_curve_to(cr, 10, 22, 14, 28, 20, 32);
  cairo_line_to(cr, 28, 32);
  cairo_curve_to(cr, 34, 28, 38, 22, 46, 20);
  cairo_curve_to(cr, 40, 14, 32, 12, 24, 26);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  ellipse(cr, 24, 30, 6, 5);
  shadeVolume(cr, feathers, 2, 14, 44, 22, 1.2);
  // Painted after the body, which ends at y 35, so the beak covers its lower edge and sticks out 2
  // pixels below.
  cairo_move_to(cr, 21.5, 32);
  cairo_line_to(cr, 26.5, 32);
  cairo_line_to(cr, 24, 37);
  cairo_close_path(cr);
  shadeVolume(cr, shadesOf(rgb(250, 180, 40)), 21, 32, 6, 5, 0.6);
  eyes(cr, 21, 28.5, 6, 1.4, rgb(255, 255, 255));
}

static void walker(cairo_t *cr) {
  sShades armour = shadesOf(rgb(206, 96, 40));
  // The legs start at y 34 and the body, painted after them, reaches down to 36, so it hides their
  // tops.
  for (int i = 0; i < 2; i++) {
    roundedRect(cr, 14 + i * 13, 34, 7, 11, 2);
    shadeVolume(cr, shadesOf(rgb(120, 60, 30)), 14 + i * 13, 34, 7, 11, 1);
  }
  roundedRect(cr, 11, 10, 26, 26, 7);
  shadeVolume(cr, armour, 11, 10, 26, 26, 1.2);
  roundedRect(cr, 15, 17, 18, 7, 3);
  setColor(cr, rgb(40, 20, 14));
  cairo_fill(cr);
  eyes(cr, 20, 20.5, 8, 2, rgb(255, 230, 90));
}

void drawSpawnIcon(cairo_t *cr, ESpawn kind) {
  switch (kind) {
  case kSpawnRat:
    rat(cr);
    break;
  case kSpawnBat:
    bat(cr);
    break;
  case kSpawnSly:
    sly(cr);
    break;
  case kSpawnBird:
    bird(cr);
    break;
  // Takes kSpawnWalker and also any value outside the enum.
  default:
    walker(cr);
    break;
  }
}

static void mound(cairo_t *cr, sColor soil) {
  cairo_move_to(cr, 3, 46);
  cairo_curve_to(cr, 6, 26, 16, 20, 24, 20);
  cairo_curve_to(cr, 32, 20, 42, 26, 45, 46);
  cairo_close_path(cr);
  shadeVolume(cr, shadesOf(soil), 3, 20, 42, 26, 1.5);
}

void drawDarkerDen(cairo_t *cr) {
  mound(cr, rgb(72, 60, 82));
  ellipse(cr, 24, 37, 12, 9);
  // The gradient's outer circle has radius 12 but the ellipse is only 9 high, so the lightest
  // colour is reached at the sides and not at the top or bottom.
  cairo_pattern_t *hole = cairo_pattern_create_radial(24, 39, 1, 24, 37, 12);
  addStop(hole, 0, rgb(8, 4, 14));
  addStop(hole, 1, rgb(40, 24, 50));
  cairo_set_source(cr, hole);
  cairo_fill(cr);
  cairo_pattern_destroy(hole);
  for (int i = 0; i < 2; i++) {
    // Centres at x 20 and 28 with glows of radius 4 make the two halos just touch at x 24.
    double x = 20 + i * 8;
    cairo_pattern_t *glow = cairo_pattern_create_radial(x, 36, 0, x, 36, 4);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.3, 0.9, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.3, 0.9, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, x, 36, 4, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    ellipse(cr, x, 36, 1.6, 1.1);
    setColor(cr, rgb(255, 200, 250));
    cairo_fill(cr);
  }
}

void drawHeroStart(cairo_t *cr) {
  mound(cr, rgb(150, 104, 60));
  ellipse(cr, 24, 38, 11, 8);
  cairo_pattern_t *hole = cairo_pattern_create_radial(24, 40, 1, 24, 38, 11);
  addStop(hole, 0, rgb(30, 18, 10));
  addStop(hole, 1, rgb(80, 50, 28));
  cairo_set_source(cr, hole);
  cairo_fill(cr);
  cairo_pattern_destroy(hole);
  // The flag: a pole and a red pennant with a yellow stripe.
  cairo_rectangle(cr, 36, 6, 2.2, 24);
  shadeVolume(cr, shadesOf(rgb(150, 110, 70)), 36, 6, 2.2, 24, 0.8);
  // The pennant starts at x 38, just inside the pole's right edge at 38.2, so no gap shows between
  // them.
  cairo_move_to(cr, 38, 6);
  cairo_curve_to(cr, 42, 8, 44, 6, 47, 9);
  cairo_line_to(cr, 38, 15);
  cairo_close_path(cr);
  shadeVolume(cr, shadesOf(rgb(224, 40, 52)), 38, 6, 9, 9, 0.8);
  setColor(cr, rgb(255, 214, 64));
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 39, 11);
  cairo_line_to(cr, 44, 8.5);
  cairo_stroke(cr);
}
