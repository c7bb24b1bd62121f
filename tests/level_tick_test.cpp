// The world tick: falling and sliding timing, the landing sound, the hero
// crushed, the clock, lava, bombs, the exit door, grace timers, the hero
// holding a block up, and the grid's edges.
#include "level_fixture.h"

#include "CMiscObjects.h"
#include "CMonster.h"
#include "CPebbrin.h"
#include "KSound.h"
#include "sounds.h"

class LevelTick : public LevelTest {};

TEST_F(LevelTick, ARockTakes17FramesACellAndSoundsWhenItLands) {
  makeAudible(&snd_FallRock);
  loadRows({"#o#", "#.#", "#.#", "#.#", "###"});
  tick(1);
  EXPECT_EQ(cell(1, 0).speedy, 3);
  EXPECT_EQ(cell(1, 1).type, BLOC_RESERVED);
  EXPECT_EQ(cell(1, 0).startAnim, 32);
  tick(15);
  EXPECT_EQ(cell(1, 0).depy, 45);
  tick(1);
  EXPECT_EQ(cell(1, 0).id, 0);
  EXPECT_EQ(cell(1, 0).eatWhat, EAT_ROCK); // the old cell is only partly emptied
  EXPECT_EQ(cell(1, 1).type, BLOC_ROCK);
  EXPECT_EQ(cell(1, 1).speedy, 0);
  EXPECT_EQ(cell(1, 1).depy, 0);
  EXPECT_FALSE(cell(1, 1).animated);
  tick(17);
  EXPECT_EQ(cell(1, 2).type, BLOC_ROCK);
  EXPECT_FALSE(snd_FallRock->isPlaying());
  tick(16);
  EXPECT_EQ(cell(1, 2).type, BLOC_ROCK);
  tick(1);
  EXPECT_EQ(cell(1, 3).type, BLOC_ROCK);
  EXPECT_TRUE(snd_FallRock->isPlaying());
}

TEST_F(LevelTick, ADiamondFallsLikeARockButNeverSounds) {
  makeAudible(&snd_FallRock);
  loadRows({"#*#", "#.#", "###"});
  tick(17);
  EXPECT_EQ(cell(1, 1).type, BLOC_DIAMOND);
  EXPECT_TRUE(cell(1, 1).animated);
  EXPECT_EQ(cell(1, 0).type, 0);
  EXPECT_EQ(cell(1, 0).eatWhat, 0);
  EXPECT_NE(cell(1, 1).id, 0);
  EXPECT_FALSE(snd_FallRock->isPlaying());
}

TEST_F(LevelTick, ARockGoesStraightOnIntoTheHerosCellAndKillsPast5Pixels) {
  loadRows({"#o#", "#.#", "#.#", "###"});
  placeHero(1, 2);
  auto frame = [&]() {
    levelPtr->setPebbrinPos(1, 2);
    tick();
  };
  for (int i = 0; i < 17; i++) frame();
  ASSERT_EQ(cell(1, 1).type, BLOC_ROCK);
  EXPECT_EQ(cell(1, 1).speedy, 3); // no start frame
  EXPECT_NE(cell(1, 2).type, BLOC_RESERVED);
  frame();
  EXPECT_EQ(cell(1, 1).depy, 3);
  EXPECT_EQ(bestiole->getLifeCount(), 3);
  frame();
  EXPECT_EQ(cell(1, 1).depy, 6);
  EXPECT_EQ(bestiole->getLifeCount(), 2);
  EXPECT_EQ(aliveExplosions(), 1);
}

TEST_F(LevelTick, AFallingRockCrushesWalkersButNotBirds) {
  loadRows({"#o#o#", "#.#.#", "#W#B#", "#####"});
  tick(2);
  EXPECT_EQ(aliveMonsters(), 2);
  tick(1); // 6 pixels down, the box one cell below the rock meets the Walker
  EXPECT_EQ(aliveMonsters(), 1);
  EXPECT_TRUE(monsters->monsters[0].killed);
  EXPECT_EQ(aliveExplosions(), 1);
  tick(30);
  EXPECT_TRUE(monsters->monsters[1].alive);
}

