// The helped games' table: its own file, read over the built-in table as the
// straight one is, and the name entry's choice of table.
#include "KSaveFile.h"
#include "assisted_highscores.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nameOf(const sHighscore &h) {
  return std::string(reinterpret_cast<const char *>(h.name), 3);
}

TEST(HelpedHighScoresTest, ItsFileFillsOnlyTheHelpedTableAndAHelpedScoreGoesThere) {
  ScratchDir saves;
  KSaveFile::setSaveFolder(saves.path.c_str());
  // A short file: its one entry replaces the first, the rest stay built in.
  saves.write("helpedhighs.raw", std::string("XYZ\0\x63\0\0\0", 8));
  loadHelpedHighscores();
  EXPECT_EQ(nameOf(helpedHighscores[0]), "XYZ");
  EXPECT_EQ(helpedHighscores[0].score, 99);
  EXPECT_EQ(nameOf(helpedHighscores[1]), "ger");
  EXPECT_EQ(nameOf(highscores[0]), "can");

  gGameWasHelped = true;
  EXPECT_EQ(highscoresOfThisGame(), helpedHighscores);
  recordScoreOfThisGame('A', 'B', 'C', 45);
  EXPECT_EQ(saves.read("helpedhighs.raw").substr(8, 8), std::string("ABC\0\x2d\0\0\0", 8));
  EXPECT_EQ(saves.read("highs.raw"), "");
  gGameWasHelped = false;
  EXPECT_EQ(highscoresOfThisGame(), highscores);
}

} // namespace
