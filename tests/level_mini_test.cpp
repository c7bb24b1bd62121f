// The miniature of the level selection: its placement, the tiles of the map
// ids, and the tile sheet found from the name the map stores.
#include "draw_fixture.h"

#include "KGraphic.h"
#include "KMiscTools.h"
#include "KWindow.h"

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Each tile number has its own colour, so counting a colour tells which tile was drawn. The offset
// keeps tile 0 apart from the cleared screen, which is 0.
uint16_t tinyColour(int32_t tile) {
  return static_cast<uint16_t>(0x2800 + tile);
}

// Tiles are 6 by 6 and numbered row by row. On a sheet 96 wide there are 16 a row, so pixel (13,
// 7) lies in column 2 of row 1 and gets the colour of tile 18.
KGraphic *makeTinySheet(int32_t w, int32_t h) {
  return makePicture(w, h,
                     [w](int32_t x, int32_t y) { return tinyColour((y / 6) * (w / 6) + x / 6); });
}

} // namespace

class LevelMiniTest : public DrawTest {
protected:
  // Loads the map as the level selection does: cells only, no set-up, no pictures.
  void loadMap(const sMapContents &map) {
    addLevel(1, 'L', map);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(levelPtr->LoadLevel(1, 'L', false));
  }
  void giveTinySheet(int32_t w, int32_t h) {
    // The old sheet has to go before the pointer is overwritten, or it would leak.
    levelPtr->freeMiniLevel();
    levelPtr->surf_miniblocs = makeTinySheet(w, h);
  }
};

TEST_F(LevelMiniTest, MiniatureIsCentredInItsSquareAndShowsAtMostFiftyCells) {
  // The square is 300 pixels wide and starts at (38, 113). Ten cells take 60 pixels, so they start
  // at 38 + 120 = 158 and 113 + 120 = 233. Sixty-four columns are cut to 50, which fill the square
  // from 38 on.
  struct Case {
    int32_t w, h, left, top, shownW, shownH;
  } cases[] = {
      {10, 10, 158, 233, 10, 10},
      {64, 40, 38, 143, 50, 40},
      {30, 70, 98, 113, 30, 50},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    sMapContents map;
    map.width = c.w;
    map.height = c.h;
    // Wall tiles where the miniature shows cells, rock tiles where it must not.
    for (int32_t y = 0; y < c.h; y++)
      for (int32_t x = 0; x < c.w; x++) map.ids.push_back(x < 50 && y < 50 ? 16 : 32);
    loadMap(map);
    giveTinySheet(96, 60);
    fillScreen(0);
    levelPtr->displayMiniLevel();
    EXPECT_EQ(countColour(c.left, c.top, 6 * c.shownW, 6 * c.shownH, tinyColour(16)),
              36 * c.shownW * c.shownH);
    // Every other pixel must still be black, so a rock tile from beyond the fiftieth row or column
    // would be caught here.
    EXPECT_EQ(countColour(0, 0, 640, 480, 0), 640 * 480 - 36 * c.shownW * c.shownH)
        << "nothing else drawn";
  }
}

TEST_F(LevelMiniTest, IdsAreDrawnWithTheirTileHiddenOrMissingOnesWithTileZero) {
  struct Case {
    int32_t id, tile;
  } cases[] = {
      {-1, 0},  {0, 0},     {2, 2},   {3, 3},   {161, 0}, {162, 0},
      {-5, 0},  {159, 159}, {160, 0}, {200, 0}, {100, 0}, // 100 lies below a 96 x 30 sheet
      {79, 79},
  };
  sMapContents map;
  map.width = static_cast<int32_t>(sizeof(cases) / sizeof(cases[0]));
  map.height = 1;
  for (const Case &c : cases) map.ids.push_back(c.id);
  loadMap(map);
  // Five rows of 16 give tiles 0 to 79, so 79 is the last one the sheet holds.
  giveTinySheet(96, 30);
  fillScreen(0);
  levelPtr->displayMiniLevel();
  const int32_t left = (300 - 6 * map.width) / 2 + 38, top = (300 - 6) / 2 + 113;
  for (int32_t i = 0; i < map.width; i++) {
    // The table gives 159 its own tile, which this sheet is too short to hold, so it is expected
    // as tile 0 here.
    const int32_t tile = cases[i].tile < 80 ? cases[i].tile : 0;
    EXPECT_EQ(countColour(left + 6 * i, top, 6, 6, tinyColour(tile)), 36) << "id " << cases[i].id;
  }
}

