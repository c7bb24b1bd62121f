// Level set-up: map ids into cells, the random diamonds, monsters, the hero's
// start, the exit door, hard mode, and the level clock's allowance.
#include "level_fixture.h"

#include "CMonster.h"
#include "CPebbrin.h"
#include "GameRandom.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KWindow.h"

#include <SDL.h>

// Loads small maps, written as rows of characters or as raw ids, and reads back what set-up leaves
// in the cells, the monster pool, the hero's start and the clock. Positions in pixels are 48 per
// cell, so column 3 is x 144. Some tests load a second map into the same level object to see what
// survives from the first.
class LevelSetup : public LevelTest {};

TEST(LevelRandom, IsTheClassicSequenceFromItsUnseededState) {
  setGameRandState(kGameRandInitialState);
  EXPECT_EQ(gameRand(), 16838);
  EXPECT_EQ(gameRand(), 5758);
  EXPECT_EQ(gameRand(), 10113);
  const uint32_t saved = getGameRandState();
  const int32_t next = gameRand();
  setGameRandState(saved);
  EXPECT_EQ(gameRand(), next);
}

// The id in the map and the id left in the cell are kept apart because set-up may change it: 92
// ends as 80, and 155 as 0.
struct sCellCase {
  int32_t mapId;
  int32_t id, type;
  bool passable, edible, explosable;
  int32_t eatWhat;
};

TEST_F(LevelSetup, EveryMapIdBecomesItsKindOfCell) {
  const sCellCase cases[] = {
      {-1, 0, BLOC_NONE, true, false, false, EAT_NOTHING},
      {-9, -9, BLOC_NONE, true, false, false, EAT_NOTHING}, // not empty: drawn as nothing
      {0, 0, BLOC_NONE, true, false, false, EAT_NOTHING},
      {164, 0, BLOC_NONE, true, false, false, EAT_NOTHING},
      {172, 0, BLOC_NONE, true, false, false, EAT_NOTHING},
      {1, 1, BLOC_NONE, true, true, false, EAT_EARTH},
      {154, 154, BLOC_NONE, true, true, false, EAT_EARTH},
      {2, 2, BLOC_NONE, false, false, true, EAT_NOTHING},
      {3, 3, BLOC_SECRETDOOR, true, false, false, EAT_NOTHING},
      {4, 4, BLOC_NONE, true, true, false, EAT_COMPASS},
      {5, 5, BLOC_NONE, true, true, false, EAT_BOMB},
      {6, 6, BLOC_NONE, true, true, false, EAT_PILL},
      {7, 7, BLOC_NONE, true, true, false, EAT_LIFE},
      {8, 8, BLOC_EXITDOOR, true, false, false, EAT_NOTHING},
      {9, 9, BLOC_NONE, true, false, false, EAT_NOTHING},
      {28, 28, BLOC_NONE, false, false, false, EAT_NOTHING},
      {151, 151, BLOC_NONE, false, false, false, EAT_NOTHING},
      {47, 47, BLOC_ROCK, false, false, false, EAT_ROCK},
      {92, 80, BLOC_LAVA, false, false, false, EAT_NOTHING},
      {155, 0, BLOC_NONE, true, false, false, EAT_NOTHING},
      {158, 158, BLOC_NONE, true, false, false, EAT_NOTHING},
      {159, 159, BLOC_NONE, true, false, false, EAT_NOTHING},
      {160, 160, BLOC_NONE, true, false, false, EAT_NOTHING},
      {161, 161, BLOC_KEY, true, true, false, EAT_KEY},
      {162, 162, BLOC_ENIGMODOOR, true, false, false, EAT_NOTHING},
      {173, 173, BLOC_NONE, true, false, false, EAT_NOTHING},
  };
  sMapContents contents;
  // The map is one row with a column per case, so x is both the cell's column and the index into
  // the table.
  contents.width = sizeof(cases) / sizeof(cases[0]);
  contents.height = 1;
  for (const sCellCase &c : cases) contents.ids.push_back(c.mapId);
  addLevel(1, 'L', contents);
  ASSERT_TRUE(levelPtr->LoadLevel(1, 'L', true));
  for (int32_t x = 0; x < contents.width; x++) {
    const sCellCase &c = cases[x];
    const sSuperBloc &b = cell(x, 0);
    EXPECT_EQ(b.id, c.id) << c.mapId;
    EXPECT_EQ(b.type, c.type) << c.mapId;
    EXPECT_EQ(b.passable, c.passable) << c.mapId;
    EXPECT_EQ(b.edible, c.edible) << c.mapId;
    EXPECT_EQ(b.explosable, c.explosable) << c.mapId;
    EXPECT_EQ(b.eatWhat, c.eatWhat) << c.mapId;
  }
  EXPECT_EQ(aliveMonsters(), 2);
}

