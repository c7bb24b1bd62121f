// The main menu: the lit entry and its limits, the high-score table that
// comes up when the menu is left alone, the hidden keys, and the way to a
// game and back.
#include "menu_fixture.h"

#include "CLevel.h"
#include "game.h"
#include "menus.h"
#include "progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST_F(MenuTest, ArrowsMoveTheLitEntryOncePerPressWithinTheEntries) {
  struct sCase {
    const char *what;
    std::vector<std::string> keys;
    int32_t entry;
    int32_t section;
  } cases[] = {
      {"Up on Play", {"UP"}, 0, MENU_SECTION_MAIN},
      {"Down held", {"5* DOWN"}, 1, MENU_SECTION_MAIN},
      {"Down twice", {"DOWN", "-", "DOWN"}, 2, MENU_SECTION_MAIN},
      {"Down on Quit", {"DOWN", "-", "DOWN", "-", "DOWN"}, 2, MENU_SECTION_MAIN},
      {"Down with Return", {"DOWN", "-", "RETURN DOWN"}, 1, MENU_SECTION_OPTIONS},
  };
  for (const sCase &c : cases) {
    resetMenuModuleState();
    EXPECT_TRUE(runMenu(c.keys)) << c.what;
    EXPECT_EQ(menuModuleState.currentMenu, c.entry) << c.what;
    EXPECT_EQ(menuModuleState.currentSection, c.section) << c.what;
  }
}

TEST_F(MenuTest, QuitEndsTheMenuAtOnce) {
  EXPECT_FALSE(runMenu({"DOWN", "-", "DOWN", "-", "RETURN", "10* -"}));
}

TEST_F(MenuTest, LeftAloneTheMenuShowsTheHighScoresThenTheHelpedGamesFor400FramesEach) {
  struct sCase {
    int frames;
    int32_t section;
    int32_t idle;
  } cases[] = {
      {800, MENU_SECTION_MAIN, 800},
      {801, MENU_SECTION_HIGHSCORES, 801},
      {1200, MENU_SECTION_HIGHSCORES, 1200},
      {1600, MENU_SECTION_HIGHSCORES, 1600},
      {1601, MENU_SECTION_MAIN, 0},
  };
  for (const sCase &c : cases) {
    resetMenuModuleState();
    EXPECT_TRUE(runMenu({std::to_string(c.frames) + "* -"})) << c.frames;
    EXPECT_EQ(menuModuleState.currentSection, c.section) << c.frames;
    EXPECT_EQ(menuModuleState.doNothingTimer, c.idle) << c.frames;
  }
}

TEST_F(MenuTest, SpaceLeavesTheHighScoresWithoutChoosingTheLitEntry) {
  // Quit is lit when the table comes up; the Space that leaves the table,
  // held a few frames as a player does, must not quit the program.
  EXPECT_TRUE(runMenu({"DOWN", "-", "DOWN", "801* -", "3* SPACE", "10* -"}));
  EXPECT_EQ(menuModuleState.currentSection, MENU_SECTION_MAIN);
  EXPECT_EQ(menuModuleState.currentMenu, 2);
}

TEST_F(MenuTest, TheHiddenKeysNeedTheWholeChordAndTheLevelsStayOpen) {
  EXPECT_EQ(runMenuProgram({"A L", "L V", "A V"}), 0);
  EXPECT_EQ(availLevel, 1) << "two keys of the chord open nothing";
  EXPECT_FALSE(isCheatMode);

  EXPECT_EQ(runMenuProgram({"F9", "-", "A L V", "-"}), 0);
  EXPECT_TRUE(isCheatMode);
  EXPECT_EQ(availLevel, 100);
  EXPECT_EQ(saved("availvl.raw"), std::string("\x64\0\0\0", 4));

  // The next run reads the levels back.
  availLevel = 1;
  isCheatMode = false;
  EXPECT_EQ(runMenuProgram({"-"}), 0);
  EXPECT_EQ(availLevel, 100);
  EXPECT_FALSE(isCheatMode) << "cheat mode lasts one run";
}

TEST_F(MenuTest, PlayLeadsThroughTheLevelSelectionToAGameAndBackToPlay) {
  addLevel(1, 'L', {"#######", "#P...X#", "#######"});
  // Play; the selection's start button; a few steps, then Escape, which the
  // selection does not answer and a game does; once the menu has slid in
  // again, Down.
  EXPECT_TRUE(
      runMenu({"RETURN", "-", "RETURN", "-", "10* RIGHT", "ESCAPE", "-", "100* -", "DOWN"}));
  EXPECT_EQ(menuModuleState.currentSection, MENU_SECTION_MAIN);
  EXPECT_EQ(menuModuleState.currentMenu, 1) << "back in the menu, with Play still lit";
  EXPECT_EQ(levelPtr, nullptr) << "the game freed its level";
}

} // namespace
