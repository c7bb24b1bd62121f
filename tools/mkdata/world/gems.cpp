#include "world/gems.h"

#include "common/draw.h"
#include "common/props.h"

#include <cmath>

static const double kCx = 24, kCy = 24, kR = 19;

// The gem's outline as props draws it, to keep shine inside the stone.
static void gemPath(cairo_t *cr, double cx, double cy, double r) {
  cairo_move_to(cr, cx - 0.5 * r, cy - 0.62 * r);
  cairo_line_to(cr, cx + 0.5 * r, cy - 0.62 * r);
  cairo_line_to(cr, cx + r, cy - 0.18 * r);
  cairo_line_to(cr, cx, cy + 0.92 * r);
  cairo_line_to(cr, cx - r, cy - 0.18 * r);
  cairo_close_path(cr);
}

void drawGemSparkle(cairo_t *cr, int frame) {
  double t = frame / 16.0;
  drawDiamond(cr, kCx, kCy, kR);
  // A band of light sweeps across the facets once per loop.
  cairo_save(cr);
  gemPath(cr, kCx, kCy, kR);
  cairo_clip(cr);
  double x = kCx - kR * 1.6 + t * kR * 3.2;
  cairo_move_to(cr, x - 4, kCy + kR);
  cairo_line_to(cr, x + 4 + kR * 0.9, kCy - kR);
  cairo_line_to(cr, x + 10 + kR * 0.9, kCy - kR);
  cairo_line_to(cr, x + 2, kCy + kR);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
  // Two more glints take turns, one on each half of the loop.
  double pulse = std::sin(t * 2 * kPi);
  if (pulse > 0) sparkle(cr, kCx + kR * 0.45, kCy + kR * 0.05, kR * 0.55 * pulse, pulse);
  if (pulse < 0) sparkle(cr, kCx - kR * 0.42, kCy + kR * 0.12, kR * 0.5 * -pulse, -pulse);
}

void drawGemCollect(cairo_t *cr, int frame) {
  if (frame >= 15) return;
  double t = frame / 14.0;
  double size = kR * (1 - t) * (1 + 0.15 * std::sin(t * kPi));
  if (frame < 3) {
    // The flash as it is taken: a burst of short rays.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 0.95, 0.95);
    cairo_set_line_width(cr, 2.2 - frame * 0.5);
    for (int i = 0; i < 8; i++) {
      double a = i * kPi / 4 + kPi / 8, inner = kR * (0.7 + frame * 0.2);
      cairo_move_to(cr, kCx + std::cos(a) * inner, kCy + std::sin(a) * inner);
      cairo_line_to(cr, kCx + std::cos(a) * (inner + 5), kCy + std::sin(a) * (inner + 5));
    }
    cairo_stroke(cr);
  }
  if (size > 1.5) drawDiamond(cr, kCx, kCy - t * 6, size);
  // Sparkles flying out and fading.
  for (int i = 0; i < 6; i++) {
    double a = i * kPi / 3 + 0.3, d = 6 + t * 17;
    double alpha = 1 - t * 0.9;
    sparkle(cr, kCx + std::cos(a) * d, kCy - t * 6 + std::sin(a) * d, 3.5 + 3 * (1 - t), alpha);
  }
}
