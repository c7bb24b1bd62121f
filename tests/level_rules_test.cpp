// Block rules: pushes and slips, eating, changing a cell, the questions the
// hero and monsters ask, the puzzle plates and the removal of spread lava.
#include "level_fixture.h"

#include "CMiscObjects.h"
#include "CPebbrin.h"
#include "KSound.h"
#include "sounds.h"

class LevelRules : public LevelTest {};

// One push: the rock at (bx, by), pushed left for -1 or right for 1.
struct sPushCase {
  const char *name;
  std::vector<std::string> rows;
  int32_t bx, by, direction;
  bool pushable;
};

TEST_F(LevelRules, PushesNeedASupportedRockAndAFreeTargetPastColumnZero) {
  // The two edges are not alike: column 0 refuses a rock and the last column takes one. A rock in
  // the bottom row has no cell below it and counts as supported.
  const sPushCase cases[] = {
      {"left", {"#.o.#", "#####"}, 2, 0, -1, true},
      {"right", {"#.o.#", "#####"}, 2, 0, 1, true},
      {"into column 0", {".o.", "###"}, 1, 0, -1, false},
      {"into the last column", {".o.", "###"}, 1, 0, 1, true},
      {"into earth", {"#eo.#", "#####"}, 2, 0, -1, false},
      {"into a rock", {"#oo.#", "#####"}, 2, 0, -1, false},
      {"over an empty cell, left", {"#.o.#", "##.##"}, 2, 0, -1, false},
      {"over an empty cell, right", {"#.o.#", "##.##"}, 2, 0, 1, false},
      {"in the bottom row", {"#.o.#"}, 2, 0, -1, true},
      {"not a rock", {"#.*.#", "#####"}, 2, 0, -1, false},
  };
  for (const sPushCase &c : cases) {
    loadRows(c.rows);
    // With false as the last argument the call merely asks, so the rock must get no speed and no
    // target may be reserved, even where the answer is yes.
    EXPECT_EQ(levelPtr->isPushableRock(c.bx, c.by, c.direction, false), c.pushable) << c.name;
    EXPECT_EQ(levelPtr->cellAt(c.bx, c.by)->speedx, 0) << c.name;
    EXPECT_EQ(countType(BLOC_RESERVED), 0) << c.name;
  }
}

TEST_F(LevelRules, APushReservesItsTargetAndSoundsOnce) {
  makeAudible(&snd_pushRock);
  loadRows({"#o.o.o.#", "########"});
  ASSERT_TRUE(levelPtr->isPushableRock(3, 0, -1, true));
  // The push gives the rock its speed but does not move it yet, so the offset is still 0. The
  // reserved cell keeps other blocks out until the rock arrives.
  EXPECT_EQ(cell(3, 0).speedx, -1);
  EXPECT_EQ(cell(3, 0).depx, 0);
  EXPECT_EQ(cell(2, 0).type, BLOC_RESERVED);
  // A reserved target refuses a second block.
  EXPECT_FALSE(levelPtr->isPushableRock(1, 0, 1, false));
  ASSERT_TRUE(snd_pushRock->isPlaying());
  const int channel = snd_pushRock->_channel;
  ASSERT_TRUE(levelPtr->isPushableRock(5, 0, 1, true));
  // The second push comes while the sound still plays and must not start it again on another
  // channel.
  EXPECT_EQ(snd_pushRock->_channel, channel);
}

TEST_F(LevelRules, ASlidingRockPassesTheFallTest) {
  loadRows({"#.o.#", "##.##"});
  // The cell below is empty, which refuses a rock at rest; one already 3 pixels on its way is let
  // through.
  cell(2, 0).depx = -3;
  EXPECT_TRUE(levelPtr->isPushableRock(2, 0, -1, false));
}

struct sSlipCase {
  const char *name;
  std::vector<std::string> rows; // the block slipping is at (2, 1)
  float speedx;
};

