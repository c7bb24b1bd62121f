// KPresenter: shows the RGB565 back buffer in a window through the window's
// own surface (no GPU needed), scaled with nearest-neighbour pixels and
// centred, copying only the rows that changed since the last frame. A row's
// change is told by a hash of its pixels, not by a copy of the whole frame.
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
  void fillBars(SDL_Surface *surface);
  // The surface's value of an RGB565 colour.
  uint32_t surfaceValue(uint16_t colour) const;

  SDL_Window *_window;
  int _width, _height;
  bool _full;
  int _surfaceW, _surfaceH;
  uint32_t _surfaceFormat;
  int _destX, _destY, _destW, _destH;
  std::vector<int> _sourceColumn; // source x of each destination column
  std::vector<int> _sourceRow;    // source y of each destination row
  // RGB565 to the surface's pixel value: one table per colour, whose values
  // are or-ed, or, for a surface with a palette, one entry per colour.
  uint32_t _red[32], _green[64], _blue[32];
  std::vector<uint32_t> _paletteLut;
  std::vector<uint32_t> _row;     // one source row in the surface's values
  std::vector<uint64_t> _rowHash; // the hash of each row last shown
};
