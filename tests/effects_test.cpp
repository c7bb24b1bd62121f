// The effects: what a blast destroys and how it spreads, the explosion and
// pop-up animations, the lost eighth explosion, and the score bar with its
// clock warning.
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CPebbrin.h"
#include "KGraphic.h"
#include "KSound.h"
#include "draw_fixture.h"
#include "game.h"
#include "sounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

const uint16_t kBarColour = 0x0555;
const uint16_t kPopupColour = 0x5050;

// Each picture of the strip is one flat colour, so a single pixel tells which one was drawn:
// 0x1000 is the first and 0x1016 the last of the 23.
uint16_t exploColour(int32_t frame) {
  return static_cast<uint16_t>(0x1000 + frame);
}
uint16_t bigGlyphColour(char c) {
  return static_cast<uint16_t>(0x7000 + c);
}

// Where each digit's glyph lies along the font pictures.
const int32_t kSmallStart[10] = {0, 14, 19, 29, 39, 49, 59, 69, 79, 89};
// The ends are exclusive: the small '0' covers columns 0 to 8, and columns 9 to 13 belong to no
// digit. The sizes differ between digits, so changing these tables moves the pixels the score bar
// test expects.
const int32_t kSmallEnd[10] = {9, 19, 29, 39, 49, 59, 69, 79, 89, 99};
const int32_t kBigStart[10] = {0, 26, 40, 61, 81, 101, 122, 142, 162, 183};
const int32_t kBigEnd[10] = {19, 36, 58, 79, 100, 121, 141, 160, 182, 203};

uint16_t glyphAt(int32_t x, const int32_t *start, const int32_t *end, uint16_t (*colour)(char)) {
  for (int d = 0; d < 10; d++)
    if (x >= start[d] && x < end[d]) return colour(static_cast<char>('0' + d));
  // Columns between the digits are blue, which is not drawn, so the bar shows through beside a
  // glyph.
  return kBlue;
}

class EffectsTest : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    std::filesystem::create_directories(dir + "/perso");
    std::filesystem::create_directories(dir + "/interface");
    // 3312 / 144 = 23 pictures side by side, and x / 144 is the number of the one a column belongs
    // to.
    writeBmp(dir + "/perso/explosion.bmp", 3312, 144,
             [](int32_t x, int32_t) { return exploColour(x / 144); });
    writeBmp(dir + "/interface/menu.bmp", 640, 75, [](int32_t, int32_t) { return kBarColour; });
    writeBmp(dir + "/interface/smallfont.bmp", 100, 16,
             [](int32_t x, int32_t) { return glyphAt(x, kSmallStart, kSmallEnd, glyphColour); });
    writeBmp(dir + "/interface/bigfont.bmp", 204, 30,
             [](int32_t x, int32_t) { return glyphAt(x, kBigStart, kBigEnd, bigGlyphColour); });
    // The global object is replaced once the pictures are on disk, so a test starts with fresh
    // explosion slots and not with those the last one left.
    delete cmiscObjects;
    cmiscObjects = new CMiscObjects;
    cmiscObjects->resetFifty();
  }

  // Frames until every explosion has ended; a blast that never ends fails.
  void displayUntilQuiet() {
    // One explosion lasts 69 frames, so 1000 leaves room for chains of them. The ASSERT below
    // leaves only this helper; the calling test goes on.
    for (int frame = 0; frame < 1000 && aliveExplosions() > 0; frame++) cmiscObjects->display();
    ASSERT_EQ(aliveExplosions(), 0);
  }
};

TEST_F(EffectsTest, ABlastTurnsRocksIntoDiamondsAndBlowsAwayWhatCanBeEaten) {
  loadRows({"###########", //
            "#ooo#*eb..#", //
            "#p.k#XLm..#", //
            "###########"});
  placeHero(9, 2);
  enum What { DIAMOND, EMPTIED, KEPT };
  struct Case {
    int32_t x, y;
    What what;
  } cases[] = {{1, 1, DIAMOND}, {2, 1, DIAMOND}, {3, 1, DIAMOND}, // rocks
               {1, 2, EMPTIED}, {3, 2, EMPTIED}, {7, 2, EMPTIED}, // pill, key, bomb pick-up
               {6, 1, EMPTIED}, {7, 1, EMPTIED},                  // earth, breakable wall
               {5, 1, KEPT},    {5, 2, KEPT},    {6, 2, KEPT},    // diamond, door, lava
               {2, 3, KEPT}};                                     // solid wall
  // The cells are copied before the blasts, as the KEPT cases are compared with what they were and
  // the level itself changes in place.
  std::vector<sSuperBloc> before;
  for (const Case &c : cases) before.push_back(cell(c.x, c.y));

  // A cell is 48 pixels wide, so these blasts centre on cells (2,2) and (6,2) and cover columns 1
  // to 3 and 5 to 7 of rows 1 to 3. The hero at (9,2) is outside both.
  cmiscObjects->addExplo(48 * 2, 48 * 2);
  cmiscObjects->addExplo(48 * 6, 48 * 2);
  displayUntilQuiet();

  for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++) {
    const Case &c = cases[i];
    SCOPED_TRACE(testing::Message() << "cell " << c.x << "," << c.y);
    const sSuperBloc &now = cell(c.x, c.y);
    switch (c.what) {
    case DIAMOND:
      EXPECT_EQ(now.type, BLOC_DIAMOND);
      EXPECT_TRUE(now.edible);
      break;
    case EMPTIED:
      EXPECT_EQ(now.type, BLOC_NONE);
      EXPECT_EQ(now.id, 0);
      EXPECT_TRUE(now.passable);
      break;
    case KEPT:
      EXPECT_EQ(now.type, before[i].type);
      EXPECT_EQ(now.id, before[i].id);
      EXPECT_EQ(now.passable, before[i].passable);
      break;
    }
  }
}