TEST_F(LevelRules, RocksSlipLeftFirstAndOnlyOffRocksAndDiamonds) {
  // A slip needs the cell beside the block and the one below that to be free. Left is tried first,
  // and earth in either of those two cells turns the rock to the right. What lies underneath
  // decides as well: rocks and diamonds let it slip, while earth, lava and walls hold it.
  const sSlipCase cases[] = {
      {"both sides free", {"#...#", "#.o.#", "#.o.#", "#####"}, -2},
      {"left side earth", {"#...#", "#.o.#", "#eo.#", "#####"}, 2},
      {"left target taken", {"#e..#", "#eo.#", "#.o.#", "#####"}, 2},
      {"off a diamond", {"#...#", "#.o.#", "#.*.#", "#####"}, -2},
      {"on earth", {"#...#", "#.o.#", "#.e.#", "#####"}, 0},
      {"on lava", {"#...#", "#.o.#", "#.L.#", "#####"}, 0},
      {"on a wall", {"#...#", "#.o.#", "#####", "#####"}, 0},
      {"both sides taken", {"#...#", "#.o.#", "#eoe#", "#####"}, 0},
  };
  for (const sSlipCase &c : cases) {
    loadRows(c.rows);
    levelPtr->CanRockSlip(2, 1);
    EXPECT_EQ(cell(2, 1).speedx, c.speedx) << c.name;
    EXPECT_EQ(cell(2, 1).slipping, c.speedx != 0 ? 1 : 0) << c.name;
    // A slipping rock holds one target cell and a rock that stays put holds none; a reservation
    // left behind would block that cell for others.
    EXPECT_EQ(countType(BLOC_RESERVED), c.speedx != 0 ? 1 : 0) << c.name;
  }
}

TEST_F(LevelRules, DiamondsSlipOnlyOffAndIntoThingsAtRest) {
  loadRows({"#...#", "#.*.#", "#.o.#", "#####"});
  cell(2, 2).speedx = 1; // the block below is moving
  levelPtr->CanDiamondSlip(2, 1);
  EXPECT_EQ(cell(2, 1).speedx, 0);

  cell(2, 2).speedx = 0;
  // The cell is empty but carries a speed, which is enough to close the left side, so the diamond
  // goes right.
  cell(1, 2).speedy = 3; // the lower left cell is moving
  levelPtr->CanDiamondSlip(2, 1);
  EXPECT_EQ(cell(2, 1).speedx, 2);
  // Unlike a rock, a diamond slips without setting this flag.
  EXPECT_EQ(cell(2, 1).slipping, 0);
  EXPECT_EQ(cell(3, 1).type, BLOC_RESERVED);
}

TEST_F(LevelRules, MovingBlocksCannotBeEaten) {
  loadRows({"#*e*#", "#####"});
  // Each cell shows a different sign of movement: a falling speed, a sideways offset and a
  // vertical offset. Any one of them is enough to refuse the eating.
  cell(1, 0).speedy = 3;
  cell(2, 0).depx = 4;
  cell(3, 0).depy = -2;
  for (int32_t x = 1; x <= 3; x++) {
    EXPECT_EQ(levelPtr->eatBloc(x, 0, 1, 0, true), 0) << x;
    EXPECT_TRUE(cell(x, 0).edible) << x;
    EXPECT_FALSE(cell(x, 0).beingEaten) << x;
  }
  EXPECT_EQ(levelPtr->budEatBloc(1, 0, 1, 0, true), 0);
  cell(1, 0).speedy = -1; // any vertical speed refuses budEatBloc, only falling refuses eatBloc
  EXPECT_EQ(levelPtr->budEatBloc(1, 0, 1, 0, true), 0);
  EXPECT_EQ(levelPtr->eatBloc(1, 0, 1, 0, true), EAT_DIAMOND);
}

TEST_F(LevelRules, CollectingDiamondsCountsDownToTheDoor) {
  loadRows({"#***X#", "######"});
  // Two diamonds are still needed and the row holds three, so the count can be followed to zero
  // and below.
  levelPtr->_diamondLeftToWin = 2;
  EXPECT_EQ(levelPtr->eatBloc(1, 0, 1, 0, false), 0); // the Darker cannot collect diamonds
  EXPECT_EQ(cell(1, 0).type, BLOC_DIAMOND);

  EXPECT_EQ(levelPtr->eatBloc(1, 0, 1, 0, true), EAT_DIAMOND);
  const sSuperBloc &c = cell(1, 0);
  // The cell is empty for the rules at once, while its picture plays frames 64 to 79 a single
  // time.
  EXPECT_EQ(c.id, 64);
  EXPECT_EQ(c.type, BLOC_NONE);
  EXPECT_FALSE(c.edible);
  EXPECT_FALSE(c.loopAnim);
  EXPECT_EQ(c.maxAnim, 79);
  EXPECT_EQ(c.maxTimer, 4);
  EXPECT_EQ(c.beingEatenTimer, 1);
  EXPECT_TRUE(cmiscObjects->fifties[0].alive);
  // Column 1 starts at 48, and the points appear 16 further right.
  EXPECT_EQ(cmiscObjects->fifties[0].x, 64);
  EXPECT_EQ(levelPtr->_diamondLeftToWin, 1);
  EXPECT_FALSE(cell(4, 0).animated);

  EXPECT_EQ(levelPtr->budEatBloc(2, 0, 1, 0, true), EAT_DIAMOND);
  EXPECT_EQ(levelPtr->_diamondLeftToWin, 0);
  EXPECT_TRUE(cell(4, 0).animated);

  // Switched off by hand, so that the next diamond shows whether the door is started again. It
  // starts when the count reaches exactly 0, not when it falls below.
  cell(4, 0).animated = false;
  EXPECT_EQ(levelPtr->eatBloc(3, 0, 1, 0, true), EAT_DIAMOND);
  EXPECT_EQ(levelPtr->_diamondLeftToWin, -1);
  EXPECT_FALSE(cell(4, 0).animated);
}

