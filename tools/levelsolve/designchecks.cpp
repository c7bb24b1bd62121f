/*
 * Judges a level's design by playing it and searching it, giving one verdict for each check.
 * checkLevel turns the map number into a playing number, then runs the straight walk, the needs,
 * the doors and the clock in that order. The checks that play do so between beginLevel and
 * endLevel, because the hero, the level and the held keys are shared by the whole game; the
 * searches run in a CSolver instead. The index tables must be loaded beforehand, as both numbering
 * and doors are looked up there.
 */
#include "designchecks.h"

#include "CLevel.h"
#include "CPebbrin.h"
#include "KInput.h"
#include "KReplay.h"
#include "game.h"
#include "gamestate.h"
#include "grid.h"
#include "main.h"
#include "solver.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>

namespace {

// Frames allowed for one cell of the walk, and frames waited at its end for the level to finish.
// When either runs out, the walk counts as not finishing the level.
const int32_t kStepLimit = 120;
const int32_t kDoorLimit = 600;

// Type and map number padded to three digits: L and 5 give L005, the form used in replay file
// names.
std::string nameOf(char type, int32_t map) {
  char name[16];
  snprintf(name, sizeof(name), "%c%03d", type, static_cast<int>(map));
  return name;
}

// Resets the module states first, so a check does not depend on what the one before it played.
// Callers take a false from playFrame as the end of this level.
void beginLevel(int32_t level, char type, sGameRun *run) {
  sGameSettings settings;
  settings.level = level;
  settings.type = type;
  settings.stopAfterLevel = true;
  resetModuleStates();
  beginGame(run, settings);
}

// Lets go of the keys so the last ones played are not still held when the next check begins.
void endLevel(sGameRun *run) {
  KInput::setHeldKeys(KKeySet());
  endGame(run);
}

// The cells from the hero's start to the exit, walking through earth and
// around everything else; empty when there is no such walk.
std::vector<int32_t> straightPath() {
  const int32_t w = levelPtr->_blocXCount, h = levelPtr->_blocYCount;
  const int32_t start = (bestiole->getY() / kCell) * w + bestiole->getX() / kCell;
  // For each cell, the cell it was reached from: -2 means not reached yet and -1 marks the start.
  // Cells are taken first in, first out, so the walk found has the fewest cells.
  std::vector<int32_t> from(static_cast<size_t>(w * h), -2);
  std::deque<int32_t> queue{start};
  from[static_cast<size_t>(start)] = -1;
  while (!queue.empty()) {
    const int32_t at = queue.front();
    queue.pop_front();
    if (levelPtr->superBlocsPtr[at].type == BLOC_EXITDOOR) {
      std::vector<int32_t> path;
      // Followed back from the exit and put in order by inserting at the front. The start itself
      // is left out, so the first entry is the first cell to step onto.
      for (int32_t c = at; c != start; c = from[static_cast<size_t>(c)])
        path.insert(path.begin(), c);
      return path;
    }
    const int32_t x = at % w, y = at / w;
    for (const int32_t next : {at - 1, at + 1, at - w, at + w}) {
      // Stops a sideways step from wrapping to another row. With w 10 and at 20, next 19 is column
      // 9 of row 1, sharing neither column 0 nor row 2, so it is skipped.
      if (next < 0 || next >= w * h || (next % w != x && next / w != y)) continue;
      const sSuperBloc &c = levelPtr->superBlocsPtr[next];
      // Rocks and lava are refused whatever their flags say, and the exit is accepted even when it
      // is not passable.
      const bool walkable = c.type != BLOC_ROCK && c.type != BLOC_LAVA &&
                            (c.id == 0 || c.passable || c.edible || c.type == BLOC_EXITDOOR);
      if (!walkable || from[static_cast<size_t>(next)] != -2) continue;
      from[static_cast<size_t>(next)] = at;
      queue.push_back(next);
    }
  }
  return {};
}

// Walks the path cell by cell; how the level ended, or "" when it did not.
std::string walk(sGameRun *run, const std::vector<int32_t> &path) {
  const int32_t w = levelPtr->_blocXCount;
  for (const int32_t cell : path) {
    // Measured from where the hero stands now. With w 10, the hero in cell 22 and 23 next, dx is 1
    // and dy 0, so the right arrow is held until he stands exactly on the cell.
    const int32_t dx = cell % w - bestiole->getX() / kCell,
                  dy = cell / w - bestiole->getY() / kCell;
    KKeySet keys;
    keys.set(dx < 0 ? K_VK_LEFT : dx > 0 ? K_VK_RIGHT : dy < 0 ? K_VK_UP : K_VK_DOWN);
    bool arrived = false;
    for (int32_t f = 0; f < kStepLimit && !arrived; f++) {
      KInput::setHeldKeys(keys);
      if (!playFrame(run)) return run->outcome.how;
      arrived = bestiole->getX() == (cell % w) * kCell && bestiole->getY() == (cell / w) * kCell;
    }
    if (!arrived) return "";
  }
  KInput::setHeldKeys(KKeySet());
  for (int32_t f = 0; f < kDoorLimit; f++)
    if (!playFrame(run)) return run->outcome.how;
  return "";
}

sCheck straightWalk(const std::string &name, int32_t level, char type) {
  sCheck check{name, "straight walk", CHECK_PASSED, ""};
  sGameRun run;
  beginLevel(level, type, &run);
  // Needs the level begun above, since the path is read from the loaded map before any frame is
  // played.
  const std::vector<int32_t> path = straightPath();
  if (path.empty()) {
    check.detail = "no walk leads to the exit";
  } else {
    const std::string how = walk(&run, path);
    if (how == "exit") {
      check.result = CHECK_FAILED;
      check.detail = "walking straight to the exit (" + std::to_string(path.size()) +
                     " cells) finishes the level";
    } else {
      check.detail = "a walk of " + std::to_string(path.size()) + " cells to the exit " +
                     (how.empty() ? "does not finish it" : "ends: " + how);
    }
  }
  endLevel(&run);
  return check;
}

// False both for a file that cannot be opened and for one that does not parse; the parser's
// message is dropped, so door calls either case a missing replay.
bool readReplay(const std::string &path, std::vector<KKeySet> *steps) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string what;
  return KReplay::parseSteps(text, steps, &what);
}

