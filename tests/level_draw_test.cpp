// Drawing the level: the scroll that follows the hero, the parallax
// background, the cells by the first rule that applies, the masks, the
// compass, and levels smaller than the view.
#include "draw_fixture.h"

#include "CPebbrin.h"
#include "KGraphic.h"
#include "preferences.h"

#include <string>
#include <vector>

namespace {

// The sizes are cast to size_t, so neither may be negative. Each row is a string of its own, which
// lets a test overwrite single cells as rows[y][x] before loading.
std::vector<std::string> rowsOf(int32_t w, int32_t h, char c) {
  return std::vector<std::string>(static_cast<size_t>(h), std::string(static_cast<size_t>(w), c));
}

} // namespace

// The level is 30 x 20 cells, 1440 x 960 pixels, and the view is 640 x 405 below a 75 pixel strip,
// so the scroll ends at 800 and 555. Away from the edges it is the hero's place minus 288 and 192:
// hero (700, 500) gives 412 and 308 and draws him at 288 and 500 - 308 + 75 = 267.
TEST_F(DrawTest, ScrollHoldsTheHeroNearTheMiddleAndStopsAtTheEdges) {
  std::vector<std::string> rows = rowsOf(30, 20, '#');
  // One earth cell in a level of walls marks a known place, so a scroll that is reported rightly
  // but drawn wrongly still fails.
  rows[8][10] = 'e';
  loadDressed(rows);
  struct Case {
    float hx, hy;
    int32_t scrollX, scrollY, heroX, heroY;
  } cases[] = {
      {0, 0, 0, 0, 0, 75},             // top-left corner
      {100, 50, 0, 0, 100, 125},       // top-left area: the hero at his own place
      {700, 500, 412, 308, 288, 267},  // middle
      {1392, 912, 800, 555, 592, 432}, // bottom-right corner
      {1392, 0, 800, 0, 592, 75},      // top-right corner
      {608, 400, 320, 208, 288, 267},  // one short of the right edge's reach
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "hero " << c.hx << "," << c.hy);
    fillScreen(0);
    display(c.hx, c.hy);
    EXPECT_EQ(levelPtr->GetScrollX(), c.scrollX);
    EXPECT_EQ(levelPtr->GetScrollY(), c.scrollY);
    EXPECT_EQ(bestiole->displayX, c.heroX);
    EXPECT_EQ(bestiole->displayY, c.heroY);
    // The earth cell (10, 8) shows where the scroll puts it, walls around it.
    const int32_t x = 480 - c.scrollX, y = 384 - c.scrollY + 75;
    // The earth cell is probed only when it lies wholly in the view with one pixel to spare on its
    // left and above, because those two neighbours are read too. The middle case puts it at (68,
    // 151) and is checked; the top-left one puts it at y 459, where it would run past 480, and is
    // skipped.
    if (x >= 1 && x + 48 <= 640 && y >= 76 && y + 48 <= 480) {
      EXPECT_EQ(countColour(x, y, 48, 48, blocColour(1)), 48 * 48);
      EXPECT_EQ(px(x - 1, y), blocColour(16));
      EXPECT_EQ(px(x, y - 1), blocColour(16));
    }
  }
}

// The expected background offset is two thirds of the scroll, truncated, plus 32: scroll 412 gives
// 274 + 32 = 306, while 414 and 415 both give 276 + 32 = 308. The consecutive hero places catch an
// offset that rounds instead of truncating.
TEST_F(DrawTest, BackgroundMovesAtTwoThirdsOfTheScroll) {
  loadDressed(rowsOf(40, 30, '.'));
  giveBackMap(64, 64);
  // One pixel more of scroll, two thirds of a pixel more of background, in whole pixels.
  struct Case {
    float hx;
    int32_t scrollX, bgx;
  } cases[] = {{700, 412, 306}, {701, 413, 307}, {702, 414, 308}, {703, 415, 308},
               {704, 416, 309}, {705, 417, 310}, {706, 418, 310}};
  // Hero y 600 scrolls to 408, two thirds of which is 272, plus 32.
  const int32_t bgy = 304; // scroll y 408
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "hero x " << c.hx);
    fillScreen(0);
    display(c.hx, 600);
    // These checks are fatal because with a wrong scroll every pixel compared below would fail as
    // well and hide the cause.
    ASSERT_EQ(levelPtr->GetScrollX(), c.scrollX);
    ASSERT_EQ(levelPtr->GetScrollY(), 408);
    // The first line of the view, one inside it and the last line of the screen.
    for (int32_t sy : {75, 100, 479}) {
      for (int32_t sx = 0; sx < 640; sx++) {
        // The back map's pattern repeats every 8 tiles of 32 pixels both ways. With bgx 306 the
        // pixel (0, 75) falls in column 306 / 32 = 9, so 1, and row 304 / 32 = 9, so 1, which
        // makes tile 1 + 8 * 1 = 9.
        const int32_t tile = ((c.bgx + sx) / 32) % 8 + 8 * (((bgy + sy - 75) / 32) % 8);
        ASSERT_EQ(px(sx, sy), tileColour(tile)) << "at " << sx << "," << sy;
      }
    }
  }
}

