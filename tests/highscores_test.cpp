// The high-score table: its file byte for byte, what a short, long or
// interrupted file leaves, where a new score goes, and the menu's screen.
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KSaveFile.h"
#include "KText.h"
#include "draw_fixture.h"
#include "glyphtables.h"
#include "highscore_screen.h"
#include "highscores.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <bitset>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// The built-in table as its file holds it.
const std::string kDefaultBytes("can\0\x32\0\0\0"
                                "ger\0\x28\0\0\0"
                                "usa\0\x1e\0\0\0"
                                "ita\0\x14\0\0\0"
                                "fra\0\x0a\0\0\0",
                                40);

// Every test gets its own scratch directory as save folder. The table itself is a global that
// outlives the fixture, so it is copied before the test and put back after it; without that, one
// test's scores would show up in the next one's expected text.
class HighScoresTest : public ::testing::Test {
protected:
  void SetUp() override {
    KSaveFile::setSaveFolder(scratch.path.c_str());
    saved = currentTable();
  }
  void TearDown() override {
    restore(saved);
    KSaveFile::setSaveFolder("");
  }
  static std::vector<sHighscore> currentTable() {
    // The copy includes the alignment bytes, which table() leaves out of its text.
    return std::vector<sHighscore>(highscores, highscores + 5);
  }
  static void restore(const std::vector<sHighscore> &table) {
    for (int i = 0; i < 5; i++) highscores[i] = table[i];
  }
  // The table as "name score" lines.
  static std::string table() {
    std::string text;
    // The name is read as exactly three bytes, since no terminating zero is part of it: the byte
    // after it in the file is the alignment byte.
    for (const sHighscore &h : highscores)
      text += std::string(reinterpret_cast<const char *>(h.name), 3) + " " +
              std::to_string(h.score) + "\n";
    return text;
  }

  ScratchDir scratch;
  std::vector<sHighscore> saved;
};

// Each entry takes eight bytes: three of name, one of alignment and four of score, low byte first.
// So 50 is stored as 32 00 00 00 in hex, and five entries make the forty bytes.
TEST_F(HighScoresTest, WithoutAFileTheDefaultsAreKeptAndWrittenAsFortyBytes) {
  loadHighscores();
  EXPECT_EQ(table(), "can 50\nger 40\nusa 30\nita 20\nfra 10\n");
  saveHighscores();
  EXPECT_EQ(scratch.read("highs.raw"), kDefaultBytes);
}