TEST_F(LevelSetup, DiamondsLavaAndDoorsStartTheirAnimations) {
  addLevel(1, 'L', {"*X*L"});
  // GetBlocLeft gives 0 without a sheet, so the sheet must be in place before PrecalculateLevel
  // sets the rectangles checked below.
  giveBlockSheet();
  ASSERT_TRUE(levelPtr->LoadLevel(1, 'L', false));
  levelPtr->PrecalculateLevel();
  EXPECT_EQ(levelPtr->_diamondCount, 2);
  // The first two draws of the generator: 16838 and 5758, mod 15.
  EXPECT_EQ(cell(0, 0).id, 48 + 16838 % 15);
  // The test does not seed the generator, so it relies on the initial state. 16838 % 15 is 8,
  // giving sprite 56; 5758 % 15 is 13, giving 61.
  EXPECT_EQ(cell(2, 0).anim, 48 + 5758 % 15);
  EXPECT_TRUE(cell(0, 0).animated);
  EXPECT_EQ(cell(0, 0).maxTimer, 7);
  // The rectangle is the map id's until the first animation step.
  EXPECT_EQ(cell(0, 0).x1, 0);
  // Sprite 48 starts row 3 of a sheet 16 sprites wide, so its top is 3 * 48 = 144. Sprite 56,
  // already chosen for this cell, would have its left at 384.
  EXPECT_EQ(cell(0, 0).y1, 144);
  EXPECT_EQ(cell(0, 0).x2, 48);
  const sSuperBloc &door = cell(1, 0);
  // The door gets its last sprite and frame delay now but stands still until OpenDoor; not looping
  // lets it stay open on sprite 14.
  EXPECT_FALSE(door.animated);
  EXPECT_FALSE(door.loopAnim);
  EXPECT_EQ(door.maxAnim, 14);
  EXPECT_EQ(door.maxTimer, 11);
  const sSuperBloc &lava = cell(3, 0);
  EXPECT_TRUE(lava.isSourceLava);
  EXPECT_EQ(lava.lavaMask, LAVA_GROWING_LEFT);
  EXPECT_EQ(lava.x1, 0);
  EXPECT_EQ(lava.y1, 240);
  // The mask alone does not tell lava from other cells: the exit door carries LAVA_GROWN too.
  EXPECT_EQ(cell(1, 0).lavaMask, LAVA_GROWN);
}

TEST_F(LevelSetup, MonstersComeInReadingOrderAndTheirCellsAreCleared) {
  loadRows({"#R#V#", "#SBW#", "#.D.#"});
  const struct {
    int16_t type;
    float x, y;
  } expected[] = {{MONSTER_RAT, 48, 0},   {MONSTER_BAT, 144, 0},     {MONSTER_SLY, 48, 48},
                  {MONSTER_BIRD, 96, 48}, {MONSTER_WALKER, 144, 48}, {MONSTER_DARKER, 96, 96}};
  ASSERT_EQ(aliveMonsters(), 6);
  for (int i = 0; i < 6; i++) {
    EXPECT_EQ(monsters->monsters[i].type, expected[i].type) << i;
    EXPECT_EQ(monsters->monsters[i].posX, expected[i].x) << i;
    EXPECT_EQ(monsters->monsters[i].posY, expected[i].y) << i;
  }
  EXPECT_EQ(cell(1, 0).id, 0);
  EXPECT_EQ(cell(1, 0).lavaMask, 0);
  EXPECT_TRUE(cell(1, 0).passable);
  // The D cell keeps id 158, while the rat's cell went to 0.
  EXPECT_EQ(cell(2, 2).id, 158);

  // A second set-up empties the pool first.
  levelPtr->PrecalculateLevel();
  // Six rather than twelve. The rat's cell is already 0 by now, so set-up has to work from the map
  // as loaded and not from the current cells.
  EXPECT_EQ(aliveMonsters(), 6);
}

TEST_F(LevelSetup, StartAndDoorAreKeptWhenAMapHasNone) {
  loadRows({"X..X", ".P..", "...X"});
  EXPECT_EQ(bestiole->startX, 48);
  EXPECT_EQ(bestiole->startY, 48);
  EXPECT_EQ(levelPtr->_exitDoorX, 144); // the last door in reading order
  EXPECT_EQ(levelPtr->_exitDoorY, 96);
  // This map has no P and no X, so the start and door of the map before it stay in force.
  addLevel(2, 'L', {"....", "...."});
  ASSERT_TRUE(levelPtr->LoadLevel(2, 'L', true));
  EXPECT_EQ(bestiole->startX, 48);
  EXPECT_EQ(levelPtr->_exitDoorX, 144);
  EXPECT_EQ(levelPtr->_diamondCount, 0);
  EXPECT_EQ(aliveMonsters(), 0);
}

