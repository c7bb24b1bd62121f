// Picture files into pictures: bitmaps decoded by SDL and reduced to RGB565
// (dropping the low bits, so pure blue becomes 31, the game's transparent
// colour). Names containing ".tga" are read but never decoded.
#include "KGraphic.h"

#include "KMiscTools.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <vector>

namespace {

// The size of an open file, or -1.
long fileSize(FILE *f) {
  struct stat st;
  if (fstat(fileno(f), &st) != 0) return -1;
  return static_cast<long>(st.st_size);
}

// Reads a ".tga" file's content (after an optional "pihs" tag); null on
// failure, which has shown its message.
uint8_t *readTGA(const char *filename) {
  FILE *f = fopen(filename, "rb");
  if (!f) {
    KMiscTools::messageBox("Could not open file", filename);
    return nullptr;
  }
  const long size = fileSize(f);
  if (size <= 0) {
    KMiscTools::messageBox("file is 0 byte", filename);
    fclose(f);
    return nullptr;
  }
  size_t content = static_cast<size_t>(size);
  char tag[4];
  if (fread(tag, 1, sizeof tag, f) == sizeof tag && memcmp(tag, "pihs", sizeof tag) == 0)
    content -= sizeof tag;
  else
    fseek(f, 0, SEEK_SET);
  uint8_t *data = new (std::nothrow) uint8_t[content ? content : 1];
  if (!data) {
    KMiscTools::messageBox("Out of memory", filename);
    fclose(f);
    return nullptr;
  }
  const size_t got = fread(data, 1, content, f);
  fclose(f);
  if (got != content) {
    KMiscTools::messageBox("Out of data to read", filename);
    delete[] data;
    return nullptr;
  }
  return data;
}

uint32_t little32(const uint8_t *p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The pixel count a bitmap's header claims, or 0 when there are too few bytes
// to tell (the decoder then refuses them). The decoder allocates that size
// before it reads a row, so a file of a few bytes could claim gigabytes.
int64_t claimedPixels(const uint8_t *data, int size) {
  if (size < 26) return 0;
  int64_t w, h;
  if (little32(data + 14) == 12) { // the old 12-byte header: 16-bit sizes
    w = data[18] | (data[19] << 8);
    h = data[20] | (data[21] << 8);
  } else {
    w = static_cast<int32_t>(little32(data + 18));
    h = static_cast<int32_t>(little32(data + 22));
  }
  return (w < 0 ? -w : w) * (h < 0 ? -h : h);
}

// The bitmap file opened, or null after a message.
SDL_RWops *openPicture(const char *filename) {
  SDL_RWops *rw = SDL_RWFromFile(filename, "rb");
  if (!rw) {
    KMiscTools::messageBox("file not found", filename);
    return nullptr;
  }
  const Sint64 length = SDL_RWsize(rw);
  if (length <= 0 || length > INT_MAX) {
    KMiscTools::messageBox("file is corrupt", filename);
    SDL_RWclose(rw);
    return nullptr;
  }
  return rw;
}

const int kHeaderBytes = 54; // the file header and the common 40-byte info header

// An uncompressed 24-bit bitmap with the common header, which is what the
// data generator writes.
struct sPlainBitmap {
  int32_t width, rows;
  bool topDown;
  uint32_t offset; // of the first row in the file
};

bool isPlainBitmap(const uint8_t *h, int size, sPlainBitmap *bitmap) {
  if (size < kHeaderBytes || h[0] != 'B' || h[1] != 'M' || little32(h + 14) != 40) return false;
  const int32_t width = static_cast<int32_t>(little32(h + 18));
  const int32_t height = static_cast<int32_t>(little32(h + 22));
  const uint32_t planesAndBits = little32(h + 26);
  if (planesAndBits != (1u | 24u << 16) || little32(h + 30) != 0) return false;
  if (width <= 0 || height == 0 || height == INT32_MIN) return false;
  *bitmap = {width, height < 0 ? -height : height, height < 0, little32(h + 10)};
  return true;
}

// Reads the rows a row at a time straight into RGB565 (dropping the low bits,
// as SDL's conversion does), top row first, columns [left, left + width) of
// each; false when the file ends early. Only a row's worth of file is held
// beside the picture's own pixels.
bool readPlainRows(SDL_RWops *rw, const sPlainBitmap &bitmap, int32_t left, int32_t width,
                   uint16_t *pixels) {
  const size_t stride = (static_cast<size_t>(bitmap.width) * 3 + 3) & ~static_cast<size_t>(3);
  // A whole row with its padding, so that a file cut anywhere in it is
  // refused; a frame of a strip reads only its own bytes.
  const bool whole = left == 0 && width == bitmap.width;
  const size_t bytes = whole ? stride : static_cast<size_t>(width) * 3;
  std::vector<uint8_t> row(bytes);
  for (int32_t i = 0; i < bitmap.rows; i++) {
    const Sint64 at = bitmap.offset + static_cast<Sint64>(i) * stride + left * 3;
    if (SDL_RWseek(rw, at, RW_SEEK_SET) < 0 || SDL_RWread(rw, row.data(), 1, bytes) != bytes)
      return false;
    const int32_t y = bitmap.topDown ? i : bitmap.rows - 1 - i;
    uint16_t *out = pixels + static_cast<size_t>(y) * width;
    const uint8_t *bgr = row.data();
    for (int32_t x = 0; x < width; x++, bgr += 3)
      out[x] = static_cast<uint16_t>((bgr[2] >> 3) << 11 | (bgr[1] >> 2) << 5 | bgr[0] >> 3);
  }
  return true;
}

// Any other bitmap, decoded by SDL and its columns [left, left + width)
// converted straight into the pixels: a plain copy, as a conversion is,
// whatever alpha the file has.
bool convertInto(SDL_Surface *picture, int32_t left, int32_t width, uint16_t *pixels) {
  SDL_Surface *target = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, picture->h, 16,
                                                           width * 2, SDL_PIXELFORMAT_RGB565);
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_Rect columns = {left, 0, width, picture->h};
  const bool done = target && SDL_BlitSurface(picture, &columns, target, nullptr) == 0;
  SDL_FreeSurface(target);
  return done;
}

} // namespace

