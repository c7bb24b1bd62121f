// The ending screen: the congratulation picture's slide to the middle, the
// keys that end it, the hard-mode chord, and play going on with level 1 once
// level 100 is finished.
#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CPebbrin.h"
#include "KSaveFile.h"
#include "KSound.h"
#include "KWindow.h"
#include "draw_fixture.h"
#include "ending.h"
#include "game.h"
#include "preferences.h"
#include "sounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const uint16_t kPanel = 0x0300;
const uint16_t kLastFrame = 0x0700;

class EndingTest : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    std::filesystem::create_directories(dir + "/intro");
    writeBmp(dir + "/intro/congratulation.bmp", 400, 100, [](int32_t, int32_t) { return kPanel; });
  }
  // Runs the screen on the replay; answers the frames it showed.
  int32_t runEnding(const std::vector<std::string> &keys) {
    fillScreen(kLastFrame);
    holdKeys(keys);
    const int32_t before = KWindow::getFrameCount();
    showTheEnd();
    return KWindow::getFrameCount() - before;
  }
  // The picture's left edge on the screen as last drawn, from its right edge.
  int32_t panelLeft() {
    int32_t right = -1;
    for (int32_t x = 0; x < 640; x++)
      if (px(x, 150) == kPanel) right = x;
    return right + 1 - 400;
  }
};

TEST_F(EndingTest, ThePictureSlidesToTheMiddleAndStaysUntilSpaceOrReturn) {
  const struct {
    std::vector<std::string> keys;
    int32_t frames;
    int32_t left;
  } cases[] = {
      {{"-", "SPACE"}, 1, -290},
      {{"41* -", "SPACE"}, 41, 110},
      {{"42* -", "RETURN"}, 42, 120},
      {{"200* -", "SPACE"}, 200, 120},
      // Keys held on entry are waited for: Return first, then Space.
      {{"3* RETURN SPACE", "2* SPACE", "5* -", "SPACE"}, 5, -250},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(runEnding(c.keys), c.frames) << c.keys[0];
    EXPECT_EQ(panelLeft(), c.left) << c.keys[0];
    EXPECT_EQ(px(639, 50), kLastFrame) << "the last game frame stays behind it";
  }
}

TEST_F(EndingTest, TheHardModeChordWorksHereWithTheBonusSound) {
  makeAudible(&snd_eatBonus);
  runEnding({"3* -", "H R D", "SPACE"});
  EXPECT_TRUE(isHardMode);
  EXPECT_TRUE(snd_eatBonus->isPlaying());
}

class EndingGameTest : public LevelTest {
protected:
  void SetUp() override {
    LevelTest::SetUp();
    leaveObjectsToTheGame();
  }
};

TEST_F(EndingGameTest, FinishingLevelHundredShowsTheEndingThenPlayGoesOnWithLevelOne) {
  // The hero walks right to the diamond that opens the exit.
  const std::vector<std::string> corridor = {"#########", "#P....*X#", "#########"};
  addLevel(100, 'L', corridor);
  addLevel(1, 'L', corridor);
  holdKeys({"300* RIGHT",
            // The tally: Return completes the count, a second Return leaves.
            "RETURN", "-", "RETURN",
            // The ending ignores the arrows; Return ends it.
            "100* RIGHT", "RETURN", "ESCAPE"});
  sGameSettings settings;
  settings.level = 100;
  const sLevelOutcome outcome = playGame(settings);
  EXPECT_EQ(outcome.level, 1);
  EXPECT_STREQ(outcome.how, "escape");
  EXPECT_EQ(outcome.heroX, 1) << "the arrows held during the ending moved nobody in level 1";
  EXPECT_EQ(prefs.lastPlayed, 101);
}

} // namespace
