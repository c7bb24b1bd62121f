// Picture files into pictures: bitmaps decoded by SDL and reduced to RGB565
// (dropping the low bits, so pure blue becomes 31, the game's transparent
// colour). Names containing ".tga" are read but never decoded.
#include "KGraphic.h"

#include "KMiscTools.h"

#include <SDL.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <sys/stat.h>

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

// Reads a whole picture file; null on failure, which has shown its message.
uint8_t *readPictureFile(const char *filename, int *size) {
  FILE *f = fopen(filename, "rb");
  if (!f) {
    KMiscTools::messageBox("file not found", filename);
    return nullptr;
  }
  const long length = fileSize(f);
  if (length <= 0 || length > INT_MAX) {
    KMiscTools::messageBox("file is corrupt", filename);
    fclose(f);
    return nullptr;
  }
  uint8_t *data = new (std::nothrow) uint8_t[length];
  if (!data) {
    KMiscTools::messageBox("out of memory", filename);
    fclose(f);
    return nullptr;
  }
  const size_t got = fread(data, 1, static_cast<size_t>(length), f);
  fclose(f);
  if (got != static_cast<size_t>(length)) {
    KMiscTools::messageBox("File is corrupted", filename);
    delete[] data;
    return nullptr;
  }
  *size = static_cast<int>(length);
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

// The bitmap in data as an upright RGB565 surface, or null.
SDL_Surface *decodeToRGB565(const uint8_t *data, int size) {
  SDL_RWops *rw = SDL_RWFromConstMem(data, size);
  if (!rw) return nullptr;
  SDL_Surface *decoded = SDL_LoadBMP_RW(rw, 1);
  if (!decoded) return nullptr;
  SDL_Surface *converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGB565, 0);
  SDL_FreeSurface(decoded);
  return converted;
}

} // namespace

bool KGraphic::loadPicture(const char *filename, bool, bool, int32_t lowColor, int32_t hiColor) {
  snprintf(_filename, sizeof _filename, "%s", filename);
  // A picture holds one file: whatever it held before goes.
  freeTexture();
  if (strstr(filename, ".tga"))
    delete[] readTGA(filename);
  else
    decodeBMP(filename);
  _lowColorValue = lowColor;
  _highColorValue = hiColor;
  return true;
}

void KGraphic::decodeBMP(const char *filename) {
  int size = 0;
  uint8_t *data = readPictureFile(filename, &size);
  if (!data) return;
  SDL_Surface *picture =
      claimedPixels(data, size) <= kMaxPixels ? decodeToRGB565(data, size) : nullptr;
  delete[] data;
  if (!picture) {
    KMiscTools::messageBox("File is corrupted", filename);
    return;
  }
  fimageWidth = static_cast<float>(picture->w);
  fimageHeight = static_cast<float>(picture->h);
  _imageDepth = 16;
  if (!createDxSurface(picture->w, picture->h, 16)) {
    KMiscTools::messageBox("Could not create surface", "directx error");
    SDL_FreeSurface(picture);
    return;
  }
  SDL_LockSurface(picture);
  const uint8_t *row = static_cast<const uint8_t *>(picture->pixels);
  for (int32_t y = 0; y < _surfaceHeight; ++y, row += picture->pitch)
    memcpy(_pixels + static_cast<size_t>(y) * _surfaceWidth, row,
           static_cast<size_t>(_surfaceWidth) * sizeof(uint16_t));
  SDL_UnlockSurface(picture);
  SDL_FreeSurface(picture);
}
