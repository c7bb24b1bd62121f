// Presenting the back buffer on the window's surface.
#include "KPresenter.h"

#include <SDL.h>

#include <cstring>

namespace {

// One lane of xxHash64 over the row's 64-bit words. Each round is one-to-one
// in the word for any state and in the state for any word, so a row that
// differs in a single word always hashes differently; rows that differ more
// collide with a chance of about 2^-64.
uint64_t hashRow(const uint16_t *row, int width) {
  const uint64_t prime1 = 0x9E3779B185EBCA87ull, prime2 = 0xC2B2AE3D27D4EB4Full;
  uint64_t h = 0x27D4EB2F165667C5ull + static_cast<uint64_t>(width);
  const int words = width / 4;
  for (int i = 0; i < words; i++) {
    uint64_t word;
    memcpy(&word, row + 4 * i, sizeof word);
    h += word * prime2;
    h = (h << 31 | h >> 33) * prime1;
  }
  for (int x = words * 4; x < width; x++) {
    h += row[x] * prime2;
    h = (h << 31 | h >> 33) * prime1;
  }
  h ^= h >> 33;
  h *= prime2;
  h ^= h >> 29;
  return h;
}

} // namespace

KPresenter::KPresenter()
    : _window(nullptr), _width(0), _height(0), _full(true), _surfaceW(0), _surfaceH(0),
      _surfaceFormat(0), _destX(0), _destY(0), _destW(0), _destH(0), _red(), _green(), _blue() {}

void KPresenter::attach(SDL_Window *window, int width, int height) {
  _window = window;
  _width = width;
  _height = height;
  _rowHash.assign((size_t)height, 0);
  _row.assign((size_t)width, 0);
  _surfaceW = _surfaceH = 0;
  _full = true;
}

void KPresenter::release() {
  _window = nullptr;
  _rowHash.clear();
  _row.clear();
  _paletteLut.clear();
}

void KPresenter::invalidate() {
  _full = true;
}

// Fits the picture into the surface, keeping its shape, and maps every
// destination pixel to its source pixel.
bool KPresenter::layout(SDL_Surface *surface) {
  if (surface->w == _surfaceW && surface->h == _surfaceH &&
      surface->format->format == _surfaceFormat)
    return false;
  _surfaceW = surface->w;
  _surfaceH = surface->h;
  _surfaceFormat = surface->format->format;
  double scaleX = (double)_surfaceW / _width, scaleY = (double)_surfaceH / _height;
  double scale = scaleX < scaleY ? scaleX : scaleY;
  // Whole pixels where the picture fits at least once; a smaller window samples.
  if (scale >= 1) scale = (int)scale;
  _destW = (int)(_width * scale);
  _destH = (int)(_height * scale);
  if (_destW < 1) _destW = 1;
  if (_destH < 1) _destH = 1;
  _destX = (_surfaceW - _destW) / 2;
  _destY = (_surfaceH - _destH) / 2;
  _sourceColumn.resize(_destW);
  for (int x = 0; x < _destW; x++) _sourceColumn[x] = (int)((int64_t)x * _width / _destW);
  _sourceRow.resize(_destH);
  for (int y = 0; y < _destH; y++) _sourceRow[y] = (int)((int64_t)y * _height / _destH);
  // Without a palette a pixel's value is its three colours' bits or-ed.
  const SDL_PixelFormat *format = surface->format;
  for (uint32_t v = 0; v < 32; v++) {
    _red[v] = SDL_MapRGB(format, (uint8_t)(v * 255 / 31), 0, 0);
    _blue[v] = SDL_MapRGB(format, 0, 0, (uint8_t)(v * 255 / 31));
  }
  for (uint32_t v = 0; v < 64; v++) _green[v] = SDL_MapRGB(format, 0, (uint8_t)(v * 255 / 63), 0);
  _paletteLut.clear();
  if (format->palette) {
    _paletteLut.resize(65536);
    for (uint32_t c = 0; c < 65536; c++)
      _paletteLut[c] =
          SDL_MapRGB(format, (uint8_t)((c >> 11) * 255 / 31), (uint8_t)(((c >> 5) & 63) * 255 / 63),
                     (uint8_t)((c & 31) * 255 / 31));
  }
  return true;
}

