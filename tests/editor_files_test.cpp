// The editor's files: any source opens, a level is saved only among the
// player's levels in the save folder, whole, and never with a fault; a
// draft the window closed on is kept and read back, and a damaged one refused.
#include "KSaveFile.h"
#include "draftfiles.h"
#include "levelfile.h"

#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kGood = "# mine\nworld: maya\ntime: 150\ngrid:\n#####\n#P*X#\n#####\n";

class EditorFilesTest : public ::testing::Test {
protected:
  // The save folder is set through a static call and outlasts the test object, so TearDown has to
  // set it back, or a later test would still point at this one's folder.
  void SetUp() override { KSaveFile::setSaveFolder(saves.path.c_str()); }
  void TearDown() override { KSaveFile::setSaveFolder(""); }

  // Two separate folders let a test tell a write among the player's levels from one beside the
  // installed file.
  ScratchDir saves, installed;
};

TEST(EditorFileNames, APlayersLevelIsNamedByItsFileNameAloneAndEndsInTxt) {
  const struct {
    const char *path, *name;
  } cases[] = {
      {"/usr/share/pebbrin/data/levels/L001.txt", "L001.txt"},
      {"../../etc/passwd", "passwd.txt"},
      {"..", "level.txt"},
      {".hidden.txt", "hidden.txt"},
      {"my level (2).lvl", "my_level__2_.lvl.txt"},
      {"", "level.txt"},
  };
  // Folders and leading dots are dropped, and characters such as blanks and brackets become '_',
  // so " (" gives two. A name without .txt gets it added, even after another ending, and one with
  // nothing left becomes "level".
  for (const auto &c : cases) EXPECT_EQ(playerLevelName(c.path), c.name) << c.path;
}

TEST_F(EditorFilesTest, AnInstalledLevelIsSavedAsThePlayersCopyAndSavesAreWhole) {
  const std::string source = installed.write("L001.txt", kGood);
  CLevelDraft draft;
  std::string why;
  ASSERT_TRUE(openDraftFile(source, &draft, &why)) << why;
  ASSERT_TRUE(draft.paint(2, 1, 1));
  std::vector<std::string> reasons;
  const std::string name = playerLevelName(source);
  ASSERT_TRUE(saveDraft(&draft, name, &reasons)) << reasons.front();
  EXPECT_FALSE(draft.isChanged());
  EXPECT_EQ(installed.read("L001.txt"), kGood) << "the installed file is never written";
  EXPECT_EQ(saves.read("levels/L001.txt"), draft.text());
  EXPECT_EQ(playerLevelPath(name), saves.file("levels/L001.txt"));
  EXPECT_FALSE(std::filesystem::exists(saves.file("levels/L001.txt.tmp")));

  // What the editor saved, levelc compiles.
  sLevelSource compiled;
  sSourceError error;
  ASSERT_TRUE(readLevelSourceFile(saves.file("levels/L001.txt"), &compiled, &error))
      << error.text();
  // The ids run row after row, so cell (2,1) of this 5-wide grid is at 1 * 5 + 2 = 7. It holds the
  // 1 painted over the diamond.
  EXPECT_EQ(compiled.ids[7], 1);

  // The L001.txt just saved does not count towards the levelNN names. The number moves on once a
  // file of that name exists.
  EXPECT_EQ(newPlayerLevelName(), "level01.txt");
  saves.write("levels/level01.txt", kGood);
  EXPECT_EQ(newPlayerLevelName(), "level02.txt");
}

