// Level drawing tests: a 640 x 480 back buffer and pictures made in the test
// whose sprites are flat colours, so that every pixel read back names the
// sprite, tile or glyph it came from.
#pragma once

#include "level_fixture.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class KGraphic;
struct KFont;

// RGB565 colours of the synthetic pictures; none is the transparent 31 or white.
inline uint16_t blocColour(int32_t sprite) {
  return static_cast<uint16_t>(0x2000 + sprite);
}
inline uint16_t tileColour(int32_t tile) {
  return static_cast<uint16_t>(0x4000 + tile);
}
inline uint16_t glyphColour(char c) {
  return static_cast<uint16_t>(0x6000 + c);
}
const uint16_t kBlue = 31;
const uint16_t kWhite = 0xFFFF;

// A w x h picture whose pixel (x, y) is colour(x, y).
KGraphic *makePicture(int32_t w, int32_t h,
                      const std::function<uint16_t(int32_t, int32_t)> &colour);
// A sheet of square sprites of size pixels, sprite n all blocColour(n) (or tileColour).
KGraphic *makeBlocSheet(int32_t w, int32_t h);
KGraphic *makeTileSheet(int32_t w, int32_t h);
// Writes a 24-bit BMP whose pixel (x, y) is the RGB565 colour(x, y), exactly.
void writeBmp(const std::string &path, int32_t w, int32_t h,
              const std::function<uint16_t(int32_t, int32_t)> &colour);
// The synthetic masks: at step s the cut of an eating mask reaches 3 (s + 1)
// pixels in from the side the eater comes from (row 0: from the right, 1: the
// left, 2: the top, 3: the bottom); a lava mask keeps that same band and cuts the rest.
bool maskKeeps(bool lava, int32_t step, int32_t row, int32_t x, int32_t y);
// Digits 0 to 9, 10 pixels wide each, 12 high, advancing 10; glyph d is glyphColour('0' + d).
extern KFont kTestDigits[];
KGraphic *makeDigitsPicture();

class DrawTest : public LevelTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the rows as level 1 without pictures, gives it the synthetic block
  // sheet, background sheet and masks, then sets it up.
  void loadDressed(const std::vector<std::string> &rows, char type = 'L');
  // A back map of w x h tiles, tile (x, y) numbered (x mod 8) + 8 (y mod 8).
  void giveBackMap(int32_t w, int32_t h);
  void fillScreen(uint16_t colour);
  uint16_t px(int32_t x, int32_t y);
  // Pixels of the rectangle equal to colour.
  int countColour(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour);
  void display(float heroX, float heroY);

  KGraphic *screen = nullptr;
};
