// How each kind of monster moves: the Sly's turns, the Walker's and the
// Rat's chase (the Rat's run at 2), the Bird's flight from side to side, the
// Bat's drift, and the Darker's digging with its double first step.
#include "level_fixture.h"

#include "CMonster.h"
#include "CPebbrin.h"

#include <string>
#include <vector>

namespace {

// Checks the speed, facing and position that animate() gives a monster of each kind in a small
// map. A test loads the rows, which puts the monster in the pool, sets the hero's place, runs some
// frames and reads the monster back. Cells are 48 pixels wide, and a monster that chooses a new
// way takes its first step in the same frame. In demarche 0 is right, 1 left, 2 down and 3 up.
class MonsterMove : public LevelTest {
protected:
  sMonster &mon(int i = 0) { return monsters->monsters[i]; }
  void frames(int n) {
    for (int i = 0; i < n; i++) monsters->animate();
  }
  void heroAtPixels(int32_t x, int32_t y) {
    bestiole->posX = x;
    bestiole->posY = y;
    bestiole->_blinking = 20;
  }
  // A 5 x 5 walled room with the monster in its middle cell (2, 2), at world
  // pixels (96, 96); left, up, right and down name its four neighbours.
  void loadRoom(char kind, char left, char up, char right, char down) {
    // The rows are indexed by row first, rows[2][1] being the left neighbour, while cell() takes
    // the column first.
    std::vector<std::string> rows = {"#####", "#...#", "#...#", "#...#", "#####"};
    rows[2][2] = kind;
    rows[2][1] = left;
    rows[1][2] = up;
    rows[2][3] = right;
    rows[3][2] = down;
    loadRows(rows);
  }
};

// '#' for a shut neighbour, '.' for an open one.
char side(const char *shut, char which) {
  return std::string(shut).find(which) == std::string::npos ? '.' : '#';
}

// The table pins the order of choice once the way ahead is shut: the two ways across are tried
// first and the way back last. Going left with only the left shut, down wins over up and right;
// going down, left wins over right and up.
TEST_F(MonsterMove, TheSlyTurnsAcrossItsWayFirst) {
  const struct {
    const char *what;
    const char *shut; // neighbours walled: L, U, R, D
    int32_t facing;
    float sx0, sy0;
    float sx, sy;
  } cases[] = {
      {"fresh, wall on its left: down", "L", 1, -1, 0, 0, 1},
      {"facing left, left and down shut: up", "LD", 1, -1, 0, 0, -1},
      {"facing right, only left open", "RUD", 0, 1, 0, -1, 0},
      {"facing down, down shut: left", "D", 2, 0, 1, -1, 0},
      {"facing up, up and left shut: right", "UL", 3, 0, -1, 1, 0},
      {"facing down, only up open", "DLR", 2, 0, 1, 0, -1},
      {"boxed in: stands", "LURD", 1, -1, 0, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    loadRoom('S', side(c.shut, 'L'), side(c.shut, 'U'), side(c.shut, 'R'), side(c.shut, 'D'));
    placeHero(20, 20);
    mon().demarche = c.facing;
    mon().speedx = c.sx0;
    mon().speedy = c.sy0;
    frames(1);
    EXPECT_EQ(mon().speedx, c.sx);
    EXPECT_EQ(mon().speedy, c.sy);
    EXPECT_EQ(mon().posX, 96 + c.sx);
    EXPECT_EQ(mon().posY, 96 + c.sy);
  }
}

TEST_F(MonsterMove, AMonsterWithNoWayOutTriesAgainEveryFrame) {
  loadRoom('S', '#', '#', '#', '#');
  placeHero(20, 20);
  frames(2);
  EXPECT_EQ(mon().posX, 96);
  EXPECT_EQ(mon().demarche, 1);
  cell(3, 2) = cell(1, 1); // an empty cell opens on its right
  frames(1);
  EXPECT_EQ(mon().posX, 97);
  EXPECT_EQ(mon().speedx, 1);
}

// Except in the case of going straight on, the left is shut, because a fresh monster goes left and
// chooses a new way only when blocked. A Rat gets speed 2 when the hero lies exactly in line in
// the way it takes: with both at y 96 it moves to x 98, with the hero at y 97 only to x 97.
TEST_F(MonsterMove, WalkerAndRatChaseByTheirRulesTheRatAtTwoInLine) {
  const struct {
    const char *what;
    char kind;
    const char *shut;
    int32_t hx, hy; // hero, world pixels
    float sx, sy;
  } cases[] = {
      {"walker, hero above, way up shut: down, away", 'W', "LU", 96, 0, 0, 1},
      {"walker, hero right", 'W', "L", 192, 96, 1, 0},
      {"walker, hero below right, right shut: down", 'W', "LR", 192, 192, 0, 1},
      {"walker, hero level on the left, left shut: up", 'W', "L", 0, 96, 0, -1},
      {"walker, only right open, hero left", 'W', "LUD", 0, 96, 1, 0},
      {"walker, straight on while free, whatever the hero", 'W', "", 192, 96, -1, 0},
      {"rat, hero on its row", 'R', "L", 192, 96, 2, 0},
      {"rat, hero a pixel off its row", 'R', "L", 192, 97, 1, 0},
      {"rat, hero straight below", 'R', "L", 96, 192, 0, 2},
      {"rat, hero straight above", 'R', "L", 96, 0, 0, -2},
      {"rat, down away from the hero above is at 1", 'R', "LU", 96, 0, 0, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    loadRoom(c.kind, side(c.shut, 'L'), side(c.shut, 'U'), side(c.shut, 'R'), side(c.shut, 'D'));
    heroAtPixels(c.hx, c.hy);
    frames(1);
    EXPECT_EQ(mon().speedx, c.sx);
    EXPECT_EQ(mon().speedy, c.sy);
    EXPECT_EQ(mon().posX, 96 + c.sx);
    EXPECT_EQ(mon().posY, 96 + c.sy);
  }
}

TEST_F(MonsterMove, ARatRunningAtTwoKeepsItsSpeedUntilBlocked) {
  loadRows({"########", "#R....##", "########"});
  heroAtPixels(432, 48);
  frames(1);
  EXPECT_EQ(mon().speedx, 2);
  heroAtPixels(432, 144); // the hero leaves the row
  // The run is 96 frames in all: 48 + 96 * 2 = 240, the last open cell before the wall. The next
  // frame finds the way blocked, and the new choice is at speed 1 as the hero is out of line.
  frames(95);
  EXPECT_EQ(mon().posX, 240);
  EXPECT_EQ(mon().speedx, 2);
  frames(1);
  EXPECT_EQ(mon().speedx, -1);
  EXPECT_EQ(mon().posX, 239);
}

TEST_F(MonsterMove, ABirdFliesItsRowThroughEverythingAndTurnsAtTheEdges) {
  std::vector<std::string> rows(3, std::string(20, '#'));
  rows[1] = "B#o*L.e#############";
  loadRows(rows);
  placeHero(0, 5);
  // The last of the 20 columns starts at 19 * 48 = 912, one frame a pixel from the bird's start at
  // 0. The turn and the first step back share the next frame.
  frames(912);
  EXPECT_EQ(mon().posX, 912);
  EXPECT_EQ(mon().demarche, 0);
  frames(1);
  EXPECT_EQ(mon().posX, 911);
  EXPECT_EQ(mon().demarche, 1);
  frames(911);
  EXPECT_EQ(mon().posX, 0);
  frames(1);
  EXPECT_EQ(mon().posX, 1);
  EXPECT_EQ(mon().posY, 48);
  EXPECT_TRUE(mon().alive);
}

TEST_F(MonsterMove, ABatIsHeldAtHalfAPixelOnlyOnTheSideItWasPushedTo) {
  const struct {
    const char *what;
    int32_t hx;
    float speed;
  } cases[] = {
      {"hero right: from -1 up by 0.01", 5000, -0.99f},
      {"hero left: at once to -0.5", -5000, -0.5f},
  };
  // The push is 0.01 a frame toward the hero, and only the limit on that side is applied. Pushed
  // right, -1 becomes -0.99 though it lies beyond -0.5; pushed left, -1.01 is cut to -0.5.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    loadRows({"###", "#V#", "###"});
    heroAtPixels(c.hx, 48);
    frames(1);
    EXPECT_FLOAT_EQ(mon().speedx, c.speed);
    EXPECT_EQ(mon().speedy, 0);
  }

  float previous = mon().speedx = -1;
  heroAtPixels(5000, 48);
  // From -1 to 0.5 takes about 150 frames, so the rest of the 300 show that the limit holds.
  for (int i = 0; i < 300; i++) {
    frames(1);
    ASSERT_LE(mon().speedx, 0.5f);
    // The step that reaches the limit may be cut short and later ones are 0, so only speeds below
    // it are compared.
    if (mon().speedx < 0.5f) {
      ASSERT_NEAR(mon().speedx - previous, 0.01f, 1e-4f) << i;
    }
    previous = mon().speedx;
  }
  EXPECT_EQ(mon().speedx, 0.5f);
  EXPECT_EQ(mon().posY, 48);
  EXPECT_EQ(mon().demarche, 0);
}

TEST_F(MonsterMove, ADarkerDigsDownAndSidewaysButNeverUp) {
  const struct {
    const char *what;
    char left, up, right, down;
    int32_t hx, hy;
    float sx, sy;
    char eaten; // the neighbour whose eating started, or 0
  } cases[] = {
      {"hero below: digs down", '#', 'e', 'e', 'e', 96, 192, 0, 2, 'D'},
      {"hero above behind earth: digs down instead", '#', 'e', '#', 'e', 96, 0, 0, 2, 'D'},
      {"hero above, empty way up: climbs", '#', '.', '#', 'e', 96, 0, 0, -2, 0},
      {"hero above, only earth above: stands", '#', 'e', '#', '#', 96, 0, 0, 0, 0},
      {"hero left: digs left", 'e', 'e', 'e', 'e', 0, 96, -2, 0, 'L'},
      {"hero right, right shut: digs down", '#', '#', '#', 'e', 192, 96, 0, 2, 'D'},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    loadRoom('D', c.left, c.up, c.right, c.down);
    heroAtPixels(c.hx, c.hy);
    frames(1);
    EXPECT_EQ(mon().speedx, c.sx);
    EXPECT_EQ(mon().speedy, c.sy);
    // The step of a choice is made twice.
    EXPECT_EQ(mon().posX, 96 + 2 * c.sx);
    EXPECT_EQ(mon().posY, 96 + 2 * c.sy);
    // At most one neighbour is being eaten, and the one above in none of the cases, even when the
    // Darker climbs.
    EXPECT_EQ(cell(1, 2).beingEaten, c.eaten == 'L');
    EXPECT_EQ(cell(2, 1).beingEaten, c.eaten == 'U');
    EXPECT_EQ(cell(3, 2).beingEaten, c.eaten == 'R');
    EXPECT_EQ(cell(2, 3).beingEaten, c.eaten == 'D');
  }
}

TEST_F(MonsterMove, ADarkerReachesTheNextCorner22FramesAfterItsChoice) {
  loadRows({"###", "#D#", "#e#", "#e#", "###"});
  heroAtPixels(48, 500);
  // The choice moves it 4 pixels, then 22 frames of 2 complete the cell: 4 + 44 = 48.
  frames(1);
  EXPECT_EQ(mon().posY, 52);
  frames(21);
  EXPECT_EQ(mon().posY, 94);
  frames(1);
  EXPECT_EQ(mon().posY, 96);
  frames(1); // a new choice, a new double step into the next earth
  EXPECT_EQ(mon().posY, 100);
  EXPECT_TRUE(cell(1, 3).beingEaten);
}

} // namespace
