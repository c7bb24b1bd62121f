// The player's personal records: for every level he has finished in a game
// played straight, the most points won in it (the score at its end less the
// score at its start), the most time left and the fewest frames, each the
// best of any run. Kept in "records.raw"; the level selection shows them.
#pragma once

#include <cstdint>

struct sLevelRecord {
  int32_t points;
  int32_t timeLeft;
  int32_t frames; // 0: the level was never finished
};

// Reads "records.raw"; a missing file gives no records, a damaged one is
// said in one line on stderr and ignored.
void loadRecords();
// The records of a level (frames 0 when it was never finished).
sLevelRecord levelRecord(int32_t level, char type);
// A finished run: each value that beats the kept one replaces it, and the
// file is written. True when the run is the level's fastest yet.
bool addLevelRun(int32_t level, char type, const sLevelRecord &run);

// In the file: "PBRC", a version byte (1), three zero bytes, the count of
// entries (i32), then per entry the level (i32), its type ('L', 'S' or 'E')
// and three zero bytes, the points, the time left and the frames (i32 each);
// little-endian.
extern const char *const kRecordsFile;
