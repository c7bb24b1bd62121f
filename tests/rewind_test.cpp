// Retry and rewind driven through solutions: going back k frames gives the
// very state the game had at that frame, and the same future from it; a retry
// gives the level's start back; in a secret or puzzle level F2 is a death and
// nothing goes back behind it.
#include "CLevel.h"
#include "KGraphic.h"
#include "KSaveFile.h"
#include "assist.h"
#include "rewind.h"
#include "rewind_buffer.h"
#include "scratch_dir.h"
#include "solution_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// A save folder where the one-time notice was already shown: nothing waits
// for a key inside a frame.
class HelpTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!startWithGameData()) GTEST_SKIP() << "the level data is not generated";
    KSaveFile::setSaveFolder(saves.path.c_str());
    saves.write("helpnotice.raw", std::string(1, '\1'));
    KGraphic::setDrawing(false);
  }
  void TearDown() override { withdrawHelp(); }

  void beginHelped(const sSolution &s, sGameRun *run) {
    beginSolutionGame(s, run);
    offerHelp(*run);
  }
  // The states of the solution played straight (one game plays at a time,
  // so before the one helped): after the frame wanted, after each frame a
  // snapshot is kept (where rewinding stops at the oldest frame kept), and
  // at its end, under the number of frames of the solution.
  std::map<size_t, std::string> straightStates(const sSolution &s, size_t wanted) {
    std::map<size_t, std::string> states;
    sGameRun run;
    beginSolutionGame(s, &run);
    states[0] = gameState(run);
    for (size_t i = 0; i < s.steps.size() && playSteps(s, &run, i, i + 1); i++)
      if (i + 1 == wanted || (i + 1) % CRewindBuffer::kSnapshotEvery == 0)
        states[i + 1] = gameState(run);
    states[s.steps.size()] = gameState(run);
    endGame(&run);
    return states;
  }

  ScratchDir saves;
};

bool holdKeys(sGameRun *run, KKeySet keys, int32_t frames) {
  for (int32_t i = 0; i < frames; i++) {
    KInput::setHeldKeys(keys);
    if (!playFrame(run)) return false;
  }
  return true;
}

KKeySet only(EKeyboardLayout key) {
  KKeySet keys;
  keys.set(key);
  return keys;
}

struct sRewindCase {
  const char *level;
  int32_t playedFrames; // before Backspace
  int32_t heldFrames;   // with Backspace held
};

// Within one snapshot's frames, across many and their whole snapshots, back
// to the level's start, and past the frames kept (L001 is long enough).
const sRewindCase kRewinds[] = {
    {"L014", 700, 2},
    {"L067", 1500, 150},
    {"E062", 400, 200},
    {"L001", 3000, 1000},
};

TEST_F(HelpTest, RewindingGivesTheStateOfThatFrameAndTheSameFuture) {
  for (const sRewindCase &c : kRewinds) {
    const sSolution s = solutionOf(c.level);
    ASSERT_GT(s.steps.size(), static_cast<size_t>(c.playedFrames)) << c.level;
    const int32_t asked = kRewindFramesPerFrame * c.heldFrames;
    const std::map<size_t, std::string> straight =
        straightStates(s, static_cast<size_t>(c.playedFrames - std::min(asked, c.playedFrames)));
    sGameRun run;
    beginHelped(s, &run);
    ASSERT_TRUE(playSteps(s, &run, 0, static_cast<size_t>(c.playedFrames))) << c.level;
    ASSERT_TRUE(holdKeys(&run, only(K_VK_BACK), c.heldFrames)) << c.level;
    const int32_t back = c.playedFrames - run.frames;
    if (asked <= CRewindBuffer::kKeptFrames)
      EXPECT_EQ(back, std::min(asked, c.playedFrames)) << c.level;
    else
      EXPECT_GE(back, CRewindBuffer::kKeptFrames) << c.level;
    const size_t at = static_cast<size_t>(run.frames);
    ASSERT_EQ(straight.count(at), 1u) << c.level << " at frame " << at;
    EXPECT_EQ(gameState(run), straight.at(at)) << c.level << " at frame " << at;
    EXPECT_TRUE(run.assisted) << c.level;

    // Let go: the rest of the solution finishes the level as it did straight.
    playSteps(s, &run, at, s.steps.size());
    EXPECT_EQ(gameState(run), straight.at(s.steps.size())) << c.level;
    EXPECT_TRUE(run.assisted) << c.level;
    withdrawHelp();
    endGame(&run);
  }
}

TEST_F(HelpTest, RetryStartsTheLevelAgainOncePerPress) {
  const sSolution s = solutionOf("L014");
  const std::string straightEnd = straightStates(s, 0).at(s.steps.size());
  sGameRun run;
  beginHelped(s, &run);
  ASSERT_TRUE(playSteps(s, &run, 0, 900));
  // F2 held over the first frames of the new start: one retry only.
  const size_t held = 10;
  for (size_t i = 0; i < held; i++) {
    KKeySet keys = s.steps[i];
    keys.set(K_VK_F2);
    ASSERT_TRUE(holdKeys(&run, keys, 1));
  }
  EXPECT_EQ(run.frames, static_cast<int32_t>(held));
  playSteps(s, &run, held, s.steps.size());
  EXPECT_EQ(gameState(run), straightEnd);
  EXPECT_TRUE(run.assisted);
  endGame(&run);
}

TEST_F(HelpTest, InASecretOrPuzzleLevelRetryIsADeathThatRewindCannotUndo) {
  for (const char *name : {"E062", "S045"}) {
    const sSolution s = solutionOf(name);
    sGameRun run;
    beginHelped(s, &run);
    ASSERT_TRUE(playSteps(s, &run, 0, 300)) << name;
    ASSERT_TRUE(holdKeys(&run, only(K_VK_F2), 1)) << name;
    EXPECT_TRUE(run.assisted) << name;
    holdKeys(&run, only(K_VK_BACK), 2000);
    EXPECT_STREQ(run.outcome.how, "died") << name;
    EXPECT_FALSE(run.outcome.finished) << name;
    withdrawHelp();
    endGame(&run);
  }
}

TEST_F(HelpTest, AGamePlayedStraightIsNotMarked) {
  const sSolution s = solutionOf("L014");
  sGameRun run;
  beginHelped(s, &run);
  playSteps(s, &run, 0, s.steps.size());
  EXPECT_STREQ(run.outcome.how, "exit");
  EXPECT_FALSE(run.assisted);
  endGame(&run);
}

} // namespace
