// What a level's game starts from: the level, and what the game brings into
// it from the levels before (the hero's counters, the random generator, the
// clock's running count, the Darker's timer, hard mode, whether the game was
// helped and the helped games' notice seen, which decide what a retry shows). A recording opens
// with it as "#! NAME VALUE" lines, so it plays back without the save files
// or the levels before.
#pragma once

#include "KReplay.h"

#include <cstdint>
#include <string>
#include <vector>

struct sLevelStart {
  int32_t level = 1; // the normal level's number
  char type = 'L';   // 'L', 'S' or 'E'
  int32_t score = 0, lives = 3, bombs = 0, compass = 0, pills = 0, keys = 0;
  uint32_t random = 1;
  int32_t clock = 0;  // frames towards the next clock tick
  int32_t darker = 0; // frames towards a dead Darker's return
  bool hard = false;
  bool helped = false;      // the game had used retry, rewind or a take-over before
  bool noticeShown = false; // the player had been told where helped games' scores go
  int32_t levels = 1;       // the levels a recording goes through, from this one
};

// What the level's set-up reads: taken, or put back, before the level loads.
void takeWorldStart(sLevelStart *start, int32_t level, char type);
void putWorldStart(const sLevelStart &start);
// The hero's counters: taken, or put back, once he is in the level.
void takeHeroStart(sLevelStart *start);
void putHeroStart(const sLevelStart &start);

// The start lines of a recording, each ending in '\n'.
std::string formatLevelStart(const sLevelStart &start);
// Reads the start lines of a replay; *found is false when it has none (a
// plain key file). Unknown names are skipped; a bad value is an error that opens
// with its line number ("12: bad lives '-1'").
bool parseLevelStart(const std::vector<KReplay::sStartLine> &lines, sLevelStart *start, bool *found,
                     std::string *error);
