#include "solver_state.h"

#include "CPebbrin.h"
#include "grid.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <queue>

namespace {

// Values mixed a word at a time (FNV-1a's step on whole words, then a
// final avalanche).
struct sHasher {
  uint64_t h = 14695981039346656037ull;
  template <class T> void add(const T &v) {
    static_assert(sizeof(T) <= sizeof(uint64_t), "one word at a time");
    uint64_t word = 0;
    memcpy(&word, &v, sizeof(T));
    h = (h ^ word) * 1099511628211ull;
  }
  uint64_t value() const {
    uint64_t x = h;
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    return x;
  }
};

// Earth and the empty cell it leaves look the same to a coarse hash.
bool isGround(const sSuperBloc &c) {
  return c.type == BLOC_NONE && (c.id == 0 || c.eatWhat == EAT_EARTH) && c.depx == 0 &&
         c.depy == 0;
}

void hashCell(sHasher &hash, const sSuperBloc &c, bool exact) {
  if (!exact && isGround(c)) {
    hash.add(0);
    return;
  }
  hash.add(c.type);
  // A looping picture's frame changes nothing; a bomb's or a door's is its clock.
  hash.add(c.animated && c.loopAnim ? c.startAnim : c.id);
  if (!(c.animated && c.loopAnim)) hash.add(c.anim);
  hash.add(c.passable);
  hash.add(c.edible);
  hash.add(c.depx);
  hash.add(c.depy);
  hash.add(c.speedx);
  hash.add(c.speedy);
  hash.add(c.slipping);
  hash.add(c.beingEaten);
  hash.add(c.beingEatenStep);
  hash.add(c.beingEatenTimer);
  hash.add(c.lavaMask);
  hash.add(c.lavaTimer);
  hash.add(c.explosable);
}

// What walking into a cell costs the estimate, in cells: a rock, a
// breakable wall or a lit bomb is a detour, a push, a bomb or a wait; -1 for
// what stops the hero.
int32_t walkCost(const sSuperBloc &c, int32_t targetType) {
  if (c.type == BLOC_ROCK || c.type == BLOC_BOMB || c.explosable) return 6;
  if (c.type == BLOC_LAVA) return -1;
  // A door ends the level: only the one sought is a way.
  if (c.type == BLOC_EXITDOOR || c.type == BLOC_SECRETDOOR || c.type == BLOC_ENIGMODOOR)
    return c.type == targetType ? 1 : -1;
  return c.id == 0 || c.passable || c.edible ? 1 : -1;
}

// What a walk looks for: cells of a block type, bombs to pick up, or the
// cells marked.
struct sTarget {
  int32_t type;
  bool bombPickUp;
  const std::vector<bool> *marked;
  bool matches(const sSuperBloc &c, int32_t at) const {
    if (marked) return (*marked)[static_cast<size_t>(at)];
    if (bombPickUp) return c.edible && c.eatWhat == EAT_BOMB;
    return c.type == type && c.id != 0;
  }
};

// The cheapest walk from the hero to a target cell; -1 when none is
// reachable. *throughWall says whether it breaks through a wall on the way.
int32_t walkTo(const sTarget &target, bool *throughWall) {
  *throughWall = false;
  const int32_t w = levelPtr->_blocXCount, h = levelPtr->_blocYCount;
  const int32_t hx = bestiole->getX() / kCell, hy = bestiole->getY() / kCell;
  if (hx < 0 || hy < 0 || hx >= w || hy >= h) return -1;
  std::vector<int32_t> dist(static_cast<size_t>(w * h), -1);
  std::vector<bool> wall(static_cast<size_t>(w * h), false);
  // A lit bomb's blast will have cleared the cells round it.
  std::vector<bool> blasted(static_cast<size_t>(w * h), false);
  for (int32_t i = 0; i < w * h; i++)
    if (levelPtr->superBlocsPtr[i].type == BLOC_BOMB)
      for (int32_t y = i / w - 1; y <= i / w + 1; y++)
        for (int32_t x = i % w - 1; x <= i % w + 1; x++)
          if (x >= 0 && y >= 0 && x < w && y < h) blasted[static_cast<size_t>(y * w + x)] = true;
  typedef std::pair<int32_t, int32_t> sEntry; // cost, cell
  std::priority_queue<sEntry, std::vector<sEntry>, std::greater<sEntry>> queue;
  dist[static_cast<size_t>(hy * w + hx)] = 0;
  queue.push({0, hy * w + hx});
  while (!queue.empty()) {
    const sEntry top = queue.top();
    queue.pop();
    const int32_t at = top.second;
    if (top.first != dist[static_cast<size_t>(at)]) continue;
    if (target.matches(levelPtr->superBlocsPtr[at], at)) {
      *throughWall = wall[static_cast<size_t>(at)];
      return top.first;
    }
    const int32_t x = at % w, y = at / w;
    const int32_t next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto &n : next) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
      const int32_t to = n[1] * w + n[0];
      const sSuperBloc &cell = levelPtr->superBlocsPtr[to];
      int32_t cost = walkCost(cell, target.bombPickUp ? BLOC_NONE : target.type);
      if (blasted[static_cast<size_t>(to)] && cost > 1) cost = 1;
      if (cost < 0) continue;
      const int32_t d = top.first + cost;
      if (dist[static_cast<size_t>(to)] >= 0 && dist[static_cast<size_t>(to)] <= d) continue;
      dist[static_cast<size_t>(to)] = d;
      wall[static_cast<size_t>(to)] = wall[static_cast<size_t>(at)] || cell.explosable;
      queue.push({d, to});
    }
  }
  return -1;
}

