// The preferences' file: its bytes, what a short, long or garbled file
// leaves, and the level recorded at every save.
#include "KSaveFile.h"
#include "game.h"
#include "preferences.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks loadPrefs and savePrefs against exact file bytes in a scratch save folder. Both work on
// the global prefs, so SetUp keeps a copy that TearDown puts back, and the tests also use that
// copy to start a case afresh. The fields are compared as one line of text, which shows them all
// when a case fails.
class PreferencesTest : public ::testing::Test {
protected:
  void SetUp() override {
    KSaveFile::setSaveFolder(scratch.path.c_str());
    saved = prefs;
  }
  void TearDown() override {
    prefs = saved;
    KSaveFile::setSaveFolder("");
  }
  static std::string fields() {
    return std::to_string(prefs.volumeZik) + " " + std::to_string(prefs.volumeSFX) + " " +
           (prefs.detail ? "high" : "low") + " " + std::to_string(prefs.lastlevel) + " " +
           std::to_string(prefs.lastPlayed);
  }

  ScratchDir scratch;
  sPreferences saved;
};

TEST_F(PreferencesTest, TheDefaultsAreWrittenAsSixteenBytesWithTheLevelShown) {
  loadPrefs();
  EXPECT_EQ(fields(), "50 50 high 5 1");
  // Saving takes the level from this global, not from prefs.lastPlayed: 7 here becomes the last
  // four bytes, 07 00 00 00.
  gCurrentLevel = 7;
  savePrefs();
  EXPECT_EQ(prefs.lastPlayed, 7);
  EXPECT_EQ(scratch.read("preferences.raw"),
            std::string("\x32\0\x32\0\x01\0\0\0\x05\0\0\0\x07\0\0\0", 16));
}

TEST_F(PreferencesTest, AFileReplacesOnlyTheBytesItHas) {
  const struct {
    const char *what;
    std::string bytes;
    const char *expected;
  } cases[] = {
      {"volumes and detail", std::string("\x0a\0\x14\0\0", 5), "10 20 low 5 1"},
      {"one volume byte", std::string("\x07", 1), "7 50 high 5 1"},
      {"whole, negative values",
       std::string("\xff\xff\x50\0\x01\0\0\0\xfe\xff\xff\xff\x0c\0\0\0", 16), "-1 80 high -2 12"},
      {"longer", std::string("\x01\0\x02\0\0\0\0\0\x03\0\0\0\x04\0\0\0\x09\x09\x09", 19),
       "1 2 low 3 4"},
      {"garbled detail", std::string("\x32\0\x32\0\xa7", 5), "50 50 high 5 1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Starts from the defaults again, so that fields the file does not reach show them. A lone
    // byte 07 replaces just the low byte of the first volume, 50, and gives 7.
    prefs = saved;
    scratch.write("preferences.raw", c.bytes);
    loadPrefs();
    EXPECT_EQ(fields(), c.expected);
  }
  // A garbled detail byte goes back out as 1; the alignment bytes as they came.
  scratch.write("preferences.raw", std::string("\x32\0\x32\0\x02\x0e\x0f\x10", 8));
  // The preferences are not reset here: the eight bytes end before lastlevel, so the 5 written
  // below is still the one the last case left.
  loadPrefs();
  gCurrentLevel = 1;
  savePrefs();
  EXPECT_EQ(scratch.read("preferences.raw"),
            std::string("\x32\0\x32\0\x01\x0e\x0f\x10\x05\0\0\0\x01\0\0\0", 16));
}

} // namespace