TEST_F(LevelTick, TheClockKillsTheHeroWhenItRunsOut) {
  loadRows({"...", "..."});
  placeHero(0, 0);
  levelPtr->_timeLeft = 1;
  levelModuleState.subtimer = 0;
  tick(75);
  EXPECT_EQ(levelPtr->_timeLeft, 1);
  tick(1);
  EXPECT_EQ(levelPtr->_timeLeft, 0);
  EXPECT_EQ(bestiole->getLifeCount(), 2);
  // At 0 the hero is killed again every 76 frames.
  bestiole->_transition = false;
  tick(75);
  EXPECT_EQ(bestiole->getLifeCount(), 2);
  tick(1);
  EXPECT_EQ(bestiole->getLifeCount(), 1);
  EXPECT_EQ(levelPtr->_timeLeft, 0);

  // A hero without lives stops the clock; the counter runs on across levels.
  bestiole->_lifeCount = 0;
  levelPtr->_timeLeft = 5;
  tick(76);
  EXPECT_EQ(levelPtr->_timeLeft, 5);
  tick(30);
  loadRows({"..."});
  EXPECT_EQ(levelModuleState.subtimer, 30);
}

TEST_F(LevelTick, LavaSpreadsIntoFreeNeighboursOnly) {
  makeAudible(&snd_lava);
  loadRows({"#####", "#...#", "#.L.#", "#.e.#", "#####"});
  giveBlockSheet();
  tick(175);
  EXPECT_EQ(countType(BLOC_LAVA), 1);
  EXPECT_FALSE(snd_lava->isPlaying());
  tick(1);
  EXPECT_EQ(countType(BLOC_LAVA), 4);
  EXPECT_TRUE(snd_lava->isPlaying());
  EXPECT_EQ(cell(2, 2).lavaMask, LAVA_GROWN);
  EXPECT_EQ(cell(2, 2).anim, 81);
  EXPECT_EQ(cell(3, 3).type, BLOC_NONE);
  EXPECT_EQ(cell(2, 3).id, 1); // earth is never taken
  const struct {
    int32_t x, y, mask, anim, timer;
  } grown[] = {{1, 2, LAVA_GROWING_LEFT, 80, 0},
               {3, 2, LAVA_GROWING_RIGHT, 82, 1}, // the next column: animated this frame
               {2, 1, LAVA_GROWING_UP, 82, 1}};   // the row above: animated this frame
  for (const auto &g : grown) {
    const sSuperBloc &c = cell(g.x, g.y);
    EXPECT_EQ(c.lavaMask, g.mask) << g.x << "," << g.y;
    EXPECT_EQ(c.anim, g.anim) << g.x << "," << g.y;
    EXPECT_EQ(c.timer, g.timer) << g.x << "," << g.y;
    EXPECT_EQ(c.maxTimer, 11);
    EXPECT_FALSE(c.passable);
    EXPECT_FALSE(c.isSourceLava);
    EXPECT_EQ(c.x1, 0);
    EXPECT_EQ(c.y1, 240);
    EXPECT_EQ(c.x2, 48);
  }
}

TEST_F(LevelTick, LavaOnSprite95GivesNeighbours94And80) {
  loadRows({"...", ".L.", "..."});
  sSuperBloc &lava = cell(1, 1);
  lava.anim = 94;
  lava.timer = 10;
  lava.lavaTimer = 15;
  tick();
  EXPECT_EQ(cell(0, 1).anim, 94);
  EXPECT_EQ(cell(1, 2).anim, 94);
  EXPECT_EQ(cell(2, 1).anim, 80);
  EXPECT_EQ(cell(1, 0).anim, 80);
  EXPECT_EQ(lava.anim, 80);
  EXPECT_EQ(lava.lavaMask, LAVA_GROWN);
}

