// Bitmap text: widths, placement of glyphs from the left, the right and the
// centre, and characters missing from the font.
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Digits '0' to '9' as the level panel's font lays them out: '0' 19 wide,
// '1' 19, '2' 20, then 20 each. Every glyph's pixels are its digit plus 100,
// with a blue (transparent) column at its left edge.
KFont kDigits[] = {
    {'0', 0, 0, 19, 27, 19, 27},    {'1', 19, 0, 38, 27, 19, 27},   {'2', 38, 0, 58, 27, 20, 27},
    {'3', 58, 0, 78, 27, 20, 27},   {'4', 78, 0, 98, 27, 20, 27},   {'5', 98, 0, 118, 27, 20, 27},
    {'6', 118, 0, 138, 27, 20, 27}, {'7', 138, 0, 158, 27, 20, 27}, {'8', 158, 0, 178, 27, 20, 27},
    {'9', 178, 0, 198, 27, 20, 27}, {0, 0, 0, 0, 0, 0, 0}};

class KTextTest : public ::testing::Test {
protected:
  void SetUp() override {
    KMiscTools::setHeadless(true);
    KGraphic::setScreenSize(640, 480, 16);
    screen.createPrimarySurface(640, 480, 16, false);
    KGraphic::setBackBuffer(&screen);
    text = new KText("/nonexistent/font.bmp", kDigits);
    delete text->_surf_Fonts;
    text->_surf_Fonts = new KGraphic();
    text->_surf_Fonts->createDxSurface(198, 27, 16);
    uint16_t *p = text->_surf_Fonts->getPixels();
    for (const KFont *g = kDigits; g->_c; g++) {
      for (int y = 0; y < 27; y++) {
        for (int x = g->_x1; x < g->_x2; x++) p[y * 198 + x] = x == g->_x1 ? 31 : 100 + (g->_c - '0');
      }
    }
  }
  void TearDown() override {
    delete text;
    KGraphic::setBackBuffer(nullptr);
  }
  // The glyph values found along row 10 of the screen, as (x, digit) at each glyph's start.
  std::vector<std::pair<int, int>> glyphsOnRow(int y) {
    std::vector<std::pair<int, int>> found;
    const uint16_t *row = screen.getPixels() + y * 640;
    for (int x = 1; x < 640; x++) {
      if (row[x] >= 100 && row[x] != row[x - 1]) found.push_back({x - 1, row[x] - 100});
    }
    return found;
  }
  KGraphic screen;
  KText *text = nullptr;
};

TEST_F(KTextTest, Widths) {
  EXPECT_EQ(text->getStringWidth("10", 0), 38);
  EXPECT_EQ(text->getStringWidth("10", -2), 34);
  EXPECT_EQ(text->getStringWidth("2 2", 0), 40) << "a space in a digits font takes no room";
  EXPECT_EQ(text->getStringWidth("ab", 0), 0);
  EXPECT_EQ(text->getStringWidth("", 0), -1);
  EXPECT_EQ(text->getStringWidth(nullptr, 0), -1);
  EXPECT_EQ(text->getCharIndex('2'), 2);
  EXPECT_EQ(text->getCharIndex('x'), -1);
}

TEST_F(KTextTest, DrawsFromLeftRightAndCentre) {
  text->drawStringFromLeft("10", 100, 10, 0);
  EXPECT_EQ(glyphsOnRow(15), (std::vector<std::pair<int, int>>{{100, 1}, {119, 0}}));
  KGraphic::setWorldView(0, 0, 0, 0, true);
  text->drawStringFromRight("10", 100, 10, 0);
  EXPECT_EQ(glyphsOnRow(15), (std::vector<std::pair<int, int>>{{62, 1}, {81, 0}}));
  KGraphic::setWorldView(0, 0, 0, 0, true);
  text->drawStringCentered("10", 100, 200, 10, 0); // (100 - 38) / 2 = 31
  EXPECT_EQ(glyphsOnRow(15), (std::vector<std::pair<int, int>>{{131, 1}, {150, 0}}));
  KGraphic::setWorldView(0, 0, 0, 0, true);
  text->drawStringCentered("10", 100, 110, 10, 0); // wider than the room: starts left of x1
  EXPECT_EQ(glyphsOnRow(15), (std::vector<std::pair<int, int>>{{86, 1}, {105, 0}}));
  EXPECT_EQ(screen.getPixels()[15 * 640 + 86], 0) << "the blue column is transparent";
}

TEST_F(KTextTest, MissingCharactersAreSkipped) {
  text->drawStringFromLeft("1 x0", 100, 10, 0);
  EXPECT_EQ(glyphsOnRow(15), (std::vector<std::pair<int, int>>{{100, 1}, {119, 0}}));
  KGraphic::setWorldView(0, 0, 0, 0, true);
  text->drawStringCentered("xyz", 0, 640, 10, 0);
  text->drawStringFromLeft("", 0, 10, 0);
  EXPECT_TRUE(glyphsOnRow(15).empty());
}

} // namespace