// Two thirds of this scroll would run past a back map of 24 x 18 tiles, so the offset has to stop
// where 20 x 15 tiles are left: column 24 - 20 = 4 and row 18 - 15 = 3.
TEST_F(DrawTest, BackgroundHoldsAtTheEndOfASmallBackMap) {
  loadDressed(rowsOf(40, 30, '.'));
  giveBackMap(24, 18);
  fillScreen(0);
  display(1872, 1392); // scroll (1280, 1035): the back map's last 20 x 15 tiles, unshifted
  ASSERT_EQ(levelPtr->GetScrollX(), 1280);
  ASSERT_EQ(levelPtr->GetScrollY(), 1035);
  // The first tile must cover x 0 to 31 and y 75 to 106 exactly, and (32, 107) must already belong
  // to the next tile on both axes; an offset that is not a whole tile breaks one of these.
  EXPECT_EQ(px(0, 75), tileColour(4 + 8 * 3));
  EXPECT_EQ(px(31, 106), tileColour(4 + 8 * 3));
  EXPECT_EQ(px(32, 107), tileColour(5 + 8 * 4));
  // The last pixel lies 19 columns and 12 rows further on: column 4 + 19 = 23 repeats as 7, and
  // row 3 + 12 = 15 repeats as 7.
  EXPECT_EQ(px(639, 479), tileColour(7 + 8 * 7));
}

// A block falling in from above shows only once the view's first row is 3 or
// more; the row two above is never drawn.
TEST_F(DrawTest, TheRowAboveTheViewIsDrawnFromTheThirdRowOn) {
  // The hero's y is chosen so that the view starts exactly on a cell: 288 - 192 = 96 is row 2, 336
  // gives row 3 and 480 gives row 6.
  prefs.detail = false;
  struct Case {
    float hy;
    int32_t firstRow;
    bool rowAboveShows;
  } cases[] = {{288, 2, false}, {336, 3, true}, {480, 6, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "first row " << c.firstRow);
    // Loading afresh for each case removes the rocks the case before has placed.
    loadDressed(rowsOf(20, 20, '.'));
    // The two rocks stand in different columns, 5 for the row just above the view and 6 for the
    // one above that, so that each can be counted alone.
    for (int32_t up : {1, 2}) {
      sSuperBloc &rock = cell(4 + up, c.firstRow - up);
      rock.id = 32;
      rock.type = BLOC_ROCK;
      rock.x1 = static_cast<float>(levelPtr->GetBlocLeft(32));
      rock.y1 = static_cast<float>(levelPtr->GetBlocTop(32));
      rock.x2 = rock.x1 + 48;
      rock.y2 = rock.y1 + 48;
      rock.depy = static_cast<float>(48 * up - 8); // its lower 40 pixels inside the view
    }
    fillScreen(0);
    display(400, c.hy);
    ASSERT_EQ(levelPtr->GetScrollY(), c.firstRow * 48);
    // Hero x 400 scrolls by 400 - 288 = 112, so column 5 is drawn at 240 - 112 = 128. The rock
    // shows either all of its 48 x 40 visible pixels or none.
    EXPECT_EQ(countColour(5 * 48 - 400 + 288, 75, 48, 40, blocColour(32)),
              c.rowAboveShows ? 48 * 40 : 0);
    EXPECT_EQ(countColour(6 * 48 - 400 + 288, 75, 48, 40, blocColour(32)), 0);
  }
}

