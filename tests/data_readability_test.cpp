// The generated pictures keep apart what a player must never mistake: in every
// world the rock has one outline and stands off the earth and the bomb, the
// open exit door outshines the shut one, the miniature's monsters and the
// legend's swatch are not the colour of lava, the narrow 1 of the game's
// digits has its flag and foot, and the ending card covers the tally below
// its top rows, joining its frame.
#include "KGraphic.h"
#include "KMiscTools.h"
#include "glyphtables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

const std::string kData = std::string(PEBBRIN_BUILD_DIR) + "/data/";
const char *const kWorlds[] = {"jungle", "metal", "maya", "circus", "space", "ice"};
const uint16_t kKey = 31;

struct sRgb {
  double r, g, b;
};

sRgb rgbOf(uint16_t p) {
  return {(p >> 11) / 31.0, ((p >> 5) & 63) / 63.0, (p & 31) / 31.0};
}

double lightness(sRgb c) {
  return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

double distance(sRgb a, sRgb b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                   (a.b - b.b) * (a.b - b.b));
}

class DataReadabilityTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!std::filesystem::exists(kData)) GTEST_SKIP() << "no data generated in " << kData;
    KMiscTools::setHeadless(true);
    KGraphic::setScreenSize(640, 480, 16);
  }
  static bool load(KGraphic *picture, const std::string &path) {
    picture->loadPicture((kData + path).c_str(), true, false, 31, 31);
    return picture->hasSurface();
  }
  static uint16_t at(const KGraphic &p, int32_t x, int32_t y) {
    return p.getPixels()[y * p._imageWidth + x];
  }
  // The mean colour of the visible pixels of a block sheet's sprite, 16 to a row.
  static sRgb meanColour(const KGraphic &p, int32_t id) {
    sRgb sum = {0, 0, 0};
    int32_t count = 0;
    for (int32_t y = id / 16 * 48; y < id / 16 * 48 + 48; y++)
      for (int32_t x = id % 16 * 48; x < id % 16 * 48 + 48; x++) {
        uint16_t pixel = at(p, x, y);
        if (pixel == kKey) continue;
        sRgb c = rgbOf(pixel);
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        count++;
      }
    return count ? sRgb{sum.r / count, sum.g / count, sum.b / count} : sum;
  }
};

TEST_F(DataReadabilityTest, TheRockAndTheDoorReadTheSameWayInEveryWorld) {
  KGraphic first, bomb;
  ASSERT_TRUE(load(&first, "niveaux/jungle.bmp"));
  ASSERT_TRUE(load(&bomb, "perso/bombe.bmp"));
  const sRgb bombColour = meanColour(bomb, 0);
  for (const char *world : kWorlds) {
    KGraphic sheet;
    if (!load(&sheet, std::string("niveaux/") + world + ".bmp")) {
      ADD_FAILURE() << world << " does not load";
      continue;
    }
    // Every frame of the rolling rock has the jungle rock's outline.
    int32_t different = 0;
    for (int32_t id = 32; id < 48; id++)
      for (int32_t y = 0; y < 48; y++)
        for (int32_t x = 0; x < 48; x++) {
          int32_t sx = id % 16 * 48 + x, sy = id / 16 * 48 + y;
          different += (at(sheet, sx, sy) == kKey) != (at(first, sx, sy) == kKey);
        }
    EXPECT_EQ(different, 0) << world << ": the rock's outline differs from the jungle's";
    const sRgb rock = meanColour(sheet, 32);
    EXPECT_GT(distance(rock, meanColour(sheet, 1)), 0.2) << world << ": the rock looks like earth";
    EXPECT_GT(distance(rock, bombColour), 0.2) << world << ": the rock looks like the bomb";
    EXPECT_GT(lightness(meanColour(sheet, 14)) - lightness(meanColour(sheet, 8)), 0.15)
        << world << ": the open door hardly outshines the shut one";
  }
}

