// Flattening keeps opaque pixels away from the transparent colour: the game
// reduces pictures to 16-bit colour, where any (R < 8, G < 8, B >= 248) would
// turn into pure blue and vanish, so such pixels are held at B <= 239.
#include "common/bmp.h"

#include <cstdio>

// Only the blue byte is ever changed, and blues of 240 to 247 are lowered too: (7, 7, 240) becomes
// (7, 7, 239), while (8, 0, 255) stays as it is.
static void keepOffKey(uint8_t *rgb) {
  if (rgb[0] < 8 && rgb[1] < 8 && rgb[2] > 239) rgb[2] = 239;
}

// Cairo's ARGB32 is premultiplied and stored as native 32-bit words.
static uint32_t pixelAt(const unsigned char *data, int32_t stride, int32_t x, int32_t y) {
  return *reinterpret_cast<const uint32_t *>(data + y * stride + x * 4);
}

// Serves both modes; background is ignored when keyed. The flush makes Cairo finish pending
// drawing before its memory is read. Source rows are stepped by stride, but the output is packed
// without padding.
static sImage flatten(cairo_surface_t *surface, bool keyed, sRgb background) {
  cairo_surface_flush(surface);
  sImage image;
  image.width = cairo_image_surface_get_width(surface);
  image.height = cairo_image_surface_get_height(surface);
  image.pixels.resize(static_cast<size_t>(image.width) * image.height * 3);
  const unsigned char *data = cairo_image_surface_get_data(surface);
  int32_t stride = cairo_image_surface_get_stride(surface);
  uint8_t *out = image.pixels.data();
  for (int32_t y = 0; y < image.height; y++) {
    for (int32_t x = 0; x < image.width; x++, out += 3) {
      uint32_t p = pixelAt(data, stride, x, y);
      uint32_t a = p >> 24;
      uint32_t c[3] = {(p >> 16) & 255, (p >> 8) & 255, p & 255};
      if (keyed) {
        // The continue skips keepOffKey, which would turn the key colour into (0, 0, 239) and make
        // it visible.
        if (a < 128) {
          out[0] = kKeyBlue.r, out[1] = kKeyBlue.g, out[2] = kKeyBlue.b;
          continue;
        }
        // Undoes the premultiplication, rounding to nearest: c = 64 at a = 128 gives 16384 / 128 =
        // 128. The test above keeps a at 128 or more, so the division cannot be by zero.
        for (int i = 0; i < 3; i++) out[i] = static_cast<uint8_t>((c[i] * 255 + a / 2) / a);
      } else {
        const uint8_t bg[3] = {background.r, background.g, background.b};
        // The drawing's colour is already multiplied by its alpha, so only the background is
        // scaled. With c = 64, a = 128 and a background of 200 the result is 64 + 100 = 164.
        for (int i = 0; i < 3; i++)
          out[i] = static_cast<uint8_t>(c[i] + (bg[i] * (255 - a) + 127) / 255);
      }
      keepOffKey(out);
    }
  }
  return image;
}

sImage flattenKeyed(cairo_surface_t *surface) {
  return flatten(surface, true, kKeyBlue);
}

sImage flattenOpaque(cairo_surface_t *surface, sRgb background) {
  return flatten(surface, false, background);
}

static void put16(uint8_t *p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v), p[1] = static_cast<uint8_t>(v >> 8);
}

static void put32(uint8_t *p, uint32_t v) {
  put16(p, v & 0xffff);
  put16(p + 2, v >> 16);
}

bool writeBmp(const char *path, const sImage &image) {
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 and takes 16.
  uint32_t rowSize = (static_cast<uint32_t>(image.width) * 3 + 3) & ~3u;
  uint32_t dataSize = rowSize * static_cast<uint32_t>(image.height);
  uint8_t header[54] = {'B', 'M'};
  put32(header + 2, 54 + dataSize);
  put32(header + 10, 54);
  put32(header + 14, 40);
  put32(header + 18, static_cast<uint32_t>(image.width));
  put32(header + 22, static_cast<uint32_t>(image.height));
  put16(header + 26, 1);
  put16(header + 28, 24);
  put32(header + 34, dataSize);
  put32(header + 38, 2835);
  put32(header + 42, 2835);

  std::vector<uint8_t> rows(dataSize, 0);
  for (int32_t y = 0; y < image.height; y++) {
    const uint8_t *src = image.pixels.data() + static_cast<size_t>(y) * image.width * 3;
    uint8_t *dst = rows.data() + static_cast<size_t>(image.height - 1 - y) * rowSize;
    for (int32_t x = 0; x < image.width; x++, src += 3, dst += 3) {
      dst[0] = src[2], dst[1] = src[1], dst[2] = src[0];
    }
  }

  FILE *file = fopen(path, "wb");
  if (!file) return false;
  // The file is closed even after a failed write, and the result of fclose counts because buffered
  // bytes may only reach the disk then.
  bool written = fwrite(header, 1, sizeof header, file) == sizeof header &&
                 fwrite(rows.data(), 1, rows.size(), file) == rows.size();
  return fclose(file) == 0 && written;
}
