// The hero's life: what kills him, his death and the doors that save him, the
// glide back to the start, the blinking invincibility and its shield, the
// wait after a death in a secret level, the heart of a won life, his sheet.
#include "CMiscObjects.h"
#include "CPebbrin.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "draw_fixture.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Sprite sheet colours: pose frames and hearts are opaque; a shield frame is
// its colour on a 2-pixel border around a transparent middle.
uint16_t heroColour(int32_t row, int32_t frame) {
  // Each row takes 16 values, so row 2, frame 3 gives 0x1023 and a pixel read back from the screen
  // names its pose and frame. Frame 16 would share its value with frame 0 of the next row.
  return static_cast<uint16_t>(0x1000 + 16 * row + frame);
}
uint16_t shieldColour(int32_t frame) {
  return static_cast<uint16_t>(0x3000 + frame);
}
// Rows 0 to 15 lie below 0x1100. The heart row, 16, starts exactly there and so does not pass for
// the hero.
bool isPoseColour(uint16_t c) {
  return c >= 0x1000 && c < 0x1100;
}

KGraphic *makeHeroSheet() {
  // 17 shield frames make the sheet one frame wider than the 16 of a pose.
  return makePicture(816, 864, [](int32_t x, int32_t y) {
    const int32_t row = y / 48, frame = x / 48, u = x % 48, v = y % 48;
    // 816 by 864 pixels hold 17 columns and 18 rows of 48. Rows 0 to 16 are poses and hearts, and
    // row 17 is the shield.
    if (row < 17) return heroColour(row, frame);
    const bool border = u < 2 || v < 2 || u >= 46 || v >= 46;
    return border ? shieldColour(frame) : kBlue;
  });
}

class HeroLife : public DrawTest {
protected:
  // A new hero with a sheet, shown at screen (100, 100), in a level of the rows.
  void start(const std::vector<std::string> &rows, char type = 'L') {
    // As the game does, the name entry's pictures go before the hero.
    bestiole->freeHighscorePanel();
    delete bestiole;
    bestiole = new CPebbrin;
    // This state is kept outside the hero object, so a new hero alone would inherit the shield's
    // turn, the wait timer and the heart's flight from the case before.
    resetHeroModuleState();
    cmiscObjects->resetFifty();
    loadRows(rows, type);
    bestiole->surf_pebbrin = makeHeroSheet();
    // The screen position is set apart from the hero's place in the level, so the tests can read
    // the same pixels whichever cell he stands in.
    bestiole->displayX = 100;
    bestiole->displayY = 100;
  }
  // Whether the hero's middle shows on the screen after one drawing.
  bool drawnOnce() {
    // Clearing first keeps a hero drawn earlier from counting as shown. The pixel read is the
    // centre of the 48-pixel sprite, 100 + 24, where the shield is transparent and cannot hide
    // him. Each call also moves the blinking and the animation on, so calls count as frames.
    fillScreen(0);
    bestiole->displayPebbrin();
    return isPoseColour(px(124, 124));
  }
};

const std::vector<std::string> kRoom = {"#####", "#...#", "#...#", "#...#", "#####"};

// The offsets depx and depy are pixels from the block's own cell. A neighbour's block may overlap
// the hero's cell by 1 pixel, and 2 pixels kill.
TEST_F(HeroLife, RocksDiamondsAndLavaKillOnlyWhenTheyReachTheHero) {
  struct sCase {
    const char *what;
    int32_t x, y, type;
    float depx, depy, speedx;
    bool dead;
  } cases[] = {
      {"a rock in his cell", 2, 2, BLOC_ROCK, 0, 0, 0, true},
      {"the rock he pushes", 2, 2, BLOC_ROCK, -3, 0, -1, false},
      {"a diamond in his cell", 2, 2, BLOC_DIAMOND, 0, 0, 0, true},
      {"lava in his cell", 2, 2, BLOC_LAVA, 0, 0, 0, true},
      {"a rock resting on the right", 3, 2, BLOC_ROCK, 0, 0, 0, false},
      {"a rock 1 pixel in from the right", 3, 2, BLOC_ROCK, -1, 0, -1, false},
      {"a rock 2 pixels in from the right", 3, 2, BLOC_ROCK, -2, 0, -1, true},
      {"a diamond 1 pixel in from the left", 1, 2, BLOC_DIAMOND, 1, 0, 1, false},
      {"a diamond 2 pixels in from the left", 1, 2, BLOC_DIAMOND, 2, 0, 1, true},
      {"a rock resting above", 2, 1, BLOC_ROCK, 0, 0, 0, false},
      {"a rock 2 pixels down from above", 2, 1, BLOC_ROCK, 0, 2, 0, true},
      {"lava beside him", 3, 2, BLOC_LAVA, -2, 0, 0, false},
  };
  for (const sCase &c : cases) {
    SCOPED_TRACE(c.what);
    start(kRoom);
    placeHero(2, 2);
    sSuperBloc &b = cell(c.x, c.y);
    b.type = c.type;
    b.depx = c.depx;
    b.depy = c.depy;
    b.speedx = c.speedx;
    EXPECT_EQ(bestiole->isPebbrinDead(), c.dead);
    bestiole->_transition = true;
    EXPECT_FALSE(bestiole->isPebbrinDead()) << "never while gliding back";
  }
  // The input finds the hero dead and takes the life.
  start(kRoom);
  placeHero(2, 2);
  cell(2, 2).type = BLOC_LAVA;
  playFrame();
  EXPECT_EQ(bestiole->getLifeCount(), 2);
  EXPECT_TRUE(bestiole->_isDead);
}

