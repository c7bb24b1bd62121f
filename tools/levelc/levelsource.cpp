/*
 * Turns the text of one level source into a level: 'key: value' lines first, then the grid, whose
 * characters become cell ids through the level's own legend or the default one. The file name
 * supplies the type and number. Parsing ends at the first fault, which fail fills in with its line
 * and column; a level that parses is handed to checkLevel for the final word. The places of the
 * route's pieces are kept, so that routePosition can later lead a fault in the joined route back
 * to its source line.
 */
#include "levelsource.h"

#include "levelchecks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

std::string sSourceError::text() const {
  char where[64] = "";
  if (line > 0 && column > 0)
    snprintf(where, sizeof(where), ":%d:%d", line, column);
  else if (line > 0)
    snprintf(where, sizeof(where), ":%d", line);
  return file + where + ": " + message;
}

// For an unknown character *id is left as it was.
bool defaultLegend(char c, int32_t *id) {
  static const struct {
    char c;
    int32_t id;
  } legend[] = {
      {'.', 0}, {' ', 0},   {'#', 16},  {'b', 2},   {'e', 1},   {'o', 32},  {'*', 48},  {'L', 80},
      {'X', 8}, {'P', 159}, {'T', 28},  {'k', 161}, {'g', 162}, {'s', 3},   {'c', 4},   {'m', 5},
      {'p', 6}, {'l', 7},   {'S', 155}, {'W', 157}, {'B', 156}, {'V', 140}, {'D', 158}, {'R', 139},
  };
  for (const auto &entry : legend) {
    if (entry.c != c) continue;
    *id = entry.id;
    return true;
  }
  return false;
}

bool parseLevelFileName(const std::string &name, char *type, int32_t *number) {
  const size_t slash = name.find_last_of('/');
  const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  // The length is tested first, which keeps the fixed positions read below inside the name: one
  // letter, three digits and ".txt" make 8.
  if (base.size() != 8 || base.compare(4, 4, ".txt") != 0) return false;
  if (base[0] != 'L' && base[0] != 'S' && base[0] != 'E') return false;
  for (int i = 1; i < 4; i++)
    if (base[i] < '0' || base[i] > '9') return false;
  *type = base[0];
  *number = atoi(base.substr(1, 3).c_str());
  // Number 000 is refused, but type and number are already written then, so they count only after
  // true.
  return *number >= 1;
}