TEST_F(LevelTick, LavaAtTheGridsEdgeStaysInItsRow) {
  const struct {
    std::vector<std::string> rows;
    int32_t lavaX, lavaY;
    int lavaCells;
    int32_t emptyX, emptyY; // the next or previous row's end, by linear index
  } cases[] = {{{"..L", "...", "..."}, 2, 0, 3, 0, 1}, {{"...", "L..", "..."}, 0, 1, 4, 2, 0}};
  for (const auto &c : cases) {
    loadRows(c.rows);
    cell(c.lavaX, c.lavaY).lavaTimer = 15;
    cell(c.lavaX, c.lavaY).timer = 10;
    tick();
    EXPECT_EQ(countType(BLOC_LAVA), c.lavaCells);
    EXPECT_EQ(cell(c.emptyX, c.emptyY).type, BLOC_NONE);
  }
}

// Cells are taken column by column: the lava above reaches the shared cell
// before the lava to its right, whose row comes first.
TEST_F(LevelTick, TheEarlierColumnSpreadsFirst) {
  loadRows({".L.", "..L", "..."});
  for (sSuperBloc *lava : {&cell(1, 0), &cell(2, 1)}) {
    lava->lavaTimer = 15;
    lava->timer = 10;
  }
  tick();
  EXPECT_EQ(cell(1, 1).lavaMask, LAVA_GROWING_DOWN);
}

TEST_F(LevelTick, ALitBombExplodesWhenItsFuseEnds) {
  loadRows({"...", "..."});
  ASSERT_TRUE(levelPtr->setBlocType(2, 1, BLOC_BOMB));
  tick(113);
  EXPECT_EQ(cell(2, 1).type, BLOC_BOMB);
  EXPECT_EQ(cell(2, 1).anim, 38);
  EXPECT_EQ(aliveExplosions(), 0);
  tick(1);
  const sSuperBloc &c = cell(2, 1);
  EXPECT_EQ(c.type, BLOC_NONE);
  EXPECT_EQ(c.id, 0);
  EXPECT_TRUE(c.passable);
  EXPECT_FALSE(c.animated);
  EXPECT_EQ(c.beingEatenTimer, 1);
  ASSERT_EQ(aliveExplosions(), 1);
  EXPECT_EQ(cmiscObjects->explo[0].x, 96 - 48);
  EXPECT_EQ(cmiscObjects->explo[0].y, 48 - 48);
}

TEST_F(LevelTick, TheExitDoorOpensOverSixtySixFramesAndHoldsOpen) {
  makeAudible(&snd_porte);
  loadRows({"X.X", "X.#"});
  levelPtr->OpenDoor();
  EXPECT_TRUE(cell(0, 1).animated); // the first door, column by column from the bottom
  EXPECT_FALSE(cell(0, 0).animated);
  EXPECT_FALSE(cell(2, 0).animated);
  EXPECT_TRUE(snd_porte->isPlaying());
  snd_porte->stopSample();
  tick(10);
  EXPECT_EQ(cell(0, 1).anim, 8);
  tick(1);
  EXPECT_EQ(cell(0, 1).anim, 9);
  levelPtr->OpenDoor();
  EXPECT_FALSE(snd_porte->isPlaying());
  tick(55);
  EXPECT_EQ(cell(0, 1).anim, 14);
  tick(50);
  EXPECT_EQ(cell(0, 1).anim, 14);
  EXPECT_EQ(cell(0, 1).id, 14);
  EXPECT_EQ(cell(0, 1).type, BLOC_EXITDOOR);
}

TEST_F(LevelTick, AJustEmptiedCellWaitsBeforeABlockFallsIn) {
  const struct {
    const char *name;
    char below;
    int frames; // until the rock above starts falling
  } cases[] = {{"eaten earth", 'e', 32}, {"collected diamond", '*', 83}};
  for (const auto &c : cases) {
    loadRows({"#o#", std::string("#") + c.below + "#", "###"});
    levelPtr->eatBloc(1, 1, 0, -1, true);
    tick(c.frames - 1);
    EXPECT_EQ(cell(1, 0).speedy, 0) << c.name;
    tick(1);
    EXPECT_EQ(cell(1, 0).speedy, 3) << c.name;
  }
}

