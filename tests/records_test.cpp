// The personal records in "records.raw": the best of every value kept across
// runs, only for levels finished in games played straight, and a damaged file
// ignored with one line on stderr.
#include "KGraphic.h"
#include "KSaveFile.h"
#include "gamestate.h"
#include "recording.h"
#include "records.h"
#include "scratch_dir.h"
#include "solution_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Checks the records at two depths: runs added directly with addLevelRun, and a real solution
// played frame by frame through the game. The records live in memory and in a file, so a test
// calls loadRecords again to see what the file really holds. Each test has its own scratch folder,
// and SetUp loads from it to drop what an earlier test left in memory.
class RecordsTest : public ::testing::Test {
protected:
  void SetUp() override {
    KSaveFile::setSaveFolder(dir.path.c_str());
    loadRecords();
  }
  void TearDown() override { KSaveFile::setSaveFolder(""); }

  // The solution of a level played through the game as the loop plays it,
  // with the recording fed the keys of each frame.
  sGameRun playRecorded(const sSolution &s, bool assisted) {
    sGameSettings settings;
    settings.level = s.level;
    settings.type = s.type;
    settings.stopAfterLevel = true;
    settings.recorded = true;
    resetModuleStates();
    // Switched on before the game begins and off once it has ended, so that the recording takes
    // its keys from recordFrameKeys in the loop below.
    feedRecordingByFrames(true);
    sGameRun run;
    KGraphic::setDrawing(false);
    beginGame(&run, settings);
    // Set after beginGame has been given the run and before the first frame, so the whole level is
    // played as a helped one.
    run.assisted = assisted;
    for (const KKeySet &keys : s.steps) {
      // The same keys go to the recording and to the input before the frame that uses them is
      // played.
      recordFrameKeys(keys);
      KInput::setHeldKeys(keys);
      if (!playFrame(&run)) break;
    }
    endGame(&run);
    KGraphic::setDrawing(true);
    feedRecordingByFrames(false);
    return run;
  }
  ScratchDir dir;
};

TEST_F(RecordsTest, EachValueKeepsItsBestAcrossRuns) {
  EXPECT_EQ(levelRecord(5, 'L').frames, 0);
  EXPECT_TRUE(addLevelRun(5, 'L', {300, 20, 900}));
  // The return value is about the frames alone: 1200 is slower than 900, yet the 500 points are
  // kept, as the reload below shows. The record can thus mix values of different runs.
  EXPECT_FALSE(addLevelRun(5, 'L', {500, 10, 1200})) << "slower: not the fastest run";
  EXPECT_TRUE(addLevelRun(5, 'S', {40, 3, 2000})) << "a secret level is a level of its own";
  loadRecords(); // the next run
  const sLevelRecord r = levelRecord(5, 'L');
  EXPECT_EQ(r.points, 500);
  EXPECT_EQ(r.timeLeft, 20);
  EXPECT_EQ(r.frames, 900);
  EXPECT_EQ(levelRecord(5, 'S').frames, 2000);
  EXPECT_EQ(levelRecord(5, 'E').frames, 0);
  EXPECT_EQ(levelRecord(6, 'L').frames, 0);
  // Level 101 and type X are outside what is kept, so they are refused although no record stands
  // in their way.
  EXPECT_FALSE(addLevelRun(101, 'L', {1, 1, 1}));
  EXPECT_FALSE(addLevelRun(5, 'X', {1, 1, 1}));
}

TEST_F(RecordsTest, ADamagedFileIsIgnoredWithOneLine) {
  ASSERT_TRUE(addLevelRun(7, 'L', {100, 10, 500}));
  const std::string good = dir.read(kRecordsFile);
  // One entry makes 32 bytes: a header of 12 and an entry of 20. The cases below patch fixed
  // places in it: the version at 4, the count at 8, the level at 12, the type at 16 and the frames
  // at 28.
  ASSERT_EQ(good.size(), 32u);
  auto with = [&](size_t at, char byte) {
    std::string bytes = good;
    bytes[at] = byte;
    return bytes;
  };
  const struct {
    const char *what;
    std::string bytes;
  } cases[] = {
      {"cut short", good.substr(0, 25)},
      {"a longer tail", good + "x"},
      {"not its magic", with(0, 'X')},
      {"a later version", with(4, 2)},
      {"more entries than it holds", with(8, 2)},
      {"level 0", with(12, 0)},
      {"an unknown type", with(16, 'Q')},
      {"no frames", good.substr(0, 28) + std::string(4, '\0')},
      {"empty", ""},
  };
  for (const auto &c : cases) {
    dir.write(kRecordsFile, c.bytes);
    testing::internal::CaptureStderr();
    loadRecords();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
    EXPECT_NE(said.find(kRecordsFile), std::string::npos) << c.what;
    // Level 7 was in memory before the load, so 0 shows that a refused file also clears the old
    // records.
    EXPECT_EQ(levelRecord(7, 'L').frames, 0) << c.what;
  }
  // The untouched bytes load again, so the refusals above came from the damage alone.
  dir.write(kRecordsFile, good);
  loadRecords();
  EXPECT_EQ(levelRecord(7, 'L').frames, 500);
}

TEST_F(RecordsTest, AFinishedLevelSetsItsRecordsAndBestRunUnlessHelped) {
  if (!startWithGameData()) GTEST_SKIP() << "the level data is not generated";
  const sSolution s = solutionOf("L014");
  ASSERT_GT(s.level, 0);
  // The helped run has to come first: after a straight one, the record and the best recording
  // would already be there.
  const sGameRun helped = playRecorded(s, true);
  ASSERT_TRUE(helped.outcome.finished);
  EXPECT_EQ(levelRecord(s.level, 'L').frames, 0) << "a helped game sets no record";
  EXPECT_FALSE(dir.read(kLastRecording).empty()) << "but it is recorded";
  EXPECT_TRUE(dir.read(bestRecordingName(s.level, 'L')).empty());

  const sGameRun run = playRecorded(s, false);
  // Reads the file back, so that the values compared are the saved ones.
  loadRecords();
  const sLevelRecord r = levelRecord(s.level, 'L');
  EXPECT_EQ(r.points, run.outcome.score);
  EXPECT_EQ(r.timeLeft, run.outcome.timeLeft);
  EXPECT_EQ(r.frames, run.outcome.frames);
  EXPECT_EQ(dir.read(bestRecordingName(s.level, 'L')), dir.read(kLastRecording));
  for (const char *original : {"highs.raw", "availvl.raw", "preferences.raw"})
    EXPECT_TRUE(dir.read(original).empty()) << original << " is not the records' to write";
}

} // namespace
