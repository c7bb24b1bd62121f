// levelsolve: searches for a solution of each named level on the real game,
// headless, without its route, and says what it found.
//
//   levelsolve [options] ROOT NAME ...
//
// ROOT is the folder holding the compiled data/ (a build folder); NAME a
// level's map name: L001, S005 (the secret level behind L005's door), E062.
//   --seconds N       search budget per level (60)
//   --memory MB       states kept per level (1024)
//   --goal G          exit (the default), secret or enigmo: the door to reach
//   --forbid LIST     ideas taken away, the words of a needs: line (bombs,push)
//   --out FOLDER      writes FOLDER/NAME.replay for every level solved
//   --greed N         frames a cell still to walk weighs (96): more goes deeper
// Exit status 0 when every level was solved, 1 when one was not, 2 for a
// bad command line.
#include "CLevel.h"
#include "KIniReader.h"
#include "KMiscTools.h"
#include "main.h"
#include "solver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct sOptions {
  std::string root;
  std::vector<std::string> names;
  sSolveSettings settings;
  std::string out;
};

int usage(const char *why) {
  fprintf(stderr,
          "levelsolve: %s\n"
          "usage: levelsolve [--seconds N] [--memory MB] [--goal exit|secret|enigmo]\n"
          "                  [--forbid bombs,push,...] [--greed N] [--out FOLDER] ROOT NAME ...\n",
          why);
  return 2;
}

bool parseNumber(const char *text, long low, long high, long *value) {
  char *end = nullptr;
  *value = strtol(text, &end, 10);
  return end != text && *end == 0 && *value >= low && *value <= high;
}

// False with *why for a bad command line.
bool parseOptions(int argc, char **argv, sOptions *o, std::string *why) {
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    long n = 0;
    if (arg == "--seconds" && hasValue) {
      if (!parseNumber(argv[++i], 1, 86400, &n)) return *why = "bad --seconds", false;
      o->settings.milliseconds = static_cast<uint32_t>(n) * 1000;
    } else if (arg == "--memory" && hasValue) {
      if (!parseNumber(argv[++i], 1, 1 << 20, &n)) return *why = "bad --memory", false;
      o->settings.memoryBytes = static_cast<size_t>(n) << 20;
    } else if (arg == "--goal" && hasValue) {
      const std::string g = argv[++i];
      if (g == "exit")
        o->settings.goal = GOAL_EXIT;
      else if (g == "secret")
        o->settings.goal = GOAL_SECRET_DOOR;
      else if (g == "enigmo")
        o->settings.goal = GOAL_ENIGMO_DOOR;
      else
        return *why = "unknown goal '" + g + "'", false;
    } else if (arg == "--forbid" && hasValue) {
      // The words of a level's needs: line.
      std::string list = argv[++i];
      std::replace(list.begin(), list.end(), ',', ' ');
      std::vector<ELevelNeed> needs;
      size_t badAt = 0;
      if (!parseNeeds(list, &needs, why, &badAt)) return false;
      for (ELevelNeed need : needs) o->settings.forbid |= forbidOfNeed(need);
    } else if (arg == "--greed" && hasValue) {
      if (!parseNumber(argv[++i], 1, 100000, &n)) return *why = "bad --greed", false;
      o->settings.framesPerCell = static_cast<int32_t>(n);
    } else if (arg == "--out" && hasValue) {
      o->out = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      return *why = "unknown option " + arg, false;
    } else if (o->root.empty()) {
      o->root = arg;
    } else {
      o->names.push_back(arg);
    }
  }
  if (o->root.empty() || o->names.empty()) return *why = "a root folder and a level are needed", false;
  return true;
}

// The level's type and the playing number of the normal level it is reached
// from; false for a name that is not a level of the set.
bool findLevel(const std::string &name, char *type, int32_t *level) {
  long map = 0;
  if (name.size() != 4 || !strchr("LSE", name[0]) || !parseNumber(name.c_str() + 1, 1, 999, &map))
    return false;
  *type = name[0];
  for (int32_t n = 1; n <= 100; n++) {
    const std::string key = "L" + std::to_string(n);
    if (iniIndexTable.getValue("INDEX", key.c_str()) == map) {
      *level = n;
      return true;
    }
  }
  return false;
}

const char *statusText(ESolveStatus status) {
  switch (status) {
  case SOLVE_SOLVED:
    return "solved";
  case SOLVE_UNSOLVABLE:
    return "proved unsolvable";
  case SOLVE_NOT_STARTED:
    return "could not be loaded";
  default:
    return "no solution within the budget";
  }
}

// One level: false when it was not solved.
bool solveOne(const sOptions &o, const std::string &name) {
  sSolveSettings settings = o.settings;
  if (!findLevel(name, &settings.type, &settings.level)) {
    printf("%s: not a level of the set\n", name.c_str());
    return false;
  }
  CSolver solver;
  if (!solver.begin(settings)) {
    printf("%s: could not be loaded\n", name.c_str());
    return false;
  }
  uint32_t reported = 0;
  while (solver.run(200) == SOLVE_SEARCHING) {
    if (solver.getElapsed() - reported < 10000) continue;
    reported = solver.getElapsed();
    fprintf(stderr, "%s: %u s, %d states, %zu MB kept\n", name.c_str(), reported / 1000,
            solver.getStatesSeen(), solver.getMemoryUsed() >> 20);
  }
  solver.end();
  const double seconds = solver.getElapsed() / 1000.0;
  if (solver.getStatus() != SOLVE_SOLVED) {
    printf("%s: %s (%d states, %.1f s)\n", name.c_str(), statusText(solver.getStatus()),
           solver.getStatesSeen(), seconds);
    return false;
  }
  printf("%s: solved in %zu frames through the %s with %d time left (%d states, %.1f s)\n",
         name.c_str(), solver.getSolution().size(), solver.getEnding(), solver.getTimeLeft(),
         solver.getStatesSeen(), seconds);
  if (o.out.empty()) return true;
  const std::string path = o.out + "/" + name + ".replay";
  std::ofstream file(path, std::ios::binary);
  file << "# " << name << ": the keys of every frame, found by levelsolve\n"
       << solver.getReplayText();
  if (!file) {
    fprintf(stderr, "levelsolve: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

} // namespace

int main(int argc, char **argv) {
  sOptions o;
  std::string why;
  if (!parseOptions(argc, argv, &o, &why)) return usage(why.c_str());
  const std::string data = o.root + "/data";
  if (!startHeadlessTool(data.c_str(), "levelsolve")) {
    fprintf(stderr, "levelsolve: no compiled levels in %s\n", data.c_str());
    return 1;
  }
  bool all = true;
  for (const std::string &name : o.names) all = solveOne(o, name) && all;
  return all ? 0 : 1;
}