// A score is placed above the first entry that is not greater than it, and the last entry falls
// out. 35 passes 50 and 40 and stops at usa's 30; 40 goes above ger's equal 40; 10 even pushes out
// fra, which has the same score. 5 reaches no entry and changes nothing.
TEST_F(HighScoresTest, ANewScoreGoesAboveTheFirstItReaches) {
  const struct {
    const char *name;
    int32_t score;
    const char *expected;
  } cases[] = {
      {"abc", 35, "can 50\nger 40\nabc 35\nusa 30\nita 20\n"},
      {"xyz", 40, "can 50\nxyz 40\nger 40\nusa 30\nita 20\n"},
      {"top", 99, "top 99\ncan 50\nger 40\nusa 30\nita 20\n"},
      {"low", 10, "can 50\nger 40\nusa 30\nita 20\nlow 10\n"},
      {"out", 5, "can 50\nger 40\nusa 30\nita 20\nfra 10\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Each case adds to the global table, so it has to start again from the saved one.
    restore(saved);
    addHighScore(c.name[0], c.name[1], c.name[2], c.score);
    EXPECT_EQ(table(), c.expected);
  }
  // A slot keeps its own alignment byte; a moved entry takes its own along.
  restore(saved);
  highscores[1]._alignment = 7;
  highscores[2]._alignment = 9;
  // 45 lands in slot 1, which keeps its 7 because only name and score are written there. The old
  // slot 1 moves to slot 2 with its 7, and the old slot 2 to slot 3 with its 9.
  addHighScore('a', 'b', 'c', 45);
  EXPECT_EQ(highscores[1]._alignment, 7);
  EXPECT_EQ(highscores[2]._alignment, 7);
  EXPECT_EQ(highscores[3]._alignment, 9);
}

// Loading lays the file's bytes over the table in memory, and bytes the file lacks keep their old
// value. With ten bytes, the last two replace only the "ge" of "ger", giving "yyr" with its 40
// untouched. With six, the bytes 01 01 replace the low half of can's score: 256 + 1 = 257. What
// follows byte forty is ignored.
TEST_F(HighScoresTest, AFileReplacesOnlyTheBytesItHas) {
  const struct {
    const char *what;
    // The lengths are given explicitly because the bytes contain zeros, at which a plain C string
    // would end.
    std::string bytes;
    const char *expected;
  } cases[] = {
      {"empty", "", "can 50\nger 40\nusa 30\nita 20\nfra 10\n"},
      {"one entry and a half", std::string("zzz\0\x63\0\0\0yy", 10),
       "zzz 99\nyyr 40\nusa 30\nita 20\nfra 10\n"},
      {"a score cut short", std::string("can\0\x01\x01", 6),
       "can 257\nger 40\nusa 30\nita 20\nfra 10\n"},
      {"negative", std::string("neg\0\xff\xff\xff\xff", 8),
       "neg -1\nger 40\nusa 30\nita 20\nfra 10\n"},
      {"longer than the table", kDefaultBytes.substr(0, 36) + std::string("\x0b\0\0\0extra", 9),
       "can 50\nger 40\nusa 30\nita 20\nfra 11\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    restore(saved);
    scratch.write("highs.raw", c.bytes);
    loadHighscores();
    EXPECT_EQ(table(), c.expected);
  }
  // Every byte read comes back out, the alignment bytes too.
  std::string odd = kDefaultBytes;
  // Offsets 3 and 35 are the alignment bytes of the first and last entries (4 * 8 + 3 = 35).
  odd[3] = '\x5a';
  odd[35] = '\xff';
  scratch.write("highs.raw", odd);
  loadHighscores();
  saveHighscores();
  EXPECT_EQ(scratch.read("highs.raw"), odd);
}

TEST_F(HighScoresTest, AnInterruptedSaveLeavesTheOldFileWhole) {
  saveHighscores();
  // A save killed after writing its temporary file, before the rename.
  scratch.write("highs.raw.tmp", std::string("new\0\x63\0\0", 7));
  // Changes the table in memory, so the check below passes only if the load really takes all five
  // entries from the old file.
  addHighScore('n', 'e', 'w', 45);
  loadHighscores();
  EXPECT_EQ(table(), "can 50\nger 40\nusa 30\nita 20\nfra 10\n");

  // A disk that fills up in the middle of the temporary file.
  addHighScore('n', 'e', 'w', 99);
  struct rlimit limit;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  // 20 bytes is half a table, so the write fails midway. Only the soft limit is lowered: an
  // ordinary process could not raise a lowered hard limit again.
  const struct rlimit full = {20, limit.rlim_max};
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write return an error that the save can handle.
  auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  saveHighscores();
  // Limit and handler are put back before the checks, so nothing but the save runs under them.
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(scratch.read("highs.raw"), kDefaultBytes);

  // The failed save left the table in memory alone, so saving again writes the 99 in first place,
  // and the leftover temporary file does not get in the way.
  saveHighscores();
  EXPECT_EQ(scratch.read("highs.raw").substr(0, 3), "new");
  EXPECT_FALSE(std::filesystem::exists(scratch.file("highs.raw.tmp")));
}

// The screen, drawn with fonts whose every glyph is a flat colour.
class HighScoreScreenTest : public HighScoresTest {
protected:
  // The base part comes first because the pictures are written into its scratch folder. The screen
  // size has to be set before the first KGraphic is made, as its constructor reports a missing
  // size.
  void SetUp() override {
    HighScoresTest::SetUp();
    KMiscTools::setHeadless(true);
    KGraphic::setScreenSize(640, 480, 16);
    screen = new KGraphic;
    screen->createPrimarySurface(640, 480, 16, false);
    KGraphic::setBackBuffer(screen);
    // 26 letters of 30 columns each make 780; column 65, for example, is in the third, 'C'.
    writeBmp(scratch.file("alphab.bmp"), 780, 32,
             [](int32_t x, int32_t) { return glyphColour(static_cast<char>('A' + x / 30)); });
    writeBmp(scratch.file("digits.bmp"), 200, 31, [](int32_t x, int32_t) {
      // The digits have differing widths, so the colour comes from the glyph whose range holds the
      // column, the right end excluded. An entry with a zero _c ends the table.
      for (const KFont *g = highScoreDigits; g->_c; g++)
        if (x >= g->_x1 && x < g->_x2) return glyphColour(g->_c);
      return kBlue;
    });
    // The colour gives the source column, so a screen pixel tells which column of the frame was
    // copied there.
    writeBmp(scratch.file("frame.bmp"), 640, 300,
             [](int32_t x, int32_t) { return static_cast<uint16_t>(0x1000 + x); });
    fillHighScoreLetters(letterTable);
    letters = new KText(scratch.file("alphab.bmp").c_str(), letterTable);
    digits = new KText(scratch.file("digits.bmp").c_str(), highScoreDigits);
    frame = new KGraphic;
    frame->loadPicture(scratch.file("frame.bmp").c_str(), true, false, 31, 31);
  }
  void TearDown() override {
    delete letters;
    delete digits;
    delete frame;
    // The back buffer is a shared pointer to this screen, so it is cleared before the screen is
    // deleted.
    KGraphic::setBackBuffer(nullptr);
    delete screen;
    HighScoresTest::TearDown();
  }
  uint16_t px(int32_t x, int32_t y) { return screen->getPixels()[y * 640 + x]; }

  KGraphic *screen = nullptr;
  KFont letterTable[56];
  KText *letters = nullptr;
  KText *digits = nullptr;
  KGraphic *frame = nullptr;
};

TEST_F(HighScoreScreenTest, NamesStartAndScoresEndAtTheirColumns) {
  highscores[4].name[0] = 'F'; // capitals and small letters share a picture
  highscores[4].score = 1234;
  displayHighScores(frame, letters, digits);
  EXPECT_EQ(px(0, 126), 0x1001) << "the frame's first column is left out";
  EXPECT_EQ(px(0, 125), 0);
  const struct {
    int row;
    const char *name;
    const char *score;
  } rows[] = {{0, "CAN", "50"}, {2, "USA", "30"}, {4, "FRA", "1234"}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    const int32_t y = 159 + 55 * r.row + 10;
    // Letters start 29 pixels apart from column 280. Sampling 2 pixels in and 10 down hits the
    // glyph's flat colour; row 2 is read at y = 159 + 110 + 10 = 279.
    for (int i = 0; i < 3; i++) EXPECT_EQ(px(280 + 29 * i + 2, y), glyphColour(r.name[i]));
    // From the right: the last digit's advance ends at 245.
    int32_t x = 245;
    for (size_t i = strlen(r.score); i > 0; i--) {
      // Indexing by digit value relies on highScoreDigits listing '0' to '9' in that order.
      const KFont &g = highScoreDigits[r.score[i - 1] - '0'];
      x -= g._w;
      EXPECT_EQ(px(x + 2, y), glyphColour(r.score[i - 1]));
    }
  }
}

TEST_F(HighScoreScreenTest, UpDownOrSpaceGoBackToTheMenu) {
  const struct {
    EKeyboardLayout key;
    bool leaves;
  } cases[] = {{K_VK_UP, true},      {K_VK_DOWN, true},    {K_VK_SPACE, true},
               {K_VK_RETURN, false}, {K_VK_ESCAPE, false}, {K_VK_LEFT, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(keyName(c.key));
    std::bitset<K_VK_COUNT> keys;
    keys.set(c.key);
    KInput::setHeldKeys(keys);
    EXPECT_EQ(displayHighScores(frame, letters, digits), c.leaves);
  }
  // The held keys are shared state too, and would otherwise reach the next call and later tests.
  KInput::setHeldKeys(std::bitset<K_VK_COUNT>());
  EXPECT_FALSE(displayHighScores(nullptr, nullptr, nullptr)) << "no pictures: nothing drawn";
}

} // namespace
