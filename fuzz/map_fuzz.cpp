// Fuzzes the map loader: every input is written as the map file of a level
// and as a background map, loaded and set up with the game's own pictures, and a small level is
// then played for a few frames so the tick meets whatever the cells hold.
#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CPebbrin.h"
#include "GameRandom.h"
#include "KIniReader.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "main.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const int32_t kMaxTickedCells = 4096;
const int64_t kMaxFuzzedCells = 1 << 16;
const int kTicks = 40;

std::string fuzzDir;
std::string mapPath;

int32_t readInt32(const uint8_t *p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 |
                              static_cast<uint32_t>(p[3]) << 24);
}

// Grids of millions of cells are accepted but take a second each to set up;
// the unit tests cover them, the fuzzer keeps to inputs it can run fast.
bool isHugeGrid(const uint8_t *data, size_t size) {
  if (size < 4 + 268) return false;
  const int64_t width = readInt32(data + 4 + 260);
  const int64_t height = readInt32(data + 4 + 264);
  return width > 0 && height > 0 && width * height > kMaxFuzzedCells;
}

bool writeBytes(const std::string &path, const uint8_t *data, size_t size) {
  FILE *file = fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = size == 0 || fwrite(data, 1, size, file) == size;
  return fclose(file) == 0 && written;
}

bool writeText(const std::string &path, const char *text) {
  FILE *file = fopen(path.c_str(), "wb");
  if (!file) return false;
  fputs(text, file);
  return fclose(file) == 0;
}

void setUpOnce() {
  char pattern[] = "/tmp/pebbrin_map_fuzz_XXXXXX";
  if (!mkdtemp(pattern)) abort();
  fuzzDir = pattern;
  const std::string &dir = fuzzDir;
  atexit([] { std::filesystem::remove_all(fuzzDir); });
  KMiscTools::setHeadless(true);
  KSound::setEnabled(false); // every level load restarts the tune
  KMiscTools::setDataFolder(dir.c_str());
  if (!writeText(dir + "/levelsorder.ini", "[INDEX]\r\nL1=1\r\n") ||
      !writeText(dir + "/levels.ini", "[LEVELS]\r\nL1=data\\fuzz.mapd\r\nE1=data\\fuzz.mapd\r\n"))
    abort();
  iniIndexTable.setIni(KMiscTools::makeFilePath("data\\levelsorder.ini"));
  iniReader.setIni(KMiscTools::makeFilePath("data\\levels.ini"));
  // The real pictures: without a block sheet, finding a cell's sprite is
  // never reached.
  for (const char *folder : {"niveaux", "perso"}) {
    std::error_code ignored;
    std::filesystem::create_directory_symlink(std::string(PEBBRIN_BUILD_DIR) + "/data/" + folder,
                                              dir + "/" + folder, ignored);
  }
  mapPath = dir + "/fuzz.mapd";
  levelPtr = new CLevel;
  bestiole = new CPebbrin;
  monsters = new CMonster;
  cmiscObjects = new CMiscObjects;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (isHugeGrid(data, size)) return 0;
  if (!levelPtr) setUpOnce();
  if (!writeBytes(mapPath, data, size)) return 0;
  resetLevelModuleState();
  setGameRandState(kGameRandInitialState);
  bestiole->reInitPebbrinCounters();
  cmiscObjects->resetFifty();

  levelPtr->FreeLevel();
  const char type = (size > 0 && (data[size - 1] & 1)) ? 'E' : 'L';
  if (levelPtr->LoadLevel(1, type, true) && levelPtr->_blocTotal <= kMaxTickedCells) {
    bestiole->posX = 48 * (levelPtr->_blocXCount / 2);
    bestiole->posY = 48 * (levelPtr->_blocYCount / 2);
    for (int i = 0; i < kTicks; i++) {
      levelPtr->setPebbrinPos(bestiole->posX / 48, bestiole->posY / 48);
      levelPtr->AnimateLevel();
    }
    levelPtr->resetLava();
  }
  levelPtr->freeBackScroll();
  levelPtr->loadBackScroll(mapPath.c_str());
  return 0;
}
