// The monster pool: filling it, monsters dying in killing cells and under
// falling blocks, the hero's contact, the Darkers' shared return clock, the
// hard mode's monsters outside the grid, and the drawing.
#include "draw_fixture.h"

#include "CMiscObjects.h"
#include "CMonster.h"
#include "CPebbrin.h"
#include "KGraphic.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Checks the pool that CMonster keeps and what kills or revives a monster in it. Tests fill the
// pool through a loaded map or with add(), run animate() and read the slots, the kill count and
// the explosions. reset() empties the pool between cases, but the Darkers' return clock is module
// state with a reset of its own. frames() animates the monsters alone, so a test whose blocks must
// fall calls tick() as well. The last test draws the pool once and counts pixels.
class MonsterPool : public LevelTest {
protected:
  sMonster &mon(int i = 0) { return monsters->monsters[i]; }
  void frames(int n) {
    for (int i = 0; i < n; i++) monsters->animate();
  }
  // A monster walled in on every side, at world pixels (96, 96).
  void loadBox(char kind) {
    loadRows({"#####", "#####", "##" + std::string(1, kind) + "##", "#####", "#####"});
  }
};

TEST_F(MonsterPool, AddFillsTheFirstFreeSlotAndTheHundredAndFirstIsIgnored) {
  for (int i = 0; i < CMonster::kPoolSize; i++) monsters->add(MONSTER_SLY + i % 6, i, 2 * i);
  for (int i = 0; i < CMonster::kPoolSize; i++) {
    const sMonster &m = mon(i);
    EXPECT_TRUE(m.alive);
    EXPECT_EQ(m.speedx, -1);
    EXPECT_EQ(m.speedy, 0);
    EXPECT_EQ(m.demarche, 1);
    EXPECT_GE(m.animIndex, 0);
    EXPECT_LE(m.animIndex, 14);
    EXPECT_EQ(m.maxTimer, (m.type == MONSTER_BAT || m.type == MONSTER_RAT) ? 1 : 2);
  }
  monsters->add(MONSTER_BAT, 999, 999);
  for (const sMonster &m : monsters->monsters) EXPECT_NE(m.posX, 999);

  monsters->killMonster(&mon(5));
  monsters->add(MONSTER_WALKER, 777, 888);
  EXPECT_TRUE(mon(5).alive);
  EXPECT_FALSE(mon(5).killed);
  EXPECT_EQ(mon(5).startX, 777);
  EXPECT_EQ(mon(5).posY, 888);
}

TEST_F(MonsterPool, WalkingKindsDieInARockDiamondOrLavaCellFlyingKindsDoNot) {
  loadBox('.');
  placeHero(20, 20);
  const int32_t kinds[] = {MONSTER_SLY, MONSTER_WALKER, MONSTER_DARKER,
                           MONSTER_RAT, MONSTER_BIRD,   MONSTER_BAT};
  const int32_t killers[] = {BLOC_ROCK, BLOC_DIAMOND, BLOC_LAVA};
  for (int32_t kind : kinds)
    for (int32_t killer : killers) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " in type " << killer);
      const bool flies = kind == MONSTER_BIRD || kind == MONSTER_BAT;
      monsters->reset();
      cmiscObjects->resetFifty();
      cell(2, 2).type = killer;
      // x 116 lies in column 2, since 116 / 48 is 2, though the body also reaches into column 3.
      // The explosion's x is 48 less than the cell's, so 48 here, where the body's own place would
      // give 68.
      monsters->add(kind, 96 + 20, 96); // the cell of its top-left corner counts
      frames(1);
      EXPECT_EQ(mon().alive, flies);
      EXPECT_EQ(monsters->getKillCount(), flies ? 0 : 1);
      ASSERT_EQ(aliveExplosions(), flies ? 0 : 1);
      if (!flies) {
        EXPECT_EQ(cmiscObjects->explo[0].x + 48, 96); // on the cell, not the body
      }
      cell(2, 2).type = BLOC_NONE;
    }
}