TEST_F(LevelSetup, HardModeAddsItsMonstersAtFixedPositions) {
  isHardMode = true;
  loadRows(std::vector<std::string>(10, "....S....."));
  // Ten S cells fill slots 0 to 9 and hard mode adds eight monsters after them, in slots 10 to 17.
  ASSERT_EQ(aliveMonsters(), 18);
  const sMonster &firstBat = monsters->monsters[10];
  EXPECT_EQ(firstBat.type, MONSTER_BAT);
  EXPECT_EQ(firstBat.posX, 0);
  const sMonster &lastBird = monsters->monsters[17];
  EXPECT_EQ(lastBird.type, MONSTER_BIRD);
  EXPECT_EQ(lastBird.posX, 384);
  // 720 is row 15, below this ten-row map: the added positions do not depend on the level's size.
  EXPECT_EQ(lastBird.posY, 720);
}

TEST_F(LevelSetup, CheatModeNamesTheSpecialCellsInTheTitle) {
  KMiscTools::setHeadless(false); // a window on the dummy driver, to read its title
  KWindow window;
  ASSERT_TRUE(window.createGameWindow(640, 480, 16, true, "Pebbrin"));
  auto title = [] {
    return std::string(SDL_GetWindowTitle(static_cast<SDL_Window *>(KWindow::getWindowHandle())));
  };
  loadRows({"k.g", "k.s"});
  EXPECT_EQ(title(), "Pebbrin");
  isCheatMode = true;
  loadRows({"k.k", "s.."}); // in reading order
  // Each entry brings its own leading space and both bars, so neighbours meet as two bars with a
  // space between.
  EXPECT_EQ(title(), " | key | | key | | secret door |");
  loadRows({"..."});
  EXPECT_EQ(title(), "");
  // The 40 keys alone would take 320 characters at 8 each, so the list has to be cut short to stay
  // under 256.
  loadRows(std::vector<std::string>(20, "kkgs"));
  EXPECT_LT(title().size(), 256u);
}

// The clock comes from the number that opens the description, after any spaces. Values from 50 up
// are used, capped at 999; lower, missing or overflowing ones give 400. 4294967346 is 2^32 + 50,
// so a 32-bit wrap would give 50 instead.
TEST_F(LevelSetup, TheAllowanceSetsTheClockCappedAt999) {
  const struct {
    const char *description;
    int32_t clock;
  } cases[] = {{"1000", 999}, {"999", 999},       {"50", 50},   {"49", 400},        {"abc", 400},
               {"", 400},     {"  75 words", 75}, {"-60", 400}, {"4294967346", 400}};
  for (const auto &c : cases) {
    sMapContents contents = mapFromRows({".."});
    contents.description = c.description;
    addLevel(1, 'L', contents);
    ASSERT_TRUE(levelPtr->LoadLevel(1, 'L', true));
    EXPECT_EQ(levelPtr->_timeLeft, c.clock) << c.description;
    levelPtr->_timeLeft = 3;
    levelPtr->resetTime();
    EXPECT_EQ(levelPtr->_timeLeft, c.clock) << c.description;
  }
}

TEST_F(LevelSetup, OnlyNormalLevelsAreNotSecret) {
  const struct {
    char type;
    bool secret;
  } cases[] = {{'L', false}, {'S', true}, {'E', true}};
  for (const auto &c : cases) {
    levelPtr->_levelType = c.type;
    EXPECT_EQ(levelPtr->isSecretLevel(), c.secret) << c.type;
  }
}

TEST_F(LevelSetup, SpritesAreFoundRowByRowInTheirSheets) {
  EXPECT_EQ(levelPtr->GetBlocLeft(50), 0); // no sheet
  giveBlockSheet();
  const struct {
    int32_t sprite, left, top;
  } cases[] = {{0, 0, 0}, {15, 720, 0}, {16, 0, 48}, {50, 96, 144}, {80, 0, 240}};
  for (const auto &c : cases) {
    EXPECT_EQ(levelPtr->GetBlocLeft(c.sprite), c.left) << c.sprite;
    EXPECT_EQ(levelPtr->GetBlocTop(c.sprite), c.top) << c.sprite;
  }
  // Less than one sprite fits in a row here, so dividing by the sprites per row would divide by
  // zero; the top must come out as 0.
  levelPtr->surf_blocs->fimageWidth = 47; // narrower than one sprite
  EXPECT_EQ(levelPtr->GetBlocTop(80), 0);
}
