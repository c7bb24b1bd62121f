// The level-end tally: the three bonuses counted into the score, the slide
// of the panel halves, the left half each kind of level shows, and an Escape
// that leaves the tally without ending the game.
#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CPebbrin.h"
#include "KSaveFile.h"
#include "KWindow.h"
#include "draw_fixture.h"
#include "game.h"
#include "tally.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class TallyTest : public DrawTest {
protected:
  // The level just left, as the tally finds it once the grid is freed.
  void leaveLevel(char type, bool solved, int32_t timeLeft, int32_t diamondsLeft, int kills,
                  int32_t score) {
    levelPtr->_levelType = type;
    levelPtr->_gotSolved = solved;
    levelPtr->_timeLeft = timeLeft;
    levelPtr->_diamondLeftToWin = diamondsLeft;
    monsters->reset();
    for (int i = 0; i < kills; i++) monsters->monsters[i].killed = true;
    bestiole->setScore(score);
  }
  // Runs the tally on the replay; answers the frames it showed.
  int32_t runTally(const std::vector<std::string> &keys) {
    holdKeys(keys);
    const int32_t before = KWindow::getFrameCount();
    ShowDecomptePanel(0);
    return KWindow::getFrameCount() - before;
  }
};

TEST_F(TallyTest, TheThreeBonusesAreCountedIntoTheScore) {
  struct sCase {
    int32_t timeLeft, diamondsLeft;
    int kills;
    int32_t before, after;
  } cases[] = {
      {0, 0, 0, 100, 100},    // nothing to count
      {120, 0, 0, 0, 1200},   // 10 a unit of the clock
      {0, -3, 0, 0, 30},      // 10 a diamond beyond the quota
      {0, 2, 0, 0, 0},        // diamonds still missing give nothing
      {5, -1, 2, 1000, 1160}, // 50 a monster killed, all three added
  };
  for (const sCase &c : cases) {
    leaveLevel('L', false, c.timeLeft, c.diamondsLeft, c.kills, c.before);
    runTally({"400* -", "SPACE"});
    EXPECT_EQ(bestiole->getScore(), c.after) << c.timeLeft << " " << c.diamondsLeft;
  }
}

TEST_F(TallyTest, EscapeKeepsWhatWasCountedAfterTheFiftyFrameSlide) {
  leaveLevel('L', false, 120, 0, 0, 0);
  // One frame to show the last game frame, 50 of slide, 2 with the panel in
  // place, then 30 frames of counting at 10 points each.
  EXPECT_EQ(runTally({"83* -", "ESCAPE", "-"}), 83);
  EXPECT_EQ(bestiole->getScore(), 300);
}

TEST_F(TallyTest, SpaceCutsTheSlideShortThenCompletesTheCountThenLeaves) {
  std::filesystem::create_directories(dir + "/niveaux");
  const struct {
    const char *name;
    uint16_t colour;
  } pictures[] = {{"scgauche", 0x0100},
                  {"scgauchesec", 0x0200},
                  {"clever", 0x0300},
                  {"oops", 0x0400},
                  {"scdroite", 0x0500}};
  for (const auto &p : pictures)
    writeBmp(dir + "/niveaux/" + p.name + ".bmp", 300, 100,
             [&p](int32_t, int32_t) { return p.colour; });
  // Every glyph of the yellow digits in its own colour.
  writeBmp(dir + "/niveaux/fontejaune.bmp", 180, 26, [](int32_t x, int32_t) {
    const int32_t starts[] = {0, 26, 35, 53, 71, 89, 107, 126, 143, 161, 179};
    for (int d = 0; d < 10; d++)
      if (x >= starts[d] && x < starts[d + 1]) return glyphColour(static_cast<char>('0' + d));
    return kBlue;
  });
  const struct {
    char type;
    bool solved;
    uint16_t left;
  } cases[] = {
      {'L', false, 0x0100}, {'S', false, 0x0200}, {'E', true, 0x0300}, {'E', false, 0x0400}};
  for (const auto &c : cases) {
    fillScreen(0x0700);
    leaveLevel(c.type, c.solved, 120, 0, 0, 0);
    // The opening frame, one frame of slide, the two frames in place, then
    // the full count shown in one frame.
    EXPECT_EQ(runTally({"10* SPACE", "-", "SPACE"}), 5) << c.type;
    EXPECT_EQ(bestiole->getScore(), 1200) << c.type;
    EXPECT_EQ(px(0, 75), c.left) << c.type;
    EXPECT_EQ(px(639, 75), 0x0500) << c.type;
    EXPECT_EQ(px(320, 74), 0x0700) << "the frozen frame stays around the panel";
    // The new score "1200" from x 260 on its row, the diamonds' "0" above it.
    EXPECT_EQ(px(261, 420), glyphColour('1'));
    EXPECT_EQ(px(270, 420), glyphColour('2'));
    EXPECT_EQ(px(261, 220), glyphColour('0'));
  }
}

// A corridor: the hero walks right to the diamond that opens the exit.
const std::vector<std::string> kCorridor = {"#########", "#P....*X#", "#########"};

class TallyGameTest : public LevelTest {
protected:
  void SetUp() override {
    LevelTest::SetUp();
    leaveObjectsToTheGame();
  }
};

TEST_F(TallyGameTest, EscapeHeldThroughTheTallyLetsPlayGoOnInTheNextLevel) {
  addLevel(1, 'L', kCorridor);
  addLevel(2, 'L', kCorridor);
  // The exit is reached and the tally counting before the Escape comes.
  holdKeys({"300* RIGHT", "600* ESCAPE", "-", "30* RIGHT"});
  const sLevelOutcome outcome = playGame(sGameSettings());
  EXPECT_EQ(outcome.level, 2);
  EXPECT_STREQ(outcome.how, "replay ended");
}

} // namespace