TEST_F(LevelMiniTest, WithoutAUsableSheetNothingIsDrawnAndPositionsAreZero) {
  loadMap(mapFromRows({"#*o", "eLX"}));
  fillScreen(0);
  levelPtr->displayMiniLevel();
  EXPECT_EQ(countColour(0, 0, 640, 480, 0), 640 * 480);
  EXPECT_EQ(levelPtr->GetTinyBlocLeft(50), 0);

  // 4 / 6 leaves no tile in a row, and a position worked out from that count would divide by zero.
  giveTinySheet(4, 60); // narrower than one tile
  EXPECT_EQ(levelPtr->GetTinyBlocLeft(50), 0);
  EXPECT_EQ(levelPtr->GetTinyBlocTop(50), 0);
  levelPtr->displayMiniLevel();
  EXPECT_TRUE(levelPtr->freeMiniLevel());
  EXPECT_EQ(levelPtr->surf_miniblocs, nullptr);
}

TEST_F(LevelMiniTest, SheetIsFoundWhateverTheCaseTheMapStoresAndNeverOutsideTheFolder) {
  std::filesystem::create_directories(dir + "/niveaux");
  // The map says "Jungle.BMP" while the file has "mini" in front and is all lower case, so the
  // lookup must add the one and ignore the case of the other.
  writeBmp(dir + "/niveaux/minijungle.bmp", 96, 60,
           [](int32_t x, int32_t y) { return tinyColour((y / 6) * 16 + x / 6); });
  writeBmp(dir + "/secret.bmp", 96, 60, [](int32_t, int32_t) { return 0x1111; });
  sMapContents map = mapFromRows({"#*o"});
  map.picture = "Jungle.BMP";
  loadMap(map);
  EXPECT_TRUE(levelPtr->LoadMiniLevel());
  ASSERT_NE(levelPtr->surf_miniblocs, nullptr);
  EXPECT_TRUE(levelPtr->surf_miniblocs->hasSurface());
  fillScreen(0);
  levelPtr->displayMiniLevel();
  // Three cells take 18 pixels, so the first starts 141 into the square and the second 147; the
  // single row starts at 147 as well.
  EXPECT_EQ(px(38 + 141, 113 + 147), tinyColour(16));
  EXPECT_EQ(px(38 + 147, 113 + 147), tinyColour(48));

  // Written straight into the field, because LoadLevel would have emptied such a name. From the
  // niveaux folder this path leads to secret.bmp, so LoadMiniLevel has to refuse it by itself.
  snprintf(levelPtr->layerStorage.sourcePictureName, 260, "%s", "x/../../secret.bmp");
  EXPECT_TRUE(levelPtr->LoadMiniLevel());
  ASSERT_NE(levelPtr->surf_miniblocs, nullptr);
  // The call still reports true and leaves a picture object, so a caller must ask for its surface
  // and not just test the pointer.
  EXPECT_FALSE(levelPtr->surf_miniblocs->hasSurface());
}

TEST_F(LevelMiniTest, CheatModeTitleNamesTheSpecialCellsInRowOrder) {
  // SDL reads the variable when its video part starts, so it must be set before the window is
  // made; the dummy driver needs no screen.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  KMiscTools::setHeadless(false);
  KWindow window;
  ASSERT_TRUE(window.createGameWindow(640, 480, 16, true, "Pebbrin"));
  loadMap(mapFromRows({"#..k#", "#...#", "#s..#"}));
  giveTinySheet(96, 60);
  isCheatMode = true;
  levelPtr->displayMiniLevel();
  auto *handle = static_cast<SDL_Window *>(KWindow::getWindowHandle());
  ASSERT_NE(handle, nullptr);
  // Each special cell adds its own " | name |", so two of them leave two bars in the middle. The
  // key in row 0 comes before the door in row 2.
  EXPECT_STREQ(SDL_GetWindowTitle(handle), " | key | | secret door |");
}
