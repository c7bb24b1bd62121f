// Presenting the back buffer on the window's surface.
#include "KPresenter.h"

#include <SDL.h>

#include <cstring>

KPresenter::KPresenter()
    : _window(nullptr), _width(0), _height(0), _full(true), _surfaceW(0), _surfaceH(0),
      _surfaceFormat(0), _destX(0), _destY(0), _destW(0), _destH(0) {}

void KPresenter::attach(SDL_Window *window, int width, int height) {
  _window = window;
  _width = width;
  _height = height;
  _last.assign((size_t)width * height, 0);
  _surfaceW = _surfaceH = 0;
  _full = true;
}

void KPresenter::release() {
  _window = nullptr;
  _last.clear();
  _lut.clear();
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
  _lut.resize(65536);
  for (uint32_t c = 0; c < 65536; c++) {
    uint8_t r = (uint8_t)(((c >> 11) & 31) * 255 / 31);
    uint8_t g = (uint8_t)(((c >> 5) & 63) * 255 / 63);
    uint8_t b = (uint8_t)((c & 31) * 255 / 31);
    _lut[c] = SDL_MapRGB(surface->format, r, g, b);
  }
  return true;
}

void KPresenter::convertRows(SDL_Surface *surface, const uint16_t *pixels, int firstRow,
                             int lastRow) {
  int bpp = surface->format->BytesPerPixel;
  const int *columns = _sourceColumn.data();
  const uint32_t *lut = _lut.data();
  for (int y = firstRow; y <= lastRow; y++) {
    const uint16_t *src = pixels + (size_t)_sourceRow[y] * _width;
    uint8_t *row = (uint8_t *)surface->pixels + (size_t)(_destY + y) * surface->pitch;
    if (bpp == 4) {
      uint32_t *dst = (uint32_t *)row + _destX;
      for (int x = 0; x < _destW; x++) dst[x] = lut[src[columns[x]]];
    } else if (bpp == 2) {
      uint16_t *dst = (uint16_t *)row + _destX;
      for (int x = 0; x < _destW; x++) dst[x] = (uint16_t)lut[src[columns[x]]];
    } else {
      uint8_t *dst = row + _destX * bpp;
      for (int x = 0; x < _destW; x++) memcpy(dst + x * bpp, &lut[src[columns[x]]], bpp);
    }
  }
}

void KPresenter::present(const uint16_t *pixels) {
  if (!_window || !pixels) return;
  SDL_Surface *surface = SDL_GetWindowSurface(_window);
  if (!surface) return;
  if (layout(surface)) _full = true;

  int firstSource = 0, lastSource = _height - 1;
  if (!_full) {
    size_t rowBytes = (size_t)_width * sizeof(uint16_t);
    while (firstSource < _height && memcmp(pixels + (size_t)firstSource * _width,
                                           &_last[(size_t)firstSource * _width], rowBytes) == 0)
      firstSource++;
    if (firstSource == _height) return; // nothing changed: nothing to show
    while (memcmp(pixels + (size_t)lastSource * _width, &_last[(size_t)lastSource * _width],
                  rowBytes) == 0)
      lastSource--;
  }
  memcpy(&_last[(size_t)firstSource * _width], pixels + (size_t)firstSource * _width,
         (size_t)(lastSource - firstSource + 1) * _width * sizeof(uint16_t));

  // In a window smaller than the picture some rows are never shown, and the
  // changed ones may all be among them.
  int firstRow = 0, lastRow = _destH - 1;
  while (firstRow <= lastRow && _sourceRow[firstRow] < firstSource) firstRow++;
  while (lastRow >= firstRow && _sourceRow[lastRow] > lastSource) lastRow--;
  if (firstRow > lastRow) return;

  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  if (_full) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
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
