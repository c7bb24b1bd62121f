// Pictures written as 8-bit RGB PNG files (screenshots, tools). Each 5- or
// 6-bit channel is widened by repeating its top bits, so black stays 0 and
// white becomes 255.
#include "KGraphic.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// savePNG owns the file, the row buffer and the reason text, and lends them to writePng, which
// feeds libpng one widened row at a time. A libpng error fills the reason and jumps back into
// writePng, so savePNG does its cleanup on both outcomes. This size must match the array behind
// the bare reason pointer.
const size_t kReasonSize = 160;

// Must not return to libpng: the jump lands at the setjmp in writePng, after the message has been
// copied out.
void onPngError(png_structp png, png_const_charp message) {
  snprintf(static_cast<char *>(png_get_error_ptr(png)), kReasonSize, "%s", message);
  png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// rgb needs 3 * width bytes. For example, red 16 becomes 128 | 4 = 132, and green 32 becomes 128 |
// 2 = 130.
void widenRow(const uint16_t *src, int32_t width, uint8_t *rgb) {
  for (int32_t x = 0; x < width; ++x) {
    const unsigned v = src[x];
    const unsigned r = v >> 11, g = (v >> 5) & 63, b = v & 31;
    rgb[3 * x] = static_cast<uint8_t>((r << 3) | (r >> 2));
    rgb[3 * x + 1] = static_cast<uint8_t>((g << 2) | (g >> 4));
    rgb[3 * x + 2] = static_cast<uint8_t>((b << 3) | (b >> 2));
  }
}

// Everything set before setjmp stays untouched after it, as libpng's
// error return requires.
bool writePng(FILE *f, const uint16_t *pixels, int32_t width, int32_t height, uint8_t *row,
              char *reason) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, reason, onPngError, onPngWarning);
  if (!png) {
    snprintf(reason, kReasonSize, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    snprintf(reason, kReasonSize, "out of memory");
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int32_t y = 0; y < height; ++y) {
    widenRow(pixels + static_cast<size_t>(y) * width, width, row);
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

} // namespace

bool KGraphic::savePNG(const char *filename) const {
  if (!_pixels) {
    fprintf(stderr, "savePNG: %s: the picture has no pixels\n", filename);
    return false;
  }
  // Allocated here rather than in writePng, so an error jump cannot skip its release.
  uint8_t *row = new (std::nothrow) uint8_t[static_cast<size_t>(_surfaceWidth) * 3];
  if (!row) {
    fprintf(stderr, "savePNG: %s: out of memory\n", filename);
    return false;
  }
  FILE *f = fopen(filename, "wb");
  if (!f) {
    fprintf(stderr, "savePNG: %s: %s\n", filename, strerror(errno));
    delete[] row;
    return false;
  }
  // This default text is what gets reported when libpng succeeds but fclose fails to flush the
  // last bytes.
  char reason[kReasonSize] = "write error";
  bool ok = writePng(f, _pixels, _surfaceWidth, _surfaceHeight, row, reason);
  // fclose stands first so that the file is closed even after a failed write.
  ok = fclose(f) == 0 && ok;
  delete[] row;
  if (!ok) {
    fprintf(stderr, "savePNG: %s: %s\n", filename, reason);
    remove(filename);
  }
  return ok;
}