uint32_t KPresenter::surfaceValue(uint16_t colour) const {
  if (!_paletteLut.empty()) return _paletteLut[colour];
  return _red[colour >> 11] | _green[(colour >> 5) & 63] | _blue[colour & 31];
}

void KPresenter::convertRows(SDL_Surface *surface, const uint16_t *pixels, int firstRow,
                             int lastRow) {
  int bpp = surface->format->BytesPerPixel;
  const int *columns = _sourceColumn.data();
  const uint32_t *values = _row.data();
  int converted = -1; // the source row _row holds
  for (int y = firstRow; y <= lastRow; y++) {
    uint8_t *row = (uint8_t *)surface->pixels + (size_t)(_destY + y) * surface->pitch;
    if (_sourceRow[y] == converted) {
      // A scaled-up row repeats the one above it.
      memcpy(row + _destX * bpp, row - surface->pitch + _destX * bpp, (size_t)_destW * bpp);
      continue;
    }
    converted = _sourceRow[y];
    const uint16_t *src = pixels + (size_t)converted * _width;
    for (int x = 0; x < _width; x++) _row[x] = surfaceValue(src[x]);
    if (bpp == 4) {
      uint32_t *dst = (uint32_t *)row + _destX;
      for (int x = 0; x < _destW; x++) dst[x] = values[columns[x]];
    } else if (bpp == 2) {
      uint16_t *dst = (uint16_t *)row + _destX;
      for (int x = 0; x < _destW; x++) dst[x] = (uint16_t)values[columns[x]];
    } else {
      uint8_t *dst = row + _destX * bpp;
      for (int x = 0; x < _destW; x++) memcpy(dst + x * bpp, &values[columns[x]], bpp);
    }
  }
}

// Black around the picture, where the window is larger than it.
void KPresenter::fillBars(SDL_Surface *surface) {
  const uint32_t black = SDL_MapRGB(surface->format, 0, 0, 0);
  const SDL_Rect bars[4] = {{0, 0, _surfaceW, _destY},
                            {0, _destY + _destH, _surfaceW, _surfaceH - _destY - _destH},
                            {0, _destY, _destX, _destH},
                            {_destX + _destW, _destY, _surfaceW - _destX - _destW, _destH}};
  for (const SDL_Rect &bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, black);
}

void KPresenter::present(const uint16_t *pixels) {
  if (!_window || !pixels) return;
  SDL_Surface *surface = SDL_GetWindowSurface(_window);
  if (!surface) return;
  if (layout(surface)) _full = true;

  int firstSource = _height, lastSource = -1;
  for (int y = 0; y < _height; y++) {
    const uint64_t hash = hashRow(pixels + (size_t)y * _width, _width);
    if (hash == _rowHash[y]) continue;
    _rowHash[y] = hash;
    if (firstSource == _height) firstSource = y;
    lastSource = y;
  }
  if (_full) {
    firstSource = 0;
    lastSource = _height - 1;
  }
  if (firstSource > lastSource) return; // nothing changed: nothing to show

  // In a window smaller than the picture some rows are never shown, and the
  // changed ones may all be among them.
  int firstRow = 0, lastRow = _destH - 1;
  while (firstRow <= lastRow && _sourceRow[firstRow] < firstSource) firstRow++;
  while (lastRow >= firstRow && _sourceRow[lastRow] > lastSource) lastRow--;
  if (firstRow > lastRow) return;

  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  if (_full) fillBars(surface);
  convertRows(surface, pixels, firstRow, lastRow);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);

  if (_full) {
    SDL_UpdateWindowSurface(_window);
  } else {
    SDL_Rect band = {_destX, _destY + firstRow, _destW, lastRow - firstRow + 1};
    SDL_UpdateWindowSurfaceRects(_window, &band, 1);
  }
  _full = false;
}

void KPresenter::windowToLogical(int *x, int *y) const {
  if (_destW <= 0 || _destH <= 0) return;
  *x = (int)((int64_t)(*x - _destX) * _width / _destW);
  *y = (int)((int64_t)(*y - _destY) * _height / _destH);
}
