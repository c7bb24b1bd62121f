// levelroute: turns the routes written in the level sources into solution
// replays, by playing each route on the real game, headless, and tells the
// designer how each one ended.
//
//   levelroute LEVELS ROOT [NAME ...]
//
// The level set of LEVELS is compiled into ROOT/data (the folder beside the
// game, with its pictures), then the route of every level (or of the named
// ones, like L001 or S005) is played; a route that finishes its level is
// written to LEVELS/solutions/NAME.replay. A route that fails is shown with
// the level as it was then (e earth, o rock, * diamond, b breakable wall,
// , a passable decoration, P the hero, S W B V D R the monsters), and its
// keys up to there are written to $TMPDIR/levelroute-NAME.replay. Exit
// status 1 when a route fails.
#include "KWindow.h"
#include "levelset.h"
#include "main.h"
#include "route.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

namespace {

std::string nameOf(const sLevelSource &l) {
  return mapFileName(l).substr(0, 4);
}

// The playing number of the normal level that a map number belongs to; its
// secret and puzzle levels are reached from there. 0 when it is not played.
int32_t playingNumber(const sLevelSet &set, int32_t map) {
  for (size_t i = 0; i < set.order.size(); i++)
    if (set.order[i] == map) return static_cast<int32_t>(i) + 1;
  return 0;
}

// Plays one level's route and writes its replay; false when it failed.
bool solve(const sLevelSet &set, const sLevelSource &l, const std::string &folder) {
  std::vector<sRouteOp> ops;
  std::string error;
  size_t badAt = 0;
  if (!parseRoute(l.route, &ops, &error, &badAt)) {
    int line = 0, column = 0;
    routePosition(l, badAt, &line, &column);
    fprintf(stderr, "%s:%d:%d: %s\n", l.file.c_str(), line, column, error.c_str());
    return false;
  }
  const int32_t level = playingNumber(set, l.number);
  if (level == 0) {
    fprintf(stderr, "%s: map %d is not in the playing order\n", l.file.c_str(),
            static_cast<int>(l.number));
    return false;
  }
  const sRouteResult r = playRoute(level, l.type, ops);
  printf("%s: %s\n", nameOf(l).c_str(), r.message.c_str());
  if (!r.finished) {
    printf("%s", r.picture.c_str());
    // The keys up to the fault, to watch it with the game's --replay.
    const char *tmp = getenv("TMPDIR");
    const std::string failed =
        std::string(tmp && *tmp ? tmp : "/tmp") + "/levelroute-" + nameOf(l) + ".replay";
    std::ofstream(failed, std::ios::binary) << r.replay;
    printf("the keys up to there: %s\n", failed.c_str());
    return false;
  }
  const std::string path = folder + "/solutions/" + nameOf(l) + ".replay";
  std::ofstream out(path, std::ios::binary);
  out << "# " << nameOf(l) << ": the keys of every frame, made by levelroute from its route\n"
      << r.replay;
  if (!out) {
    fprintf(stderr, "levelroute: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: levelroute LEVELS ROOT [NAME ...]\n");
    return 2;
  }
  const std::string folder = argv[1], root = argv[2];
  sLevelSet set;
  std::vector<sSourceError> errors;
  std::string error;
  if (!readLevelSet(folder, &set, &errors)) {
    for (const sSourceError &e : errors) fprintf(stderr, "%s\n", e.text().c_str());
    return 1;
  }
  if (!writeLevelSet(set, root, &error)) {
    fprintf(stderr, "levelroute: %s\n", error.c_str());
    return 1;
  }
  if (!startHeadlessTool((root + "/data").c_str(), "levelroute")) {
    fprintf(stderr, "levelroute: cannot start the game headless in %s\n", root.c_str());
    return 1;
  }
  std::set<std::string> wanted(argv + 3, argv + argc);
  bool ok = true;
  for (const sLevelSource &l : set.levels) {
    if (!wanted.empty() && !wanted.count(nameOf(l))) continue;
    if (l.route.empty()) {
      if (!wanted.empty()) fprintf(stderr, "%s: no route\n", nameOf(l).c_str());
      continue;
    }
    ok = solve(set, l, folder) && ok;
  }
  delete gameWindow;
  gameWindow = nullptr;
  return ok ? 0 : 1;
}
