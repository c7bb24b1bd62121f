// Every game is recorded with the state it starts from, through its levels
// and their tallies: it plays back alone from an empty save folder to the
// very same end, deep in its third level.
#include "KGraphic.h"
#include "KInput.h"
#include "KReplay.h"
#include "KSaveFile.h"
#include "KWindow.h"
#include "gamestate.h"
#include "levelstart.h"
#include "recording.h"
#include "scratch_dir.h"
#include "solution_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The solution of a normal level by its playing number.
sSolution levelSolution(int32_t level) {
  for (const std::string &name : solutionNames()) {
    const sSolution s = solutionOf(name);
    if (s.type == 'L' && s.level == level) return s;
  }
  return sSolution();
}

TEST(RecordingTest, AGameThroughItsLevelsPlaysBackAloneToTheSameEnd) {
  if (!startWithGameData()) GTEST_SKIP() << "the level data is not generated";
  const sSolution first = levelSolution(1), second = levelSolution(2);
  ASSERT_FALSE(first.steps.empty());
  ASSERT_FALSE(second.steps.empty());
  ScratchDir saves, empty, keys;
  KSaveFile::setSaveFolder(saves.path.c_str());
  // Frames without drawing are the same game, and faster.
  KGraphic::setDrawing(false);
  // The first two levels solved, their tallies passed, then a while of the
  // third level with moves, bombs and meditation before Escape: the second
  // level starts with a score, an advanced generator and a clock mid-count.
  std::string tally;
  for (int i = 0; i < 200; i++) tally += "SPACE\n-\n";
  std::string text =
      KReplay::formatSteps(first.steps) + tally + KReplay::formatSteps(second.steps) + tally;
  text += "60* RIGHT\n30* DOWN\nL_CONTROL\n90* LEFT\n40* SPACE\n80* UP\n40* -\nESCAPE\n-\n";
  std::string error;
  ASSERT_TRUE(KInput::startReplay(keys.write("game.replay", text).c_str(), &error)) << error;

  resetModuleStates();
  sGameSettings settings;
  settings.level = 1;
  settings.recorded = true;
  sGameRun run;
  beginGame(&run, settings);
  while (playFrame(&run)) {
    KWindow::flipBackBuffer(true);
    ASSERT_FALSE(KWindow::isQuit()) << "the game's replay ran out in level " << gLevel;
  }
  const std::string ended = gameState(run);
  endGame(&run);
  ASSERT_STREQ(run.outcome.how, "escape");
  ASSERT_EQ(run.outcome.level, 3);

  const std::string recording = saves.read(kLastRecording);
  EXPECT_NE(recording.find("#! level 1\n"), std::string::npos) << recording.substr(0, 400);
  EXPECT_NE(recording.find("#! levels 3\n"), std::string::npos) << recording.substr(0, 400);
  EXPECT_EQ(runHeadless("--save-dir " + empty.path + " --replay " + saves.file(kLastRecording)),
            outcomeLine(run.outcome) + "\n");
  EXPECT_TRUE(saves.read(bestRecordingName(2, 'L')).empty()) << "a replay sets no best run";

  // Played again here from its start lines, after another game: the whole
  // state at the end is the same, the cells' random looks too.
  std::vector<KReplay::sStartLine> lines;
  ASSERT_TRUE(KReplay::readStartLines(saves.file(kLastRecording).c_str(), &lines, &error));
  sLevelStart start;
  bool found = false;
  ASSERT_TRUE(parseLevelStart(lines, &start, &found, &error)) << error;
  ASSERT_TRUE(KInput::startReplay(saves.file(kLastRecording).c_str(), &error)) << error;
  resetModuleStates();
  settings.level = start.level;
  settings.levelLimit = start.levels;
  settings.start = &start;
  beginGame(&run, settings);
  while (playFrame(&run)) KWindow::flipBackBuffer(true);
  EXPECT_EQ(gameState(run), ended);
  endGame(&run);
  KReplay::unload();
  KGraphic::setDrawing(true);
  KSaveFile::setSaveFolder("");
}

TEST(RecordingTest, StartLinesAreReadOrRefusedWithTheirLine) {
  struct sCase {
    const char *text;
    const char *error; // "" when the lines are good
  } cases[] = {
      {"#! level 12\n#! type S\n#! score -5\n#! random 4294967295\n#! hard 1\n", ""},
      {"#! level 12\n#! color blue\n", ""}, // a name a later game may add
      {"#! level 101\n", "1: bad level '101'"},
      {"#! level 3\n#! type X\n", "2: the type is L, S or E"},
      {"#! level 3\n# a remark\n#! lives -1\n", "3: bad lives '-1'"},
      {"#! level 3\n#! random 4294967296\n", "2: bad random '4294967296'"},
      {"#! level 3\n#! levels 0\n", "2: bad levels '0'"},
      {"#! score 10\n", "1: start lines without a \"#! level\" line"},
  };
  for (const sCase &c : cases) {
    ScratchDir dir;
    const std::string file = dir.write("r.replay", std::string(c.text) + "RIGHT\n");
    std::vector<KReplay::sStartLine> lines;
    std::string error;
    ASSERT_TRUE(KReplay::readStartLines(file.c_str(), &lines, &error)) << c.text;
    sLevelStart start;
    bool found = false;
    const bool ok = parseLevelStart(lines, &start, &found, &error);
    EXPECT_EQ(ok ? "" : error, c.error) << c.text;
    if (!*c.error) {
      EXPECT_TRUE(found);
    }
    if (c.text[11] == 'S') {
      EXPECT_EQ(start.level, 12);
      EXPECT_EQ(start.type, 'S');
      EXPECT_EQ(start.score, -5);
      EXPECT_EQ(start.random, 4294967295u);
      EXPECT_TRUE(start.hard);
    }
  }
  // A malformed "#!" line is refused by the reader; lines after the keys are remarks.
  ScratchDir dir;
  std::vector<KReplay::sStartLine> lines;
  std::string error;
  EXPECT_FALSE(KReplay::readStartLines(dir.write("a", "#! level\n").c_str(), &lines, &error));
  EXPECT_NE(error.find(":1: "), std::string::npos) << error;
  ASSERT_TRUE(
      KReplay::readStartLines(dir.write("b", "# x\nRIGHT\n#! level 4\n").c_str(), &lines, &error));
  EXPECT_TRUE(lines.empty());
}

} // namespace
