// The cost of one whole frame of play on the 50 x 50 finale, with the game's
// own data: input, the hero, the level's tick, the monsters, the effects and
// the drawing with background detail, the score bar and the panel, as the
// loop plays it up to the flip. The finale's solution drives the hero, so the
// frames are those a player sees; BM_Memcpy is the yardstick.
#include "CPebbrin.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KReplay.h"
#include "game.h"
#include "gamestate.h"
#include "main.h"
#include "preferences.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

const int32_t kFinale = 100;

// The finale's solution, one key set a frame.
std::vector<KKeySet> solutionSteps() {
  std::vector<KKeySet> steps;
  std::ifstream in(std::string(PEBBRIN_SOURCE_DIR) + "/levels/solutions/L100.replay");
  std::string line, what;
  while (std::getline(in, line)) {
    int32_t count = 0;
    KKeySet keys;
    if (!KReplay::parseLine(line.c_str(), &count, &keys, &what)) return {};
    for (int32_t i = 0; i < count; i++) steps.push_back(keys);
  }
  return steps;
}

void BM_FullFrameFinale(benchmark::State &state) {
  const std::vector<KKeySet> steps = solutionSteps();
  if (steps.empty() || !startHeadlessTool(PEBBRIN_BUILD_DIR "/data", "pebbrin_bench")) {
    state.SkipWithError("needs the generated data folder and the finale's solution");
    return;
  }
  prefs.detail = true;
  sGameSettings settings;
  settings.level = kFinale;
  settings.stopAfterLevel = true;
  sGameRun run;
  resetModuleStates();
  beginGame(&run, settings);
  size_t step = 0;
  int64_t restarts = 0;
  for (auto _ : state) {
    KInput::setHeldKeys(steps[step]);
    const bool goesOn = playFrame(&run);
    benchmark::DoNotOptimize(KGraphic::getBackBuffer());
    if (!goesOn || ++step == steps.size()) {
      state.PauseTiming();
      endGame(&run);
      resetModuleStates();
      beginGame(&run, settings);
      step = 0;
      restarts++;
      state.ResumeTiming();
    }
  }
  // The solution's frames, once through: a game that ended early would show here.
  state.counters["restarts"] = static_cast<double>(restarts);
  state.counters["solution_frames"] = static_cast<double>(steps.size());
  endGame(&run);
}
BENCHMARK(BM_FullFrameFinale);

} // namespace