TEST_F(EffectsTest, ARockLeavingTheBlastBecomesARestingDiamondAndFreesItsTarget) {
  loadRows({"#######", //
            "#.....#", //
            "#.o...#", //
            "#.#o..#", //
            "#.....#", //
            "#######"});
  placeHero(5, 1);
  // The rock at (3,3) has nothing below it and starts to fall. The one at (2,2) rests on the wall
  // at (2,3), so it moves only when pushed left in the next step.
  tick(1);
  ASSERT_EQ(cell(3, 4).type, BLOC_RESERVED) << "the rock below the area falls";
  ASSERT_TRUE(levelPtr->isPushableRock(2, 2, -1, true));
  ASSERT_EQ(cell(1, 2).type, BLOC_RESERVED) << "the rock in the area slides out of it";
  // A few more ticks leave both rocks between two cells. Without that, the checks for zero speed
  // and offset would say little.
  tick(5);

  cmiscObjects->MorphRocks(2, 1);

  struct Case {
    int32_t x, y, targetX, targetY;
  } cases[] = {{3, 3, 3, 4}, {2, 2, 1, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "rock " << c.x << "," << c.y);
    const sSuperBloc &now = cell(c.x, c.y);
    EXPECT_EQ(now.type, BLOC_DIAMOND);
    EXPECT_EQ(now.speedx, 0);
    EXPECT_EQ(now.speedy, 0);
    EXPECT_EQ(now.depx, 0);
    EXPECT_EQ(now.depy, 0);
    // The cell a rock was heading for is held as BLOC_RESERVED. If it were not released, nothing
    // would arrive to fill it and it would stay blocked.
    EXPECT_EQ(cell(c.targetX, c.targetY).type, BLOC_NONE);
  }
  // The new diamond at (3,3) now falls like any loose object, into the very cell the rock had
  // reserved.
  tick(17);
  EXPECT_EQ(cell(3, 4).type, BLOC_DIAMOND) << "the freed cell takes the new diamond";
}

