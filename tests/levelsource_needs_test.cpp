// The "needs:" line of a level source: words of a fixed set, read in the
// order written, refused with their line and column, and never in the map.
#include "levelfile.h"
#include "levelneeds.h"
#include "levelsource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kHeader = "world: jungle\ntime: 120\n";
const std::string kGrid = "grid:\n######\n#P.*X#\n######\n";

TEST(LevelSourceNeeds, AreReadInTheOrderWritten) {
  const struct {
    const char *line;
    std::vector<ELevelNeed> needs;
  } cases[] = {
      {"needs: bombs", {NEED_BOMBS}},
      {"needs: push bombs", {NEED_PUSH, NEED_BOMBS}},
      {"  needs:\tlava  monsters\teat pills  ", {NEED_LAVA, NEED_MONSTERS, NEED_EAT, NEED_PILLS}},
      {"needs: bombs push eat monsters lava pills",
       {NEED_BOMBS, NEED_PUSH, NEED_EAT, NEED_MONSTERS, NEED_LAVA, NEED_PILLS}},
  };
  for (const auto &c : cases) {
    sLevelSource level;
    sSourceError error;
    ASSERT_TRUE(parseLevelSource("L001.txt", kHeader + c.line + "\n" + kGrid, &level, &error))
        << c.line << ": " << error.text();
    EXPECT_EQ(level.needs, c.needs) << c.line;
  }
  // Without the line the source is still accepted and the list is empty.
  sLevelSource level;
  sSourceError error;
  ASSERT_TRUE(parseLevelSource("L001.txt", kHeader + kGrid, &level, &error));
  EXPECT_TRUE(level.needs.empty());
  EXPECT_EQ(needWords(), "bombs push eat monsters lava pills");
}

TEST(LevelSourceNeeds, AWordOutsideTheSetIsRefusedWhereItIs) {
  // Lines and columns count from 1. In "needs: bombs keys" the colon is column 6, bombs fills 8 to
  // 12 and keys starts at 14. With no word at all the column is one past the end: six characters
  // and three blanks give 10.
  const struct {
    const char *lines;
    int line, column;
    const char *message; // a part of it
  } cases[] = {
      {"needs: bombs keys", 3, 14, "unknown need 'keys': the needs are bombs push"},
      {"needs:  Bombs", 3, 9, "unknown need 'Bombs'"},
      {"needs: bombs,push", 3, 8, "unknown need 'bombs,push'"},
      {"needs: push lava push", 3, 18, "'push' is named twice"},
      {"needs:   ", 3, 10, "one or more of: bombs push eat monsters lava pills"},
      {"needs: push\n# then\n  needs: lava", 5, 3, "a second 'needs:' line (the first is line 3)"},
  };
  for (const auto &c : cases) {
    sLevelSource level;
    sSourceError error;
    EXPECT_FALSE(parseLevelSource("L001.txt", kHeader + c.lines + "\n" + kGrid, &level, &error))
        << c.lines;
    EXPECT_EQ(error.line, c.line) << c.lines;
    EXPECT_EQ(error.column, c.column) << c.lines;
    EXPECT_NE(error.message.find(c.message), std::string::npos) << c.lines << ": " << error.text();
  }
}

// Every level of the set, given every need: the same map, and the line kept.
TEST(LevelSourceNeeds, NeverReachTheMapAndAreKeptOnTheWayBack) {
  const std::string needs = "needs: bombs push eat monsters lava pills\n";
  int levels = 0;
  for (const fs::directory_entry &entry :
       fs::directory_iterator(std::string(PEBBRIN_SOURCE_DIR) + "/levels")) {
    const std::string path = entry.path().string();
    sLevelSource plain, needing;
    sSourceError error;
    // A file that cannot be read as a level source is skipped without a failure; the count at the
    // end catches a run that skipped too many.
    if (!readLevelSourceFile(path, &plain, &error)) continue;
    // A level's own idea line gives way to the one tried here.
    plain.lines.erase(std::remove_if(plain.lines.begin(), plain.lines.end(),
                                     [](const sSourceLine &l) { return l.key == "needs"; }),
                      plain.lines.end());
    // The new line goes in front of the whole source; one left in the level would be refused as
    // the second.
    const std::string text = needs + levelSourceText(plain);
    ASSERT_TRUE(parseLevelSource(path, text, &needing, &error)) << error.text();
    EXPECT_EQ(needing.needs.size(), 6u) << path;
    EXPECT_EQ(levelSourceText(needing), text) << path;
    EXPECT_EQ(encodeMapFile(levelMapFile(needing)), encodeMapFile(levelMapFile(plain))) << path;
    levels++;
  }
  EXPECT_GE(levels, 100);
}

} // namespace
