// The two mask sheets stamped over a cell: data/perso/grignote.bmp bites an
// eaten cell away from the eater's side, data/perso/lavemask.bmp lets lava
// grow in from its source's side. 16 steps across, four directions down:
// row 0 the eater moves left (lava grows leftwards), 1 right, 2 down, 3 up.
// Exact white keeps the cell, exact blue cuts it; the one other colour is a
// rim painted over the cell along the front.
#include "steps.h"

#include "common/draw.h"

#include <cmath>

static const int kCell = 48, kSteps = 16, kRows = 4;
static const sRgb kWhite = {255, 255, 255};
static const sRgb kCrumb = {60, 40, 20};
static const sRgb kLavaRim = {255, 220, 80};

// Depth u from the side the change comes from, and v along that side. Both
// sheets agree: a bite made moving left and lava growing left both start at
// the right edge.
static void sideCoordinates(int row, int x, int y, double *u, double *v) {
  bool horizontal = row < 2;
  int along = horizontal ? y : x, across = horizontal ? x : y;
  bool fromHighEdge = row == 0 || row == 3;
  *u = fromHighEdge ? kCell - 1 - across : across;
  *v = along;
}

static void put(sImage &image, int x, int y, sRgb c) {
  uint8_t *p = image.pixels.data() + (static_cast<size_t>(y) * image.width + x) * 3;
  p[0] = c.r, p[1] = c.g, p[2] = c.b;
}

// A sheet of every step and direction; colour(step, u, v) paints each pixel.
template <typename F> static sImage maskSheet(F colour) {
  sImage image;
  image.width = kCell * kSteps;
  image.height = kCell * kRows;
  image.pixels.resize(static_cast<size_t>(image.width) * image.height * 3);
  for (int row = 0; row < kRows; row++)
    for (int step = 0; step < kSteps; step++)
      for (int y = 0; y < kCell; y++)
        for (int x = 0; x < kCell; x++) {
          double u, v;
          sideCoordinates(row, x, y, &u, &v);
          put(image, step * kCell + x, row * kCell + y, colour(step, u, v));
        }
  return image;
}

// Tooth marks: round scallops 12 px wide, shifted at every step.
static double biteFront(int step, double v) {
  double local = std::fmod(v + step * 5.0, 12.0) - 6;
  return 3.0 * (step + 1) - 3 + 0.6 * std::sqrt(36 - local * local);
}

static bool makeGrignote(COutput &out) {
  sImage image = maskSheet([](int step, double u, double v) {
    double front = biteFront(step, v);
    if (step == kSteps - 1 || u < front) return kKeyBlue;
    return u < front + 1.5 ? kCrumb : kWhite;
  });
  return out.writePicture("data/perso/grignote.bmp", image);
}

// A soft, blobby front that wobbles as it advances.
static double lavaFront(int step, double v) {
  return 3.0 * (step + 1) + 2.2 * std::sin(2 * kPi * v / 19 + step * 0.9) +
         1.3 * std::sin(2 * kPi * v / 8 + step * 1.7);
}

static bool makeLavaMask(COutput &out) {
  sImage image = maskSheet([](int step, double u, double v) {
    double front = lavaFront(step, v);
    if (step == kSteps - 1 || u < front - 1.5) return kWhite;
    return u < front ? kLavaRim : kKeyBlue;
  });
  return out.writePicture("data/perso/lavemask.bmp", image);
}

bool makeMasks(COutput &out, const CFonts &) {
  return makeGrignote(out) && makeLavaMask(out);
}
