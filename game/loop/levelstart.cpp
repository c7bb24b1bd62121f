// A level's start state: taken from the game, put back into it, and written
// as the start lines of a recording.
#include "levelstart.h"

#include "CLevel.h"
#include "CMonster.h"
#include "CPebbrin.h"
#include "GameRandom.h"
#include "help_notice.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// The name of every line a recording opens with. "level" comes first and
// tells a recording from a plain key file.
const char *const kLevel = "level";

// Accepts a text only if the whole of it is a decimal number from minimum to maximum, both
// included. On failure *value keeps what it held.
bool readNumber(const std::string &text, int64_t minimum, int64_t maximum, int64_t *value) {
  char *end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old error would make a
  // good number fail.
  errno = 0;
  const long long n = strtoll(text.c_str(), &end, 10);
  // An end still at the start means no digits were found, as in an empty text; an end short of the
  // terminator means something trails, as in "12x".
  if (errno != 0 || end == text.c_str() || *end != 0 || n < minimum || n > maximum) return false;
  *value = n;
  return true;
}

} // namespace

// Call it before the level is loaded: the set-up draws random numbers for its diamonds, and a
// state taken afterwards would replay differently. The helped mark is not known here; the game
// loop fills it in from the run.
void takeWorldStart(sLevelStart *start, int32_t level, char type) {
  start->level = level;
  start->type = type;
  start->random = getGameRandState();
  start->clock = levelModuleState.subtimer;
  start->darker = monsterModuleState.darkerTimer;
  start->hard = isHardMode;
  start->noticeShown = wasHelpNoticeShown();
}

// Must also come before loading, because the set-up reads both the random state and hard mode.
void putWorldStart(const sLevelStart &start) {
  setGameRandState(start.random);
  levelModuleState.subtimer = start.clock;
  monsterModuleState.darkerTimer = start.darker;
  isHardMode = start.hard;
  // A recording made once the notice was seen never shows it again: its
  // steps carry no keys to close it.
  if (start.noticeShown) assumeHelpNoticeShown();
}

// Needs an existing hero, unlike the world half, so the two are separate steps: beginGame takes or
// puts the world, creates the game, then does the same for the hero.
void takeHeroStart(sLevelStart *start) {
  start->score = bestiole->score;
  start->lives = bestiole->_lifeCount;
  start->bombs = bestiole->_bombCount;
  start->compass = bestiole->_compassCount;
  start->pills = bestiole->_pillCount;
  start->keys = bestiole->_keyCount;
}

void putHeroStart(const sLevelStart &start) {
  bestiole->score = start.score;
  bestiole->_lifeCount = start.lives;
  bestiole->_bombCount = start.bombs;
  bestiole->_compassCount = start.compass;
  bestiole->_pillCount = start.pills;
  // The narrowing loses nothing for a parsed start, whose keys are limited to 0 or 1.
  bestiole->_keyCount = static_cast<int16_t>(start.keys);
}

std::string formatLevelStart(const sLevelStart &s) {
  // These names are the format: each must match the one parseLevelStart looks for, since a name it
  // does not know is skipped without an error.
  const std::pair<const char *, std::string> lines[] = {
      {kLevel, std::to_string(s.level)},    {"type", std::string(1, s.type)},
      {"score", std::to_string(s.score)},   {"lives", std::to_string(s.lives)},
      {"bombs", std::to_string(s.bombs)},   {"compass", std::to_string(s.compass)},
      {"pills", std::to_string(s.pills)},   {"keys", std::to_string(s.keys)},
      {"random", std::to_string(s.random)}, {"clock", std::to_string(s.clock)},
      {"darker", std::to_string(s.darker)}, {"hard", s.hard ? "1" : "0"},
      {"helped", s.helped ? "1" : "0"},     {"notice", s.noticeShown ? "1" : "0"},
      {"levels", std::to_string(s.levels)},
  };
  std::string text;
  for (const auto &line : lines) text += KReplay::formatStartLine(line.first, line.second) + "\n";
  return text;
}

// Reads the start lines in whatever order they come. A missing line keeps its default, and of a
// repeated one the last counts. No lines at all is a success with *found false: a plain key file.
// On failure *error names the line, and in *start nothing but the type may have changed.
bool parseLevelStart(const std::vector<KReplay::sStartLine> &lines, sLevelStart *start, bool *found,
                     std::string *error) {
  *start = sLevelStart();
  *found = false;
  struct sField {
    const char *name;
    int64_t minimum, maximum;
    int64_t value;
  };
  // Each value begins as the default of the fresh start. All are held in 64 bits so that one table
  // serves both the negative scores and the random state, which goes up to 4294967295.
  sField fields[] = {
      {kLevel, 1, 100, start->level},        {"score", INT32_MIN, INT32_MAX, start->score},
      {"lives", 0, INT32_MAX, start->lives}, {"bombs", 0, INT32_MAX, start->bombs},
      {"compass", 0, 1, start->compass},     {"pills", 0, 1, start->pills},
      {"keys", 0, 1, start->keys},           {"random", 0, UINT32_MAX, start->random},
      {"clock", 0, INT32_MAX, start->clock}, {"darker", INT32_MIN, INT32_MAX, start->darker},
      {"hard", 0, 1, start->hard},           {"helped", 0, 1, start->helped},
      {"notice", 0, 1, start->noticeShown},  {"levels", 1, INT32_MAX, start->levels},
  };
  for (const KReplay::sStartLine &line : lines) {
    const std::string where = std::to_string(line.line) + ": ";
    if (line.name == kLevel) *found = true;
    if (line.name == "type") {
      if (line.value != "L" && line.value != "S" && line.value != "E") {
        *error = where + "the type is L, S or E";
        return false;
      }
      start->type = line.value[0];
      continue;
    }
    // No early exit on a match: the names are distinct, so at most one field takes the line.
    for (sField &field : fields) {
      if (line.name == field.name &&
          !readNumber(line.value, field.minimum, field.maximum, &field.value)) {
        *error = where + "bad " + field.name + " '" + line.value + "'";
        return false;
      }
    }
  }
  // Checked after the loop, so the level line may stand anywhere among the start lines.
  if (!*found && !lines.empty()) {
    *error = std::to_string(lines.front().line) + ": start lines without a \"#! level\" line";
    return false;
  }
  // Looks up by name, so the table can be reordered freely. A name missing from it would quietly
  // give 0, so a new field needs its row as well as its line below.
  auto value = [&fields](const char *name) {
    for (const sField &field : fields)
      if (strcmp(field.name, name) == 0) return field.value;
    return int64_t(0);
  };
  // The start is filled only once every line has passed. The casts cannot cut a value, as each
  // range in the table fits the member it goes to.
  start->level = static_cast<int32_t>(value(kLevel));
  start->score = static_cast<int32_t>(value("score"));
  start->lives = static_cast<int32_t>(value("lives"));
  start->bombs = static_cast<int32_t>(value("bombs"));
  start->compass = static_cast<int32_t>(value("compass"));
  start->pills = static_cast<int32_t>(value("pills"));
  start->keys = static_cast<int32_t>(value("keys"));
  start->random = static_cast<uint32_t>(value("random"));
  start->clock = static_cast<int32_t>(value("clock"));
  start->darker = static_cast<int32_t>(value("darker"));
  start->hard = value("hard") != 0;
  start->helped = value("helped") != 0;
  start->noticeShown = value("notice") != 0;
  start->levels = static_cast<int32_t>(value("levels"));
  return true;
}
