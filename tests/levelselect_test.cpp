// The level-selection screen: the arrows bounded by the levels reached and
// their key repeat, the start button playing the shown level, the back
// button, and the miniature of the shown level.
#include "LevelSelect.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CPebbrin.h"
#include "KSaveFile.h"
#include "draw_fixture.h"
#include "game.h"
#include "progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const uint16_t kJungleMini = 0x0100;
const uint16_t kMetalMini = 0x0200;

class LevelSelectTest : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    leaveObjectsToTheGame();
    // Odd levels are jungle levels, even ones metal levels, each miniature
    // sheet one flat colour.
    std::filesystem::create_directories(dir + "/niveaux");
    writeBmp(dir + "/niveaux/minijungle.bmp", 96, 96, [](int32_t, int32_t) { return kJungleMini; });
    writeBmp(dir + "/niveaux/minimetal.bmp", 96, 96, [](int32_t, int32_t) { return kMetalMini; });
    for (int32_t level = 1; level <= 3; level++) {
      sMapContents map = mapFromRows({"#######", "#P....#", "#######"});
      map.picture = level % 2 ? "jungle.bmp" : "metal.bmp";
      addLevel(level, 'L', map);
    }
    gLevel = 0;
  }
  // Runs the screen from the level shown on entry; answers the level shown
  // on leaving. The keys end by leaving through the back button.
  int32_t choose(int32_t reached, int32_t shown, std::vector<std::string> keys) {
    availLevel = reached;
    gCurrentLevel = shown;
    keys.insert(keys.end(), {"DOWN", "RETURN", "-"});
    holdKeys(keys);
    ShowLevelSelection();
    return gCurrentLevel;
  }
};

TEST_F(LevelSelectTest, TheArrowsStepWithinTheLevelsReached) {
  const struct {
    int32_t reached, shown;
    std::vector<std::string> keys;
    int32_t result;
  } cases[] = {
      {1, 1, {"-", "RIGHT", "-", "RIGHT"}, 1},
      {7, 5, {"-", "RIGHT", "-", "RIGHT", "-", "RIGHT"}, 7},
      {100, 95, {"-", "L_SHIFT RIGHT"}, 100},
      {100, 5, {"-", "R_SHIFT LEFT"}, 1},
      {100, 50, {"-", "LEFT", "-", "RIGHT", "-", "RIGHT"}, 51},
      // Held: a step at once, the next 51 frames later, then sooner and
      // sooner down to one every 3 frames.
      {100, 1, {"-", "51* RIGHT"}, 2},
      {100, 1, {"-", "52* RIGHT"}, 3},
      {100, 1, {"-", "288* RIGHT"}, 12},
      {100, 1, {"-", "300* RIGHT"}, 16},
      // An arrow already held on entry waits for its repeat.
      {100, 1, {"51* RIGHT"}, 1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(choose(c.reached, c.shown, c.keys), c.result) << c.keys.back();
  EXPECT_EQ(gLevel, 0) << "the back button starts no game";
}

TEST_F(LevelSelectTest, TheStartButtonPlaysTheShownLevel) {
  availLevel = 3;
  gCurrentLevel = 1;
  // The Return that chose Play is waited for; Down then Up lights the start
  // button again; the game ends with Escape at once.
  holdKeys({"3* RETURN", "-", "RIGHT", "DOWN", "UP", "RETURN", "-", "ESCAPE", "-"});
  ShowLevelSelection();
  EXPECT_EQ(gLevel, 2);
  EXPECT_EQ(levelPtr, nullptr) << "the game took the miniature's level object and freed it";
}

TEST_F(LevelSelectTest, TheMiniatureIsTheShownLevels) {
  // The miniature of the 7 x 3 map lies around the middle of its square.
  const struct {
    int32_t shown;
    std::vector<std::string> keys;
    uint16_t colour;
  } cases[] = {
      {1, {"-"}, kJungleMini},
      {1, {"-", "RIGHT"}, kMetalMini},
      {2, {"-", "RIGHT", "-"}, kJungleMini},
  };
  for (const auto &c : cases) {
    fillScreen(0);
    choose(3, c.shown, c.keys);
    EXPECT_EQ(px(170, 256), c.colour) << c.shown << " " << c.keys.size();
    ASSERT_NE(levelPtr, nullptr);
    EXPECT_EQ(levelPtr->surf_miniblocs, nullptr) << "going back frees the miniature";
  }
}

} // namespace
