// The cost of one whole frame of play on the 50 x 50 finale, with the game's
// own data: input, the hero, the level's tick, the monsters, the effects and
// the drawing with background detail, the score bar and the panel, as the
// loop plays it up to the flip; and of the same frame simulated without any
// drawing, on the finale and on the smallest level. Each level's solution
// drives the hero, so the frames are those a player sees; BM_Memcpy is the
// yardstick.
#include "CLevel.h"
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
#include <iterator>
#include <string>
#include <vector>

namespace {

const int32_t kFinale = 100;

// A level's solution, one key set a frame.
std::vector<KKeySet> solutionSteps(const char *name) {
  std::ifstream in(std::string(PEBBRIN_SOURCE_DIR) + "/levels/solutions/" + name + ".replay");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<KKeySet> steps;
  std::string what;
  if (!KReplay::parseSteps(text, &steps, &what)) return {};
  return steps;
}

// Frames of one level driven by its solution, with or without the drawing;
// the level starts again whenever the solution is used up.
void playSolutionFrames(benchmark::State &state, int32_t level, char type, const char *name,
                        bool draw) {
  const std::vector<KKeySet> steps = solutionSteps(name);
  if (steps.empty() || !startHeadlessTool(PEBBRIN_BUILD_DIR "/data", "pebbrin_bench")) {
    state.SkipWithError("needs the generated data folder and the level's solution");
    return;
  }
  prefs.detail = true;
  KGraphic::setDrawing(draw);
  sGameSettings settings;
  settings.level = level;
  settings.type = type;
  settings.stopAfterLevel = true;
  sGameRun run;
  resetModuleStates();
  beginGame(&run, settings);
  const double cells = static_cast<double>(levelPtr->_blocXCount * levelPtr->_blocYCount);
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
  // A game that ended before its solution was used up would show here.
  state.counters["restarts"] = static_cast<double>(restarts);
  state.counters["solution_frames"] = static_cast<double>(steps.size());
  state.counters["cells"] = cells;
  state.counters["per_cell"] =
      benchmark::Counter(cells * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  endGame(&run);
  KGraphic::setDrawing(true);
}

void BM_FullFrameFinale(benchmark::State &state) {
  playSolutionFrames(state, kFinale, 'L', "L100", true);
}
BENCHMARK(BM_FullFrameFinale);

// The same frames simulated only: what a search over moves pays a frame.
void BM_SimulatedFrameFinale(benchmark::State &state) {
  playSolutionFrames(state, kFinale, 'L', "L100", false);
}
BENCHMARK(BM_SimulatedFrameFinale);

// The smallest level, 14 x 9 cells (the puzzle level of level 62): the cost
// per cell beside the finale's shows what a frame costs besides its cells.
void BM_SimulatedFrameSmall(benchmark::State &state) {
  playSolutionFrames(state, 62, 'E', "E062", false);
}
BENCHMARK(BM_SimulatedFrameSmall);

} // namespace