// The blinking counter runs up to 20, where the hero is vulnerable; 19 still protects him while
// time is left. Invincibility spares the life but not the explosion, whereas a usable door
// prevents both. A door needs exact alignment: an offset of 2 pixels is enough to lose it.
TEST_F(HeroLife, ADeathTakesALifeUnlessADoorOrInvincibilitySavesHim) {
  struct sCase {
    const char *what;
    char content, type;
    int16_t key;
    int32_t diamondsLeft, offset, blinking, timeLeft, lives;
    int32_t livesAfter, explosions, pose;
  } cases[] = {
      {"vulnerable", '.', 'L', 0, 1, 0, 20, 100, 3, 2, 1, POSE_STANDING},
      {"invincible with time left", '.', 'L', 0, 1, 0, 19, 100, 3, 3, 1, POSE_STANDING},
      {"invincible, time up", '.', 'L', 0, 1, 0, 0, 0, 3, 2, 1, POSE_STANDING},
      {"on the open exit", 'X', 'L', 0, 0, 0, 20, 100, 3, 3, 0, POSE_DOOR},
      {"on the closed exit", 'X', 'L', 0, 1, 0, 20, 100, 3, 2, 1, POSE_STANDING},
      {"leaving the open exit", 'X', 'L', 0, 0, 2, 20, 100, 3, 2, 1, POSE_STANDING},
      {"on a secret door", 's', 'L', 0, 1, 0, 20, 100, 3, 3, 0, POSE_DOOR},
      {"on the enigmo door with the key", 'g', 'L', 1, 1, 0, 20, 100, 3, 3, 0, POSE_DOOR},
      {"on the enigmo door without it", 'g', 'L', 0, 1, 0, 20, 100, 3, 2, 1, POSE_STANDING},
      {"in a secret level", '.', 'S', 0, 1, 0, 20, 100, 3, 2, 1, POSE_DOOR},
      {"the last life", '.', 'L', 0, 1, 0, 20, 100, 1, 0, 1, POSE_STANDING},
  };
  for (const sCase &c : cases) {
    SCOPED_TRACE(c.what);
    start({"#####", std::string("#.") + c.content + ".#", "#####"}, c.type);
    placeHero(2, 1);
    bestiole->posX += c.offset;
    bestiole->animIndex = POSE_STANDING;
    bestiole->_keyCount = c.key;
    bestiole->_blinking = c.blinking;
    bestiole->_lifeCount = c.lives;
    levelPtr->_diamondLeftToWin = c.diamondsLeft;
    levelPtr->_timeLeft = c.timeLeft;
    bestiole->killPebbrin();
    EXPECT_EQ(bestiole->getLifeCount(), c.livesAfter);
    EXPECT_EQ(aliveExplosions(), c.explosions);
    EXPECT_EQ(bestiole->animIndex, c.pose);
    // The last life counts as a death too, so the transition state is expected even at 0 lives,
    // although no movement follows.
    const bool died = c.livesAfter < c.lives;
    EXPECT_EQ(bestiole->_isDead, died);
    EXPECT_EQ(bestiole->getTransitionState(), died);
    if (c.type == 'S') {
      EXPECT_EQ(bestiole->animCount, 14);
    }
    EXPECT_EQ(bestiole->getKeyCount(), c.key) << "a door taken in death keeps the key";
  }
  // Without lives there is no glide back.
  for (int i = 0; i < 200; i++) EXPECT_FALSE(bestiole->doInput());
  // This is the hero of the table's last row, which must stay the one that ends with no lives. He
  // is still at cell 2, 2 * 48 = 96, after more frames than a whole glide takes.
  EXPECT_EQ(bestiole->getX(), 96);
  // Killed again on the way back: nothing more happens.
  start(kRoom);
  placeHero(2, 2);
  bestiole->killPebbrin();
  bestiole->killPebbrin();
  EXPECT_EQ(bestiole->getLifeCount(), 2);
  EXPECT_EQ(aliveExplosions(), 1);
}

