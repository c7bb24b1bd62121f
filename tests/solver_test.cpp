// The solver on small levels: what it finds plays through the real program,
// a level it cannot finish is proved so, a level that needs an idea cannot be
// finished without it, a door is reached when asked, and the search runs in
// slices within its budget.
#include "level_fixture.h"
#include "solver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

class SolverTest : public LevelTest {
protected:
  void SetUp() override {
    LevelTest::SetUp();
    leaveObjectsToTheGame();
  }
  ESolveStatus solve(int32_t forbid = FORBID_NOTHING, ESolveGoal goal = GOAL_EXIT) {
    sSolveSettings settings;
    settings.forbid = forbid;
    settings.goal = goal;
    settings.milliseconds = 20000;
    EXPECT_TRUE(solver.begin(settings));
    const ESolveStatus status = solver.solve();
    solver.end();
    return status;
  }
  std::vector<std::string> replayLines() {
    std::vector<std::string> lines;
    std::istringstream in(solver.getReplayText());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  CSolver solver;
};

// The diamond is round the bend, under a rock that falls when the hero digs
// below it; the way to it is dug, then the exit.
const std::vector<std::string> kBend = {
    "##########",
    "#Peeeeeee#",
    "#eeeeoeee#",
    "#e##e*e#e#",
    "#eeeeeeeX#",
    "##########",
};

TEST_F(SolverTest, WhatItFindsFinishesTheLevelInTheProgram) {
  struct sCase {
    const char *what;
    std::vector<std::string> rows;
  };
  const sCase cases[] = {
      {"digging", kBend},
      // The bomb is laid by the wall, fled and waited for in one move of
      // several parts, each of which the replay must hold to the frame.
      {"a bomb fled", {"##########", "#Pm.b.*.X#", "##########"}},
  };
  for (const sCase &c : cases) {
    addLevel(1, 'L', c.rows);
    ASSERT_EQ(solve(), SOLVE_SOLVED) << c.what;
    EXPECT_STREQ(solver.getEnding(), "exit") << c.what;
    EXPECT_GT(solver.getTimeLeft(), 0) << c.what;
    testing::internal::CaptureStdout();
    const int status = runProgram(replayLines(), {"--level", "1"});
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0) << c.what << printed;
    EXPECT_NE(printed.find("finished (exit)"), std::string::npos) << c.what << printed;
  }
}

TEST_F(SolverTest, ALevelWhoseExitCannotBeReachedIsProvedUnsolvable) {
  addLevel(1, 'L', {"#########", "#Pe*e#.X#", "#########"});
  EXPECT_EQ(solve(), SOLVE_UNSOLVABLE);
  EXPECT_TRUE(solver.getSolution().empty());
}

TEST_F(SolverTest, ALevelThatNeedsAnIdeaCannotBeFinishedWithoutIt) {
  struct sCase {
    const char *what;
    std::vector<std::string> rows;
    int32_t forbid;
  };
  const sCase cases[] = {
      // A rock in the corridor, pushed along into a hole.
      {"push", {"#########", "#P.o.*.X#", "####.####", "#########"}, FORBID_PUSH},
      // A breakable wall between the hero and the rest, with a bomb to pick up.
      {"bombs", {"##########", "#Pm.b.*.X#", "##########"}, FORBID_BOMBS},
  };
  for (const sCase &c : cases) {
    addLevel(1, 'L', c.rows);
    EXPECT_EQ(solve(), SOLVE_SOLVED) << c.what;
    EXPECT_EQ(solve(c.forbid), SOLVE_UNSOLVABLE) << c.what;
  }
}

TEST_F(SolverTest, ADoorIsReachedWhenItIsTheGoal) {
  addLevel(1, 'L', {"#########", "#P..*..X#", "#s#######", "#########"});
  ASSERT_EQ(solve(FORBID_NOTHING, GOAL_SECRET_DOOR), SOLVE_SOLVED);
  EXPECT_STREQ(solver.getEnding(), "secret door");
  ASSERT_EQ(solve(), SOLVE_SOLVED);
  EXPECT_STREQ(solver.getEnding(), "exit");
}

TEST_F(SolverTest, TheSearchRunsInSlicesAndStopsAtItsBudget) {
  addLevel(1, 'L', kBend);
  sSolveSettings settings;
  ASSERT_TRUE(solver.begin(settings));
  int slices = 0;
  float progress = 0;
  while (solver.run(0) == SOLVE_SEARCHING) {
    slices++;
    EXPECT_GE(solver.getProgress(), progress);
    progress = solver.getProgress();
  }
  EXPECT_EQ(solver.getStatus(), SOLVE_SOLVED);
  EXPECT_GT(slices, 1);
  EXPECT_EQ(solver.getProgress(), 1);

  settings.maxStates = 5;
  ASSERT_TRUE(solver.begin(settings));
  EXPECT_EQ(solver.solve(), SOLVE_NOT_FOUND);
  solver.end();
}

TEST_F(SolverTest, ALevelThatIsNotThereIsNotStarted) {
  sSolveSettings settings;
  settings.level = 7;
  EXPECT_FALSE(solver.begin(settings));
  EXPECT_EQ(solver.getStatus(), SOLVE_NOT_STARTED);
}

} // namespace
