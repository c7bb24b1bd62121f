// Frames played without drawing give exactly the game that is drawn: every
// solution of the level set, played both ways, ends in the same state (one in
// PEBBRIN_REPLAY_SHARE of them in the sanitized build, ten times slower).
#include "KGraphic.h"
#include "solution_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string playSolution(const sSolution &s, bool draw) {
  KGraphic::setDrawing(draw);
  sGameRun run;
  beginSolutionGame(s, &run);
  playSteps(s, &run, 0, s.steps.size());
  const std::string state = gameState(run);
  endGame(&run);
  KGraphic::setDrawing(true);
  return state;
}

std::vector<std::string> sharedSolutionNames() {
  const std::vector<std::string> all = solutionNames();
  std::vector<std::string> share;
  for (size_t i = 0; i < all.size(); i += PEBBRIN_REPLAY_SHARE) share.push_back(all[i]);
  return share;
}

class SimulationTest : public testing::TestWithParam<std::string> {};

TEST_P(SimulationTest, TheSolutionEndsTheSameWithAndWithoutDrawing) {
  if (!startWithGameData()) GTEST_SKIP() << "the level data is not generated";
  const sSolution s = solutionOf(GetParam());
  ASSERT_GT(s.level, 0);
  ASSERT_FALSE(s.steps.empty());
  const std::string drawn = playSolution(s, true);
  EXPECT_TRUE(drawn.rfind("exit", 0) == 0 || drawn.find("door ") != std::string::npos) << drawn;
  EXPECT_EQ(playSolution(s, false), drawn);
}

INSTANTIATE_TEST_SUITE_P(Levels, SimulationTest, testing::ValuesIn(sharedSolutionNames()),
                         [](const testing::TestParamInfo<std::string> &info) {
                           return info.param;
                         });

} // namespace