namespace {

std::vector<std::string> splitLines(const std::string &text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The last line needs no line end. Empty lines inside the text stay, as the line numbers depend
  // on them; those at the end are dropped, or they would become grid rows.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string trim(const std::string &s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

bool fail(sSourceError *error, const std::string &file, int line, int column,
          const std::string &message) {
  error->file = file;
  error->line = line;
  error->column = column;
  error->message = message;
  return false;
}

bool parseNumber(const std::string &text, int32_t *value) {
  if (text.empty()) return false;
  char *end = nullptr;
  const long n = strtol(text.c_str(), &end, 10);
  // The whole text must be the number, so "12x" fails, and a value outside 32 bits is refused
  // rather than cut off.
  if (*end != 0 || n < INT32_MIN || n > INT32_MAX) return false;
  *value = static_cast<int32_t>(n);
  return true;
}

// "c = id": one extra character of this level's legend.
bool parseLegendEntry(const std::string &value, std::map<char, int32_t> *legend) {
  // The split is at the first '=', and the character is trimmed, so neither '=' nor a space can be
  // given a new id. A second entry for a character replaces the first.
  const size_t eq = value.find('=');
  if (eq == std::string::npos) return false;
  const std::string c = trim(value.substr(0, eq));
  int32_t id = 0;
  if (c.size() != 1 || !parseNumber(trim(value.substr(eq + 1)), &id)) return false;
  (*legend)[c[0]] = id;
  return true;
}

} // namespace

bool parseLevelSource(const std::string &file, const std::string &text, sLevelSource *level,
                      sSourceError *error) {
  *level = sLevelSource();
  level->file = file;
  if (!parseLevelFileName(file, &level->type, &level->number))
    return fail(error, file, 0, 0, "the file name must be L, S or E and three digits, then .txt");
  const std::vector<std::string> lines = splitLines(text);
  std::map<char, int32_t> legend;
  bool haveTime = false;
  // Declared outside the loop because it afterwards tells where the grid line is, or that there
  // was none.
  size_t i = 0;
  for (; i < lines.size(); i++) {
    const std::string line = trim(lines[i]);
    const int lineNo = static_cast<int>(i) + 1;
    if (line.empty() || line[0] == '#') continue;
    // Only the first colon divides the line, so a title may contain more of them.
    const size_t colon = line.find(':');
    if (colon == std::string::npos)
      return fail(error, file, lineNo, 1, "expected 'key: value' or 'grid:'");
    const std::string key = line.substr(0, colon), value = trim(line.substr(colon + 1));
    if (key == "grid") {
      if (!value.empty()) return fail(error, file, lineNo, 6, "the grid starts on the next line");
      break;
    } else if (key == "world") {
      level->world = value;
    } else if (key == "time") {
      if (!parseNumber(value, &level->time))
        return fail(error, file, lineNo, static_cast<int>(colon) + 3, "the time must be a number");
      // Kept apart from the value, since the number alone could not tell whether the line was
      // there.
      haveTime = true;
    } else if (key == "title") {
      level->title = value;
    } else if (key == "route") {
      if (level->route.empty()) level->routeLine = lineNo;
      if (!level->route.empty()) level->route += " ";
      // Searched in the untrimmed line, so that the column counts any indentation too.
      const size_t valueAt = lines[i].find(value, lines[i].find(':') + 1);
      // The piece starts at the route's present length, so this must come after the joining space
      // and before the value is added.
      level->routePieces.push_back(
          {level->route.size(), lineNo,
           static_cast<int>(valueAt == std::string::npos ? 0 : valueAt) + 1});
      level->route += value;
    } else if (key == "legend") {
      if (!parseLegendEntry(value, &legend))
        return fail(error, file, lineNo, static_cast<int>(colon) + 3,
                    "a legend entry is 'legend: c = id'");
    } else {
      return fail(error, file, lineNo, 1, "unknown key '" + key + "'");
    }
  }
  if (i >= lines.size()) return fail(error, file, 0, 0, "no 'grid:' line");
  if (!haveTime) return fail(error, file, 0, 0, "no 'time:' line");

  level->gridLine = static_cast<int>(i) + 2;
  for (size_t r = i + 1; r < lines.size(); r++) {
    // Rows are not trimmed, because a space is a cell; '#' is one here too and starts no comment.
    const std::string &row = lines[r];
    const int lineNo = static_cast<int>(r) + 1;
    if (level->height == 0) level->width = static_cast<int32_t>(row.size());
    // The column is the first missing or surplus cell: with a width of 20, a row of 18 gives 19
    // and a row of 22 gives 21.
    if (static_cast<int32_t>(row.size()) != level->width)
      return fail(error, file, lineNo,
                  static_cast<int>(std::min(row.size(), size_t(level->width))) + 1,
                  "this row is " + std::to_string(row.size()) + " cells long, the first is " +
                      std::to_string(level->width));
    for (size_t c = 0; c < row.size(); c++) {
      int32_t id = 0;
      // The level's own legend is asked first, so it can also redefine a default character.
      const auto extra = legend.find(row[c]);
      if (extra != legend.end())
        id = extra->second;
      else if (!defaultLegend(row[c], &id))
        return fail(error, file, lineNo, static_cast<int>(c) + 1,
                    std::string("unknown character '") + row[c] + "'");
      // Row after row, so the cell at row r, column c is ids[r * width + c].
      level->ids.push_back(id);
    }
    level->height++;
  }
  return checkLevel(*level, error);
}

void routePosition(const sLevelSource &level, size_t at, int *line, int *column) {
  *line = level.routeLine;
  *column = 1;
  for (const sLevelSource::sRoutePiece &piece : level.routePieces) {
    if (piece.at > at) break;
    *line = piece.line;
    *column = piece.column + static_cast<int>(at - piece.at);
  }
}