TEST_F(EditorFilesTest, ALevelWithFaultsIsNotSavedAndTheReasonsAreGiven) {
  // Nothing has been saved in this test yet, so the levels folder has to be made before a file is
  // written into it.
  std::filesystem::create_directory(saves.file("levels"));
  saves.write("levels/mine.txt", kGood);
  CLevelDraft draft;
  std::string why;
  ASSERT_TRUE(openDraftFile(saves.file("levels/mine.txt"), &draft, &why)) << why;
  ASSERT_TRUE(draft.paint(1, 1, 0));
  // Column 4 is the right wall, so this breaks the wall while the paint before it removed the
  // hero. Both reasons must come back from one save, the cell's before the one about the whole
  // level.
  ASSERT_TRUE(draft.paint(4, 1, 2));
  std::vector<std::string> reasons;
  EXPECT_FALSE(saveDraft(&draft, "mine.txt", &reasons));
  EXPECT_EQ(reasons, (std::vector<std::string>{
                         "row 2, column 5: the grid is not walled in: a solid wall is needed here",
                         "no hero start"}));
  EXPECT_TRUE(draft.isChanged());
  EXPECT_EQ(saves.read("levels/mine.txt"), kGood);
}

TEST_F(EditorFilesTest, AFileThatIsNoLevelIsRefusedInWords) {
  CLevelDraft draft;
  std::string why;
  EXPECT_FALSE(openDraftFile(installed.file("missing.txt"), &draft, &why));
  EXPECT_NE(why.find("missing.txt: cannot read it: No such file"), std::string::npos) << why;
  // One byte over the limit is enough for the refusal, which comes before the text is looked at as
  // a level.
  const std::string huge = installed.write("huge.txt", std::string(kMaxSourceBytes + 1, '#'));
  EXPECT_FALSE(openDraftFile(huge, &draft, &why));
  EXPECT_NE(why.find("far too large for a level source"), std::string::npos) << why;
}

TEST_F(EditorFilesTest, ThePlayersLevelIsKnownUnderAnyPathToIt) {
  std::filesystem::create_directory(saves.file("levels"));
  saves.write("levels/mine.txt", kGood);
  const std::string other = installed.write("mine.txt", kGood);
  EXPECT_TRUE(playerLevelExists("mine.txt"));
  EXPECT_FALSE(playerLevelExists("yours.txt"));
  // The path is spelled differently from the one the editor would build, so comparing the two as
  // strings would fail here. The file in the other folder has the same name and the same bytes,
  // and still must not match.
  EXPECT_TRUE(isPlayerLevelFile(saves.file("levels/../levels/./mine.txt"), "mine.txt"));
  EXPECT_FALSE(isPlayerLevelFile(other, "mine.txt")) << "the same name elsewhere is another level";
  EXPECT_FALSE(isPlayerLevelFile("", "mine.txt"));
  EXPECT_FALSE(isPlayerLevelFile(saves.file("levels/mine.txt"), "yours.txt"));
}

TEST_F(EditorFilesTest, ADraftKeptIsReadBackWithASafeNameAndADamagedOneIsRefused) {
  sRecoveredDraft kept{kGood, "mine.txt", installed.file("L001.txt")}, read;
  ASSERT_TRUE(keepRecoveredDraft(kept));
  ASSERT_TRUE(readRecoveredDraft(&read));
  EXPECT_EQ(read.text, kGood);
  EXPECT_EQ(read.name, "mine.txt");
  EXPECT_EQ(read.origin, kept.origin);
  dropRecoveredDraft();
  EXPECT_FALSE(readRecoveredDraft(&read));

  // The kept file holds the name on its first line and the origin on its second, with the level's
  // text after them. A line break in the name would push the rest down a line, so the draft is
  // refused instead of written.
  EXPECT_FALSE(keepRecoveredDraft({kGood, "a\nb.txt", ""})) << "a name of two lines";
  saves.write("editordraft.txt", "name: ../../../home/x\nfrom: \n" + kGood);
  ASSERT_TRUE(readRecoveredDraft(&read));
  // The name read back is cleaned as a player's level name is, so a changed file cannot lead a
  // later save out of the folder.
  EXPECT_EQ(read.name, "x.txt");
  // In turn: no bytes at all, no second line, a second line that is not "from:", and the two lines
  // in the wrong order.
  const char *const damaged[] = {"", "name: a.txt\n", "name: a.txt\nworld: ice\n",
                                 "from: \nname: a.txt\n"};
  for (const char *bytes : damaged) {
    saves.write("editordraft.txt", bytes);
    EXPECT_FALSE(readRecoveredDraft(&read)) << bytes;
  }
}

} // namespace
