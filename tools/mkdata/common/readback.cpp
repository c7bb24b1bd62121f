/*
 * Loads a whole BMP into memory, checks its header and its size, and only then fills the image
 * with top-down RGB rows. The image is cleared first and set after the last check, so a rejected
 * file leaves it empty.
 */
#include "common/readback.h"

#include <cstdio>
#include <vector>

static uint32_t get32(const uint8_t *p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}

static uint32_t get16(const uint8_t *p) {
  return p[0] | (p[1] << 8);
}

static bool readFile(const std::string &path, std::vector<uint8_t> *bytes) {
  FILE *file = fopen(path.c_str(), "rb");
  if (!file) return false;
  uint8_t chunk[65536];
  size_t got;
  while ((got = fread(chunk, 1, sizeof chunk, file)) > 0)
    bytes->insert(bytes->end(), chunk, chunk + got);
  bool failed = ferror(file) != 0;
  fclose(file);
  return !failed;
}

bool readBmp(const std::string &path, sImage *image) {
  *image = sImage();
  std::vector<uint8_t> bytes;
  // 54 bytes are the two BMP headers together (14 + 40), so the header reads below stay inside the
  // buffer.
  if (!readFile(path, &bytes) || bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M')
    return false;
  const uint8_t *header = bytes.data();
  int32_t width = static_cast<int32_t>(get32(header + 18));
  int32_t height = static_cast<int32_t>(get32(header + 22));
  uint32_t offset = get32(header + 10);
  if (get32(header + 14) < 40 || get16(header + 28) != 24 || get32(header + 30) != 0 ||
      width <= 0 || height <= 0 || width > 1 << 15 || height > 1 << 15)
    return false;
  // Rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, stored as 16.
  size_t rowSize = (static_cast<size_t>(width) * 3 + 3) & ~size_t(3);
  // The offset is compared first so that the unsigned subtraction cannot wrap around.
  if (offset > bytes.size() || bytes.size() - offset < rowSize * height) return false;
  image->width = width;
  image->height = height;
  image->pixels.resize(static_cast<size_t>(width) * height * 3);
  for (int32_t y = 0; y < height; y++) {
    // The file stores the bottom row first and each pixel as blue, green, red.
    const uint8_t *src = header + offset + static_cast<size_t>(height - 1 - y) * rowSize;
    uint8_t *dst = image->pixels.data() + static_cast<size_t>(y) * width * 3;
    for (int32_t x = 0; x < width; x++, src += 3, dst += 3) {
      dst[0] = src[2], dst[1] = src[1], dst[2] = src[0];
    }
  }
  return true;
}