TEST_F(HeroLife, TheGlideBackTakes169FramesAndRestartsTheLevelsClock) {
  start({"#######", "#P....#", "#######"});
  // ResetPos puts the hero on the P at pixel 48, so it has to come before placeHero moves him to 5
  // * 48 = 240. The glide then has 192 pixels to cover: 1 % is 1.92, and 240 - 1.92 = 238.08 is
  // read as 238.
  bestiole->ResetPos();
  placeHero(5, 1);
  // A nearly spent clock makes the 400 read at the end proof of a restart.
  levelPtr->_timeLeft = 10;
  bestiole->killPebbrin();
  int frames = 0;
  // The limit of 500 makes a glide that never ends fail the count below instead of hanging the
  // test.
  while (bestiole->getTransitionState() && frames < 500) {
    playFrame();
    frames++;
    if (frames == 10) {
      EXPECT_EQ(bestiole->getX(), 238) << "1 % of the way, truncated";
    }
    if (frames < 169) {
      EXPECT_TRUE(bestiole->_isDead);
    }
  }
  EXPECT_EQ(frames, 169);
  EXPECT_EQ(bestiole->getX(), 48);
  EXPECT_EQ(bestiole->getY(), 48);
  EXPECT_FALSE(bestiole->_isDead);
  EXPECT_EQ(levelPtr->getTimeLeft(), 400);
  EXPECT_TRUE(bestiole->isPebbrinInvincible()) << "a new life starts invincible";
}

TEST_F(HeroLife, InvincibilityBlinksFasterAndFasterBehindAndInFrontOfItsShield) {
  struct sCase {
    const char *what;
    bool pill;
    int lasts, firstShown;
  } cases[] = {{"a new life", false, 230, 21}, {"a pill", true, 505, 31}};
  for (const sCase &c : cases) {
    SCOPED_TRACE(c.what);
    start(kRoom);
    placeHero(2, 2);
    // Zero starts the invincibility of a new life from its beginning; the pill then lengthens it.
    // The hero is hidden for the first 20 drawings of a new life and the first 30 of a pill.
    bestiole->_blinking = 0;
    if (c.pill) bestiole->hadSomeFood(EAT_PILL);
    int frame = 0, firstShown = 0;
    while (bestiole->isPebbrinInvincible() && frame < 1000) {
      frame++;
      const bool shown = drawnOnce();
      if (shown && firstShown == 0) firstShown = frame;
      // The drawing that ends the invincibility is counted in the total, but its corner is not
      // checked for a shield.
      if (!bestiole->isPebbrinInvincible()) break;
      // Half the shield's turn in front of the hero, half behind him.
      const int32_t shield = heroModuleState.bouclier;
      // The corner lies on the shield's border and on the opaque hero, so its colour tells which
      // was drawn last. At 5 the shield's frame 5 covers him; at 20 its frame 4 is behind him and
      // shows only while he is blinked out.
      const uint16_t corner = px(100, 100);
      if (shield < 16) {
        EXPECT_EQ(corner, shieldColour(shield)) << frame;
      } else {
        EXPECT_EQ(corner, shown ? px(124, 124) : shieldColour(shield - 16)) << frame;
      }
    }
    EXPECT_EQ(frame, c.lasts);
    EXPECT_EQ(firstShown, c.firstShown);
    for (int i = 0; i < 5; i++) EXPECT_TRUE(drawnOnce()) << "shown for good";
    EXPECT_TRUE(isPoseColour(px(100, 100))) << "no shield";
  }
  // The shield turns every 3 frames through 33 values.
  resetHeroModuleState();
  for (int i = 0; i < 3; i++) drawnOnce();
  EXPECT_EQ(heroModuleState.bouclier, 1);
  // 33 values of 3 drawings each make 99, which brings the counter back to 0. It turns even though
  // this hero no longer has a shield.
  for (int i = 3; i < 99; i++) drawnOnce();
  EXPECT_EQ(heroModuleState.bouclier, 0);
}

