// The whole game as a value: what a snapshot of the finale (50 x 50 cells,
// the largest level) holds and what taking and restoring it cost, beside a
// plain copy of the back buffer.
#include "KGraphic.h"
#include "game.h"
#include "gamestate.h"
#include "main.h"
#include "snapshot.h"

#include <benchmark/benchmark.h>

namespace {

bool beginFinale(benchmark::State &state, sGameRun *run) {
  if (!startHeadlessTool(PEBBRIN_BUILD_DIR "/data", "pebbrin_bench")) {
    state.SkipWithError("needs the generated data folder");
    return false;
  }
  sGameSettings settings;
  settings.level = 100;
  settings.stopAfterLevel = true;
  resetModuleStates();
  beginGame(run, settings);
  return true;
}

void BM_TakeSnapshotFinale(benchmark::State &state) {
  sGameRun run;
  if (!beginFinale(state, &run)) return;
  sGameSnapshot snapshot;
  for (auto _ : state) {
    takeSnapshot(run, &snapshot);
    benchmark::DoNotOptimize(snapshot.cells.data());
  }
  state.counters["bytes"] = static_cast<double>(snapshotBytes(snapshot));
  endGame(&run);
}
BENCHMARK(BM_TakeSnapshotFinale);

void BM_RestoreSnapshotFinale(benchmark::State &state) {
  sGameRun run;
  if (!beginFinale(state, &run)) return;
  sGameSnapshot snapshot;
  takeSnapshot(run, &snapshot);
  for (auto _ : state) benchmark::DoNotOptimize(restoreSnapshot(snapshot, &run));
  state.counters["bytes"] = static_cast<double>(snapshotBytes(snapshot));
  endGame(&run);
}
BENCHMARK(BM_RestoreSnapshotFinale);

} // namespace