bool hasBombToLay() {
  return bestiole->getbombCount() > 0 || isBombLit();
}

// The puzzle's plates without their rock, and how far the nearest rocks are
// from the cells above them, in cells; *spare marks the rocks that may
// still cover one: not on a plate, and not below every bare plate.
int32_t barePlates(int32_t *rockDistance, std::vector<bool> *spare) {
  const int32_t w = levelPtr->_blocXCount, h = levelPtr->_blocYCount;
  int32_t bare = 0, lowest = 0;
  *rockDistance = 0;
  for (int32_t x = 0; x < w; x++)
    for (int32_t y = 1; y < h; y++) {
      if (levelPtr->cellAt(x, y)->id != kTargetPlateId ||
          levelPtr->cellAt(x, y - 1)->type == BLOC_ROCK)
        continue;
      bare++;
      lowest = std::max(lowest, y - 1);
      int32_t nearest = w + h;
      // Rocks never climb: only those at the plate's height or above count.
      for (int32_t i = 0; i < levelPtr->_blocTotal && i / w <= y - 1; i++)
        if (levelPtr->superBlocsPtr[i].type == BLOC_ROCK) {
          const int32_t d = std::abs(i % w - x) + std::abs(i / w - (y - 1));
          if (d < nearest) nearest = d;
        }
      *rockDistance += nearest;
    }
  spare->assign(static_cast<size_t>(w * h), false);
  for (int32_t i = 0; i < levelPtr->_blocTotal && i / w <= lowest; i++) {
    const sSuperBloc *below = levelPtr->cellAt(i % w, i / w + 1);
    if (levelPtr->superBlocsPtr[i].type == BLOC_ROCK && !(below && below->id == kTargetPlateId))
      (*spare)[static_cast<size_t>(i)] = true;
  }
  return bare;
}

} // namespace

bool isBombLit() {
  for (int32_t i = 0; i < levelPtr->_blocTotal; i++)
    if (levelPtr->superBlocsPtr[i].type == BLOC_BOMB) return true;
  return false;
}

bool isBlastUseful(int32_t x, int32_t y) {
  for (int32_t cy = y - 1; cy <= y + 1; cy++)
    for (int32_t cx = x - 1; cx <= x + 1; cx++) {
      const sSuperBloc *c = levelPtr->cellAt(cx, cy);
      if (c && (c->type == BLOC_ROCK || c->explosable)) return true;
    }
  // Monsters walk into a blast: those near enough count.
  for (const sMonster &m : monsters->monsters) {
    if (!m.alive) continue;
    const int32_t mx = static_cast<int32_t>(m.posX) / kCell, my = static_cast<int32_t>(m.posY) / kCell;
    if (std::abs(mx - x) <= 3 && std::abs(my - y) <= 3) return true;
  }
  return false;
}

namespace {

// What one more thing to do is worth beside a cell walked.
const int32_t kTaskCells = 30;
// A target that cannot be walked to: rocks or walls are in the way.
const int32_t kBlockedCells = 60;

// The walk to the nearest cell of the type; through a breakable wall
// without a bomb, first the walk to a bomb.
int32_t walkOrBlocked(int32_t type) {
  bool throughWall = false;
  const int32_t d = walkTo({type, false, nullptr}, &throughWall);
  if (d < 0) return kBlockedCells;
  if (!throughWall || hasBombToLay()) return d;
  const int32_t toBomb = walkTo({0, true, nullptr}, &throughWall);
  return d + kTaskCells + (toBomb < 0 ? kBlockedCells : toBomb);
}

} // namespace

void packSnapshot(const sGameSnapshot &root, const sGameSnapshot &full, sPackedSnapshot *p) {
  p->values = full.values;
  p->cellIndex.clear();
  p->cells.clear();
  p->poolIndex.clear();
  p->pool.clear();
  for (size_t i = 0; i < full.cells.size() && i < root.cells.size(); i++)
    if (memcmp(&root.cells[i], &full.cells[i], sizeof(sSuperBloc)) != 0) {
      p->cells.push_back(full.cells[i]);
      p->cellIndex.push_back(static_cast<uint16_t>(i));
    }
  for (size_t i = 0; i < CMonster::kPoolSize; i++)
    if (memcmp(&root.pool[i], &full.pool[i], sizeof(sMonster)) != 0) {
      p->pool.push_back(full.pool[i]);
      p->poolIndex.push_back(static_cast<uint8_t>(i));
    }
  p->cellIndex.shrink_to_fit();
  p->cells.shrink_to_fit();
  p->poolIndex.shrink_to_fit();
  p->pool.shrink_to_fit();
}

