// bmp: the game's picture format. A Cairo drawing is flattened into 24-bit
// pixels, either keyed (pure blue where the drawing is mostly transparent) or
// opaque (composited onto a background), and written as an uncompressed BMP
// with a BITMAPINFOHEADER and rows stored bottom-up.
#pragma once

#include <cairo.h>
#include <cstdint>
#include <vector>

struct sRgb {
  uint8_t r, g, b;
};

// 24-bit pixels, three bytes (R, G, B) each, top row first.
struct sImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;
};

// The colour every picture uses for "transparent".
static const sRgb kKeyBlue = {0, 0, 255};

// Pixels at least half covered keep their own colour at full strength, the
// rest become pure blue: a half-transparent edge would otherwise leave a blue
// or dark fringe on whatever the game draws it over.
sImage flattenKeyed(cairo_surface_t *surface);
// Composites the drawing onto a plain background.
sImage flattenOpaque(cairo_surface_t *surface, sRgb background);
// Writes the picture; false when the file cannot be written.
bool writeBmp(const char *path, const sImage &image);
