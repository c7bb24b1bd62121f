// The level grid's measures, for everything that moves on it.
#pragma once

#include <cstdint>

// The side of a cell in pixels: the grid's step in level pixels, and the size
// of every picture drawn in one cell (blocks, bombs, masks, the hero, the
// monsters).
const int32_t kCell = 48;

// The step toward the neighbouring cell a speed points at along one axis:
// -1, 0 or 1 (0 for NaN).
inline int32_t signOf(float v) {
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
// The same for a speed in whole pixels.
inline int32_t signOf(int32_t v) {
  return (v > 0) - (v < 0);
}
