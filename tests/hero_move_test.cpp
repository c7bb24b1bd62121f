// The hero's control: the pace of a step, which key wins, refused steps,
// what eating gives, bombs, eating in place, the self-destruct and the doors.
#include "CMiscObjects.h"
#include "CPebbrin.h"
#include "KInput.h"
#include "KSound.h"
#include "level_fixture.h"
#include "preferences.h"
#include "sounds.h"

#include <SDL_mixer.h>

#include <string>
#include <vector>

namespace {

class HeroMove : public LevelTest {
protected:
  void SetUp() override {
    LevelTest::SetUp();
    // An odd volume shows where a fraction is truncated.
    prefs.volumeSFX = 42;
  }
  // A new hero, standing vulnerable on the P of the rows.
  void start(const std::vector<std::string> &rows) {
    delete bestiole;
    bestiole = new CPebbrin;
    resetHeroModuleState();
    cmiscObjects->resetFifty();
    loadRows(rows);
    bestiole->ResetPos();
    bestiole->_blinking = 20;
  }
  // One frame of the hero's input alone, then the next frame's keys: what the input answered.
  bool input() {
    const bool acted = bestiole->doInput();
    KInput::step();
    return acted;
  }
  // A sound of the set whose volumes the test can read.
  void listen(KSound **sound) {
    makeAudible(sound);
    (*sound)->setGlobalVolumes(100, 100);
  }
  // The mixer volume of the sound's last playback; volume is on the game's 0..80 scale.
  static int mixerVolume(KSound *sound) { return Mix_Volume(sound->_channel, -1); }
  static int expectedMixer(int volume) { return volume * MIX_MAX_VOLUME / 100; }
};

const std::vector<std::string> kCorridor = {"#######", "#P....#", "#######"};

TEST_F(HeroMove, StepsTake24FramesACellAnd48PushingARock) {
  struct sCase {
    const char *what;
    std::vector<std::string> rows, keys;
    int frames;
    int32_t heroX, heroY;
  } cases[] = {
      {"one cell", kCorridor, {"24* RIGHT"}, 24, 96, 48},
      {"half way", kCorridor, {"12* RIGHT"}, 12, 72, 48},
      {"held, walks on", kCorridor, {"48* RIGHT"}, 48, 144, 48},
      {"a tap ends the step", kCorridor, {"RIGHT"}, 30, 96, 48},
      {"no turning back between cells", kCorridor, {"RIGHT", "23* LEFT"}, 24, 96, 48},
      {"digging earth", {"######", "#Pe..#", "######"}, {"24* RIGHT"}, 24, 96, 48},
      {"down", {"###", "#P#", "#.#", "###"}, {"24* DOWN"}, 24, 48, 96},
      {"pushing, half way", {"######", "#Po..#", "######"}, {"24* RIGHT"}, 24, 72, 48},
      {"pushing, one cell", {"######", "#Po..#", "######"}, {"48* RIGHT"}, 48, 96, 48},
      {"left at column 0", {"P...", "####"}, {"5* LEFT"}, 5, 0, 0},
  };
  for (const sCase &c : cases) {
    SCOPED_TRACE(c.what);
    start(c.rows);
    holdKeys(c.keys);
    playFrames(c.frames);
    EXPECT_EQ(bestiole->getX(), c.heroX);
    EXPECT_EQ(bestiole->getY(), c.heroY);
  }
  // The pushed rock moves with the hero, who follows it unharmed.
  start({"######", "#Po..#", "######"});
  holdKeys({"48* RIGHT"});
  playFrame();
  EXPECT_EQ(cell(2, 1).depx, 1) << "the rock starts on the frame the step is chosen";
  playFrames(47);
  EXPECT_EQ(cell(3, 1).type, BLOC_ROCK);
  EXPECT_EQ(bestiole->getLifeCount(), 3);
}

TEST_F(HeroMove, KeysAreServedLeftRightUpDown) {
  struct sCase {
    const char *keys;
    int32_t dx, dy;
  } cases[] = {
      {"LEFT RIGHT", -2, 0}, {"UP DOWN", 0, -2},      {"RIGHT UP", 2, 0},
      {"DOWN LEFT", -2, 0},  {"DOWN RIGHT UP", 2, 0}, {"DOWN", 0, 2},
  };
  for (const sCase &c : cases) {
    SCOPED_TRACE(c.keys);
    start({"#####", "#...#", "#.P.#", "#...#", "#####"});
    holdKeys({c.keys});
    EXPECT_TRUE(input());
    EXPECT_EQ(bestiole->getX(), 96 + c.dx);
    EXPECT_EQ(bestiole->getY(), 96 + c.dy);
  }
}

TEST_F(HeroMove, ARefusedStepShowsItsPoseWithoutMoving) {
  const std::vector<std::string> boxed = {"###", "#P#", "###"};
  struct sCase {
    const char *key;
    std::vector<std::string> rows;
    int32_t pose;
  } cases[] = {
      {"LEFT", boxed, POSE_PUSH_LEFT},
      {"RIGHT", boxed, POSE_PUSH_RIGHT},
      {"UP", boxed, POSE_WALK_UP},
      {"DOWN", boxed, POSE_WALK_DOWN},
      {"RIGHT", {"#####", "#Po.#", "##..#"}, POSE_PUSH_RIGHT}, // the rock is about to fall
  };
  for (const sCase &c : cases) {
    SCOPED_TRACE(c.key);
    start(c.rows);
    holdKeys({c.key});
    EXPECT_TRUE(input());
    EXPECT_EQ(bestiole->animIndex, c.pose);
    EXPECT_EQ(bestiole->getX(), 48);
    EXPECT_EQ(bestiole->getY(), 48);
  }
}

TEST_F(HeroMove, AStepEatsItsCellAtOnce) {
  struct sCase {
    char content;
    int32_t score, bombs;
    KSound **sound;
    int volume; // of the effects volume 42
    bool digging;
  } cases[] = {
      {'e', 1, 0, &snd_eat, 42, true},
      {'*', 50, 0, &snd_eatDiamond, 10, true},
      {'m', 0, 1, &snd_eatBonus, 42, true},
      {'.', 0, 0, nullptr, 0, false},
  };
  for (const sCase &c : cases) {
    SCOPED_TRACE(c.content);
    start({"#####", std::string("#P") + c.content + ".#", "#####"});
    if (c.sound) listen(c.sound);
    holdKeys({"RIGHT"});
    EXPECT_TRUE(input());
    EXPECT_EQ(bestiole->getScore(), c.score);
    EXPECT_EQ(bestiole->getbombCount(), c.bombs);
    EXPECT_EQ(bestiole->_isDigging, c.digging);
    EXPECT_NE(cell(2, 1).type, BLOC_DIAMOND) << "collected before the hero arrives";
    EXPECT_FALSE(cell(2, 1).edible);
    if (c.sound) {
      ASSERT_TRUE((*c.sound)->isPlaying());
      EXPECT_EQ(mixerVolume(*c.sound), expectedMixer(c.volume));
    }
    EXPECT_EQ(bestiole->animIndex, c.digging ? POSE_DIG_RIGHT : POSE_WALK_RIGHT);
  }
  // Bombs stop at 9; the item is still eaten and heard.
  start({"#####", "#Pm.#", "#####"});
  listen(&snd_eatBonus);
  bestiole->_bombCount = 9;
  holdKeys({"RIGHT"});
  input();
  EXPECT_EQ(bestiole->getbombCount(), 9);
  EXPECT_FALSE(cell(2, 1).edible);
  EXPECT_TRUE(snd_eatBonus->isPlaying());
}

TEST_F(HeroMove, OnePressLaysOneBomb) {
  struct sCase {
    const char *what;
    std::vector<std::string> keys;
    int frames;
    int32_t carried, bombsLaid, left;
  } cases[] = {
      {"held", {"10* B"}, 10, 3, 1, 2},
      {"the control key", {"L_CONTROL"}, 1, 3, 1, 2},
      {"pressed again in the next cell", {"B", "24* RIGHT", "B"}, 26, 3, 2, 1},
      {"again in the same cell", {"B", "-", "B"}, 3, 3, 1, 2},
      {"none carried", {"B"}, 1, 0, 0, 0},
  };
  for (const sCase &c : cases) {
    SCOPED_TRACE(c.what);
    // Not on the start, whose cell is never empty.
    start(kCorridor);
    placeHero(2, 1);
    listen(&snd_meche);
    bestiole->_bombCount = c.carried;
    holdKeys(c.keys);
    playFrames(c.frames);
    EXPECT_EQ(countType(BLOC_BOMB), c.bombsLaid);
    EXPECT_EQ(bestiole->getbombCount(), c.left);
    if (c.bombsLaid > 0) {
      EXPECT_EQ(cell(2, 1).type, BLOC_BOMB);
      EXPECT_EQ(mixerVolume(snd_meche), expectedMixer(21));
    } else {
      EXPECT_FALSE(snd_meche->isPlaying());
    }
  }
}

TEST_F(HeroMove, SpaceEatsOrPushesANeighbourWithoutMoving) {
  struct sCase {
    const char *keys;
    std::vector<std::string> rows;
    int32_t score;
    int32_t rockX, rockY; // where a rock starts moving, or -1
  } cases[] = {
      {"SPACE", {"#####", "#.P.#", "#####"}, 0, -1, -1},
      {"SPACE RIGHT", {"#####", "#.Pe#", "#####"}, 1, -1, -1},
      {"SPACE LEFT RIGHT", {"#####", "#*Pe#", "#####"}, 50, -1, -1},
      {"SPACE DOWN", {"#####", "#.P.#", "#.o.#", "#####"}, 0, 2, 2},
  };
  for (const sCase &c : cases) {
    SCOPED_TRACE(c.keys);
    start(c.rows);
    listen(&snd_medit);
    holdKeys({c.keys});
    EXPECT_TRUE(input());
    EXPECT_EQ(bestiole->animIndex, POSE_EATING_IN_PLACE);
    EXPECT_EQ(bestiole->getX(), 96);
    EXPECT_EQ(bestiole->getScore(), c.score);
    ASSERT_TRUE(snd_medit->isPlaying());
    EXPECT_EQ(mixerVolume(snd_medit), expectedMixer(21));
    if (c.rockX >= 0) {
      EXPECT_GT(cell(c.rockX, c.rockY).speedx, 0) << "pushed to the right";
    }
  }
  // Letting go of SPACE silences the meditation.
  holdKeys({"-"});
  input();
  EXPECT_FALSE(snd_medit->isPlaying());
}

TEST_F(HeroMove, SelfDestructExplodesOnThePosesLastFrameUnlessAStepReplacesIt) {
  struct sCase {
    const char *what;
    std::vector<std::string> keys;
    int frames;    // frames played
    bool exploded; // after them
    int32_t pose;  // after the first frame past the F1 press
  } cases[] = {
      {"at once", {"F1"}, 30, false, POSE_SELF_DESTRUCT},
      {"at once, last frame", {"F1"}, 31, true, POSE_SELF_DESTRUCT},
      // From a pose at rest, whose frames last twice as long.
      {"after standing", {"3* -", "F1"}, 32, false, POSE_STANDING},
      {"after standing, last frame", {"3* -", "F1"}, 33, true, POSE_STANDING},
      {"a left step", {"F1", "5* -", "LEFT"}, 60, false, POSE_SELF_DESTRUCT},
  };
  for (const sCase &c : cases) {
    SCOPED_TRACE(c.what);
    start({"#######", "#..P..#", "#######"});
    holdKeys(c.keys);
    playFrame();
    EXPECT_EQ(bestiole->animIndex, c.pose);
    playFrames(c.frames - 1);
    EXPECT_EQ(aliveExplosions() > 0, c.exploded);
    if (c.exploded) {
      // The blast's picture is centred on the hero's cell (3, 1).
      EXPECT_EQ(cmiscObjects->explo[0].x, 144 - 48);
      EXPECT_EQ(cmiscObjects->explo[0].y, 48 - 48);
    }
  }
  EXPECT_EQ(bestiole->getX(), 96) << "the left step was taken";
  // A refused left step also ends the pose.
  start({"#####", "#P..#", "#####"});
  holdKeys({"F1", "5* -", "LEFT"});
  playFrames(7);
  EXPECT_EQ(bestiole->animIndex, POSE_PUSH_LEFT);
  playFrames(40);
  EXPECT_EQ(aliveExplosions(), 0);
}

TEST_F(HeroMove, TheInputReportsAStepIntoEarthAndEscape) {
  struct sCase {
    const char *keys;
    bool acted;
  } cases[] = {{"-", false}, {"ESCAPE", true}, {"RIGHT", true}};
  for (const sCase &c : cases) {
    SCOPED_TRACE(c.keys);
    start({"#####", "#Pe.#", "#####"});
    holdKeys({c.keys, c.keys});
    EXPECT_EQ(input(), c.acted);
    // A step into earth counts on its first frame only.
    EXPECT_EQ(input(), std::string(c.keys) == "ESCAPE");
  }
}

TEST_F(HeroMove, DoorsAreTakenAlignedAndOnlyWhenUsable) {
  enum EDoor { EXIT, SECRET, ENIGMO, ENIGMO_KEEP };
  struct sCase {
    const char *what;
    char door;
    EDoor ask;
    int16_t key;
    int32_t diamondsLeft, offset;
    bool taken;
    int16_t keyAfter;
  } cases[] = {
      {"open exit", 'X', EXIT, 0, 0, 0, true, 0},
      {"closed exit", 'X', EXIT, 0, 1, 0, false, 0},
      {"exit, between cells", 'X', EXIT, 0, 0, 2, false, 0},
      {"secret door", 's', SECRET, 0, 1, 0, true, 0},
      {"secret door, between cells", 's', SECRET, 0, 1, 24, false, 0},
      {"enigmo door without the key", 'g', ENIGMO, 0, 1, 0, false, 0},
      {"enigmo door, key given", 'g', ENIGMO, 1, 1, 0, true, 0},
      {"enigmo door, key kept", 'g', ENIGMO_KEEP, 1, 1, 0, true, 1},
  };
  for (const sCase &c : cases) {
    SCOPED_TRACE(c.what);
    start({"######", std::string("#P") + c.door + "..#", "######"});
    placeHero(2, 1);
    bestiole->posX += c.offset;
    bestiole->_keyCount = c.key;
    levelPtr->_diamondLeftToWin = c.diamondsLeft;
    bestiole->animIndex = POSE_STANDING;
    bestiole->animCount = 5;
    bool taken = false;
    switch (c.ask) {
    case EXIT:
      taken = bestiole->isOnExitDoor();
      break;
    case SECRET:
      taken = bestiole->isOnSecretDoor();
      break;
    case ENIGMO:
      taken = bestiole->isOnEnigmoDoor(true);
      break;
    case ENIGMO_KEEP:
      taken = bestiole->isOnEnigmoDoor(false);
      break;
    }
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(bestiole->getKeyCount(), c.keyAfter);
    EXPECT_EQ(bestiole->animIndex, c.taken ? POSE_DOOR : POSE_STANDING);
    EXPECT_EQ(bestiole->animCount, c.taken ? 0 : 5);
  }
  // Asked again, the door pose goes on where it is.
  bestiole->animCount = 7;
  EXPECT_TRUE(bestiole->isOnEnigmoDoor(false));
  EXPECT_EQ(bestiole->animCount, 7);

  // Walking to the open exit: four cells, then the door pose to its last frame.
  start({"#######", "#P...X#", "#######"});
  levelPtr->_diamondLeftToWin = 0;
  holdKeys({"200* RIGHT"});
  EXPECT_FALSE(playFrames(126));
  EXPECT_EQ(bestiole->animIndex, POSE_DOOR);
  EXPECT_TRUE(playFrame());
  EXPECT_EQ(bestiole->getX(), 240);
}

} // namespace
