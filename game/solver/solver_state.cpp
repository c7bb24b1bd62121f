#include "solver_state.h"

#include "CPebbrin.h"
#include "grid.h"

#include <cstring>
#include <deque>

namespace {

// FNV-1a over 64 bits, fed a value at a time.
struct sHasher {
  uint64_t h = 14695981039346656037ull;
  template <class T> void add(const T &v) {
    unsigned char bytes[sizeof(T)];
    memcpy(bytes, &v, sizeof(T));
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  }
};

void hashCell(sHasher &hash, const sSuperBloc &c) {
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

// Cells the hero could walk through, digging or collecting on the way.
bool isWalkable(const sSuperBloc &c) {
  if (c.type == BLOC_ROCK || c.type == BLOC_LAVA || c.type == BLOC_BOMB) return false;
  return c.id == 0 || c.passable || c.edible || c.type == BLOC_EXITDOOR ||
         c.type == BLOC_SECRETDOOR || c.type == BLOC_ENIGMODOOR;
}

bool isTarget(const sSuperBloc &c, int32_t type) {
  return c.type == type && c.id != 0;
}

// Cells walked from the hero to the nearest cell of the type; -1 when none is reachable.
int32_t walkTo(int32_t type) {
  const int32_t w = levelPtr->_blocXCount, h = levelPtr->_blocYCount;
  const int32_t hx = bestiole->getX() / kCell, hy = bestiole->getY() / kCell;
  if (hx < 0 || hy < 0 || hx >= w || hy >= h) return -1;
  std::vector<int32_t> dist(static_cast<size_t>(w * h), -1);
  std::deque<int32_t> queue;
  dist[static_cast<size_t>(hy * w + hx)] = 0;
  queue.push_back(hy * w + hx);
  while (!queue.empty()) {
    const int32_t at = queue.front();
    queue.pop_front();
    const sSuperBloc &c = levelPtr->superBlocsPtr[at];
    if (isTarget(c, type)) return dist[static_cast<size_t>(at)];
    const int32_t x = at % w, y = at / w;
    const int32_t next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto &n : next) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
      const int32_t to = n[1] * w + n[0];
      if (dist[static_cast<size_t>(to)] >= 0 || !isWalkable(levelPtr->superBlocsPtr[to])) continue;
      dist[static_cast<size_t>(to)] = dist[static_cast<size_t>(at)] + 1;
      queue.push_back(to);
    }
  }
  return -1;
}

int32_t barePlates() {
  int32_t bare = 0;
  for (int32_t x = 0; x < levelPtr->_blocXCount; x++)
    for (int32_t y = 1; y < levelPtr->_blocYCount; y++)
      if (levelPtr->cellAt(x, y)->id == kTargetPlateId &&
          levelPtr->cellAt(x, y - 1)->type != BLOC_ROCK)
        bare++;
  return bare;
}

// What one more thing to do is worth beside a cell walked.
const int32_t kTaskCells = 30;
// A target that cannot be walked to: rocks or walls are in the way.
const int32_t kBlockedCells = 60;

int32_t walkOrBlocked(int32_t type) {
  const int32_t d = walkTo(type);
  return d < 0 ? kBlockedCells : d;
}

} // namespace

void packSnapshot(const sGameSnapshot &root, const sGameSnapshot &full, sPackedSnapshot *p) {
  p->values.modules = full.modules;
  p->values.level = full.level;
  p->values.currentLevel = full.currentLevel;
  p->values.hardMode = full.hardMode;
  p->values.run = full.run;
  p->values.levelValues = full.levelValues;
  p->values.hero = full.hero;
  p->values.pebbrX = full.pebbrX;
  p->values.pebbrY = full.pebbrY;
  memcpy(p->values.fifties, full.fifties, sizeof(full.fifties));
  memcpy(p->values.explo, full.explo, sizeof(full.explo));
  p->cellIndex.clear();
  p->cells.clear();
  p->poolIndex.clear();
  for (size_t i = 0; i < full.cells.size() && i < root.cells.size(); i++)
    if (memcmp(&root.cells[i], &full.cells[i], sizeof(sSuperBloc)) != 0) {
      p->cells.push_back(full.cells[i]);
      p->cellIndex.push_back(static_cast<uint16_t>(i));
    }
  size_t changed = 0;
  for (size_t i = 0; i < CMonster::kPoolSize; i++)
    if (memcmp(&root.pool[i], &full.pool[i], sizeof(sMonster)) != 0) {
      p->values.pool[changed++] = full.pool[i];
      p->poolIndex.push_back(static_cast<uint8_t>(i));
    }
  p->cellIndex.shrink_to_fit();
  p->cells.shrink_to_fit();
  p->poolIndex.shrink_to_fit();
}

void unpackSnapshot(const sGameSnapshot &root, const sPackedSnapshot &p, sGameSnapshot *full) {
  full->modules = p.values.modules;
  full->level = p.values.level;
  full->currentLevel = p.values.currentLevel;
  full->hardMode = p.values.hardMode;
  full->run = p.values.run;
  full->levelValues = p.values.levelValues;
  full->hero = p.values.hero;
  full->pebbrX = p.values.pebbrX;
  full->pebbrY = p.values.pebbrY;
  memcpy(full->fifties, p.values.fifties, sizeof(full->fifties));
  memcpy(full->explo, p.values.explo, sizeof(full->explo));
  full->cells = root.cells;
  for (size_t i = 0; i < p.cellIndex.size(); i++) full->cells[p.cellIndex[i]] = p.cells[i];
  memcpy(full->pool, root.pool, sizeof(full->pool));
  for (size_t i = 0; i < p.poolIndex.size(); i++) full->pool[p.poolIndex[i]] = p.values.pool[i];
}

size_t packedBytes(const sPackedSnapshot &p) {
  return sizeof(p) + p.cellIndex.capacity() * sizeof(uint16_t) +
         p.cells.capacity() * sizeof(sSuperBloc) + p.poolIndex.capacity();
}

uint64_t searchHash() {
  sHasher hash;
  for (int32_t i = 0; i < levelPtr->_blocTotal; i++) hashCell(hash, levelPtr->superBlocsPtr[i]);
  const CPebbrin &hero = *bestiole;
  for (int32_t v : {hero.posX, hero.posY, hero.speedX, hero.speedY, hero._lifeCount,
                    hero._bombCount, hero._compassCount, hero._pillCount,
                    static_cast<int32_t>(hero._keyCount), hero._blinkingSpeed})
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
  return hash.h;
}

int32_t distanceLeft(ESolveGoal goal) {
  if (!levelPtr || !levelPtr->superBlocsPtr || !bestiole) return 0;
  if (goal == GOAL_SECRET_DOOR) return walkOrBlocked(BLOC_SECRETDOOR);
  if (goal == GOAL_ENIGMO_DOOR) {
    if (bestiole->getKeyCount() != 1) return kTaskCells + walkOrBlocked(BLOC_KEY);
    return walkOrBlocked(BLOC_ENIGMODOOR);
  }
  if (levelPtr->getLevelType() == 'E' && !levelPtr->gotSolved()) {
    const int32_t bare = barePlates();
    if (bare > 0) return kTaskCells * (bare + 1);
  }
  const int32_t left = levelPtr->getDiamondLeftToOpenDoor();
  if (left > 0) return kTaskCells * left + walkOrBlocked(BLOC_DIAMOND);
  return walkOrBlocked(BLOC_EXITDOOR);
}