TEST_F(LevelTick, TheHeroHoldsUpARestingBlock) {
  loadRows({"#o.#", "#..#", "####"});
  for (int i = 0; i < 40; i++) {
    EXPECT_TRUE(levelPtr->setPebbrinPos(1, 1));
    tick();
  }
  EXPECT_EQ(cell(1, 0).speedy, 0);
  EXPECT_TRUE(cell(1, 1).isPebbrin);
  EXPECT_FALSE(levelPtr->setPebbrinPos(2, 1));
  EXPECT_FALSE(cell(1, 1).isPebbrin);
  tick(21); // 23 frames after the hero last marked the cell
  EXPECT_EQ(cell(1, 0).speedy, 0);
  tick(1);
  EXPECT_EQ(cell(1, 0).speedy, 3);
  // Under a falling block the hero's cell is left unmarked.
  EXPECT_FALSE(levelPtr->setPebbrinPos(1, 1));
  EXPECT_FALSE(cell(1, 1).isPebbrin);
  EXPECT_EQ(cell(1, 1).beingEatenTimer, 0);
  // Outside the grid nothing is marked, not even the next row's first cell.
  EXPECT_FALSE(levelPtr->setPebbrinPos(4, 0));
  EXPECT_FALSE(cell(0, 1).isPebbrin);
  EXPECT_FALSE(levelPtr->setPebbrinPos(1, -1));
}

TEST_F(LevelTick, SlipsHopAndTake24FramesPushesTake48) {
  loadRows({"#...#", "#.o.#", "#.o.#", "#####"});
  tick(1);
  ASSERT_EQ(cell(2, 1).speedx, -2);
  const float hops[] = {-4, -2, -6, -3, -7, -2, -4, -1, 0, 0};
  for (float hop : hops) {
    tick(1);
    EXPECT_EQ(cell(2, 1).depy, hop);
  }
  tick(13);
  EXPECT_EQ(cell(2, 1).depx, -46);
  tick(1);
  EXPECT_EQ(cell(1, 1).type, BLOC_ROCK);
  EXPECT_EQ(cell(1, 1).slipping, 0);
  EXPECT_EQ(cell(1, 1).depx, 0);
  EXPECT_EQ(cell(2, 1).type, BLOC_NONE);

  loadRows({"#.o.#", "#####"});
  ASSERT_TRUE(levelPtr->isPushableRock(2, 0, 1, true));
  tick(47);
  EXPECT_EQ(cell(2, 0).depx, 47);
  EXPECT_EQ(cell(2, 0).depy, 0);
  tick(1);
  EXPECT_EQ(cell(3, 0).type, BLOC_ROCK);
  EXPECT_EQ(cell(3, 0).speedx, 0);
}

TEST_F(LevelTick, ARockThatFallsIntoTheBottomRowHasLanded) {
  makeAudible(&snd_FallRock);
  loadRows({"o", "."});
  tick(17);
  EXPECT_EQ(cell(0, 1).type, BLOC_ROCK);
  EXPECT_TRUE(snd_FallRock->isPlaying());
  tick(20);
  EXPECT_EQ(cell(0, 1).speedy, 0);
}

// A diamond arriving frees the reservation two cells below it even when a
// pushed rock holds it; the later arrival then overwrites the earlier one.
TEST_F(LevelTick, TwoBlocksMeetingInOneCellLeaveOne) {
  loadRows({"##*##", "##.##", "#..o#", "#####"});
  ASSERT_TRUE(levelPtr->isPushableRock(3, 2, -1, true));
  tick(17);
  EXPECT_EQ(cell(2, 1).type, BLOC_DIAMOND);
  EXPECT_EQ(cell(2, 2).type, BLOC_NONE);
  EXPECT_EQ(cell(2, 2).beingEatenTimer, 1);
  tick(31);
  EXPECT_EQ(cell(2, 2).type, BLOC_ROCK);
  EXPECT_EQ(cell(2, 1).speedy, 3);
  tick(8);
  EXPECT_EQ(cell(2, 2).type, BLOC_DIAMOND);
  EXPECT_EQ(countType(BLOC_ROCK), 0);
  EXPECT_EQ(countType(BLOC_DIAMOND), 1);
}
