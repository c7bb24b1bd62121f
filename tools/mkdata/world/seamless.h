// seamless: tools for the far backgrounds, 256 x 256 pictures that repeat
// without a seam in both directions: a periodic noise for per-pixel fields and
// a helper that draws a piece again wherever it crosses the picture's edges.
#pragma once

#include "common/draw.h"

#include <cstdint>

static const int kBackSize = 256;

// Smooth noise in [0, 1] repeating every 256 pixels; cells is the number of
// lattice cells across (a power of two), octaves halves them each time.
double periodicNoise(double x, double y, int cells, int octaves, uint32_t seed);

// Calls draw(x, y) for each copy of a piece at (x, y) with the given reach
// that shows in the picture.
template <typename F> void drawWrapped(double x, double y, double reach, F draw) {
  for (int j = -1; j <= 1; j++) {
    for (int i = -1; i <= 1; i++) {
      double px = x + i * kBackSize, py = y + j * kBackSize;
      if (px + reach < 0 || px - reach > kBackSize || py + reach < 0 || py - reach > kBackSize)
        continue;
      draw(px, py);
    }
  }
}

// Fills the whole picture pixel by pixel with color(x, y).
template <typename F> void paintPixels(cairo_surface_t *canvas, F color) {
  cairo_surface_flush(canvas);
  unsigned char *data = cairo_image_surface_get_data(canvas);
  int stride = cairo_image_surface_get_stride(canvas);
  for (int y = 0; y < kBackSize; y++) {
    uint32_t *row = reinterpret_cast<uint32_t *>(data + y * stride);
    for (int x = 0; x < kBackSize; x++) {
      sColor c = color(x, y);
      auto byte = [](double v) {
        return static_cast<uint32_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255 + 0.5);
      };
      row[x] = 0xff000000u | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
    }
  }
  cairo_surface_mark_dirty(canvas);
}