TEST_F(DrawTest, WithoutDetailTheViewIsClearedAndHasNoBackground) {
  loadDressed(rowsOf(20, 12, '.'));
  giveBackMap(64, 64);
  // A fill other than 0 ensures that the zero pixels counted below come from the drawing and were
  // not there before.
  fillScreen(0x1234);
  prefs.detail = false;
  display(0, 0);
  EXPECT_EQ(countColour(0, 0, 640, 480, 0), 640 * 480);
  prefs.detail = true;
  display(0, 0);
  // Column (32 + 10) / 32 = 1 and row (32 + 200 - 75) / 32 = 4.
  EXPECT_EQ(px(10, 200), tileColour(1 + 8 * 4)) << "bgx = bgy = 32 with the scroll at 0";
}

// Each case sets one cell (2, 2) and says what each pixel of its 48 x 48 square shows.
TEST_F(DrawTest, CellsAreDrawnByTheFirstRuleThatApplies) {
  loadDressed(rowsOf(20, 12, '.'));
  prefs.detail = false;
  const int32_t cellX = 96, cellY = 96 + 75;
  // Sets only the source rectangle, not the id. A case can therefore pair an id with another
  // sprite's picture and tell from the colour which of the two the drawing went by.
  auto spriteRect = [](sSuperBloc &c, int32_t sprite) {
    c.x1 = static_cast<float>(levelPtr->GetBlocLeft(sprite));
    c.y1 = static_cast<float>(levelPtr->GetBlocTop(sprite));
    c.x2 = c.x1 + 48;
    c.y2 = c.y1 + 48;
  };
  struct Case {
    const char *name;
    std::function<void(sSuperBloc &)> set;
    int32_t dx, dy; // where the square is drawn, from the cell's place
    std::function<uint16_t(int32_t, int32_t)> expect;
  };
  const std::vector<Case> cases = {
      {"a plain block",
       [&](sSuperBloc &c) {
         c.id = 16;
         spriteRect(c, 16);
       },
       0, 0, [](int32_t, int32_t) { return blocColour(16); }},
      {"id 0 draws nothing whatever its type",
       [&](sSuperBloc &c) {
         // The rectangle names a real sprite, so an empty square can only be due to the id.
         c.id = 0;
         c.type = BLOC_RESERVED;
         spriteRect(c, 32);
       },
       0, 0, [](int32_t, int32_t) { return uint16_t(0); }},
      {"a displaced rock",
       [&](sSuperBloc &c) {
         c.id = 32;
         c.type = BLOC_ROCK;
         spriteRect(c, 32);
         // The sum is truncated, not the displacement: 96 + 10.5 gives 106, which is 10 to the
         // right, but 171 - 5.5 = 165.5 gives 165, which is 6 up, where truncating -5.5 by itself
         // would give 5.
         c.depx = 10.5f;
         c.depy = -5.5f;
       },
       10, -6, [](int32_t, int32_t) { return blocColour(32); }}, // 96 - 5.5 + 75 truncated
      {"a bomb: its frame, without displacement",
       [&](sSuperBloc &c) {
         c.id = 5;
         c.type = BLOC_BOMB;
         // The rectangle shows sprite 5, so colour 507 proves that the frame was drawn in place of
         // the sheet's block; the displacement is there to be ignored.
         c.anim = 7;
         c.depx = 12;
         spriteRect(c, 5);
       },
       0, 0, [](int32_t, int32_t) { return blocColour(507); }},
      {"being eaten comes before the bomb",
       [&](sSuperBloc &c) {
         c.id = 5;
         c.type = BLOC_BOMB;
         c.anim = 7;
         // The picture of 32 on a cell with id 5 shows that eating draws from the rectangle: the
         // bomb's own drawing would give colour 507.
         spriteRect(c, 32);
         c.beingEaten = true;
         c.beingEatenStep = 5;
         c.beingEatenDirection = 1;
       },
       0, 0,
       [](int32_t x, int32_t y) { return maskKeeps(false, 5, 1, x, y) ? blocColour(32) : 0; }},
      {"growing lava through its mask",
       [&](sSuperBloc &c) {
         c.id = 80;
         c.type = BLOC_LAVA;
         spriteRect(c, 80);
         // lavaMask chooses the row of masks and lavaTimer the step within it.
         c.lavaMask = 2;
         c.lavaTimer = 9;
       },
       0, 0, [](int32_t x, int32_t y) { return maskKeeps(true, 9, 2, x, y) ? blocColour(80) : 0; }},
      {"being eaten comes before the lava mask",
       [&](sSuperBloc &c) {
         c.id = 80;
         c.type = BLOC_LAVA;
         spriteRect(c, 80);
         // The lava's row and step differ from the eating ones below, so using the wrong pair
         // gives another shape.
         c.lavaMask = 2;
         c.lavaTimer = 9;
         c.beingEaten = true;
         c.beingEatenStep = 3;
         c.beingEatenDirection = 0;
       },
       0, 0,
       [](int32_t x, int32_t y) { return maskKeeps(false, 3, 0, x, y) ? blocColour(80) : 0; }},
      {"grown lava like any block",
       [&](sSuperBloc &c) {
         c.id = 80;
         c.type = BLOC_LAVA;
         spriteRect(c, 80);
         // The timer is left at 9 on purpose: once lavaMask is LAVA_GROWN it must no longer cut
         // anything.
         c.lavaMask = LAVA_GROWN;
         c.lavaTimer = 9;
       },
       0, 0, [](int32_t, int32_t) { return blocColour(80); }},
      {"a lava mask on a block that is not lava is not used",
       [&](sSuperBloc &c) {
         c.id = 16;
         spriteRect(c, 16);
         // Row 0 is a valid mask for lava, so a drawing that skipped the type check would cut this
         // block.
         c.lavaMask = 0;
       },
       0, 0, [](int32_t, int32_t) { return blocColour(16); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from a default cell keeps flags such as beingEaten from leaking into the next case.
    cell(2, 2) = sSuperBloc();
    c.set(cell(2, 2));
    display(0, 0);
    int wrong = 0;
    for (int32_t y = 0; y < 48; y++)
      for (int32_t x = 0; x < 48; x++)
        if (px(cellX + c.dx + x, cellY + c.dy + y) != c.expect(x, y)) wrong++;
    EXPECT_EQ(wrong, 0);
    // Comparing the square alone would miss stray pixels elsewhere. With the square right, the
    // coloured pixels of the whole screen must equal those expected in it, 48 * 48 = 2304 for a
    // plain block.
    int32_t expected = 0;
    for (int32_t y = 0; y < 48; y++)
      for (int32_t x = 0; x < 48; x++)
        if (c.expect(x, y) != 0) expected++;
    EXPECT_EQ(640 * 480 - countColour(0, 0, 640, 480, 0), expected)
        << "nothing drawn outside the square";
  }
}

// Runs through both kinds of mask with 4 rows and 16 steps each, 128 drawings in all, and compares
// every pixel of the cell with maskKeeps.
TEST_F(DrawTest, MasksCutFromTheirStepAndDirection) {
  loadDressed(rowsOf(20, 12, '.'));
  prefs.detail = false;
  for (bool lava : {false, true})
    for (int32_t row = 0; row < 4; row++)
      for (int32_t step = 0; step < 16; step++) {
        sSuperBloc &c = cell(3, 1);
        c = sSuperBloc();
        c.id = 32;
        c.x1 = static_cast<float>(levelPtr->GetBlocLeft(32));
        c.y1 = static_cast<float>(levelPtr->GetBlocTop(32));
        c.x2 = c.x1 + 48;
        c.y2 = c.y1 + 48;
        if (lava) {
          c.type = BLOC_LAVA;
          c.lavaMask = row;
          c.lavaTimer = step;
        } else {
          // Marked as grown so that only the eating mask can apply in this half.
          c.lavaMask = LAVA_GROWN;
          c.beingEaten = true;
          c.beingEatenDirection = row;
          c.beingEatenStep = step;
        }
        display(0, 0);
        int wrong = 0;
        for (int32_t y = 0; y < 48; y++)
          for (int32_t x = 0; x < 48; x++) {
            // With detail off the view is cleared to 0, so a pixel the mask cuts away must read 0.
            const uint16_t want = maskKeeps(lava, step, row, x, y) ? blocColour(32) : 0;
            if (px(144 + x, 48 + 75 + y) != want) wrong++;
          }
        EXPECT_EQ(wrong, 0) << (lava ? "lava" : "eaten") << " row " << row << " step " << step;
      }
}

// The frames are 48 apart and run clockwise from 384 for a door straight above, through 480 for
// right and 576 for below, to 720 for up and left. A distance under 144 on one axis counts as
// none: (143, 500) points straight down, while (-144, 100) points left. Kept in 16 bits, 32768
// becomes -32768, which turns the needle from right to left.
TEST_F(DrawTest, CompassPointsToTheDoorAndSpinsNearIt) {
  loadDressed(rowsOf(30, 30, '.'));
  bestiole->posX = 480;
  bestiole->posY = 480;
  bestiole->_compassCount = 1;
  struct Case {
    int32_t dx, dy, frame;
  } cases[] = {
      {0, -480, 384},   {0, 480, 576},     {480, 0, 480},    {-480, 0, 672},  {480, 480, 528},
      {480, -480, 432}, {-480, -480, 720}, {-480, 480, 624}, {0, -144, 384},  {144, 0, 480},
      {-144, 100, 672}, {143, 500, 576},   {32767, 0, 480},  {32768, 0, 672}, // the distance is
                                                                              // held in 16 bits
  };
  for (const Case &c : cases) {
    levelPtr->_exitDoorX = 480 + c.dx;
    levelPtr->_exitDoorY = 480 + c.dy;
    fillScreen(0);
    levelPtr->displayCompass();
    // The compass frames are sprites 104 to 111 of the sheet: frame 480 is 96 + 480 / 48 = 106.
    EXPECT_EQ(countColour(592, 384, 48, 48, blocColour(96 + c.frame / 48)), 48 * 48)
        << "door at " << c.dx << "," << c.dy;
  }

  // Within three cells on both axes the needle turns one frame every 2 frames.
  levelPtr->_exitDoorX = 480 + 143;
  levelPtr->_exitDoorY = 480 - 143;
  // The spin depends on counters that outlive a call, so they are reset to make frame 1 a known
  // start.
  resetLevelDrawState();
  for (int frame = 1; frame <= 17; frame++) {
    levelPtr->displayCompass();
    // Frame 1 shows sprite 104, frames 2 and 3 show 105, and frame 16 is back at 104, so 17 frames
    // cover a full turn and its wrap.
    EXPECT_EQ(px(600, 400), blocColour(96 + 8 + (frame / 2) % 8)) << "frame " << frame;
  }

  bestiole->_compassCount = 0;
  // Copied before the call, to show that without a compass the counters stand still too.
  const sLevelDrawState before = levelDrawState;
  fillScreen(0);
  levelPtr->displayCompass();
  EXPECT_EQ(countColour(592, 384, 48, 48, 0), 48 * 48) << "no compass, nothing drawn";
  EXPECT_EQ(levelDrawState.comptboussol, before.comptboussol);
  EXPECT_EQ(levelDrawState.timerboussole, before.timerboussole);
}

// A small axis gets half the difference to the view as a negative scroll, truncated toward zero: 5
// rows are 240 pixels, and (240 - 405) / 2 = -82.5 becomes -82. The other axis keeps to its usual
// limits, as hero y 800 ending at 555 shows.
TEST_F(DrawTest, LevelsSmallerThanTheViewAreCentred) {
  struct Case {
    int32_t w, h;
    float hx, hy;
    int32_t scrollX, scrollY;
  } cases[] = {
      {10, 5, 96, 48, -80, -82},   // both axes small
      {10, 20, 96, 800, -80, 555}, // only the width
      {30, 8, 700, 48, 412, -10},  // only the height: 384 of 405 pixels
  };
  prefs.detail = false;
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    loadDressed(rowsOf(c.w, c.h, '#'));
    fillScreen(0x1234);
    display(c.hx, c.hy);
    EXPECT_EQ(levelPtr->GetScrollX(), c.scrollX);
    EXPECT_EQ(levelPtr->GetScrollY(), c.scrollY);
    EXPECT_EQ(bestiole->displayX, c.hx - c.scrollX);
    EXPECT_EQ(bestiole->displayY, c.hy - c.scrollY + 75);
    // The grid shows where the scroll puts it and nothing is drawn beside it.
    const int32_t left = -c.scrollX, top = 75 - c.scrollY;
    // For the 10 x 5 level the grid covers x 80 to 559 and y 157 to 396; each pixel of the view
    // outside it must be 0.
    const int32_t right = c.w * 48 - c.scrollX, bottom = c.h * 48 - c.scrollY + 75;
    int wrong = 0;
    for (int32_t y = 75; y < 480; y++)
      for (int32_t x = 0; x < 640; x++) {
        const bool inside = x >= left && x < right && y >= top && y < bottom;
        if (px(x, y) != (inside ? blocColour(16) : 0)) wrong++;
      }
    EXPECT_EQ(wrong, 0);
  }
}

// Opaque sprites are copied without the key test and hide the background
// behind them; the frame must be the one that drawing everything gives.
TEST_F(DrawTest, LeavingOutHiddenBackgroundDrawsTheSameFrame) {
  std::vector<std::string> rows = rowsOf(24, 16, 'e');
  for (int32_t y = 0; y < 16; y++)
    for (int32_t x = 0; x < 24; x++) {
      // As 7 and 11 share no factor, any 11 neighbouring cells of a row hold each k once: four of
      // them become empty, rock, wall and diamond, and the other seven stay earth. Opaque, keyed
      // and empty cells thus meet in many combinations.
      const int32_t k = (x * 7 + y * 3) % 11;
      if (k == 0) rows[y][x] = '.';
      if (k == 1) rows[y][x] = 'o';
      if (k == 2) rows[y][x] = '#';
      if (k == 3) rows[y][x] = '*';
    }
  loadDressed(rows);
  // Rocks and diamonds with a transparent corner, as the real sheets have.
  delete levelPtr->surf_blocs;
  // Sprites 32 to 63 get the key colour where x + y is under 20, so the background has to show
  // through that corner.
  levelPtr->surf_blocs = makePicture(768, 528, [](int32_t x, int32_t y) {
    const int32_t n = (y / 48) * 16 + x / 48;
    return n >= 32 && n < 64 && x % 48 + y % 48 < 20 ? kBlue : blocColour(n);
  });
  // The sheet has just been replaced, so its opaque sprites must be found again before anything is
  // drawn.
  levelPtr->findOpaqueSprites();
  giveBackMap(64, 64);
  // Every third back tile names a sprite above the sheet (a row of -1): drawn
  // whole it shows nothing, and no part of it may show either.
  for (int32_t i = 0; i < 64 * 64; i += 3) levelPtr->layerBackScroll.blocs[i].id = -8;
  // Runs after the ids were changed, so that what it works out belongs to the changed back map.
  levelPtr->PrecalculateBackGroundLevel();
  // These cells do not simply fill their own square: two are displaced, one is partly eaten and
  // one draws a bomb frame. Background left out behind them would show up as a difference.
  cell(5, 5).depx = 7.5f;
  cell(6, 6).depy = 13;
  cell(7, 4).beingEaten = true;
  cell(7, 4).beingEatenStep = 6;
  cell(8, 8).type = BLOC_BOMB;
  cell(8, 8).anim = 3;

  // The views include both extreme corners, places off the 48 pixel grid and one with fractions,
  // so that back tiles are covered partly as well as wholly.
  struct View {
    float hx, hy;
  } views[] = {{0, 0}, {500, 300}, {517, 333}, {1104, 720}, {700.5f, 401.25f}, {500, 337}};
  for (const View &v : views) {
    SCOPED_TRACE(testing::Message() << v.hx << "," << v.hy);
    fillScreen(0x1234);
    display(v.hx, v.hy);
    // A copy is needed because the second drawing overwrites the same screen.
    const std::vector<uint16_t> fast(screen->getPixels(), screen->getPixels() + 640 * 480);
    const std::vector<bool> opaque = levelPtr->_opaqueSprites;
    // With no sprite known as opaque, everything is drawn, which gives the reference frame. The
    // table is put back below for the next view and the last checks.
    levelPtr->_opaqueSprites.clear();
    // The same fill as for the first drawing: background left out wrongly leaves 0x1234 in one
    // frame only and so counts as a difference.
    fillScreen(0x1234);
    display(v.hx, v.hy);
    const std::vector<uint16_t> full(screen->getPixels(), screen->getPixels() + 640 * 480);
    levelPtr->_opaqueSprites = opaque;
    int differ = 0;
    for (size_t i = 0; i < full.size(); i++)
      if (fast[i] != full[i]) differ++;
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(countColour(0, 75, 640, 405, kBlue), 0) << "keyed sprites stay keyed";
  }
  // Without an opaque wall the two drawings would be alike for want of anything to leave out, and
  // the comparison would prove nothing.
  EXPECT_TRUE(levelPtr->_opaqueSprites[16]);
  EXPECT_FALSE(levelPtr->_opaqueSprites[32]);
}