TEST_F(EffectsTest, ABlastStopsAtTheGridsLeftAndRightEdges) {
  struct Case {
    const char *what;
    // In the first case the area starts at 30 - 48 = -18 pixels, which divided by 48 and cut
    // towards zero gives column 0. The area is then columns 0 to 2, so cell (2,1) is hit and (3,1)
    // is not.
    float x, y;               // where the explosion is added
    int32_t hitX, hitY;       // a cell inside the area
    // Cells lie row after row, 5 to a row. Column -1 of row 2 would be index 2 * 5 - 1 = 9, the
    // cell (4,1), and column 5 of row 0 would be index 5, the cell (0,1).
    int32_t sparedX, sparedY; // a cell the area's outside column would address
  } cases[] = {
      {"a body just left of the edge: the first column is 0, not -1", 30, 96, 2, 1, 3, 1},
      {"a bomb in the first column", 0, 96, 1, 2, 4, 1},
      {"a bomb in the last column", 192, 48, 3, 0, 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    loadRows({"eeeee", "eeeee", "eeeee", "eeeee"});
    placeHero(4, 3);
    cmiscObjects->addExplo(c.x, c.y);
    displayUntilQuiet();
    EXPECT_EQ(cell(c.hitX, c.hitY).id, 0);
    EXPECT_EQ(cell(c.sparedX, c.sparedY).eatWhat, EAT_EARTH);
  }
}

TEST_F(EffectsTest, MonstersInTheBlastDieAndTheirOwnBlastsReachFurther) {
  loadRows({"#######", //
            "#.SSoS#", //
            "#######"});
  placeHero(6, 1);
  ASSERT_EQ(aliveMonsters(), 3);
  // The bomb in column 1 reaches column 2 and kills the first monster, whose blast reaches column
  // 3. The second monster's blast reaches the rock in column 4 and stops short of the third
  // monster in column 5.
  cmiscObjects->addExplo(48, 48);
  displayUntilQuiet();
  EXPECT_FALSE(monsters->monsters[0].alive) << "in the bomb's area";
  EXPECT_FALSE(monsters->monsters[1].alive) << "in the first monster's area";
  EXPECT_TRUE(monsters->monsters[2].alive) << "beyond every area";
  EXPECT_EQ(cell(4, 1).type, BLOC_DIAMOND) << "the second monster's blast";
}

TEST_F(EffectsTest, TheHeroInTheBlastDiesUnlessInvincible) {
  for (bool invincible : {false, true}) {
    SCOPED_TRACE(invincible ? "invincible" : "not invincible");
    loadRows({"#####", //
              "#...#", //
              "#####"});
    placeHero(3, 1);
    // A _blinking of 0 is what makes the hero invincible here. The two flags below are cleared
    // because the first round leaves him dead.
    if (invincible) bestiole->_blinking = 0;
    bestiole->_transition = false;
    bestiole->_isDead = false;
    // Read anew in each round, as the first one costs a life.
    const int32_t lives = bestiole->getLifeCount();
    cmiscObjects->addExplo(48 * 2, 48);
    displayUntilQuiet();
    EXPECT_EQ(bestiole->getLifeCount(), invincible ? lives : lives - 1);
    EXPECT_EQ(bestiole->_isDead, !invincible);
  }
}

TEST_F(EffectsTest, AnEighthExplosionIsLostWithoutSoundOrBlast) {
  loadRows({"########", //
            "#....e.#", //
            "########"});
  placeHero(6, 1);
  for (int i = 0; i < CMiscObjects::kExplosions; i++) cmiscObjects->addExplo(48, 48);
  // This comes after the slots are filled, so that a sound heard below can only belong to the
  // explosion added next.
  makeAudible(&snd_explode);
  cmiscObjects->addExplo(48 * 5, 48);
  EXPECT_FALSE(snd_explode->isPlaying());
  // An explosion keeps its top left corner, one cell left of the place given: 48 - 48 = 0. Had the
  // extra one replaced another, a slot would hold 240 - 48 = 192.
  for (const sExplo &e : cmiscObjects->explo) EXPECT_EQ(e.x, 0);
  displayUntilQuiet();
  EXPECT_EQ(cell(5, 1).eatWhat, EAT_EARTH) << "the lost explosion destroyed nothing";

  cmiscObjects->addExplo(48 * 5, 48);
  EXPECT_TRUE(snd_explode->isPlaying()) << "with a free slot it sounds";
}

TEST_F(EffectsTest, AnExplosionShowsTwentyThreePicturesAndDestroysOnElevenOfTheirChanges) {
  loadRows({".......", ".......", ".......", ".......", ".......", ".......", "......."});
  placeHero(6, 6);
  cmiscObjects->addExplo(48 * 3, 48 * 3);
  std::vector<int> blastFrames;
  // 23 pictures of 3 frames each make 69 frames, so the explosion must have ended right after this
  // loop.
  for (int frame = 1; frame <= 69; frame++) {
    // The area's last reservation row is one below it: each blast releases it.
    cell(3, 5).type = BLOC_RESERVED;
    fillScreen(0);
    cmiscObjects->display();
    // The picture starts one cell left of and above cell (3,3), at x = 96 and y = 96 + 75 = 171,
    // below the 75-pixel bar. The 70 more lead near the middle of its 144 pixels.
    EXPECT_EQ(px(96 + 70, 171 + 70), exploColour((frame - 1) / 3)) << "frame " << frame;
    if (cell(3, 5).type == BLOC_NONE) blastFrames.push_back(frame);
  }
  EXPECT_EQ(aliveExplosions(), 0);
  // The first blast comes as picture 4 gives way to 5 at frame 15, the last as 14 gives way to 15
  // at frame 45: (45 - 15) / 3 + 1 = 11.
  EXPECT_EQ(blastFrames, (std::vector<int>{15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45}));
  fillScreen(0);
  cmiscObjects->display();
  EXPECT_EQ(px(96 + 70, 171 + 70), 0);
}

TEST_F(EffectsTest, APopUpRisesEighteenPixelsInThirtySevenFramesWithOrWithoutTheSheet) {
  KGraphic *sheet = makePicture(768, 528, [](int32_t x, int32_t y) {
    return x >= 8 && x < 31 && y >= 500 && y < 510 ? kPopupColour : kBlue;
  });
  loadRows({"...", "..."});
  // The scroll is taken off and the bar's height added, so the pop-up starts at x = 100 - 4 = 96
  // and y = 200 - 6 + 75 = 269.
  levelPtr->_curScrollX = 4;
  levelPtr->_curScrollY = 6;
  for (KGraphic *picture : {sheet, static_cast<KGraphic *>(nullptr)}) {
    SCOPED_TRACE(picture ? "with the sheet" : "the level's sheet is gone");
    cmiscObjects->setBitmaps(picture);
    cmiscObjects->addFifty(100, 200);
    for (int frame = 1; frame <= 37; frame++) {
      ASSERT_TRUE(cmiscObjects->fifties[0].alive) << "frame " << frame;
      fillScreen(0);
      cmiscObjects->display();
      // With no sheet there are no pixels to compare, but the pop-up must still live its 37 frames
      // and then end.
      if (!picture) continue;
      // It rises half a pixel a frame, with the fraction cut off: 269 at frame 1, 268 at frame 2,
      // and 269 - 18 = 251 at frame 37.
      const int32_t top = static_cast<int32_t>(269.0f - 0.5f * static_cast<float>(frame - 1));
      EXPECT_EQ(px(96, top), kPopupColour) << "frame " << frame;
      EXPECT_EQ(px(96, top - 1), 0) << "frame " << frame;
      EXPECT_EQ(px(95, top), 0) << "frame " << frame;
      // The part of the sheet painted above is 23 x 10 pixels. The count shows that the whole of
      // it is drawn and drawn once, which the corner pixels alone would not.
      EXPECT_EQ(countColour(80, 240, 60, 60, kPopupColour), 23 * 10);
    }
    EXPECT_FALSE(cmiscObjects->fifties[0].alive);
  }
  cmiscObjects->setBitmaps(nullptr);
  delete sheet;
}

TEST_F(EffectsTest, TheClockTicksOnceForEachNewValueBelowThirty) {
  loadRows({"...", "..."});
  makeAudible(&snd_timing);
  struct Step {
    // The second 25 after the 31 stays silent: a value of 30 or more does not clear the last one
    // that ticked. Only the change to 24 sounds again.
    int32_t timeLeft;
    bool ticks;
  } steps[] = {{45, false}, {30, false}, {29, true},  {29, false}, {28, true},
               {25, true},  {25, false}, {31, false}, {25, false}, {24, true}};
  for (const Step &s : steps) {
    SCOPED_TRACE(s.timeLeft);
    levelPtr->_timeLeft = s.timeLeft;
    // Stopped before each draw, so isPlaying() tells about this call and not about a tick still
    // sounding from an earlier step.
    snd_timing->stopSample();
    cmiscObjects->displayBar();
    EXPECT_EQ(snd_timing->isPlaying(), s.ticks);
  }
}

TEST_F(EffectsTest, TheScoreBarShowsItsNumbersWithNoNegativeDiamondCount) {
  loadRows({"...", "..."});
  bestiole->score = 7;
  bestiole->_lifeCount = 6;
  levelPtr->_timeLeft = 45;
  gLevel = 8;
  // The whole field is read, 87 x 16 pixels, so a minus sign or a stray digit would show up
  // wherever it was drawn.
  auto diamondField = [this]() {
    std::vector<uint16_t> pixels;
    for (int32_t y = 40; y < 56; y++)
      for (int32_t x = 449; x < 536; x++) pixels.push_back(px(x, y));
    return pixels;
  };

  levelPtr->_diamondLeftToWin = -3;
  fillScreen(0);
  cmiscObjects->displayBar();
  EXPECT_EQ(px(0, 0), kBarColour);
  EXPECT_EQ(px(639, 74), kBarColour);
  struct Glyph {
    int32_t x, y;
    uint16_t colour;
  } glyphs[] = {{381, 40, glyphColour('7')}, {486, 40, glyphColour('0')},
                {574, 40, glyphColour('4')}, {587, 40, glyphColour('5')},
                {315, 40, glyphColour('6')}, {210, 30, bigGlyphColour('8')},
                {380, 40, kBarColour},       {485, 40, kBarColour},
                {586, 40, kBarColour},       {209, 30, kBarColour}};
  // For the time 45, the '4' is 10 pixels wide and starts at 574; with a gap of 3 the '5' starts
  // at 587, so 586 still shows the bar. The other bar pixels lie just left of their numbers and
  // fix where these start.
  for (const Glyph &g : glyphs) EXPECT_EQ(px(g.x, g.y), g.colour) << g.x << "," << g.y;
  const std::vector<uint16_t> negative = diamondField();

  levelPtr->_diamondLeftToWin = 0;
  fillScreen(0);
  cmiscObjects->displayBar();
  EXPECT_EQ(diamondField(), negative) << "-3 is drawn as 0";
}

} // namespace
