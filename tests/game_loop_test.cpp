// The game loop: a level played from a replay to its end, the level changes
// through each door, Escape, the pause and the hard-mode chord, and the
// direct start from the command line with its one-line report.
#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CPebbrin.h"
#include "game.h"
#include "level_fixture.h"
#include "preferences.h"
#include "progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GameLoopTest : public LevelTest {
protected:
  void SetUp() override {
    LevelTest::SetUp();
    leaveObjectsToTheGame();
  }
  sLevelOutcome play(const std::vector<std::string> &keys, char type = 'L', bool stop = false) {
    holdKeys(keys);
    sGameSettings settings;
    settings.type = type;
    settings.stopAfterLevel = stop;
    return playGame(settings);
  }

  // Runs the whole program from level 1; what it printed.
  int runLevel(const std::vector<std::string> &keys, std::string *printed) {
    testing::internal::CaptureStdout();
    const int status = runProgram(keys, {"--level", "1"});
    *printed = testing::internal::GetCapturedStdout();
    return status;
  }
};

// A corridor: the hero walks right to the diamond that opens the exit. It
// lies far enough for the level panel to have gone, since the panel counts
// the diamonds afresh while it is on the screen.
const std::vector<std::string> kCorridor = {
    "#########",
    "#P....*X#",
    "#########",
};

TEST_F(GameLoopTest, DirectStartReportsHowTheLevelWasLeft) {
  addLevel(1, 'L', kCorridor);
  struct sCase {
    const char *what;
    std::vector<std::string> keys;
    int status;
    const char *report;
  } cases[] = {
      {"through the exit", {"300* RIGHT"}, 0, "level 1 L finished (exit)"},
      {"Escape", {"10* RIGHT", "ESCAPE"}, 1, "level 1 L not finished (escape)"},
      {"the replay ends", {"10* RIGHT"}, 1, "level 1 L not finished (replay ended)"},
  };
  for (const sCase &c : cases) {
    std::string printed;
    EXPECT_EQ(runLevel(c.keys, &printed), c.status) << c.what;
    EXPECT_EQ(printed.rfind(c.report, 0), 0u) << c.what << ": " << printed;
  }
}

// A quit asked for while the replay still has steps (a close request,
// SIGTERM, the frame limit) stopped the run: the replay did not end.
TEST_F(GameLoopTest, AQuitWithReplayStepsLeftIsAStop) {
  addLevel(1, 'L', kCorridor);
  testing::internal::CaptureStdout();
  EXPECT_EQ(runProgram({"300* RIGHT"}, {"--level", "1", "--frames", "40"}), 1);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed.rfind("level 1 L not finished (stopped)", 0), 0u) << printed;
}

TEST_F(GameLoopTest, TheExitTakesTheHeroToTheNextLevelAndRecordsIt) {
  addLevel(1, 'L', kCorridor);
  addLevel(2, 'L', kCorridor);
  // Six cells of 24 frames and the door's pose; the tally's count is
  // completed, then left; Escape in level 2.
  const sLevelOutcome outcome = play({"300* RIGHT", "RETURN", "-", "RETURN", "ESCAPE"});
  EXPECT_EQ(outcome.level, 2);
  EXPECT_EQ(outcome.type, 'L');
  EXPECT_STREQ(outcome.how, "escape");
  EXPECT_EQ(gLevel, 2);
  EXPECT_EQ(availLevel, 2);
  EXPECT_EQ(prefs.lastPlayed, 2);
  EXPECT_EQ(gCurrentLevel, 2);
  EXPECT_EQ(levelPtr, nullptr) << "the game frees what it made";
  EXPECT_EQ(bestiole, nullptr);
}

TEST_F(GameLoopTest, SecretAndEnigmoDoorsLeadToTheirLevelsAndBackToTheNext) {
  addLevel(1, 'L', {"#######", "#P..s.#", "#######"});
  addLevel(1, 'S', kCorridor);
  addLevel(2, 'L', {"#######", "#Pkg..#", "#######"});
  addLevel(2, 'E', {"#######", "#P...T#", "#######"});
  // The secret door; the secret level's exit; in level 2 the key, then the
  // enigmo door (a tally after each); the puzzle level has no way out.
  std::vector<std::string> keys;
  for (int door = 0; door < 3; door++)
    keys.insert(keys.end(), {"700* RIGHT", "RETURN", "-", "RETURN"});
  keys.push_back("ESCAPE");
  const sLevelOutcome outcome = play(keys);
  EXPECT_EQ(outcome.level, 2);
  EXPECT_EQ(outcome.type, 'E');
  EXPECT_EQ(availLevel, 2) << "only the normal levels count as progress";
}

TEST_F(GameLoopTest, ThePauseStopsTheGameUntilPIsPressedAgain) {
  addLevel(1, 'L', kCorridor);
  // The right arrow held while paused moves nobody.
  const sLevelOutcome outcome = play({"P", "30* RIGHT", "P", "2* ESCAPE"});
  EXPECT_STREQ(outcome.how, "escape");
  EXPECT_EQ(outcome.frames, 2);
  EXPECT_EQ(outcome.heroX, 1);
}

TEST_F(GameLoopTest, HardModeNeedsTheWholeChord) {
  addLevel(1, 'L', kCorridor);
  play({"3* H R", "3* R D", "ESCAPE"});
  EXPECT_FALSE(isHardMode);
  play({"H R D", "ESCAPE"});
  EXPECT_TRUE(isHardMode);
}

} // namespace
