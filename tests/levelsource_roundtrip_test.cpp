// The source model keeps every byte of a level source: written back
// unchanged it is the file it was read from, and a changed value keeps the
// layout of its line and of every other line.
#include "levelfile.h"
#include "levelsource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Checks that parseLevelSource followed by levelSourceText gives back the text byte for byte, for
// the levels in the source folder and for sources with odd blanks and line ends. The parse fills
// plain values, such as world, time and ids, and also a list of lines with their kind, key and
// value. levelSourceText writes from that list, so an edit made there shows in the text, while the
// plain values show it after another parse.
TEST(LevelSourceRoundTrip, EveryLevelOfTheSetIsWrittenBackByteForByte) {
  int levels = 0;
  for (const fs::directory_entry &entry :
       fs::directory_iterator(std::string(PEBBRIN_SOURCE_DIR) + "/levels")) {
    const std::string path = entry.path().string();
    char type = 0;
    int32_t number = 0;
    // Only a name that is not a level's is skipped; a level that cannot be read or parsed fails
    // the test.
    if (!parseLevelFileName(path, &type, &number)) continue;
    std::string text, why;
    ASSERT_TRUE(readSourceText(path, &text, &why)) << path << ": " << why;
    sLevelSource level;
    sSourceError error;
    ASSERT_TRUE(parseLevelSource(path, text, &level, &error)) << error.text();
    EXPECT_EQ(levelSourceText(level), text) << path;
    levels++;
  }
  EXPECT_GE(levels, 100);
}

TEST(LevelSourceRoundTrip, AwkwardSourcesAreReadRightAndWrittenBackAsTheyCame) {
  const struct {
    const char *what;
    std::string text;
  } cases[] = {
      {"no line end on the last row", "world: ice\ntime: 120\ngrid:\n#####\n#P*X#\n#####"},
      {"CR LF throughout", "world: ice\r\ntime: 120\r\ngrid:\r\n#####\r\n#P*X#\r\n#####\r\n"},
      {"CR LF and LF mixed, a lone CR at the end",
       "world: ice\r\ntime: 120\ngrid:\r\n#####\n#P*X#\r\n#####\r"},
      {"blanks after values, remarks and the grid line",
       "# remark  \nworld: ice \t\ntime: 120  \ntitle: Blanks   \ngrid:  \n#####\n#P*X#\n#####\n"},
      {"indented fields and remarks, a tab after the colon",
       "  # remark\n\tworld:\tice\n   time:    120\n  title:\tBlanks\n "
       "grid:\n#####\n#P*X#\n#####\n"},
      {"blank lines in the header and after the grid",
       "\n\nworld: ice\n  \n\ntime: 120\ntitle: Blanks\n\t\ngrid:\n#####\n#P*X#\n#####\n\n\r\n\n"},
      {"an empty title, needs, routes and a legend",
       "world: ice\ntime: 120\ntitle:\nneeds: push  eat\nroute: R2\n  route:  X  \n"
       "legend: 1 = 16\ngrid:\n#1###\n#P*X#\n#####\n"},
  };
  for (const auto &c : cases) {
    sLevelSource level;
    sSourceError error;
    ASSERT_TRUE(parseLevelSource("L001.txt", c.text, &level, &error))
        << c.what << ": " << error.text();
    EXPECT_EQ(levelSourceText(level), c.text) << c.what;
    EXPECT_EQ(level.world, "ice") << c.what;
    EXPECT_EQ(level.time, 120) << c.what;
    // The titles used here are one word or empty, so a blank or CR found in one was left over from
    // its line.
    EXPECT_EQ(level.title.find_first_of(" \t\r"), std::string::npos) << c.what;
    // Cell 7, looked at below, is row 1, column 2 of a map 5 wide: 1 * 5 + 2. A CR counted as a
    // cell would make the width 6 and put the P there.
    EXPECT_EQ(level.width, 5) << c.what;
    EXPECT_EQ(level.height, 3) << c.what;
    EXPECT_EQ(level.ids[7], 48) << c.what; // the diamond: no line end reached the cells
  }
}

// What an editor does: change a value and a cell in the lines, write, read again.
TEST(LevelSourceRoundTrip, AChangedValueKeepsTheLayoutOfEveryLine) {
  const std::string text = "# Ice\r\n  world:  ice \r\ntime: 120\r\ngrid:\r\n"
                           "#####\r\n#P*X#\r\n#####\r\n\r\n";
  sLevelSource level;
  sSourceError error;
  ASSERT_TRUE(parseLevelSource("L001.txt", text, &level, &error)) << error.text();
  // The last CR LF ends the blank line and opens no ninth one.
  ASSERT_EQ(level.lines.size(), 8u);
  const ESourceLine kinds[] = {SOURCELINE_REMARK, SOURCELINE_FIELD, SOURCELINE_FIELD,
                               SOURCELINE_GRID,   SOURCELINE_ROW,   SOURCELINE_ROW,
                               SOURCELINE_ROW,    SOURCELINE_BLANK};
  for (size_t i = 0; i < level.lines.size(); i++) EXPECT_EQ(level.lines[i].kind, kinds[i]) << i;
  EXPECT_EQ(level.lines[1].key, "world");
  // The value holds the word without the blanks around it, so replacing it leaves the two before,
  // the one after and the CR LF in place.
  level.lines[1].value = "space";
  level.lines[5].value[2] = 'o';
  const std::string changed = levelSourceText(level);
  EXPECT_EQ(changed, "# Ice\r\n  world:  space \r\ntime: 120\r\ngrid:\r\n"
                     "#####\r\n#PoX#\r\n#####\r\n\r\n");
  // The level already filled is parsed into again, so cell 7 must go from the diamond's 48 to 32.
  ASSERT_TRUE(parseLevelSource("L001.txt", changed, &level, &error)) << error.text();
  EXPECT_EQ(level.world, "space");
  EXPECT_EQ(level.ids[7], 32);
}

} // namespace