TEST_F(LevelRules, EatenEarthRemembersTheEatersDirection) {
  const struct {
    // Left is 0, right 1, down 2 and up 3. A vertical move wins over a sideways one, so (1, 1)
    // gives 2, and no move at all gives 0 like left.
    int32_t dx, dy, direction;
  } cases[] = {{1, 0, 1}, {-1, 0, 0}, {0, 1, 2}, {0, -1, 3}, {1, 1, 2}, {-1, -1, 3}, {0, 0, 0}};
  for (const auto &c : cases) {
    // Loaded afresh for each case, because the earth is already being eaten after the first.
    loadRows({"#e#"});
    EXPECT_EQ(levelPtr->eatBloc(1, 0, c.dx, c.dy, true), EAT_EARTH);
    EXPECT_EQ(cell(1, 0).beingEatenDirection, c.direction) << c.dx << "," << c.dy;
    EXPECT_TRUE(cell(1, 0).beingEaten);
    EXPECT_EQ(cell(1, 0).id, 1);
  }
}

TEST_F(LevelRules, ABombWaitsForTheEatingToEnd) {
  loadRows({"#e#", "###"});
  ASSERT_EQ(levelPtr->eatBloc(1, 0, 1, 0, true), EAT_EARTH);
  // Eating earth takes 32 ticks. One tick short of that the cell still refuses the bomb, and the
  // next tick turns it into an empty cell.
  tick(31);
  EXPECT_FALSE(levelPtr->setBlocType(1, 0, BLOC_BOMB));
  tick(1);
  EXPECT_EQ(cell(1, 0).id, 0);
  EXPECT_TRUE(levelPtr->setBlocType(1, 0, BLOC_BOMB));
  EXPECT_EQ(cell(1, 0).id, 99);
  EXPECT_EQ(cell(1, 0).anim, 1);
  // A bomb needs an empty cell, so a second bomb, a wall and a rock all refuse it.
  EXPECT_FALSE(levelPtr->setBlocType(1, 0, BLOC_BOMB));
  EXPECT_FALSE(levelPtr->setBlocType(0, 0, BLOC_BOMB));
  loadRows({"#o#", "###"});
  EXPECT_FALSE(levelPtr->setBlocType(1, 0, BLOC_BOMB));
}

TEST_F(LevelRules, PressingDownOnARockRollsItRightThenLeft) {
  const struct {
    std::vector<std::string> rows;
    int32_t dy;
    float speedx;
  } cases[] = {{{"#...#", "#...#", "#.o.#", "#####"}, 1, 1},
               {{"#...#", "#...#", "#.oe#", "#####"}, 1, -1},
               {{"#...#", "#...#", "#eoe#", "#####"}, 1, 0},
               {{"#...#", "#...#", "#.o.#", "#####"}, -1, 0}};
  for (const auto &c : cases) {
    loadRows(c.rows);
    // The answer is EAT_ROCK whether the rock can roll or not, so the speed is what shows the
    // roll. Right is tried first here, the reverse of a slip.
    EXPECT_EQ(levelPtr->budEatBloc(2, 2, 0, c.dy, true), EAT_ROCK);
    EXPECT_EQ(cell(2, 2).speedx, c.speedx);
  }
  // With false as the last argument, which is not the hero, the rock gives 0.
  EXPECT_EQ(levelPtr->budEatBloc(2, 2, 1, 0, false), 0);
}

