// The cost of drawing one frame of the level against a plain copy of the back
// buffer, measured side by side in the same run.
#include "CLevel.h"
#include "CPebbrin.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "preferences.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

const int32_t kScreenW = 640, kScreenH = 480;

// A picture whose pixels come from colour(x, y).
template <typename F> KGraphic *makePicture(int32_t w, int32_t h, F colour) {
  KGraphic *picture = new KGraphic;
  picture->createDxSurface(w, h, 16);
  picture->fimageWidth = static_cast<float>(w);
  picture->fimageHeight = static_cast<float>(h);
  for (int32_t y = 0; y < h; y++)
    for (int32_t x = 0; x < w; x++) picture->getPixels()[y * w + x] = colour(x, y);
  return picture;
}

// Block sprites 32 to 63 (rocks and diamonds) have a transparent corner, as
// on the real sheets; with allKeyed every sprite has one.
bool allKeyed;

uint16_t blocPixel(int32_t x, int32_t y) {
  const int32_t n = (y / 48) * 16 + x / 48;
  const bool keyed = allKeyed || (n >= 32 && n < 64);
  return keyed && x % 48 + y % 48 < 12 ? 31 : static_cast<uint16_t>(0x2000 + n);
}

uint16_t tilePixel(int32_t x, int32_t y) {
  return static_cast<uint16_t>(0x4000 + x / 32 + y);
}

// A 40 x 30 level whose every cell holds a block, with a 64 x 64 background
// map: earth and walls with a rock or a diamond in every fourth cell.
struct sScene {
  KGraphic *screen;
  explicit sScene(bool everySpriteKeyed) {
    allKeyed = everySpriteKeyed;
    KMiscTools::setHeadless(true);
    KGraphic::setScreenSize(kScreenW, kScreenH, 16);
    screen = new KGraphic;
    screen->createPrimarySurface(kScreenW, kScreenH, 16, true);
    KGraphic::setBackBuffer(screen);
    prefs.detail = true;
    levelPtr = new CLevel;
    bestiole = new CPebbrin;
    CLevel *l = levelPtr;
    l->surf_blocs = makePicture(768, 528, blocPixel);
    l->surf_fond = makePicture(256, 256, tilePixel);
    l->findOpaqueSprites();
    const int32_t w = 40, h = 30;
    const int32_t ids[] = {1, 1, 16, 32, 1, 17, 1, 48};
    l->layerStorage.blocs = new sBloc[w * h]();
    l->superBlocsPtr = new sSuperBloc[w * h]();
    l->_blocXCount = w;
    l->_blocYCount = h;
    l->_blocTotal = w * h;
    for (int32_t i = 0; i < w * h; i++) l->layerStorage.blocs[i].id = ids[(i + i / w) % 8];
    l->PrecalculateLevel();
    const int32_t bw = 64, bh = 64;
    l->layerBackScroll.blocs = new sBloc[bw * bh]();
    l->backLevelPtr = new sSuperBloc[bw * bh]();
    l->_backblocXCount = bw;
    l->_backblocYCount = bh;
    l->_backblocTotal = bw * bh;
    for (int32_t i = 0; i < bw * bh; i++)
      l->layerBackScroll.blocs[i].id = i % 8 + 8 * ((i / bw) % 8);
    l->PrecalculateBackGroundLevel();
  }
  ~sScene() {
    delete bestiole;
    bestiole = nullptr;
    delete levelPtr;
    levelPtr = nullptr;
    KGraphic::setBackBuffer(nullptr);
    delete screen;
  }
};

void BM_Memcpy(benchmark::State &state) {
  std::vector<uint16_t> from(kScreenW * kScreenH, 0x1234), to(kScreenW * kScreenH);
  for (auto _ : state) {
    memcpy(to.data(), from.data(), from.size() * sizeof(uint16_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Memcpy);

// One frame mid-level, off the cell grid and the tile grid: 15 columns and
// 11 rows of cells over 21 x 16 background tiles.
void displayFrames(benchmark::State &state, bool everySpriteKeyed) {
  sScene scene(everySpriteKeyed);
  float heroX = 900, heroY = 700;
  for (auto _ : state) {
    levelPtr->DisplayLevel(heroX, heroY, bestiole);
    benchmark::DoNotOptimize(scene.screen->getPixels());
    benchmark::ClobberMemory();
    heroX = heroX == 900 ? 901 : 900;
  }
}

void BM_DisplayLevel(benchmark::State &state) {
  displayFrames(state, false);
}
BENCHMARK(BM_DisplayLevel);

// The worst case: every sprite keyed, so the whole background is drawn too.
void BM_DisplayLevelAllKeyed(benchmark::State &state) {
  displayFrames(state, true);
}
BENCHMARK(BM_DisplayLevelAllKeyed);

} // namespace

BENCHMARK_MAIN();
