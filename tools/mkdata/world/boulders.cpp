#include "world/boulders.h"

#include "common/random.h"

#include <cmath>

static const double kCx = 24, kCy = 25, kR = 18.5;

static void contactShadow(cairo_t *cr) {
  cairo_pattern_t *shadow =
      cairo_pattern_create_radial(kCx + 2, kCy + kR * 0.86, 0, kCx + 2, kCy + kR * 0.86, kR);
  cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, 0.5);
  cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0);
  cairo_set_source(cr, shadow);
  ellipse(cr, kCx + 2, kCy + kR * 0.9, kR * 1.05, 3.2);
  cairo_fill(cr);
  cairo_pattern_destroy(shadow);
}

// The lumpy outline of the stone; the lumps turn with the rock.
static void outline(cairo_t *cr, double angle) {
  const int count = 20;
  double xy[count * 2];
  for (int i = 0; i < count; i++) {
    double a = 2 * kPi * i / count;
    double r =
        kR * (1 + 0.05 * std::sin(3 * (a - angle) + 0.7) + 0.03 * std::sin(5 * (a - angle) + 2.1));
    xy[i * 2] = kCx + r * std::cos(a) * 1.03;
    xy[i * 2 + 1] = std::fmin(kCy + r * std::sin(a) * 0.97, kCy + kR * 0.86);
  }
  smoothClosed(cr, xy, count);
}

static void shine(cairo_t *cr, double strength) {
  cairo_save(cr);
  cairo_translate(cr, kCx - kR * 0.4, kCy - kR * 0.45);
  cairo_rotate(cr, -0.6);
  cairo_pattern_t *spot = cairo_pattern_create_radial(0, 0, 0, 0, 0, kR * 0.32);
  cairo_pattern_add_color_stop_rgba(spot, 0, 1, 1, 1, strength);
  cairo_pattern_add_color_stop_rgba(spot, 1, 1, 1, 1, 0);
  cairo_set_source(cr, spot);
  ellipse(cr, 0, 0, kR * 0.32, kR * 0.18);
  cairo_fill(cr);
  cairo_pattern_destroy(spot);
  cairo_restore(cr);
}

// Marks on the stone, in the rock's own turning frame (origin at its centre):
// the same chips and crack in every world, so that the rock keeps one face;
// a world only tints them and adds its own light touch (moss, rust, frost...).
static void marks(cairo_t *cr, const sWorld &w, const sShades &s) {
  CRandom random(31);
  for (int i = 0; i < 9; i++) {
    double a = random.range(0, 2 * kPi), d = random.range(0.2, 0.8) * kR;
    setColor(cr, i % 2 ? s.light : s.dark, 0.5);
    ellipse(cr, std::cos(a) * d, std::sin(a) * d, kR * 0.1, kR * 0.065);
    cairo_fill(cr);
  }
  setColor(cr, s.line, 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, kR * 0.3, -kR * 0.15);
  cairo_line_to(cr, kR * 0.5, kR * 0.2);
  cairo_line_to(cr, kR * 0.4, kR * 0.5);
  cairo_move_to(cr, kR * 0.5, kR * 0.2);
  cairo_line_to(cr, kR * 0.72, kR * 0.28);
  cairo_move_to(cr, -kR * 0.55, kR * 0.05);
  cairo_line_to(cr, -kR * 0.35, kR * 0.3);
  cairo_stroke(cr);
  // The world's touch: a few small spots of its accent, never a pattern.
  for (int i = 0; i < 4; i++) {
    double a = random.range(0, 2 * kPi), d = random.range(0.3, 0.75) * kR;
    setColor(cr, mix(w.soilBit, w.rock, 0.5), 0.35);
    ellipse(cr, std::cos(a) * d, std::sin(a) * d, kR * 0.16, kR * 0.1);
    cairo_fill(cr);
  }
}

void drawBoulder(cairo_t *cr, const sWorld &w, double angle) {
  sShades s = shadesOf(w.rock);
  contactShadow(cr);
  outline(cr, angle);
  cairo_path_t *shape = cairo_copy_path(cr);
  shadeVolume(cr, s, kCx - kR, kCy - kR, 2 * kR, 2 * kR, 1.5);
  cairo_save(cr);
  cairo_append_path(cr, shape);
  cairo_clip(cr);
  cairo_translate(cr, kCx, kCy);
  cairo_rotate(cr, angle);
  marks(cr, w, s);
  cairo_restore(cr);
  // The shading again, lightly, so the turned marks sit in the same light.
  cairo_save(cr);
  cairo_append_path(cr, shape);
  cairo_clip(cr);
  cairo_pattern_t *dark =
      cairo_pattern_create_radial(kCx - kR * 0.3, kCy - kR * 0.35, kR * 0.3, kCx, kCy, kR * 1.15);
  cairo_pattern_add_color_stop_rgba(dark, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(dark, 1, 0, 0, 0, 0.35);
  cairo_set_source(cr, dark);
  cairo_paint(cr);
  cairo_pattern_destroy(dark);
  cairo_restore(cr);
  cairo_path_destroy(shape);
  shine(cr, 0.7);
}
