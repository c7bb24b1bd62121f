/*
 * Plays recorded solutions of the generated levels inside the test process and turns the outcome
 * into text. The start-up comes first; then a solution is read into one key set per frame, a game
 * is begun on its level, and the keys are fed in one frame at a time. The grid, the monsters and
 * the hero are globals shared by the whole process, so one game runs at a time and its state is
 * taken before the game is ended.
 */
#include "solution_fixture.h"

#include "CLevel.h"
#include "CMonster.h"
#include "CPebbrin.h"
#include "KInput.h"
#include "gamestate.h"
#include "main.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

const std::string kData = std::string(PEBBRIN_BUILD_DIR) + "/data";
const std::string kSolutions = std::string(PEBBRIN_SOURCE_DIR) + "/levels/solutions";

// The playing number of each map, from the compiled order.
std::map<int32_t, int32_t> playingNumbers() {
  // Keyed by map, not by playing number: a line "L12=40" is kept as 40 -> 12. Lines of another
  // form are skipped, and the first one wins if a map is named twice.
  std::map<int32_t, int32_t> numbers;
  std::ifstream in(kData + "/levelsorder.ini");
  std::string line;
  while (std::getline(in, line)) {
    int level = 0, map = 0;
    if (sscanf(line.c_str(), "L%d=%d", &level, &map) == 2) numbers.emplace(map, level);
  }
  return numbers;
}

// One FNV-1a step taken on a whole 32-bit word instead of a byte; the unsigned product wraps, and
// the order of the values counts.
uint32_t mix(uint32_t hash, uint32_t v) {
  return (hash ^ v) * 16777619u;
}

// The exact bits, so the smallest drift in a position changes the hash.
uint32_t bitsOf(float f) {
  uint32_t u;
  memcpy(&u, &f, sizeof(u));
  return u;
}

} // namespace

bool startWithGameData() {
  // Tried once per process, a failure being remembered too; without the order file the start-up is
  // not attempted.
  static const bool started = std::filesystem::exists(kData + "/levelsorder.ini") &&
                              startHeadlessTool(kData.c_str(), "pebbrin_tests");
  return started;
}

sSolution solutionOf(const std::string &name) {
  static const std::map<int32_t, int32_t> numbers = playingNumbers();
  sSolution s;
  s.name = name;
  s.type = name[0];
  // "E062" gives type E and map 62; a name without digits after its first letter makes stoi throw.
  const auto it = numbers.find(std::stoi(name.substr(1)));
  s.level = it == numbers.end() ? 0 : it->second;
  std::ifstream in(kSolutions + "/" + name + ".replay", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string what;
  // The empty solution has level 0 and no steps, which callers can test for.
  if (!KReplay::parseSteps(text, &s.steps, &what)) return sSolution();
  return s;
}

std::vector<std::string> solutionNames() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto &entry : std::filesystem::directory_iterator(kSolutions, error))
    if (entry.path().extension() == ".replay") names.push_back(entry.path().stem().string());
  // Folder order is unspecified; tests that take every n-th name need a stable one.
  std::sort(names.begin(), names.end());
  return names;
}

void beginSolutionGame(const sSolution &s, sGameRun *run) {
  sGameSettings settings;
  settings.level = s.level;
  settings.type = s.type;
  settings.stopAfterLevel = true;
  // Several games run in one process, so this comes before each beginGame.
  resetModuleStates();
  beginGame(run, settings);
}

bool playSteps(const sSolution &s, sGameRun *run, size_t from, size_t to) {
  for (size_t i = from; i < to && i < s.steps.size(); i++) {
    KInput::setHeldKeys(s.steps[i]);
    if (!playFrame(run)) return false;
  }
  return true;
}

std::string gameState(const sGameRun &run) {
  uint32_t hash = 2166136261u;
  for (int32_t i = 0; i < levelPtr->_blocTotal; i++) {
    const sSuperBloc &c = levelPtr->superBlocsPtr[i];
    for (uint32_t v : {static_cast<uint32_t>(c.id), static_cast<uint32_t>(c.type), bitsOf(c.depx),
                       bitsOf(c.depy), static_cast<uint32_t>(c.lavaMask)})
      hash = mix(hash, v);
  }
  int living = 0;
  for (const sMonster &m : monsters->monsters)
    if (m.alive) {
      living++;
      hash = mix(mix(hash, bitsOf(m.posX)), bitsOf(m.posY));
    }
  char text[256];
  // Positions are divided down to cells of 48: x 100 shows as 2, so a shift of the hero within a
  // cell goes unseen here.
  snprintf(text, sizeof(text),
           "%s frames %d score %d lives %d bombs %d time %d hero %d,%d monsters %d grid %08x",
           run.outcome.how, static_cast<int>(run.frames), static_cast<int>(bestiole->getScore()),
           static_cast<int>(bestiole->getLifeCount()), static_cast<int>(bestiole->getbombCount()),
           static_cast<int>(levelPtr->getTimeLeft()), static_cast<int>(bestiole->getX() / 48),
           static_cast<int>(bestiole->getY() / 48), living, hash);
  return text;
}

std::string runHeadless(const std::string &arguments) {
  const std::string command =
      std::string(PEBBRIN_BUILD_DIR) + "/pebbrin --headless " + arguments + " 2>&1";
  std::string output;
  if (FILE *p = popen(command.c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof(buffer), p)) output += buffer;
    pclose(p);
  }
  return output;
}