TEST_F(LevelRules, AChangedOrEatenMovingBlockGivesBackItsTarget) {
  loadRows({"#...#", "#.*.#", "#.o.#", "#####"});
  levelPtr->CanDiamondSlip(2, 1);
  ASSERT_EQ(cell(1, 1).type, BLOC_RESERVED);
  // Eating a block on its way must also clear the cell it had reserved, or that cell would stay
  // blocked with nothing coming.
  levelPtr->eatBloc(2, 1, 1, 0, true);
  EXPECT_EQ(cell(1, 1).type, BLOC_NONE);

  loadRows({"#....#", "#.o..#", "#.o..#", "######"});
  levelPtr->CanRockSlip(2, 1);
  ASSERT_EQ(cell(1, 1).type, BLOC_RESERVED);
  EXPECT_TRUE(levelPtr->setBlocType(2, 1, BLOC_DIAMOND));
  EXPECT_EQ(cell(1, 1).type, BLOC_NONE);
  const sSuperBloc &d = cell(2, 1);
  EXPECT_EQ(d.type, BLOC_DIAMOND);
  EXPECT_EQ(d.speedx, 0);
  // The first frame may be any of the sixteen from 48 to 63, so the range is checked, and the id
  // has to follow the frame.
  EXPECT_GE(d.anim, 48);
  EXPECT_LE(d.anim, 63);
  EXPECT_EQ(d.id, d.anim);

  levelPtr->isPushableRock(2, 2, 1, true);
  ASSERT_EQ(cell(3, 2).type, BLOC_RESERVED);
  EXPECT_TRUE(levelPtr->setBlocType(2, 2, BLOC_NONE));
  EXPECT_EQ(cell(3, 2).type, BLOC_NONE);
  EXPECT_TRUE(levelPtr->cellAt(2, 2)->passable);
  EXPECT_EQ(cell(2, 2).id, 0);
}

TEST_F(LevelRules, TheObjectBoxIsShrunkByTwoPixels) {
  loadRows({"#.#", "#o#", "#.#", "###"});
  // The object sits in the cell below the rock, with its top at 96, drawn in to 98. The rock ends
  // at 96 plus its offset, so an offset of 1.9 stops short and 2 touches at 98, which already
  // counts.
  const struct {
    float depy;
    bool overlaps;
  } cases[] = {{0, false}, {1, false}, {1.9f, false}, {2, true}, {3, true}};
  for (const auto &c : cases) {
    cell(1, 1).depy = c.depy;
    EXPECT_EQ(levelPtr->isOverlappingBloc(1, 1, 48, 96), c.overlaps) << c.depy;
  }
  EXPECT_FALSE(levelPtr->isOverlappingBloc(3, 1, 144, 48));
  EXPECT_FALSE(levelPtr->isOverlappingBloc(-1, 1, -48, 48));
  // Boxes that share just a corner overlap; half a pixel between them is enough to part them.
  EXPECT_TRUE(levelPtr->RectOverlap(0, 0, 10, 10, 10, 10, 20, 20));
  EXPECT_FALSE(levelPtr->RectOverlap(0, 0, 10, 10, 10.5f, 0, 20, 10));
}

TEST_F(LevelRules, AccessorsAddressCellsByTheirLinearIndex) {
  loadRows({"...", "o*L", "..e"});
  // The index is x + y * 3, and only the index is checked against the level: (3, 0) is cell 3, the
  // rock, and (-1, 2) is cell 5, the lava. An index of -1 or of 9 lies outside the nine cells and
  // gives 0.
  EXPECT_EQ(levelPtr->getBlocType(3, 0), BLOC_ROCK); // one past the row: the next row's first cell
  EXPECT_EQ(levelPtr->getBlocType(-1, 2), BLOC_LAVA);
  EXPECT_EQ(levelPtr->getBlocType(-1, 0), 0);
  EXPECT_EQ(levelPtr->getBlocType(0, 3), 0);
  // Index 4 is the diamond, so diamonds count as killing blocks here.
  EXPECT_TRUE(levelPtr->isKillingBloc(4, 0));
  EXPECT_TRUE(levelPtr->isBlocEdible(5, 1));
  EXPECT_FALSE(levelPtr->isBlocPassable(0, 1));
  EXPECT_EQ(levelPtr->getLevelWidth(), 144);
}

