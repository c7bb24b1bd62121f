/*
 * Paints one animated lava cell in two layers inside a clip. The rock is computed pixel by pixel
 * from sums of sine waves, turned into a heat value and then a colour; bubbles at fixed places go
 * over it, each at its own age in the cycle. The frame number is the only thing that moves the
 * picture, so a frame can be drawn alone or in any order.
 */
#include "world/lava.h"

#include <cmath>
#include <cstdint>

static const int kSize = 48;

// Waves with whole numbers of periods over the cell and over the 16 frames.
struct sWave {
  // kx and ky count periods per 48 pixels, speed periods per 16 frames. A fraction in the first
  // two would leave a seam between cells, in speed a jump from frame 15 to 0.
  double kx, ky, speed, phase;
};
static const sWave kCrust[3] = {{1, 2, 1, 0.4}, {-2, 1, -1, 2.1}, {3, -1, 1, 4.0}};
static const sWave kVeins[3] = {{2, 1, 1, 1.0}, {1, -3, -1, 3.3}, {-1, -1, 2, 5.1}};

static double field(const sWave *waves, double x, double y, double t) {
  double v = 0;
  for (int i = 0; i < 3; i++) {
    const sWave &w = waves[i];
    v += std::sin(2 * kPi * (w.kx * x + w.ky * y) / kSize + 2 * kPi * w.speed * t / 16 + w.phase);
  }
  return v / 3;
}

static sColor ramp(double heat) {
  static const sColor stops[5] = {rgb(96, 16, 8), rgb(184, 40, 10), rgb(236, 100, 18),
                                  rgb(255, 184, 48), rgb(255, 244, 170)};
  // The cap below 1 keeps i at 3 or less, so stops[i + 1] exists. Heat 0.42 becomes 1.68, which is
  // 68% of the way from stop 1 to stop 2.
  heat = std::fmin(std::fmax(heat, 0), 0.999) * 4;
  int i = static_cast<int>(heat);
  return mix(stops[i], stops[i + 1], heat - i);
}

static void molten(cairo_t *cr, const sWorld &world, int frame) {
  cairo_surface_t *cell = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
  cairo_surface_flush(cell);
  unsigned char *data = cairo_image_surface_get_data(cell);
  int stride = cairo_image_surface_get_stride(cell);
  for (int y = 0; y < kSize; y++) {
    uint32_t *row = reinterpret_cast<uint32_t *>(data + y * stride);
    for (int x = 0; x < kSize; x++) {
      double crust = field(kCrust, x, y, frame);
      double vein = std::fabs(field(kVeins, x + crust * 4, y, frame));
      // Veins follow the lines where the wave sum crosses zero: glow is 1 on the line and 0 from
      // 0.16 outwards.
      double glow = vein < 0.16 ? 1 - vein / 0.16 : 0;
      double heat = 0.42 + 0.22 * crust + 0.5 * glow * glow;
      sColor c = mix(ramp(heat), world.lavaTint, 0.12);
      row[x] = 0xff000000u | (uint32_t(c.r * 255 + 0.5) << 16) | (uint32_t(c.g * 255 + 0.5) << 8) |
               uint32_t(c.b * 255 + 0.5);
    }
  }
  cairo_surface_mark_dirty(cell);
  cairo_set_source_surface(cr, cell, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(cell);
}

// A bubble swells over most of its 16 frames, then pops into a bright ring.
static void bubble(cairo_t *cr, double x, double y, double size, int age) {
  for (int j = -1; j <= 1; j++) {
    for (int i = -1; i <= 1; i++) {
      double px = x + i * kSize, py = y + j * kSize;
      if (px < -size * 2 || px > kSize + size * 2 || py < -size * 2 || py > kSize + size * 2)
        continue;
      if (age < 12) {
        double r = size * (0.3 + 0.7 * age / 11.0);
        cairo_arc(cr, px, py, r, 0, 2 * kPi);
        cairo_pattern_t *g = cairo_pattern_create_radial(px - r * 0.3, py - r * 0.4, 0, px, py, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.98, 0.75, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.7, 0.2, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.75, 0.2, 0.04, 1);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
      } else {
        // Age 12 starts the ring at 1.35 times size, and age 15 ends it at 2.4 times with alpha
        // 0.3.
        double r = size * (1 + (age - 11) * 0.35);
        cairo_arc(cr, px, py, r, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 0.9, 0.5, 0.9 - (age - 12) * 0.2);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
      }
    }
  }
}

void drawLava(cairo_t *cr, const sWorld &world, int frame) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kSize, kSize);
  cairo_clip(cr);
  molten(cr, world, frame);
  const double bubbles[4][4] = {
      {12, 14, 4.4, 0}, {34, 30, 5.2, 5}, {22, 41, 3.4, 10}, {42, 8, 3.2, 13}};
  // The offsets stagger the cycles: frame 0 shows ages 0, 5, 10 and 13, so the last bubble is
  // already a ring.
  for (const auto &b : bubbles) bubble(cr, b[0], b[1], b[2], (frame + static_cast<int>(b[3])) % 16);
  cairo_restore(cr);
}
