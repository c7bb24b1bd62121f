// The whole game as a value: what a snapshot of the finale (50 x 50 cells,
// the largest level) holds and what taking and restoring it cost, beside a
// plain copy of the back buffer; and the memory of rewind's past of the
// finale beside it, with the cost of a frame played backwards.
#include "KGraphic.h"
#include "KInput.h"
#include "KReplay.h"
#include "KSaveFile.h"
#include "assist.h"
#include "game.h"
#include "gamestate.h"
#include "main.h"
#include "rewind.h"
#include "rewind_buffer.h"
#include "snapshot.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

std::vector<KKeySet> finaleSolution() {
  std::ifstream in(PEBBRIN_SOURCE_DIR "/levels/solutions/L100.replay");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<KKeySet> steps;
  std::string what;
  if (!KReplay::parseSteps(text, &steps, &what)) return {};
  return steps;
}

// The finale played by its solution with the past kept, as the game keeps it,
// for 30 seconds and one whole snapshot's frames more (the most it holds);
// then each iteration is a frame with Backspace held, drawn.
void BM_RewindFinale(benchmark::State &state) {
  const std::vector<KKeySet> steps = finaleSolution();
  const int32_t frames =
      CRewindBuffer::kKeptFrames + CRewindBuffer::kSnapshotEvery * CRewindBuffer::kWholeEvery;
  if (steps.size() < static_cast<size_t>(frames)) {
    state.SkipWithError("needs the finale's solution");
    return;
  }
  sGameRun run;
  if (!beginFinale(state, &run)) return;
  // A save folder where the first help's notice was seen: nothing waits for a key.
  char folder[] = "/tmp/pebbrin-bench-XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("cannot make a save folder");
    return;
  }
  KSaveFile::setSaveFolder(folder);
  const unsigned char seen = 1;
  KSaveFile::write("helpnotice.raw", &seen, 1);
  KGraphic::setDrawing(false);
  offerHelp(run);
  size_t most = 0;
  for (int32_t i = 0; i < frames; i++) {
    KInput::setHeldKeys(steps[static_cast<size_t>(i)]);
    playFrame(&run);
    if (pastBytes() > most) most = pastBytes();
  }
  KGraphic::setDrawing(true);
  KKeySet back;
  back.set(K_VK_BACK);
  for (auto _ : state) {
    KInput::setHeldKeys(back);
    benchmark::DoNotOptimize(playFrame(&run));
  }
  sGameSnapshot snapshot;
  takeSnapshot(run, &snapshot);
  state.counters["snapshot_bytes"] = static_cast<double>(snapshotBytes(snapshot));
  state.counters["past_bytes"] = static_cast<double>(most);
  state.counters["past_MB"] = static_cast<double>(most) / 1e6;
  state.counters["kept_frames"] = static_cast<double>(frames);
  withdrawHelp();
  endGame(&run);
  remove((std::string(folder) + "/helpnotice.raw").c_str());
  remove(folder);
}
BENCHMARK(BM_RewindFinale);

} // namespace