bool KGraphic::loadPicture(const char *filename, bool, bool, int32_t lowColor, int32_t hiColor) {
  snprintf(_filename, sizeof _filename, "%s", filename);
  // A picture holds one file: whatever it held before goes.
  freeTexture();
  if (strstr(filename, ".tga"))
    delete[] readTGA(filename);
  else
    decodeBMP(filename, 0, -1);
  _lowColorValue = lowColor;
  _highColorValue = hiColor;
  return true;
}

bool KGraphic::loadPictureColumns(const char *filename, int32_t left, int32_t width,
                                  int32_t lowColor, int32_t hiColor) {
  snprintf(_filename, sizeof _filename, "%s", filename);
  freeTexture();
  _lowColorValue = lowColor;
  _highColorValue = hiColor;
  if (left < 0 || width <= 0) return false;
  decodeBMP(filename, left, width);
  return hasSurface();
}

// The file is read as it is decoded, never held whole beside its pixels.
void KGraphic::decodeBMP(const char *filename, int32_t left, int32_t columns) {
  SDL_RWops *rw = openPicture(filename);
  if (!rw) return;
  uint8_t header[kHeaderBytes];
  const int got = static_cast<int>(SDL_RWread(rw, header, 1, sizeof header));
  sPlainBitmap plain = {0, 0, false, 0};
  const bool isPlain = isPlainBitmap(header, got, &plain);
  SDL_Surface *picture = nullptr;
  bool decoded = false;
  if (claimedPixels(header, got) > kMaxPixels) {
    // Refused before anything is allocated.
  } else if (isPlain) {
    decoded = true;
  } else if (SDL_RWseek(rw, 0, RW_SEEK_SET) == 0) {
    picture = SDL_LoadBMP_RW(rw, 0);
    decoded = picture != nullptr;
  }
  if (!decoded) {
    SDL_RWclose(rw);
    KMiscTools::messageBox("File is corrupted", filename);
    return;
  }
  const int32_t fileWidth = isPlain ? plain.width : picture->w;
  const int32_t height = isPlain ? plain.rows : picture->h;
  // The columns asked for, cut to the file's.
  const int32_t width = columns < 0 ? fileWidth : std::min(columns, fileWidth - left);
  if (width <= 0) {
    SDL_FreeSurface(picture);
    SDL_RWclose(rw);
    KMiscTools::messageBox("File is too narrow", filename);
    return;
  }
  fimageWidth = static_cast<float>(width);
  fimageHeight = static_cast<float>(height);
  _imageDepth = 16;
  if (!createDxSurface(width, height, 16)) {
    KMiscTools::messageBox("Could not create surface", "directx error");
  } else if (!(isPlain ? readPlainRows(rw, plain, left, width, _pixels)
                       : convertInto(picture, left, width, _pixels))) {
    freeTexture();
    KMiscTools::messageBox("File is corrupted", filename);
  }
  SDL_FreeSurface(picture);
  SDL_RWclose(rw);
}
