// Watching a solution and taking it over: the watched game is the solution's
// game frame for frame, the player goes on from exactly the frame he takes
// over (a normal, a secret and a puzzle level), his game is recorded from the
// level's start, and a watch nobody takes over keeps nothing.
#include "KGraphic.h"
#include "KInput.h"
#include "KSaveFile.h"
#include "recording.h"
#include "scratch_dir.h"
#include "solution_fixture.h"
#include "watch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool takesOver(const KKeySet &keys) {
  for (int key : {K_VK_LEFT, K_VK_RIGHT, K_VK_UP, K_VK_DOWN, K_VK_SPACE, K_VK_L_CONTROL})
    if (keys.test(key)) return true;
  return false;
}

// The solution's own state after its first frames, and at its end.
void straightStates(const sSolution &s, size_t frames, std::string *at, std::string *end) {
  sGameRun run;
  beginSolutionGame(s, &run);
  playSteps(s, &run, 0, frames);
  *at = gameState(run);
  playSteps(s, &run, frames, s.steps.size());
  *end = gameState(run);
  endGame(&run);
}

class WatchTest : public ::testing::Test {
protected:
  void SetUp() override {
    KSaveFile::setSaveFolder(saves.path.c_str());
    KGraphic::setDrawing(false);
  }
  void TearDown() override {
    KReplay::unload();
    KGraphic::setDrawing(true);
    KSaveFile::setSaveFolder("");
  }
  ScratchDir saves, empty, keys;
};

TEST_F(WatchTest, TakingOverGoesOnFromThatVeryFrameAsThePlayersGame) {
  if (!startWithGameData()) GTEST_SKIP() << "the level data is not generated";
  for (const char *name : {"L033", "S045", "E062"}) {
    const sSolution s = solutionOf(name);
    ASSERT_GT(s.level, 0) << name;
    size_t at = s.steps.size() / 2;
    while (at < s.steps.size() && !takesOver(s.steps[at])) at++;
    ASSERT_LT(at, s.steps.size()) << name;
    std::string straightAt, straightEnd;
    straightStates(s, at, &straightAt, &straightEnd);

    // The keyboard, as the loop reads it at every step: nothing held while
    // watching, then the rest of the solution played by the player.
    std::vector<KKeySet> keyboard(at);
    keyboard.insert(keyboard.end(), s.steps.begin() + static_cast<long>(at), s.steps.end());
    keyboard.emplace_back();
    std::string error;
    ASSERT_TRUE(KInput::startReplay(
        keys.write("keyboard.replay", KReplay::formatSteps(keyboard)).c_str(), &error))
        << error;

    // The player has seen the helped games' notice: the take-over goes on at
    // once, and the recording says so, so that it plays back without it too.
    saves.write("helpnotice.raw", std::string(1, '\1'));
    sWatch watch;
    sGameRun run;
    ASSERT_TRUE(beginWatch(&watch, &run, s.level, s.type, true)) << name;
    for (size_t i = 0; i < at; i++) {
      ASSERT_TRUE(watchFrame(&watch, &run)) << name;
      KInput::step();
    }
    EXPECT_FALSE(watch.takenOver) << name;
    EXPECT_EQ(gameState(run), straightAt) << name;
    while (watchFrame(&watch, &run)) KInput::step();
    EXPECT_TRUE(watch.takenOver) << name;
    EXPECT_TRUE(run.assisted) << name;
    EXPECT_TRUE(run.outcome.finished) << name;
    EXPECT_EQ(gameState(run), straightEnd) << name;
    const std::string endLine = outcomeLine(run.outcome) + "\n";
    endWatch(&watch, &run);

    // The recording holds the solution's frames, then the player's.
    EXPECT_EQ(runHeadless("--save-dir " + empty.path + " --replay " + saves.file(kLastRecording)),
              endLine)
        << name;
  }
}

TEST_F(WatchTest, AWatchNobodyTakesOverKeepsNothing) {
  if (!startWithGameData()) GTEST_SKIP() << "the level data is not generated";
  const sSolution s = solutionOf("L014");
  ASSERT_GT(s.level, 0);
  sWatch watch;
  sGameRun run;
  ASSERT_TRUE(beginWatch(&watch, &run, s.level, s.type, true));
  KInput::setHeldKeys(KKeySet());
  while (watchFrame(&watch, &run)) KInput::setHeldKeys(KKeySet());
  EXPECT_TRUE(run.outcome.finished) << "the solution itself finished the level";
  EXPECT_FALSE(run.assisted);
  endWatch(&watch, &run);
  for (const char *file : {kLastRecording, "records.raw", "availvl.raw", "highs.raw"})
    EXPECT_TRUE(saves.read(file).empty()) << file;

  // Escape leaves a watch at once.
  ASSERT_TRUE(beginWatch(&watch, &run, s.level, s.type, true));
  KKeySet escape;
  escape.set(K_VK_ESCAPE);
  for (int i = 0; i < 10 && watchFrame(&watch, &run); i++)
    KInput::setHeldKeys(i == 4 ? escape : KKeySet());
  EXPECT_STREQ(run.outcome.how, "escape");
  EXPECT_EQ(run.outcome.frames, 6);
  endWatch(&watch, &run);
  EXPECT_TRUE(saves.read(kLastRecording).empty());

  // Watched from the level selection, fast-forwarded, and left: nothing kept.
  const std::string selection = "80* -\nRETURN\n40* -\nW\n20* -\n150* TAB\nESCAPE\n30* -\n";
  runHeadless("--save-dir " + empty.path + " --replay " + keys.write("watch.replay", selection));
  EXPECT_TRUE(empty.read(kLastRecording).empty()) << "fast-forward is no take-over";
  EXPECT_FALSE(empty.read("preferences.raw").empty()) << "the game ran to its end";

  // A level without a secret level has nothing to watch behind it.
  EXPECT_FALSE(levelOfTypeExists(1, 'S'));
  EXPECT_FALSE(beginWatch(&watch, &run, 1, 'S', true));
}

} // namespace