TEST_F(HeroLife, EachPoseShowsItsFramesAtItsOwnPace) {
  struct sCase {
    int32_t pose, delay;
  } cases[] = {{POSE_STANDING, 4},        {POSE_BORED, 4},     {POSE_UNDER_BLOCK, 4},
               {POSE_EATING_IN_PLACE, 4}, {POSE_WALK_LEFT, 2}, {POSE_SELF_DESTRUCT, 2}};
  for (const sCase &c : cases) {
    SCOPED_TRACE(c.pose);
    start(kRoom);
    placeHero(2, 2);
    bestiole->animIndex = c.pose;
    // With a delay of 4 these are 63 drawings, and i / 4 runs from 0 to 15. The 64th, made after
    // the loop, completes frame 15 and wraps the counter.
    for (int i = 0; i < 16 * c.delay - 1; i++) {
      drawnOnce();
      EXPECT_EQ(px(124, 124), heroColour(c.pose, i / c.delay));
    }
    drawnOnce();
    EXPECT_EQ(bestiole->animCount, 0) << "after frame 15, frame 0";
  }
}

TEST_F(HeroLife, DeathInASecretLevelEndsItOnThe101stFrame) {
  start({"#####", "#.P.#", "#####"}, 'S');
  bestiole->ResetPos();
  bestiole->_blinking = 20;
  bestiole->killPebbrin();
  EXPECT_FALSE(playFrames(100));
  EXPECT_EQ(bestiole->getX(), 96) << "no glide in the secret level";
  // The first 100 frames only wait. The next one reports the end of the level and clears the
  // timer, so a later death waits its full time again.
  EXPECT_TRUE(playFrame());
  EXPECT_EQ(heroModuleState.waitTimer, 0);
}

TEST_F(HeroLife, LivesWonInOneFrameFlyAsOneHeartToTheCounter) {
  start(kRoom);
  // From here to the counter at (268, 33) is 100 pixels left and 150 up, an average of 2 and 3
  // pixels a frame over 50 frames.
  bestiole->displayX = 368;
  bestiole->displayY = 183;
  bestiole->hadSomeFood(EAT_LIFE);
  bestiole->hadSomeFood(EAT_LIFE);
  EXPECT_EQ(bestiole->getLifeCount(), 5);
  auto heartPixels = [&]() {
    int n = 0;
    // The heart is animated, so all 16 frames of its row are counted. A total of 48 * 48 means one
    // whole heart, neither clipped nor doubled.
    for (int32_t f = 0; f < 16; f++) n += countColour(0, 0, 640, 480, heroColour(16, f));
    return n;
  };
  for (int frame = 1; frame <= 50; frame++) {
    fillScreen(0);
    bestiole->displayFlyingLife();
    ASSERT_EQ(heartPixels(), 48 * 48) << frame;
  }
  // The 50th frame shows it on the counter, then it is gone.
  EXPECT_EQ(px(268, 33), heroColour(16, heroModuleState.flyingFrame));
  EXPECT_EQ(px(267, 33), 0);
  fillScreen(0);
  bestiole->displayFlyingLife();
  EXPECT_EQ(heartPixels(), 0);
}

TEST_F(HeroLife, TheSheetComesFromTheDataFolderAndAMissingOneDrawsNothing) {
  start(kRoom);
  placeHero(2, 2);
  bestiole->animIndex = 1;
  bestiole->animCount = 1;
  bestiole->loadSurfaces();
  // A missing file still leaves a picture object behind, so a non-null pointer does not mean that
  // there is something to draw.
  ASSERT_NE(bestiole->surf_pebbrin, nullptr);
  EXPECT_FALSE(drawnOnce());
  EXPECT_EQ(px(124, 124), 0);

  std::filesystem::create_directories(dir + "/perso");
  // Two rows of two frames are just enough for pose 1, frame 1, the bottom right cell.
  writeBmp(dir + "/perso/belette.bmp", 96, 96,
           [](int32_t x, int32_t y) { return heroColour(y / 48, x / 48); });
  bestiole->loadSurfaces();
  // The failed drawing above may have moved the animation on, so the frame is set again before its
  // colour is compared.
  bestiole->animCount = 1;
  EXPECT_EQ(bestiole->surf_pebbrin->_imageWidth, 96);
  EXPECT_TRUE(drawnOnce());
  EXPECT_EQ(px(124, 124), heroColour(1, 1));
  bestiole->freeSurfaces();
  EXPECT_EQ(bestiole->surf_pebbrin, nullptr);
}

} // namespace
