// What the search keeps of a game: snapshots packed against the level's first
// state (only the cells and monster slots that changed), a hash of what
// matters for the rest of the level, and an estimate of the way still to go.
#pragma once

#include "snapshot.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A snapshot with the cells and the monster slots that equal the root's left out.
struct sPackedSnapshot {
  sGameValues values;
  std::vector<uint16_t> cellIndex;
  std::vector<sSuperBloc> cells;
  std::vector<uint8_t> poolIndex;
  std::vector<sMonster> pool;
};

// What the search aims for: the exit, or one of the two doors to the levels behind.
enum ESolveGoal { GOAL_EXIT, GOAL_SECRET_DOOR, GOAL_ENIGMO_DOOR };

void packSnapshot(const sGameSnapshot &root, const sGameSnapshot &full, sPackedSnapshot *packed);
void unpackSnapshot(const sGameSnapshot &root, const sPackedSnapshot &packed, sGameSnapshot *full);
size_t packedBytes(const sPackedSnapshot &packed);

// A hash of the game in play that leaves out what does not change how the
// level can end: the clock, the score, the random generator and the
// animation frames of looping pictures. A coarse one also takes dug earth
// for earth: far fewer states, at the price of some ways to the end that
// needed the earth dug just so.
uint64_t searchHash(bool exact);

// A hash of how far the level has come and where the hero stands: his cell,
// the diamonds still needed, his bombs, key and shield, the puzzle solved,
// and with rocks, where they lie (by the sum of their cells' indices, which
// rocks moved apart seldom keep).
uint64_t progressHash(bool rocks);

// A lit bomb burns somewhere on the grid.
bool isBombLit();

// A bomb laid on the cell would blast a rock, a breakable wall or a
// monster near it: the only bombs worth trying.
bool isBlastUseful(int32_t x, int32_t y);

// An estimate of what is left to do, in cells walked: the diamonds still
// needed (or the puzzle's plates still bare, or the key a puzzle door asks)
// and the walk to the nearest of them, then to the door.
int32_t distanceLeft(ESolveGoal goal);
