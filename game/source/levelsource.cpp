/*
 * Parses a level's text into header fields and a grid of ids, while keeping every character so
 * that levelSourceText can give the text back. readLevelSource splits the text into lines, feeds
 * them to sReader::header until the grid line turns up, then passes the rest to sReader::grid;
 * parseLevelSource adds the rules of checkLevel. Legend entries come before the grid, so each row
 * can be translated as it is read. The first fault ends the reading, with its position in the
 * error.
 */
#include "levelsource.h"

#include "levelchecks.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>

std::string sSourceError::text() const {
  char where[64] = "";
  if (line > 0 && column > 0)
    snprintf(where, sizeof(where), ":%d:%d", line, column);
  else if (line > 0)
    snprintf(where, sizeof(where), ":%d", line);
  return file + where + ": " + message;
}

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
  // Eight characters: a letter, three digits and .txt, so "levels/L012.txt" gives 'L' and 12.
  // Number 000 is refused at the end, after both outputs have been written.
  if (base.size() != 8 || base.compare(4, 4, ".txt") != 0) return false;
  if (base[0] != 'L' && base[0] != 'S' && base[0] != 'E') return false;
  for (int i = 1; i < 4; i++)
    if (base[i] < '0' || base[i] > '9') return false;
  *type = base[0];
  *number = atoi(base.substr(1, 3).c_str());
  return *number >= 1;
}

namespace {

const char *const kBlanks = " \t";

// The text cut after each LF; a CR before it belongs to the line's end.
std::vector<sSourceLine> splitLines(const std::string &text) {
  std::vector<sSourceLine> lines;
  for (size_t start = 0; start < text.size();) {
    // Without a further LF find gives npos, and min makes the text's last character the line's
    // end. For "a\r\nb" the first line is "a" with CR LF as its end, the second "b" with an empty
    // end.
    const size_t next = std::min(text.find('\n', start), text.size() - 1) + 1;
    size_t body = next;
    if (body > start && text[body - 1] == '\n') body--;
    if (body > start && text[body - 1] == '\r') body--;
    sSourceLine line;
    line.lead = text.substr(start, body - start);
    line.end = text.substr(body, next - body);
    lines.push_back(line);
    start = next;
  }
  return lines;
}

bool isBlank(const std::string &s) {
  return s.find_first_not_of(kBlanks) == std::string::npos;
}

// Splits "  key:  value  " into its key, the value and the blanks round it.
void splitField(sSourceLine *line, size_t colon) {
  const std::string text = line->lead;
  const size_t indent = text.find_first_not_of(kBlanks);
  const size_t valueAt = std::min(text.find_first_not_of(kBlanks, colon + 1), text.size());
  // The max matters for an empty value: in "grid:  " the last non-blank is the colon, so valueEnd
  // would be 5 while valueAt is 7, and the length below would wrap round.
  const size_t valueEnd = std::max(valueAt, text.find_last_not_of(kBlanks) + 1);
  line->key = text.substr(indent, colon - indent);
  // lead keeps the key and colon too, so lead, value and trail joined give the line again, and the
  // value's column is lead's length plus one.
  line->lead = text.substr(0, valueAt);
  line->value = text.substr(valueAt, valueEnd - valueAt);
  line->trail = text.substr(valueEnd);
}

// The columns of a field's key and of its value.
int keyColumn(const sSourceLine &line) {
  return static_cast<int>(line.lead.find_first_not_of(kBlanks)) + 1;
}
int valueColumn(const sSourceLine &line) {
  return static_cast<int>(line.lead.size()) + 1;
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
  // Trailing characters such as the x of "12x" are refused, and *value keeps what it had.
  if (*end != 0 || n < INT32_MIN || n > INT32_MAX) return false;
  *value = static_cast<int32_t>(n);
  return true;
}

// "c = id": one extra character of this level's legend.
bool parseLegendEntry(const std::string &value, std::map<char, int32_t> *legend) {
  const size_t eq = value.find('=');
  if (eq == std::string::npos) return false;
  std::string c = value.substr(0, eq), id = value.substr(eq + 1);
  // All-blank text gives npos, and npos + 1 is 0, so the whole string goes and the size test
  // refuses it.
  c.erase(c.find_last_not_of(kBlanks) + 1);
  id.erase(0, id.find_first_not_of(kBlanks));
  int32_t n = 0;
  if (c.size() != 1 || !parseNumber(id, &n)) return false;
  (*legend)[c[0]] = n;
  return true;
}

struct sReader {
  sLevelSource *level;
  sSourceError *error;
  std::map<char, int32_t> legend;
  bool haveTime = false;
  int needsLine = 0;

  bool fail(int line, int column, const std::string &message) {
    return ::fail(error, level->file, line, column, message);
  }

  // One line before the grid; *grid is set on the grid line.
  bool header(size_t i, bool *grid) {
    sSourceLine &line = level->lines[i];
    const int lineNo = static_cast<int>(i) + 1;
    if (isBlank(line.lead)) return true;
    const size_t indent = line.lead.find_first_not_of(kBlanks);
    // Tested before the colon, since a remark may hold one. This meaning of '#' ends at the grid,
    // where it is a cell.
    if (line.lead[indent] == '#') {
      line.kind = SOURCELINE_REMARK;
      return true;
    }
    const size_t colon = line.lead.find(':');
    if (colon == std::string::npos)
      return fail(lineNo, static_cast<int>(indent) + 1, "expected 'key: value' or 'grid:'");
    splitField(&line, colon);
    line.kind = SOURCELINE_FIELD;
    return field(line, lineNo, grid);
  }