TEST_F(DataReadabilityTest, MonstersAreNeverTheColourOfLavaOnTheMiniatureOrItsLegend) {
  const int32_t monsterIds[] = {139, 140, 155, 156, 157, 158};
  for (const char *world : kWorlds) {
    KGraphic mini;
    if (!load(&mini, std::string("niveaux/mini") + world + ".bmp")) {
      ADD_FAILURE() << world << " has no miniature sheet";
      continue;
    }
    // The middle of a tile: lava fills it, a monster's body covers it.
    auto middle = [&](int32_t id) { return rgbOf(at(mini, id % 16 * 6 + 2, id / 16 * 6 + 3)); };
    for (int32_t id : monsterIds)
      EXPECT_GT(distance(middle(id), middle(80)), 0.5) << world << ": monster " << id;
  }
  // The legend's swatches, 3 pixels to a tile pixel: lava left, monster right.
  KGraphic select;
  ASSERT_TRUE(load(&select, "intro/levelselect.bmp"));
  sRgb lava = rgbOf(at(select, 402 + 7, 216 + 10)), monster = rgbOf(at(select, 514 + 7, 216 + 10));
  EXPECT_GT(distance(lava, monster), 0.5);
}

// The ink of one row of a glyph: its leftmost and rightmost columns (-1 when none).
struct sSpan {
  int32_t left = -1, right = -1;
  int32_t width() const { return left < 0 ? 0 : right - left + 1; }
};

TEST_F(DataReadabilityTest, TheNarrowOneHasItsFlagAndItsFoot) {
  for (int i = 0; i < kDigitTableCount; i++) {
    const KFont *one = kDigitTables[i].table;
    while (one->_c && one->_c != '1') one++;
    ASSERT_EQ(one->_c, '1');
    std::string path = kDigitTables[i].picture + strlen("data\\");
    for (char &c : path)
      if (c == '\\') c = '/';
    KGraphic font;
    if (!load(&font, path)) {
      ADD_FAILURE() << path << " does not load";
      continue;
    }
    // Rows of the ink, without the one-pixel rim or outline of a darker colour:
    // the fill is the lighter part of the glyph.
    std::vector<sSpan> rows;
    for (int32_t y = one->_y1; y < one->_y2; y++) {
      sSpan span;
      for (int32_t x = one->_x1; x < one->_x2; x++) {
        uint16_t p = at(font, x, y);
        if (p == kKey || lightness(rgbOf(p)) < 0.45) continue;
        if (span.left < 0) span.left = x;
        span.right = x;
      }
      if (span.left >= 0) rows.push_back(span);
    }
    ASSERT_GT(rows.size(), 6u) << path;
    const size_t n = rows.size();
    const sSpan stem = rows[n / 2];
    int32_t foot = 0, flagLeft = stem.left;
    for (size_t r = n - n / 6 - 1; r < n; r++) foot = std::max(foot, rows[r].width());
    for (size_t r = 0; r < n / 3; r++) flagLeft = std::min(flagLeft, rows[r].left);
    EXPECT_GT(foot, stem.width()) << path << ": the 1 has no foot";
    EXPECT_LT(flagLeft, stem.left) << path << ": the 1 has no flag";
  }
}

TEST_F(DataReadabilityTest, TheEndingCardCoversTheTallyAndJoinsItsFrame) {
  // The tally rests at y 75 and the card at (0, 100), centred.
  KGraphic left, right, card;
  ASSERT_TRUE(load(&left, "niveaux/scgauche.bmp"));
  ASSERT_TRUE(load(&right, "niveaux/scdroite.bmp"));
  ASSERT_TRUE(load(&card, "intro/congratulation.bmp"));
  ASSERT_EQ(card._imageWidth, 640);
  ASSERT_EQ(card._imageHeight, 480 - 100);
  const int32_t seam = left._imageWidth, joinRow = 100 - 75;
  int32_t different = 0, keyed = 0;
  for (int32_t x = 16; x < 640 - 16; x++) {
    uint16_t tally = x < seam ? at(left, x, joinRow) : at(right, x - seam, joinRow);
    different += tally != at(card, x, 0);
  }
  EXPECT_EQ(different, 0) << "the card's top row does not continue the tally's panel";
  for (int32_t y = 0; y < card._imageHeight - 16; y++)
    for (int32_t x = 16; x < 640 - 16; x++) keyed += at(card, x, y) == kKey;
  EXPECT_EQ(keyed, 0) << "the tally shows through the card";
}

} // namespace
