// The whole game as a value: a snapshot put back gives the very same future,
// whatever was played in between, also after another level was loaded.
#include "CLevel.h"
#include "KGraphic.h"
#include "snapshot.h"
#include "solution_fixture.h"

#include <gtest/gtest.h>

namespace {

// Levels whose solutions move rocks, monsters, lava and blasts mid-way.
const char *const kLevels[] = {"L014", "L033", "L067", "L074", "L086", "E062", "S045"};

TEST(SnapshotTest, RestoringGivesTheSameFutureAsPlayingOn) {
  if (!startWithGameData()) GTEST_SKIP() << "the level data is not generated";
  // Frames without drawing are the same game (SimulationTest), and faster.
  KGraphic::setDrawing(false);
  for (const char *name : kLevels) {
    const sSolution s = solutionOf(name);
    ASSERT_GT(s.level, 0) << name;
    const size_t middle = s.steps.size() / 2;
    sGameRun run;
    beginSolutionGame(s, &run);
    ASSERT_TRUE(playSteps(s, &run, 0, middle)) << name;
    sGameSnapshot snapshot;
    takeSnapshot(run, &snapshot);
    playSteps(s, &run, middle, s.steps.size());
    const std::string playedOn = gameState(run);

    // Back to the middle from the end of the level.
    ASSERT_TRUE(restoreSnapshot(snapshot, &run)) << name;
    playSteps(s, &run, middle, s.steps.size());
    EXPECT_EQ(gameState(run), playedOn) << name;

    // Back to the middle from another level, played a while with other keys.
    endGame(&run);
    const sSolution other = solutionOf("L001");
    beginSolutionGame(other, &run);
    playSteps(other, &run, 0, 300);
    ASSERT_TRUE(restoreSnapshot(snapshot, &run)) << name;
    playSteps(s, &run, middle, s.steps.size());
    EXPECT_EQ(gameState(run), playedOn) << name;
    endGame(&run);
  }
}

TEST(SnapshotTest, NothingIsRestoredWithoutAGame) {
  sGameSnapshot snapshot;
  sGameRun run;
  EXPECT_FALSE(restoreSnapshot(snapshot, &run));
}

TEST(SnapshotTest, ASnapshotHoldsTheCellsOnceAndNoPictures) {
  if (!startWithGameData()) GTEST_SKIP() << "the level data is not generated";
  const sSolution s = solutionOf("L100");
  sGameRun run;
  beginSolutionGame(s, &run);
  sGameSnapshot snapshot;
  takeSnapshot(run, &snapshot);
  EXPECT_EQ(snapshot.cells.size(), 2500u);
  EXPECT_LT(snapshotBytes(snapshot), sizeof(sGameSnapshot) + 2500 * sizeof(sSuperBloc) + 1024);
  endGame(&run);
}

} // namespace
