// random: a tiny fixed generator so that every generated file is the same on
// every run and every machine.
#pragma once

#include <cstdint>

class CRandom {
public:
  explicit CRandom(uint32_t seed) : state(seed) {}

  uint32_t next() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  // A number in [0, 1).
  double unit() { return next() / 16777216.0; }
  double range(double low, double high) { return low + (high - low) * unit(); }

  uint32_t state;
};