TEST_F(LevelRules, WhereMonstersMayGo) {
  loadRows({".e*#.", "#####"});
  cell(4, 0).type = BLOC_RESERVED;
  const bool zero[] = {true, false, false, false, false};
  for (int32_t x = 0; x < 5; x++) EXPECT_EQ(levelPtr->isBlocZeroNotBusy(x, 0), zero[x]) << x;
  // The type is still none, so the id alone decides: the cell is free on frame 64 and busy from
  // frame 65.
  cell(0, 0).id = 64; // a collected diamond's first frame
  EXPECT_TRUE(levelPtr->isBlocZeroNotBusy(0, 0));
  cell(0, 0).id = 65;
  EXPECT_FALSE(levelPtr->isBlocZeroNotBusy(0, 0));

  EXPECT_TRUE(levelPtr->isBlocNotBusyDarker(1, 0, 1, 0)); // and eats the earth
  EXPECT_TRUE(cell(1, 0).beingEaten);
  EXPECT_FALSE(levelPtr->isBlocNotBusyDarker(2, 0, 1, 0));
  EXPECT_FALSE(levelPtr->isBlocNotBusyDarker(3, 0, 1, 0));
  EXPECT_FALSE(levelPtr->isBlocNotBusyDarker(4, 0, 1, 0));
}

TEST_F(LevelRules, CoveringThePlatesGivesTheRewardEveryTime) {
  // A plate is covered by a rock in the cell above it. The plate at (1, 1) has one at (1, 0); row
  // 0 has no row above, so its plate cannot hold the puzzle back.
  loadRows({"To.", "#T#", "#X#"}, 'E'); // the plate in row 0 is never looked at
  levelPtr->_diamondLeftToWin = 5;
  tick();
  EXPECT_TRUE(levelModuleState.doorIsOpened);
  EXPECT_TRUE(levelPtr->_gotSolved);
  EXPECT_EQ(levelPtr->_diamondLeftToWin, 0);
  EXPECT_TRUE(cell(1, 2).animated);
  // Covering the plates brings three lives and three bombs: lives go from 3 to 6 here and to 9 the
  // second time.
  EXPECT_EQ(bestiole->getLifeCount(), 6);
  EXPECT_EQ(bestiole->getbombCount(), 3);
  // The plates stay covered, and the reward must not come again on each tick.
  tick();
  EXPECT_EQ(bestiole->getLifeCount(), 6);

  // Uncovering the plate shuts the door and makes the reward available again, so the rock put back
  // below earns it a second time.
  levelPtr->setBlocType(1, 0, BLOC_NONE);
  tick();
  EXPECT_FALSE(levelModuleState.doorIsOpened);
  levelPtr->setBlocType(1, 0, BLOC_ROCK);
  tick();
  EXPECT_EQ(bestiole->getLifeCount(), 9);
  EXPECT_EQ(bestiole->getbombCount(), 6);
}

TEST_F(LevelRules, APuzzleWithoutPlatesIsSolvedOnItsFirstTick) {
  // No plate is left uncovered when there are none, so the puzzle counts as solved. The same rows
  // as a normal level are not tested for plates at all.
  loadRows({"...", "..X"}, 'E');
  tick();
  EXPECT_TRUE(levelPtr->_gotSolved);
  loadRows({"...", "..X"}, 'L');
  tick();
  EXPECT_FALSE(levelPtr->_gotSolved);
  EXPECT_FALSE(levelModuleState.doorIsOpened);
}

TEST_F(LevelRules, ResetLavaRemovesOnlySpreadLava) {
  loadRows({"#L.#", "####"});
  // A copy, not a reference, so the reset cannot change the value it is compared with.
  const sSuperBloc before = cell(1, 0);
  levelPtr->resetLava();
  EXPECT_EQ(cell(1, 0).type, before.type);
  EXPECT_EQ(cell(2, 0).type, BLOC_NONE);
  // Long enough for the lava to spread into the free cell beside it. The reset must then empty
  // that cell completely, id and passable flag included, and keep the lava that came with the map.
  tick(176);
  ASSERT_EQ(cell(2, 0).type, BLOC_LAVA);
  levelPtr->resetLava();
  EXPECT_EQ(cell(2, 0).type, BLOC_NONE);
  EXPECT_EQ(cell(2, 0).id, 0);
  EXPECT_TRUE(cell(2, 0).passable);
  EXPECT_EQ(cell(1, 0).type, BLOC_LAVA);
}
