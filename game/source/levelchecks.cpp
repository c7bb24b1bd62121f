/*
 * Judges a level source that has already been read, against the limits of its header and the
 * layout of its grid. levelFaults runs the header checks, then the cells, and both push what they
 * find through one sChecker onto a shared list, so a single pass can report several faults.
 * checkLevel runs the same pass and hands back only the front of the list.
 */
#include "levelchecks.h"

#include "CLevel.h"

#include <cstring>

namespace {

// The messages below spell out 50 and 100 as text, so a changed limit needs its message changed
// too.
const int32_t kMaxSide = 50; // the level selection's miniature shows 50 x 50 cells
const int32_t kTargetPlate = 28;
const int32_t kMaxMonsters = 100;

struct sChecker {
  const sLevelSource &level;
  std::vector<sLevelFault> *faults;

  bool fail(int line, int column, const std::string &message) {
    sLevelFault fault;
    fault.error.file = level.file;
    fault.error.line = line;
    fault.error.column = column;
    fault.error.message = message;
    faults->push_back(fault);
    return false;
  }
  bool failAt(int32_t x, int32_t y, const std::string &message) {
    fail(level.gridLine + y, x + 1, message);
    faults->back().x = x;
    faults->back().y = y;
    return false;
  }
  int32_t id(int32_t x, int32_t y) { return level.ids[y * level.width + x]; }
  EMapKind kind(int32_t x, int32_t y) { return getMapKind(id(x, y)); }
};

bool isMonster(EMapKind k) {
  return k == MAPKIND_SLY || k == MAPKIND_WALKER || k == MAPKIND_BIRD || k == MAPKIND_BAT ||
         k == MAPKIND_DARKER || k == MAPKIND_RAT;
}

// False when the grid's size leaves no cells to check.
bool checkHeader(sChecker &c) {
  static const char *const worlds[] = {"jungle", "metal", "maya", "circus", "space", "ice"};
  bool known = false;
  for (const char *w : worlds) known = known || c.level.world == w;
  if (!known)
    c.fail(0, 0,
           "the world must be one of jungle metal maya circus space ice, not '" + c.level.world +
               "'");
  if (c.level.time < 50 || c.level.time > 999)
    c.fail(0, 0, "the time must be from 50 to 999, not " + std::to_string(c.level.time));
  // Only this fault returns false: without a cell there is nothing for checkCells to walk, while
  // the other header faults let it go on.
  if (c.level.width < 1 || c.level.height < 1)
    return c.fail(c.level.gridLine, 1, "the grid is empty");
  if (c.level.width > kMaxSide || c.level.height > kMaxSide)
    c.fail(c.level.gridLine, 1,
           "the grid is " + std::to_string(c.level.width) + " x " + std::to_string(c.level.height) +
               " cells, at most 50 x 50 fit");
  return true;
}

void checkCells(sChecker &c) {
  const sLevelSource &l = c.level;
  int heroes = 0, exits = 0, plates = 0, monsters = 0, keys = 0, enigmoDoors = 0;
  for (int32_t y = 0; y < l.height; y++) {
    for (int32_t x = 0; x < l.width; x++) {
      const EMapKind k = c.kind(x, y);
      if (c.id(x, y) == kTargetPlate) {
        if (y == 0) c.failAt(x, y, "a target plate in the top row is never checked");
        plates++;
      }
      if (k == MAPKIND_HERO_START && ++heroes > 1) c.failAt(x, y, "a second hero start");
      if (k == MAPKIND_EXIT_DOOR) exits++;
      if (k == MAPKIND_KEY) keys++;
      // Equality, not greater-than, reports the surplus once, at monster 101, where the hero test
      // above reports each extra start.
      if (isMonster(k) && ++monsters == kMaxMonsters + 1) c.failAt(x, y, "more than 100 monsters");
      if (k == MAPKIND_DIAMOND && l.type == 'E')
        c.failAt(x, y, "a puzzle level holds no diamonds (one would open its door)");
      if (k == MAPKIND_ENIGMO_DOOR) enigmoDoors++;
      if (k == MAPKIND_ENIGMO_DOOR && l.type != 'L')
        c.failAt(x, y, "an enigmo door leads out of a normal level only");
      if (k == MAPKIND_SECRET_DOOR && l.type != 'L')
        c.failAt(x, y, "a secret door leads out of a normal level only");
      const bool border = x == 0 || y == 0 || x == l.width - 1 || y == l.height - 1;
      // A target plate is refused on the edge even if its kind is a wall.
      if (border && (k != MAPKIND_WALL || c.id(x, y) == kTargetPlate))
        c.failAt(x, y, "the grid is not walled in: a solid wall is needed here");
    }
  }
  // Only now are the counts final; these faults keep the default cell of -1.
  if (heroes == 0) c.fail(l.gridLine, 1, "no hero start (P)");
  if (exits == 0) c.fail(l.gridLine, 1, "no exit door (X)");
  if (l.type == 'E' && plates == 0) c.fail(l.gridLine, 1, "a puzzle level needs target plates (T)");
  if (enigmoDoors > 0 && keys == 0)
    c.fail(l.gridLine, 1, "an enigmo door (g) needs a key (k) in the level");
}

} // namespace

std::vector<sLevelFault> levelFaults(const sLevelSource &level) {
  std::vector<sLevelFault> faults;
  sChecker c{level, &faults};
  if (checkHeader(c)) checkCells(c);
  return faults;
}

bool checkLevel(const sLevelSource &level, sSourceError *error) {
  const std::vector<sLevelFault> faults = levelFaults(level);
  if (faults.empty()) return true;
  *error = faults.front().error;
  return false;
}
