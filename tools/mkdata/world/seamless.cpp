/*
 * Builds tiling noise by blending hashed lattice values smoothly and summing layers, each twice as
 * fine and half as strong as the one before.
 */
#include "world/seamless.h"

#include <cmath>

static double lattice(int x, int y, int cells, uint32_t seed) {
  // The mask wraps the lattice, which needs a power of two: with 8 cells, 8 becomes 0 and -1
  // becomes 7, so opposite edges share values.
  uint32_t ux = static_cast<uint32_t>(x & (cells - 1)), uy = static_cast<uint32_t>(y & (cells - 1));
  uint32_t h = (ux * 73856093u) ^ (uy * 19349663u) ^ (seed * 83492791u);
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return (h & 0xffffff) / 16777215.0;
}

static double smooth(double t) {
  return t * t * (3 - 2 * t);
}

static double layer(double x, double y, int cells, uint32_t seed) {
  double fx = x * cells / kBackSize, fy = y * cells / kBackSize;
  int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  double tx = smooth(fx - ix), ty = smooth(fy - iy);
  double a = lattice(ix, iy, cells, seed), b = lattice(ix + 1, iy, cells, seed);
  double c = lattice(ix, iy + 1, cells, seed), d = lattice(ix + 1, iy + 1, cells, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double periodicNoise(double x, double y, int cells, int octaves, uint32_t seed) {
  double sum = 0, weight = 0, amplitude = 1;
  for (int i = 0; i < octaves; i++) {
    sum += layer(x, y, cells, seed + i) * amplitude;
    weight += amplitude;
    amplitude *= 0.5;
    cells *= 2;
  }
  // Three octaves weigh 1.75 together; dividing by that keeps the result within [0, 1].
  return sum / weight;
}
