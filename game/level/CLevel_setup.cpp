// Level set-up: map ids into runtime cells, the hero's start, the monster
// pool, the diamond count and the exit door; and the level clock's restart.
#include "CLevel.h"

#include "CMonster.h"
#include "CPebbrin.h"
#include "GameRandom.h"
#include "KWindow.h"
#include "grid.h"

#include <cstring>

namespace {

// Turns the loaded map into a playable level. PrecalculateLevel walks the map layer row by row and
// hands each id to setUpCell, which rewrites the matching runtime cell and, for some kinds, also
// adds a monster, sets the hero's start or notes the exit door. The map layer is only read, so the
// same pass can set the level up again. Monsters and diamonds are cleared first because the pass
// adds to both. The clock is restarted separately by resetTime.
const size_t kTitleSize = 256;
const int32_t kMaxClock = 999;

struct sFixedMonster {
  int32_t type, x, y;
};

// Hard mode's extra monsters, at world pixels whatever the level's size.
const sFixedMonster kHardModeMonsters[] = {
    {MONSTER_BAT, 0, 0},      {MONSTER_BAT, 640, 0},    {MONSTER_BAT, 640, 2000},
    {MONSTER_BAT, 1000, 500}, {MONSTER_BAT, 500, 1500}, {MONSTER_BAT, 1000, 0},
    {MONSTER_BIRD, 0, 240},   {MONSTER_BIRD, 384, 720},
};

// Appends text when it fits whole in the title buffer.
void appendTitle(char *title, const char *text) {
  // Strictly less, to leave a byte for the terminating zero: 255 characters in all still fit, 256
  // do not. In a map with many keys the later labels are dropped whole.
  if (strlen(title) + strlen(text) < kTitleSize) strcat(title, text);
}

int32_t monsterOf(EMapKind kind) {
  switch (kind) {
  case MAPKIND_RAT:
    return MONSTER_RAT;
  case MAPKIND_BAT:
    return MONSTER_BAT;
  case MAPKIND_SLY:
    return MONSTER_SLY;
  case MAPKIND_BIRD:
    return MONSTER_BIRD;
  case MAPKIND_WALKER:
    return MONSTER_WALKER;
  default:
    return 0;
  }
}

void makeEdible(sSuperBloc *cell, int32_t eatWhat) {
  cell->edible = true;
  cell->eatWhat = eatWhat;
}

} // namespace

void CLevel::PrecalculateLevel() {
  if (monsters) monsters->reset();
  _diamondCount = 0;
  char title[kTitleSize] = "";

  if (superBlocsPtr && layerStorage.blocs) {
    for (int32_t y = 0; y < _blocYCount; y++)
      for (int32_t x = 0; x < _blocXCount; x++) {
        // Cells lie row after row: in a grid 20 wide, x 3 and y 2 give cell 43. The cell below is
        // therefore _blocXCount further on, which the pushing code relies on.
        const int32_t i = y * _blocXCount + x;
        setUpCell(x, y, layerStorage.blocs[i].id, &superBlocsPtr[i], title);
      }
  }

  if (isCheatMode) KWindow::setTitle(title);
  // Added after the reset and the map's own monsters. Hard mode is read only here in the set-up,
  // so switching it on during play adds none of these until the next set-up.
  if (isHardMode && monsters)
    for (const sFixedMonster &m : kHardModeMonsters) monsters->add(m.type, m.x, m.y);
}

// Picks the part of the block sheet a cell is drawn from. Changing id or anim does not move it, so
// stepAnimation calls this again after each sprite change.
void CLevel::setSpriteRect(sSuperBloc *cell, int32_t sprite) {
  cell->x1 = static_cast<float>(GetBlocLeft(sprite));
  cell->y1 = static_cast<float>(GetBlocTop(sprite));
  cell->x2 = cell->x1 + static_cast<float>(_blocWidth);
  cell->y2 = cell->y1 + static_cast<float>(_blocHeight);
}