  bool field(sSourceLine &line, int lineNo, bool *grid) {
    const std::string &key = line.key, &value = line.value;
    if (key == "grid") {
      line.kind = SOURCELINE_GRID;
      if (!value.empty())
        return fail(lineNo, valueColumn(line), "the grid starts on the next line");
      *grid = true;
    } else if (key == "world") {
      level->world = value;
    } else if (key == "time") {
      if (!parseNumber(value, &level->time))
        return fail(lineNo, valueColumn(line), "the time must be a number");
      haveTime = true;
    } else if (key == "title") {
      level->title = value;
    } else if (key == "needs") {
      return needs(line, lineNo);
    } else if (key == "route") {
      if (level->route.empty()) level->routeLine = lineNo;
      if (!level->route.empty()) level->route += " ";
      // The offset is taken after the joining blank: pieces RR and UU make "RR UU" and start at 0
      // and 3.
      level->routePieces.push_back({level->route.size(), lineNo, valueColumn(line)});
      level->route += value;
    } else if (key == "legend") {
      if (!parseLegendEntry(value, &legend))
        return fail(lineNo, valueColumn(line), "a legend entry is 'legend: c = id'");
    } else {
      return fail(lineNo, keyColumn(line), "unknown key '" + key + "'");
    }
    return true;
  }

  bool needs(const sSourceLine &line, int lineNo) {
    if (needsLine > 0)
      return fail(lineNo, keyColumn(line),
                  "a second 'needs:' line (the first is line " + std::to_string(needsLine) +
                      "): one line names them all");
    needsLine = lineNo;
    std::string what;
    size_t at = 0;
    // The offset in at counts from the start of the value, so adding the value's column points at
    // the word itself.
    if (!parseNeeds(line.value, &level->needs, &what, &at))
      return fail(lineNo, valueColumn(line) + static_cast<int>(at), what);
    return true;
  }

  bool row(const sSourceLine &line, int lineNo) {
    const std::string &cells = line.value;
    // The first row sets the width for all. A mismatch is reported at the first missing or surplus
    // cell: with width 10, a row of 8 gives column 9 and a row of 12 gives column 11.
    if (level->height == 0) level->width = static_cast<int32_t>(cells.size());
    if (static_cast<int32_t>(cells.size()) != level->width)
      return fail(lineNo, static_cast<int>(std::min(cells.size(), size_t(level->width))) + 1,
                  "this row is " + std::to_string(cells.size()) + " cells long, the first is " +
                      std::to_string(level->width));
    for (size_t c = 0; c < cells.size(); c++) {
      int32_t id = 0;
      // The level's own legend is searched first, so it can give a default character another id.
      const auto extra = legend.find(cells[c]);
      if (extra != legend.end())
        id = extra->second;
      else if (!defaultLegend(cells[c], &id))
        return fail(lineNo, static_cast<int>(c) + 1,
                    std::string("unknown character '") + cells[c] + "'");
      level->ids.push_back(id);
    }
    level->height++;
    return true;
  }

  // The rows run to the last line that is not empty; empty lines after it are blank.
  bool grid(size_t first) {
    std::vector<sSourceLine> &lines = level->lines;
    size_t last = lines.size();
    while (last > first && lines[last - 1].lead.empty()) last--;
    level->gridLine = static_cast<int>(first) + 1;
    for (size_t r = first; r < last; r++) {
      lines[r].kind = SOURCELINE_ROW;
      // A row's whole text is cells, so blanks at either end count. The swap leaves lead empty and
      // the joined line unchanged.
      lines[r].value.swap(lines[r].lead);
      if (!row(lines[r], static_cast<int>(r) + 1)) return false;
    }
    return true;
  }
};

} // namespace

bool readLevelSource(const std::string &file, const std::string &text, sLevelSource *level,
                     sSourceError *error) {
  *level = sLevelSource();
  level->file = file;
  if (!parseLevelFileName(file, &level->type, &level->number)) {
    // Set again because a name such as S000.txt has stored its letter before being refused.
    level->type = 'L';
    level->number = 0;
  }
  level->lines = splitLines(text);
  sReader reader{level, error, {}};
  bool grid = false;
  size_t i = 0;
  // The loop's i++ still runs after the grid line is found, so i ends on the first row.
  for (; i < level->lines.size() && !grid; i++)
    if (!reader.header(i, &grid)) return false;
  if (!grid) return fail(error, file, 0, 0, "no 'grid:' line");
  if (!reader.haveTime) return fail(error, file, 0, 0, "no 'time:' line");
  level->legend = reader.legend;
  return reader.grid(i);
}

bool parseLevelSource(const std::string &file, const std::string &text, sLevelSource *level,
                      sSourceError *error) {
  return readLevelSource(file, text, level, error) && checkLevel(*level, error);
}

std::string levelSourceText(const sLevelSource &level) {
  std::string text;
  for (const sSourceLine &line : level.lines)
    text += line.lead + line.value + line.trail + line.end;
  return text;
}

void routePosition(const sLevelSource &level, size_t at, int *line, int *column) {
  *line = level.routeLine;
  *column = 1;
  for (const sLevelSource::sRoutePiece &piece : level.routePieces) {
    // Pieces lie in order, so the last one starting at or before the offset wins. With pieces RR
    // at 0 and UU at 3, offset 4 is one column into the second; offset 2, the joining blank, falls
    // just past the first.
    if (piece.at > at) break;
    *line = piece.line;
    *column = piece.column + static_cast<int>(at - piece.at);
  }
}