TEST_F(MonsterPool, JustLeftOfTheGridAMonsterIsInColumnZero) {
  loadBox('.');
  placeHero(20, 20);
  cell(0, 2).type = BLOC_ROCK;
  // -20 / 48 rounded toward zero is column 0; rounding down would give -1, outside the grid.
  monsters->add(MONSTER_SLY, -20, 96);
  frames(1);
  EXPECT_FALSE(mon().alive);
  ASSERT_EQ(aliveExplosions(), 1);
  EXPECT_EQ(cmiscObjects->explo[0].x + 48, 0);
}

TEST_F(MonsterPool, AFallingRockCrushesAWalkerButPassesThroughABird) {
  loadRows({"#o#o#", "#.#.#", "#W#B#", "#####"});
  placeHero(20, 20);
  for (int i = 0; i < 8; i++) {
    tick();
    monsters->animate();
  }
  EXPECT_EQ(mon(0).type, MONSTER_WALKER);
  EXPECT_FALSE(mon(0).alive);
  EXPECT_TRUE(mon(0).killed);
  EXPECT_TRUE(mon(1).alive);
  EXPECT_EQ(aliveExplosions(), 1);
}

TEST_F(MonsterPool, TouchingTheHeroEvenByAnEdgeKillsBoth) {
  loadBox('S');
  // The walled-in Sly stays at (96, 96), so the distance decides: 39 pixels on an axis still
  // touch, as in 96 - 57 and 135 - 96, and 40 do not.
  const struct {
    const char *what;
    int32_t hx, hy;
    bool gliding;
    bool contact;
  } cases[] = {
      {"edges meet on the left", 57, 96, false, true},
      {"a pixel apart on the left", 56, 96, false, false},
      {"edges meet below", 96, 135, false, true},
      {"a pixel apart below", 96, 136, false, false},
      {"hero gliding back to his start", 96, 96, true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    monsters->reset();
    monsters->add(MONSTER_SLY, 96, 96);
    bestiole->posX = c.hx;
    bestiole->posY = c.hy;
    bestiole->_blinking = 20;
    bestiole->_lifeCount = 3;
    bestiole->_transition = c.gliding;
    frames(1);
    EXPECT_EQ(mon().alive, !c.contact);
    EXPECT_EQ(mon().killed, c.contact);
    EXPECT_EQ(bestiole->getLifeCount(), c.contact ? 2 : 3);
  }

  delete bestiole;
  // From here animate() has to run with no hero at all, and the monster lives on.
  bestiole = nullptr;
  monsters->reset();
  monsters->add(MONSTER_WALKER, 96, 96);
  frames(3);
  EXPECT_TRUE(mon().alive);
}

TEST_F(MonsterPool, DeadDarkersComeBackAtTheirStartOnOneSharedClock) {
  loadBox('.');
  placeHero(20, 20);
  // The clock goes on by one a frame for each dead Darker, and a return comes when it passes 350.
  // One Darker gets there in frame 351; two stand at 350 in frame 175 and at 352 in frame 176.
  const struct {
    int darkers;
    int frames; // animates that find them dead, up to the first return
  } cases[] = {{1, 351}, {2, 176}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.darkers);
    // The clock outlives the monsters, so without this a case would begin with the count the last
    // one left.
    resetMonsterModuleState();
    monsters->reset();
    for (int i = 0; i < c.darkers; i++) monsters->add(MONSTER_DARKER, 96, 96);
    monsters->add(MONSTER_SLY, 96, 96);
    // Moved off its start, the Darker shows that it returns to 96 and not to where it died.
    mon(0).posX = 130;
    for (int i = 0; i <= c.darkers; i++) monsters->killMonster(&mon(i));
    frames(c.frames - 1);
    EXPECT_FALSE(mon(0).alive);
    EXPECT_EQ(monsters->getKillCount(), c.darkers + 1);
    frames(1);
    EXPECT_TRUE(mon(0).alive);
    EXPECT_FALSE(mon(0).killed);
    EXPECT_EQ(mon(0).posX, 96);
    EXPECT_EQ(monsters->getKillCount(), c.darkers);
    if (c.darkers == 2) {
      // The clock restarted at the return and counts for the one still dead.
      frames(349);
      // The return frame already counted 1 for the second Darker, so 350 more frames reach 351.
      EXPECT_FALSE(mon(1).alive);
      frames(1);
      EXPECT_TRUE(mon(1).alive);
    }
  }
  frames(400);
  EXPECT_FALSE(mon(2).alive); // a Sly stays dead
}