// Plays a replay on the level; its outcome, "quit" when it ends before the level.
sLevelOutcome playReplay(int32_t level, char type, const std::vector<KKeySet> &steps) {
  sGameRun run;
  beginLevel(level, type, &run);
  for (const KKeySet &keys : steps) {
    KInput::setHeldKeys(keys);
    if (!playFrame(&run)) break;
  }
  const sLevelOutcome outcome = run.outcome;
  endLevel(&run);
  return outcome;
}

// The door of the level, its replay played to it and the level behind loaded.
sCheck door(const std::string &name, int32_t level, char behind, const sDesignSettings &s) {
  // This text is both the check's name and the outcome the replay must end with, so it has to
  // match the game's own wording.
  const char *door = behind == 'S' ? "secret door" : "enigmo door";
  sCheck check{name, door, CHECK_FAILED, ""};
  const std::string file =
      s.doors + "/" + name + (behind == 'S' ? "-secret" : "-enigmo") + ".replay";
  std::vector<KKeySet> steps;
  if (!readReplay(file, &steps)) {
    check.detail = "no replay " + file;
    return check;
  }
  const sLevelOutcome outcome = playReplay(level, 'L', steps);
  if (std::string(outcome.how) != door) {
    check.detail = file + " ends: " + outcome.how;
    return check;
  }
  CLevel behindLevel;
  if (!behindLevel.LoadLevel(level, behind, false) || behindLevel.getLevelType() != behind) {
    check.detail = "the level behind the door does not load";
    return check;
  }
  check.result = CHECK_PASSED;
  check.detail = "reached at frame " + std::to_string(outcome.frames);
  return check;
}

// Whether the index names a level of the type behind one of the map's doors.
bool hasLevelBehind(int32_t map, char type) {
  char key[16], file[260];
  // Uses the map number, not the playing number, and without padding: S5 here, where nameOf writes
  // S005.
  snprintf(key, sizeof(key), "%c%d", type, static_cast<int>(map));
  return iniReader.getString("LEVELS", key, file, sizeof(file)) && file[0];
}

sSolveSettings searchOf(int32_t level, char type, uint32_t milliseconds) {
  sSolveSettings settings;
  settings.level = level;
  settings.type = type;
  settings.milliseconds = milliseconds;
  return settings;
}

