// The design checks of a level set, played on the real game: a level is not
// finished by walking straight to its exit; its idea (its needs: line) is
// needed; each of its doors can be reached and leads into the level behind;
// its best solution leaves a share of the clock.
#pragma once

#include "levelsource.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct sDesignSettings {
  std::string solutions; // folder of the solution replays (NAME.replay)
  std::string doors;     // folder of the door replays (L005-secret.replay, L022-enigmo.replay)
  // The solver's budget a search for the needs: checks, and for a better
  // solution than the replay's (0: none is searched for).
  uint32_t needsMilliseconds = 10000;
  // The needs: checks not searched again ("L070 needs bombs"): those the
  // solver left undecided on the very same source before.
  std::set<std::string> undecidedBefore;
  uint32_t searchMilliseconds = 0;
  int32_t spareClockPercent = 15;
};

enum ECheckResult { CHECK_PASSED, CHECK_FAILED, CHECK_UNDECIDED };

// One check's verdict on one level.
struct sCheck {
  std::string level; // L001
  std::string what;  // "straight walk", "needs bombs", "secret door", "clock"
  ECheckResult result;
  std::string detail;
};

// The playing number of the normal level a map is reached from; 0 when it
// is not in the playing order (the data folder's index files are read).
int32_t playingNumberOf(int32_t map);
// Every check of one level, its source read (the data folder in use holds
// the compiled set).
std::vector<sCheck> checkLevel(const sLevelSource &level, const sDesignSettings &settings);