TEST_F(MonsterPool, HardModeMonstersAndWanderersOutsideTheGridStayInBounds) {
  // Set before the rows are loaded, as loading adds the extra monsters after the map's own two, in
  // slots 2 to 9.
  isHardMode = true;
  std::vector<std::string> rows(10, "....eeeee.");
  rows[4][0] = 'S';
  rows[7][0] = 'D';
  loadRows(rows);
  const struct {
    int32_t type, x, y;
  } extras[] = {{MONSTER_BAT, 0, 0},      {MONSTER_BAT, 640, 0},    {MONSTER_BAT, 640, 2000},
                {MONSTER_BAT, 1000, 500}, {MONSTER_BAT, 500, 1500}, {MONSTER_BAT, 1000, 0},
                {MONSTER_BIRD, 0, 240},   {MONSTER_BIRD, 384, 720}};
  EXPECT_EQ(mon(0).type, MONSTER_SLY);
  EXPECT_EQ(mon(1).type, MONSTER_DARKER);
  for (int i = 0; i < 8; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(mon(2 + i).type, extras[i].type);
    EXPECT_EQ(mon(2 + i).posX, extras[i].x);
    EXPECT_EQ(mon(2 + i).posY, extras[i].y);
  }
  EXPECT_EQ(aliveMonsters(), 10);

  bestiole->posX = bestiole->posY = -5000;
  float leftmost = 0;
  for (int i = 0; i < 3000; i++) {
    tick();
    monsters->animate();
    leftmost = std::min({leftmost, mon(0).posX, mon(1).posX});
  }
  EXPECT_LT(leftmost, 0); // the walkers did leave the grid
  EXPECT_EQ(aliveMonsters(), 10);
  // Slots 8 and 9 are the two birds, which keep their height, the second one below the 480 pixels
  // of the grid.
  EXPECT_EQ(mon(8).posY, 240);
  EXPECT_EQ(mon(9).posY, 720);
}

class MonsterDraw : public DrawTest {
protected:
  sMonster &mon(int i = 0) { return monsters->monsters[i]; }
};

uint16_t frameColour(int32_t column, int32_t row) {
  // The sheet has 768 / 48 = 16 columns and 4 rows, so each frame gets a colour of its own, none
  // of them the 0 of the background: column 5, row 2 gives 0x2025.
  return static_cast<uint16_t>(0x2000 + column + 16 * row);
}

TEST_F(MonsterDraw, EachLivingMonsterShowsItsFrameBelowTheScoreBar) {
  std::filesystem::create_directories(dir + "/perso");
  writeBmp(dir + "/perso/slymon.bmp", 768, 192,
           [](int32_t x, int32_t y) { return frameColour(x / 48, y / 48); });
  // The pool is made anew once the sheet exists, since the old one was built without it.
  delete monsters;
  monsters = new CMonster;
  loadDressed({"#####", "#####", "#####"});
  levelPtr->_curScrollX = 20;
  levelPtr->_curScrollY = 10;
  monsters->add(MONSTER_SLY, 0, 0);
  mon().animIndex = 5;
  mon().demarche = 2;
  mon().posX = 100.5f;
  mon().posY = 60;
  monsters->add(MONSTER_SLY, 300, 200);
  monsters->killMonster(&mon(1));
  monsters->add(MONSTER_WALKER, 400, 100); // its picture is missing
  fillScreen(0);
  monsters->display();
  // On screen x is 100.5 - 20 cut to 80, and y is 60 - 10 plus 75 for the score bar, 125.
  EXPECT_EQ(countColour(80, 125, 48, 48, frameColour(5, 2)), 48 * 48);
  EXPECT_EQ(px(79, 125), 0);
  EXPECT_EQ(countColour(0, 0, 640, 480, 0), 640 * 480 - 48 * 48);
}

} // namespace
