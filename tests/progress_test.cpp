// The furthest level reached, kept in "availvl.raw".
#include "KSaveFile.h"
#include "game.h"
#include "preferences.h"
#include "progress.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks how the furthest level is saved to and loaded from a scratch folder, and how the level to
// continue at follows from it. The functions under test work on the globals availLevel,
// gCurrentLevel and prefs.lastPlayed, so SetUp puts all three at 1 before each test.
class ProgressTest : public ::testing::Test {
protected:
  void SetUp() override {
    KSaveFile::setSaveFolder(dir.path.c_str());
    availLevel = 1;
    gCurrentLevel = 1;
    prefs.lastPlayed = 1;
  }
  void TearDown() override { KSaveFile::setSaveFolder(""); }
  std::string saved() { return dir.read("availvl.raw"); }
  static std::string bytes(int32_t v) {
    // Unsigned, so that the shifts bring in zeros; the low byte comes first. 150 gives 96 00 00 00
    // and -1 gives four ff bytes.
    const uint32_t u = static_cast<uint32_t>(v);
    return std::string{char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
  }
  ScratchDir dir;
};

TEST_F(ProgressTest, SavesOnlyFurtherLevelsAndBoundsWhatItKeeps) {
  saveMaxLevel(2);
  EXPECT_EQ(saved(), bytes(2));
  EXPECT_EQ(availLevel, 2);
  // Both calls rely on the 2 saved above: one passes a lower level, the other an equal one.
  saveMaxLevel(1);
  saveMaxLevel(2);
  EXPECT_EQ(saved(), bytes(2)) << "a level not above the furthest leaves the file alone";
  saveMaxLevel(150);
  EXPECT_EQ(saved(), bytes(150)) << "the file holds the value as passed";
  EXPECT_EQ(availLevel, 100);
}

TEST_F(ProgressTest, LoadsBoundedValuesAndIgnoresShortFiles) {
  struct sCase {
    const char *what;
    std::string file; // "" writes nothing
    int32_t lastPlayed;
    int32_t avail, current;
  } cases[] = {
      {"no file", "", 7, 1, 1},
      {"a normal file", bytes(12), 7, 12, 7},
      {"last played beyond the furthest", bytes(12), 40, 12, 12},
      {"a negative last played", bytes(12), -3, 12, 0},
      {"a negative level", bytes(-1), 7, 1, 1},
      {"a level past the last", bytes(101), 101, 100, 100},
      {"three bytes", std::string("\x05\x00\x00", 3), 7, 1, 1},
  };
  for (const sCase &c : cases) {
    availLevel = 1;
    gCurrentLevel = 1;
    prefs.lastPlayed = c.lastPlayed;
    // Cases with an empty string write nothing, so the previous case's file must not be left for
    // them to load.
    std::filesystem::remove(dir.file("availvl.raw"));
    if (!c.file.empty()) dir.write("availvl.raw", c.file);
    loadMaxLevel();
    EXPECT_EQ(availLevel, c.avail) << c.what;
    // The current level is the last played one held between 0 and the furthest: with 12 reached,
    // 40 becomes 12 and -3 becomes 0.
    EXPECT_EQ(gCurrentLevel, c.current) << c.what;
  }
}

} // namespace
