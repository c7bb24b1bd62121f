// KPresenter: shows the RGB565 back buffer in a window through the window's
// own surface (no GPU needed), scaled with nearest-neighbour pixels and
// centred, copying only the rows that changed since the last frame.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;
struct SDL_Surface;

class KPresenter {
public:
  KPresenter();
  // Shows width x height pictures in window (null: presents nothing).
  void attach(SDL_Window *window, int width, int height);
  void release();
  // The next frame is copied whole (the window was exposed, resized, restored).
  void invalidate();
  void present(const uint16_t *pixels);
  // Window coordinates to back-buffer coordinates.
  void windowToLogical(int *x, int *y) const;

private:
  bool layout(SDL_Surface *surface);
  void convertRows(SDL_Surface *surface, const uint16_t *pixels, int firstRow, int lastRow);

  SDL_Window *_window;
  int _width, _height;
  bool _full;
  int _surfaceW, _surfaceH;
  uint32_t _surfaceFormat;
  int _destX, _destY, _destW, _destH;
  std::vector<int> _sourceColumn; // source x of each destination column
  std::vector<int> _sourceRow;    // source y of each destination row
  std::vector<uint32_t> _lut;     // RGB565 to the surface's pixel value
  std::vector<uint16_t> _last;    // the picture last shown
};
