// The options screen: the volumes and the detail, bounded as the screen shows
// them and written to the preferences file as soon as the screen is left; the
// controls screen and the way back.
#include "menu_fixture.h"

#include "menus.h"
#include "preferences.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Drives the options screen with scripted keys, then checks what is left behind: the bytes of
// preferences.raw and the section, row and page in menuModuleState. Each test loops over a table
// of cases; a case resets the menu state, plays its keys through runOptions and compares. The menu
// state and the preferences are globals shared by the cases, so the resets have to come before the
// run.
class OptionsTest : public MenuTest {
protected:
  // Options chosen in the main menu; the keys act from the screen's first frame.
  bool runOptions(const std::vector<std::string> &keys) {
    // The released step between Down and Return makes them two separate presses. No release
    // follows Return, so the caller's first line is the very next step.
    std::vector<std::string> lines = {"DOWN", "-", "RETURN"};
    lines.insert(lines.end(), keys.begin(), keys.end());
    return runMenu(lines);
  }
};

// Joins two bytes, the low one first. Without the casts to uint8_t a byte of 0x80 or more could be
// sign-extended and fill the high half. 0x51 0x00 gives 81. The caller must make sure that at + 1
// lies inside the string.
int16_t savedInt16(const std::string &bytes, size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1])
                                                                    << 8);
}

TEST_F(OptionsTest, LeavingTheScreenWritesTheSettings) {
  struct sCase {
    const char *what;
    std::vector<std::string> keys;
    bool written;
    int16_t music, effects;
    bool detail;
  } cases[] = {
      {"music up to its bound", {"100* RIGHT", "-", "ESCAPE"}, true, 80, 50, true},
      // Bounded only in the next frame, which Escape leaves first.
      {"Escape right after a step", {"100* RIGHT", "ESCAPE"}, true, 81, 50, true},
      {"effects down to silence", {"DOWN", "100* LEFT", "-", "ESCAPE"}, true, 50, 0, true},
      {"detail low", {"DOWN", "-", "DOWN", "RIGHT", "-", "ESCAPE"}, true, 50, 50, false},
      {"detail low, then high",
       {"DOWN", "-", "DOWN", "RIGHT", "LEFT", "ESCAPE"},
       true,
       50,
       50,
       true},
      {"the back row",
       {"RIGHT", "DOWN", "-", "DOWN", "-", "DOWN", "-", "DOWN", "RETURN", "-"},
       true,
       51,
       50,
       true},
      {"still on the screen", {"10* RIGHT"}, false, 0, 0, false},
  };
  for (const sCase &c : cases) {
    resetMenuModuleState();
    // The expected numbers count from these values: one RIGHT on the music row turns 50 into the
    // 51 of the back row case.
    prefs.volumeZik = 50;
    prefs.volumeSFX = 50;
    prefs.detail = true;
    // The previous case's file has to go, or the case that expects nothing written would read its
    // old bytes. The result is ignored, since there may be no file to remove.
    std::remove((dir + "/saves/preferences.raw").c_str());
    EXPECT_TRUE(runOptions(c.keys)) << c.what;
    const std::string file = saved("preferences.raw");
    if (!c.written) {
      EXPECT_EQ(file, "") << c.what;
      continue;
    }
    // Ends the test on a file of the wrong size, because the reads below index bytes 0 to 4
    // without a check.
    ASSERT_EQ(file.size(), 16u) << c.what;
    EXPECT_EQ(savedInt16(file, 0), c.music) << c.what;
    EXPECT_EQ(savedInt16(file, 2), c.effects) << c.what;
    EXPECT_EQ(file[4] != 0, c.detail) << c.what;
    EXPECT_EQ(menuModuleState.currentSection, MENU_SECTION_MAIN) << c.what;
  }
}

TEST_F(OptionsTest, TheControlsScreenGoesBackToTheOptionsOnItsRow) {
  // Three Downs, each a press of its own, reach row 3; Return opens the controls and the final
  // release keeps it from running into the case's own keys.
  const std::vector<std::string> toControls = {"DOWN", "-", "DOWN", "-", "DOWN", "RETURN", "-"};
  struct sCase {
    const char *what;
    std::vector<std::string> keys;
    int32_t section;
  } cases[] = {
      {"Return", {"RETURN", "-"}, MENU_SECTION_OPTIONS},
      {"Space", {"SPACE", "-"}, MENU_SECTION_OPTIONS},
      // Escape is not waited for: held on, it leaves the options too.
      {"Escape held", {"2* ESCAPE", "-"}, MENU_SECTION_MAIN},
      {"Return from a turned page",
       {"RIGHT", "-", "RIGHT", "-", "RETURN", "-"},
       MENU_SECTION_OPTIONS},
  };
  for (const sCase &c : cases) {
    resetMenuModuleState();
    std::vector<std::string> keys = toControls;
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    EXPECT_TRUE(runOptions(keys)) << c.what;
    EXPECT_EQ(menuModuleState.currentSection, c.section) << c.what;
    // The row stays 3 even when Escape has gone on to the main menu, and the page is 0 again after
    // the case that turned it twice.
    EXPECT_EQ(menuModuleState.optionsPos, 3) << c.what;
    EXPECT_EQ(menuModuleState.controlsPage, 0) << c.what;
  }
}

TEST_F(OptionsTest, LeftAndRightTurnTheControlsPagesWithinTheirBounds) {
  const std::vector<std::string> toControls = {"DOWN", "-", "DOWN", "-", "DOWN", "RETURN", "-"};
  struct sCase {
    const char *what;
    std::vector<std::string> keys;
    int32_t page;
  } cases[] = {
      {"one page on", {"RIGHT", "-"}, 1},
      {"held, one page a press", {"20* RIGHT"}, 1},
      {"to the last and past it", {"RIGHT", "-", "RIGHT", "-", "RIGHT", "-"}, 2},
      {"back to the first and past it", {"RIGHT", "-", "LEFT", "-", "LEFT", "-"}, 0},
  };
  for (const sCase &c : cases) {
    resetMenuModuleState();
    std::vector<std::string> keys = toControls;
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    EXPECT_TRUE(runOptions(keys)) << c.what;
    // No case here leaves the controls, so the page is read while they are still open; leaving
    // them would put it back to 0.
    EXPECT_EQ(menuModuleState.currentSection, MENU_SECTION_CONTROLS) << c.what;
    EXPECT_EQ(menuModuleState.controlsPage, c.page) << c.what;
  }
}

} // namespace