void CLevel::setUpCell(int32_t x, int32_t y, int32_t id, sSuperBloc *cell, char *title) {
  if (id == -1) id = 0;
  if (id == 161) appendTitle(title, " | key |");
  if (id == 162) appendTitle(title, " | enigmo door | ");
  if (id == 3) appendTitle(title, " | secret door |");
  const EMapKind kind = getMapKind(id);
  // Id 0 is what pushing and the tick test for an empty cell, so an id of the empty kind must
  // become 0 or it would block rocks.
  if (kind == MAPKIND_EMPTY) id = 0;

  *cell = sSuperBloc();
  // Start from a fresh cell, so that no speed, reservation or half-finished eating is left from an
  // earlier set-up. The defaults below suit plain scenery; the cases change only what differs.
  cell->id = id;
  setSpriteRect(cell, id);
  cell->maxTimer = 2;
  cell->loopAnim = true;
  cell->passable = true;
  cell->lavaMask = LAVA_GROWN;

  switch (kind) {
  case MAPKIND_EARTH:
    makeEdible(cell, EAT_EARTH);
    break;
  case MAPKIND_BREAKABLE_WALL:
    cell->passable = false;
    cell->explosable = true;
    break;
  case MAPKIND_SECRET_DOOR:
    cell->type = BLOC_SECRETDOOR;
    break;
  case MAPKIND_COMPASS:
    makeEdible(cell, EAT_COMPASS);
    break;
  case MAPKIND_BOMB:
    makeEdible(cell, EAT_BOMB);
    break;
  case MAPKIND_PILL:
    makeEdible(cell, EAT_PILL);
    break;
  case MAPKIND_LIFE:
    makeEdible(cell, EAT_LIFE);
    break;
  case MAPKIND_EXIT_DOOR:
    cell->type = BLOC_EXITDOOR;
    cell->id = cell->anim = cell->startAnim = 8;
    cell->maxAnim = 14;
    cell->maxTimer = 11;
    cell->loopAnim = false;
    // The door waits unanimated. Once animated is set, stepAnimation runs it from 8 to 14 and, as
    // it does not loop, holds it there. With several doors in a map, the position kept is that of
    // the last one in row order.
    cell->animated = false;
    _exitDoorX = kCell * x;
    _exitDoorY = kCell * y;
    break;
  case MAPKIND_WALL:
    cell->passable = false;
    break;
  case MAPKIND_ROCK:
    cell->type = BLOC_ROCK;
    cell->passable = false;
    cell->eatWhat = EAT_ROCK;
    cell->edible = false;
    break;
  case MAPKIND_DIAMOND:
    cell->type = BLOC_DIAMOND;
    // A remainder of 0 to 14 starts the diamond on sprite 48 to 62, so neighbours do not sparkle
    // in step. 63 is the end and not a start: on reaching it stepAnimation goes back to 48. Each
    // diamond uses one random draw, so the generator's state must be recorded before the level is
    // set up.
    cell->anim = cell->id = 48 + gameRand() % 15;
    cell->startAnim = 48;
    cell->maxAnim = 63;
    cell->maxTimer = 7;
    cell->animated = true;
    cell->loopAnim = true;
    makeEdible(cell, EAT_DIAMOND);
    _diamondCount++;
    break;
  case MAPKIND_LAVA:
    cell->id = cell->anim = cell->startAnim = 80;
    cell->maxAnim = 95;
    cell->maxTimer = 11;
    cell->type = BLOC_LAVA;
    cell->passable = false;
    cell->animated = true;
    cell->loopAnim = true;
    cell->lavaTimer = 0;
    cell->lavaMask = LAVA_GROWING_LEFT;
    cell->isSourceLava = true;
    break;
  case MAPKIND_RAT:
  case MAPKIND_BAT:
  case MAPKIND_SLY:
  case MAPKIND_BIRD:
  case MAPKIND_WALKER:
    if (monsters) monsters->add(monsterOf(kind), kCell * x, kCell * y);
    // The monster now lives in the pool, so its cell is cleared; otherwise its map picture would
    // stay behind. The darker and the hero's start below leave their cells as they are.
    clearCell(cell);
    break;
  case MAPKIND_DARKER:
    if (monsters) monsters->add(MONSTER_DARKER, kCell * x, kCell * y);
    break;
  case MAPKIND_HERO_START:
    if (bestiole) bestiole->SetStartPos(kCell * x, kCell * y);
    break;
  case MAPKIND_KEY:
    cell->type = BLOC_KEY;
    makeEdible(cell, EAT_KEY);
    break;
  case MAPKIND_ENIGMO_DOOR:
    cell->type = BLOC_ENIGMODOOR;
    break;
  case MAPKIND_EMPTY:
  case MAPKIND_DECORATION:
    break;
  }
}

void CLevel::resetTime() {
  // Capped here, not at the load, so the cap holds after every restart.
  _timeLeft = _normalTime > kMaxClock ? kMaxClock : _normalTime;
}

bool CLevel::isSecretLevel() {
  // Whatever is not a normal level counts, so a puzzle level ('E') answers true as well as a
  // secret one ('S').
  return _levelType != 'L';
}