sCheck need(const std::string &name, int32_t level, char type, ELevelNeed idea, uint32_t ms) {
  sCheck check{name, std::string("needs ") + needName(idea), CHECK_UNDECIDED, ""};
  CSolver solver;
  sSolveSettings settings = searchOf(level, type, ms);
  // The idea is allowed in this first search. If the level is not solved even so, failing to solve
  // it without the idea would show nothing, so the check stays undecided.
  if (!solver.begin(settings) || solver.solve() != SOLVE_SOLVED) {
    solver.end();
    check.detail = "not counted: the search does not finish the level even with the idea";
    return check;
  }
  settings.forbid = forbidOfNeed(idea);
  solver.begin(settings);
  const ESolveStatus without = solver.solve();
  solver.end();
  // Only a proof of impossibility passes the check; a search that merely runs out leaves it
  // undecided.
  if (without == SOLVE_SOLVED) {
    check.result = CHECK_FAILED;
    check.detail = std::string("finished without it in ") +
                   std::to_string(solver.getSolution().size()) + " frames";
  } else if (without == SOLVE_UNSOLVABLE) {
    check.result = CHECK_PASSED;
    check.detail = "proved impossible without it";
  } else {
    check.detail = "not found without it within the budget";
  }
  return check;
}

sCheck clock(const std::string &name, int32_t level, char type, const sDesignSettings &s) {
  sCheck check{name, "clock", CHECK_FAILED, ""};
  // The allowance as the level's clock starts, from its map.
  sGameRun run;
  // Begun only to read the allowance, before any frame has used up some of it.
  beginLevel(level, type, &run);
  const int32_t allowance = levelPtr->getTimeLeft();
  endLevel(&run);
  // Below any real result, so a solution that finishes with 0 left still counts as one.
  int32_t best = -1;
  std::string from;
  std::vector<KKeySet> steps;
  if (readReplay(s.solutions + "/" + name + ".replay", &steps)) {
    const sLevelOutcome o = playReplay(level, type, steps);
    if (o.finished) {
      best = o.timeLeft;
      from = "its solution";
    }
  }
  if (s.searchMilliseconds > 0) {
    CSolver solver;
    if (solver.begin(searchOf(level, type, s.searchMilliseconds)) &&
        solver.solve() == SOLVE_SOLVED && solver.getTimeLeft() > best) {
      best = solver.getTimeLeft();
      from = "the solver's";
    }
    solver.end();
  }
  if (best < 0) {
    check.detail = "no solution finishes the level";
    return check;
  }
  // Rounded down: 18 left of 120 is 15 % and meets a limit of 15, while 17 left gives 14 and
  // fails.
  const int32_t percent = allowance > 0 ? best * 100 / allowance : 0;
  check.detail = from + " leaves " + std::to_string(best) + " of " + std::to_string(allowance) +
                 " (" + std::to_string(percent) + " %)";
  check.result = percent >= s.spareClockPercent ? CHECK_PASSED : CHECK_FAILED;
  return check;
}

} // namespace

// Searches the playing order for the map and returns the first place that holds it: if L7 is map
// 12, then 12 gives 7.
int32_t playingNumberOf(int32_t map) {
  for (int32_t n = 1; n <= 100; n++) {
    const std::string key = "L" + std::to_string(n);
    if (iniIndexTable.getValue("INDEX", key.c_str()) == map) return n;
  }
  return 0;
}

std::vector<sCheck> checkLevel(const sLevelSource &source, const sDesignSettings &settings) {
  const std::string name = nameOf(source.type, source.number);
  const int32_t level = playingNumberOf(source.number);
  if (level == 0) return {{name, "order", CHECK_FAILED, "not in the playing order"}};
  std::vector<sCheck> checks;
  checks.push_back(straightWalk(name, level, source.type));
  for (ELevelNeed idea : source.needs) {
    const std::string what = std::string("needs ") + needName(idea);
    // A skipped check is still returned as undecided, so leveldesign puts it on the list again
    // when it records. The key must read like "L070 needs bombs".
    if (settings.undecidedBefore.count(name + " " + what))
      checks.push_back(
          {name, what, CHECK_UNDECIDED, "not searched: left undecided before on this very source"});
    else
      checks.push_back(need(name, level, source.type, idea, settings.needsMilliseconds));
  }
  // Only normal levels have their doors checked, and only those doors for which the index names a
  // level.
  if (source.type == 'L')
    for (char behind : {'S', 'E'})
      if (hasLevelBehind(source.number, behind))
        checks.push_back(door(name, level, behind, settings));
  checks.push_back(clock(name, level, source.type, settings));
  return checks;
}
