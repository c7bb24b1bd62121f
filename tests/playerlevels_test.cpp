// The player's own levels: the list of the save folder's level files, a
// damaged one listed with its reason, and a level played to its exit in a
// game played straight (not a replay), which keeps no progress, record,
// score or recording.
#include "KGraphic.h"
#include "KInput.h"
#include "KSaveFile.h"
#include "game.h"
#include "playerlevels_list.h"
#include "scratch_dir.h"
#include "solution_fixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const char *const kTwoSteps = "world: ice\ntime: 120\ngrid:\n######\n#P*.X#\n######\n";

class PlayerLevelsTest : public ::testing::Test {
protected:
  void SetUp() override {
    KSaveFile::setSaveFolder(saves.path.c_str());
    KGraphic::setDrawing(false);
  }
  void TearDown() override {
    KInput::setStepListener(nullptr);
    KGraphic::setDrawing(true);
    KSaveFile::setSaveFolder("");
  }
  void addLevel(const std::string &name, const std::string &text) {
    std::filesystem::create_directories(saves.file("levels"));
    saves.write("levels/" + name, text);
  }
  ScratchDir saves;
};

TEST_F(PlayerLevelsTest, TheListHoldsTheLevelFilesByNameTheDamagedOnesWithTheirReason) {
  EXPECT_TRUE(listPlayerLevels().empty()) << "no folder, no level";
  addLevel("b.txt", kTwoSteps);
  addLevel("a.txt", "world: ice\ntime: 99\ngrid:\n#?#\n");
  addLevel("c.txt", "world: ice\ntime: 99\ngrid:\n####\n#P.#\n####\n");
  addLevel("notes.md", kTwoSteps);
  addLevel(".hidden.txt", kTwoSteps);
  std::filesystem::create_directories(saves.file("levels/folder.txt"));
  const std::vector<sPlayerLevel> levels = listPlayerLevels();
  ASSERT_EQ(levels.size(), 3u);
  const struct {
    const char *name;
    bool readable;
    const char *why;
  } expected[] = {
      {"a.txt", false, "unknown character '?'"}, {"b.txt", true, ""}, {"c.txt", false, "exit"}};
  for (size_t i = 0; i < levels.size(); i++) {
    EXPECT_EQ(levels[i].name, expected[i].name);
    EXPECT_EQ(levels[i].readable, expected[i].readable) << levels[i].name;
    EXPECT_NE(levels[i].why.find(expected[i].why), std::string::npos) << levels[i].why;
  }
  EXPECT_EQ(levels[1].source.width, 6);
}

// The keyboard of the straight game: the panel sent away, then right to the
// exit; Escape should the hero never get there.
void walkToTheExit() {
  static int32_t step = 0;
  step = 0;
  KInput::setStepListener([] {
    step++;
    KInput::onKeyEvent(SDL_SCANCODE_UP, step == 100);
    KInput::onKeyEvent(SDL_SCANCODE_RIGHT, step > 200 && step < 2000);
    KInput::onKeyEvent(SDL_SCANCODE_ESCAPE, step >= 2000);
  });
}

TEST_F(PlayerLevelsTest, APlayerLevelFinishedKeepsNoProgressRecordScoreOrRecording) {
  if (!startWithGameData()) GTEST_SKIP() << "the level data is not generated";
  addLevel("mine.txt", kTwoSteps);
  const std::vector<sPlayerLevel> levels = listPlayerLevels();
  ASSERT_EQ(levels.size(), 1u);
  ASSERT_TRUE(levels[0].readable) << levels[0].why;
  gLevel = 7;
  gCurrentLevel = 9;
  walkToTheExit();
  sLevelOutcome outcome;
  ASSERT_TRUE(playPlayerLevel(levels[0].source, &outcome));
  KInput::onKeyEvent(SDL_SCANCODE_RIGHT, false);
  EXPECT_TRUE(outcome.finished) << outcome.how;
  EXPECT_STREQ(outcome.how, "exit");
  EXPECT_FALSE(KInput::isReplaying()) << "a straight game, which would set records";
  EXPECT_EQ(gLevel, 7);
  EXPECT_EQ(gCurrentLevel, 9);
  for (const auto &entry : std::filesystem::directory_iterator(saves.path)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "levels" || name == "playerlevel.mapd") << name << " was written";
  }
}

} // namespace
