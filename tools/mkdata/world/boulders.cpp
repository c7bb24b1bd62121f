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

// The outline: lumpy for stone, round for balls; the lumps turn with the rock.
static void outline(cairo_t *cr, double lump, double angle) {
  const int count = 20;
  double xy[count * 2];
  for (int i = 0; i < count; i++) {
    double a = 2 * kPi * i / count;
    double r = kR * (1 + lump * (0.05 * std::sin(3 * (a - angle) + 0.7) +
                                 0.03 * std::sin(5 * (a - angle) + 2.1)));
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

// Marks on the stone, in the rock's own turning frame (origin at its centre).
static void marks(cairo_t *cr, const sWorld &w, const sShades &s) {
  CRandom random(31 + w.kind);
  switch (w.kind) {
  case kJungle:
  case kIce:
    for (int i = 0; i < 8; i++) {
      double a = random.range(0, 2 * kPi), d = random.range(0.2, 0.8) * kR;
      setColor(cr, i % 2 ? s.light : s.dark, 0.5);
      ellipse(cr, std::cos(a) * d, std::sin(a) * d, kR * 0.1, kR * 0.065);
      cairo_fill(cr);
    }
    setColor(cr, s.line, 0.55);
    cairo_set_line_width(cr, 1.1);
    cairo_move_to(cr, kR * 0.3, -kR * 0.1);
    cairo_line_to(cr, kR * 0.5, kR * 0.2);
    cairo_line_to(cr, kR * 0.4, kR * 0.5);
    cairo_stroke(cr);
    if (w.kind == kIce) {
      // Frost caught in the hollows.
      for (int i = 0; i < 5; i++) {
        double a = random.range(0, 2 * kPi), d = random.range(0.3, 0.85) * kR;
        cairo_set_source_rgba(cr, 0.95, 0.98, 1, 0.75);
        ellipse(cr, std::cos(a) * d, std::sin(a) * d, kR * 0.18, kR * 0.1);
        cairo_fill(cr);
      }
    }
    break;
  case kMetal:
    setColor(cr, s.line, 0.6);
    cairo_set_line_width(cr, 1.2);
    ellipse(cr, 0, 0, kR, kR * 0.32);
    cairo_stroke(cr);
    for (int i = 0; i < 6; i++) {
      double a = i * kPi / 3;
      cairo_arc(cr, std::cos(a) * kR * 0.8, std::sin(a) * kR * 0.27, 1.3, 0, 2 * kPi);
      setColor(cr, s.light);
      cairo_fill(cr);
    }
    break;
  case kMaya:
    setColor(cr, s.line, 0.65);
    cairo_set_line_width(cr, 1.8);
    cairo_new_path(cr);
    for (double t = 0; t < 3.2 * kPi; t += 0.2) {
      double r = kR * 0.08 + t * kR * 0.07;
      cairo_line_to(cr, std::cos(t) * r, std::sin(t) * r);
    }
    cairo_stroke(cr);
    break;
  case kCircus:
    for (int i = -1; i <= 1; i += 2) {
      cairo_rectangle(cr, -kR * 1.2, i * kR * 0.42 - kR * 0.14, kR * 2.4, kR * 0.28);
      setColor(cr, i < 0 ? rgb(250, 210, 70) : rgb(70, 150, 230), 0.9);
      cairo_fill(cr);
    }
    cairo_arc(cr, 0, 0, kR * 0.22, 0, 2 * kPi);
    setColor(cr, rgb(250, 240, 220), 0.9);
    cairo_fill(cr);
    break;
  case kSpace:
    for (int i = 0; i < 5; i++) {
      double a = random.range(0, 2 * kPi), d = random.range(0.15, 0.7) * kR;
      double r = random.range(0.12, 0.24) * kR;
      double x = std::cos(a) * d, y = std::sin(a) * d;
      cairo_arc(cr, x, y, r, 0, 2 * kPi);
      setColor(cr, s.dark, 0.6);
      cairo_fill(cr);
      cairo_arc(cr, x, y, r, 0, 2 * kPi);
      setColor(cr, s.light, 0.5);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
    break;
  default:
    break;
  }
}

void drawBoulder(cairo_t *cr, const sWorld &w, double angle) {
  bool ball = w.kind == kMetal || w.kind == kCircus;
  sShades s = shadesOf(w.rock);
  if (w.kind == kMetal) s.light = rgb(240, 244, 250);
  contactShadow(cr);
  outline(cr, ball ? 0 : 1, angle);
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
  shine(cr, ball ? 0.95 : 0.75);
}