void unpackSnapshot(const sGameSnapshot &root, const sPackedSnapshot &p, sGameSnapshot *full) {
  full->values = p.values;
  full->cells = root.cells;
  for (size_t i = 0; i < p.cellIndex.size(); i++) full->cells[p.cellIndex[i]] = p.cells[i];
  memcpy(full->pool, root.pool, sizeof(full->pool));
  for (size_t i = 0; i < p.poolIndex.size(); i++) full->pool[p.poolIndex[i]] = p.pool[i];
}

size_t packedBytes(const sPackedSnapshot &p) {
  return sizeof(p) + p.cellIndex.capacity() * sizeof(uint16_t) +
         p.cells.capacity() * sizeof(sSuperBloc) + p.poolIndex.capacity() +
         p.pool.capacity() * sizeof(sMonster);
}

uint64_t searchHash(bool exact) {
  sHasher hash;
  for (int32_t i = 0; i < levelPtr->_blocTotal; i++)
    hashCell(hash, levelPtr->superBlocsPtr[i], exact);
  CPebbrin &hero = *bestiole;
  // The shield's countdown: coarse, only whether it still holds.
  const int32_t shield = exact ? hero._blinkingSpeed : hero.isPebbrinInvincible();
  for (int32_t v : {hero.posX, hero.posY, hero.speedX, hero.speedY, hero._lifeCount,
                    hero._bombCount, hero._compassCount, hero._pillCount,
                    static_cast<int32_t>(hero._keyCount), shield})
    hash.add(v);
  hash.add(hero._isDead);
  hash.add(levelPtr->_diamondLeftToWin);
  hash.add(levelPtr->_gotSolved);
  hash.add(levelModuleState.doorIsOpened);
  hash.add(heroModuleState.oldBombDown);
  hash.add(monsterModuleState.darkerTimer);
  for (const sMonster &m : monsters->monsters) {
    if (!m.alive && !m.killed) continue;
    hash.add(m.type);
    hash.add(m.alive);
    hash.add(m.killed);
    hash.add(m.posX);
    hash.add(m.posY);
    hash.add(m.speedx);
    hash.add(m.speedy);
    hash.add(m.demarche);
  }
  for (const sExplo &e : cmiscObjects->explo)
    if (e.alive) {
      hash.add(e.x);
      hash.add(e.y);
      hash.add(e.anim);
      hash.add(e.timer);
    }
  return hash.value();
}

uint64_t progressHash(bool rocks) {
  uint64_t key = static_cast<uint64_t>(bestiole->getX() / kCell) |
                 static_cast<uint64_t>(bestiole->getY() / kCell) << 8;
  key |= static_cast<uint64_t>(levelPtr->getDiamondLeftToOpenDoor() & 0xff) << 16;
  key |= static_cast<uint64_t>(bestiole->getbombCount() & 0xff) << 24;
  key |= static_cast<uint64_t>(bestiole->getKeyCount() & 0xf) << 32;
  key |= static_cast<uint64_t>(bestiole->isPebbrinInvincible()) << 36;
  key |= static_cast<uint64_t>(levelPtr->gotSolved()) << 37;
  if (!rocks) return key;
  int32_t sum = 0;
  for (int32_t i = 0; i < levelPtr->_blocTotal; i++)
    if (levelPtr->superBlocsPtr[i].type == BLOC_ROCK) sum += i;
  return key | static_cast<uint64_t>(sum & 0xffff) << 40;
}

int32_t distanceLeft(ESolveGoal goal) {
  if (!levelPtr || !levelPtr->superBlocsPtr || !bestiole) return 0;
  if (goal == GOAL_SECRET_DOOR) return walkOrBlocked(BLOC_SECRETDOOR);
  if (goal == GOAL_ENIGMO_DOOR) {
    if (bestiole->getKeyCount() != 1) return kTaskCells + walkOrBlocked(BLOC_KEY);
    return walkOrBlocked(BLOC_ENIGMODOOR);
  }
  if (levelPtr->getLevelType() == 'E' && !levelPtr->gotSolved()) {
    int32_t rockDistance = 0;
    std::vector<bool> spare;
    const int32_t bare = barePlates(&rockDistance, &spare);
    // A rock pushed a cell takes the time of two cells walked; first the
    // hero walks to one.
    if (bare > 0) {
      bool throughWall = false;
      const int32_t toRock = walkTo({BLOC_ROCK, false, &spare}, &throughWall);
      return kTaskCells * (bare + 1) + 2 * rockDistance + (toRock < 0 ? kBlockedCells : toRock);
    }
  }
  const int32_t left = levelPtr->getDiamondLeftToOpenDoor();
  if (left > 0) return kTaskCells * left + walkOrBlocked(BLOC_DIAMOND);
  return walkOrBlocked(BLOC_EXITDOOR);
}
