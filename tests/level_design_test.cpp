// The design checks on small levels: a level finished by walking straight to
// its exit, an idea that is needed and one that is not, a door reached by its
// replay or without one, and a solution that leaves too little of the clock.
#include "designchecks.h"
#include "level_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class LevelDesignTest : public LevelTest {
protected:
  void SetUp() override {
    LevelTest::SetUp();
    leaveObjectsToTheGame();
    settings.solutions = dir + "/solutions";
    settings.doors = dir + "/doors";
    settings.needsMilliseconds = 20000;
    std::filesystem::create_directories(settings.solutions);
    std::filesystem::create_directories(settings.doors);
  }
  sLevelSource source(std::vector<ELevelNeed> needs = {}) {
    sLevelSource s;
    s.type = 'L';
    s.number = 1;
    s.time = 400;
    s.needs = needs;
    return s;
  }
  // The verdict of the check named what, or "absent".
  std::string verdict(const sLevelSource &s, const std::string &what) {
    for (const sCheck &c : checkLevel(s, settings))
      if (c.what == what)
        return c.result == CHECK_PASSED   ? "passed: " + c.detail
               : c.result == CHECK_FAILED ? "failed: " + c.detail
                                          : "undecided: " + c.detail;
    return "absent";
  }
  void writeReplay(const std::string &path, const std::vector<std::string> &lines) {
    std::ofstream out(path);
    for (const std::string &line : lines) out << line << "\n";
  }
  sDesignSettings settings;
};

// The diamond on the way lies far enough for the level panel to have gone
// (it counts the diamonds afresh while it shows).
const std::vector<std::string> kCorridor = {"#########", "#P....*X#", "#########"};

TEST_F(LevelDesignTest, AWalkStraightToTheExitMustNotFinishTheLevel) {
  addLevel(1, 'L', kCorridor);
  EXPECT_EQ(verdict(source(), "straight walk").rfind("failed", 0), 0u)
      << verdict(source(), "straight walk");
  addLevel(1, 'L', {"#########", "#P.....X#", "#eeeeee*#", "#########"});
  EXPECT_EQ(verdict(source(), "straight walk").rfind("passed", 0), 0u);
}

TEST_F(LevelDesignTest, AnIdeaCountsOnlyWhereTheLevelCannotBeFinishedWithoutIt) {
  // The rock must be pushed into the hole; no bomb is ever needed.
  addLevel(1, 'L', {"#########", "#P.o.*.X#", "####.####", "#########"});
  EXPECT_EQ(verdict(source({NEED_PUSH}), "needs push"), "passed: proved impossible without it");
  EXPECT_EQ(verdict(source({NEED_BOMBS}), "needs bombs").rfind("failed", 0), 0u);
  // Left undecided before on this source, a check is not searched again.
  settings.undecidedBefore.insert("L001 needs bombs");
  EXPECT_EQ(verdict(source({NEED_BOMBS}), "needs bombs").rfind("undecided: not searched", 0), 0u);
  EXPECT_EQ(verdict(source({NEED_PUSH}), "needs push"), "passed: proved impossible without it");
}

TEST_F(LevelDesignTest, ADoorIsReachedByItsReplayAndLeadsIntoItsLevel) {
  addLevel(1, 'L', {"#########", "#P..*..X#", "#s#######", "#########"});
  addLevel(1, 'S', {"#######", "#P.*.X#", "#######"});
  EXPECT_EQ(verdict(source(), "secret door").rfind("failed: no replay", 0), 0u);
  writeReplay(settings.doors + "/L001-secret.replay", {"48* DOWN", "200* -"});
  EXPECT_EQ(verdict(source(), "secret door").rfind("passed", 0), 0u);
  writeReplay(settings.doors + "/L001-secret.replay", {"200* -"});
  EXPECT_EQ(verdict(source(), "secret door").rfind("failed", 0), 0u);
}

TEST_F(LevelDesignTest, TheBestSolutionLeavesAShareOfTheClock) {
  sMapContents map = mapFromRows(kCorridor);
  map.description = "50";
  addLevel(1, 'L', map);
  // Six cells and the door's pose, at once or after most of the 50 ticks.
  const sLevelSource s = source();
  writeReplay(settings.solutions + "/L001.replay", {"300* RIGHT"});
  EXPECT_EQ(verdict(s, "clock").rfind("passed", 0), 0u) << verdict(s, "clock");
  writeReplay(settings.solutions + "/L001.replay", {"3500* -", "300* RIGHT"});
  EXPECT_EQ(verdict(s, "clock").rfind("failed", 0), 0u) << verdict(s, "clock");
}

} // namespace
