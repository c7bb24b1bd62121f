/*
 * Edits a level as lines of source text and keeps the parsed grid in step with them. Each edit
 * copies the lines, changes the copy and hands it to commit, which joins it into text, has take
 * read it back, and records the former text for undo only if that worked. An edit that does not
 * read therefore leaves the draft as it was. Row positions are found through gridIndex, which must
 * be asked again after a line is added to the header.
 */
#include "leveldraft.h"

#include "editorpalette.h"

#include <algorithm>

namespace {

const int32_t kWallId = 16, kEmptyId = 0;

// The characters a legend line may add: none of them means anything by default.
const char kFreeChars[] = "0123456789adfhijnqrtuvwxyzACEFGHIJKMNOQUYZ";

// The index of the "grid:" line; the rows follow it.
size_t gridIndex(const std::vector<sSourceLine> &lines) {
  for (size_t i = 0; i < lines.size(); i++)
    if (lines[i].kind == SOURCELINE_GRID) return i;
  // Without a grid line the answer is one past the end, which fieldLine tests for.
  return lines.size();
}

// What a character of the grid stands for in this level; false for nothing.
bool meaning(const sLevelSource &level, char c, int32_t *id) {
  // The level's own legend comes first, so it can give a default character another id.
  const auto own = level.legend.find(c);
  if (own == level.legend.end()) return defaultLegend(c, id);
  *id = own->second;
  return true;
}

// A line of the header, ending as the grid line does.
sSourceLine fieldLine(const std::vector<sSourceLine> &lines, const std::string &key,
                      const std::string &value) {
  sSourceLine line;
  line.kind = SOURCELINE_FIELD;
  line.key = key;
  line.lead = key + ": ";
  line.value = value;
  const size_t grid = gridIndex(lines);
  // Copying the grid line's end keeps a file with CR LF ends consistent.
  line.end = grid < lines.size() && !lines[grid].end.empty() ? lines[grid].end : "\n";
  return line;
}

// Control characters (a line end among them) would change the lines of the
// source: they become blanks; the blanks round the value go.
std::string cleanValue(const std::string &text, size_t most) {
  // The cast matters: where char is signed, bytes of UTF-8 letters are negative and would count as
  // control characters. If the text is all blanks, find_first_not_of gives npos, and min turns
  // that into erasing everything.
  std::string value = text;
  for (char &c : value)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  value.erase(0, std::min(value.size(), value.find_first_not_of(' ')));
  if (value.size() > most) {
    // Steps back while the first byte dropped is a UTF-8 continuation byte, so no letter is split.
    // With a limit of 60 and a two-byte letter at bytes 59 and 60, the cut moves to 59.
    size_t cut = most;
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xc0) == 0x80) cut--;
    value.resize(cut);
  }
  // Runs after the cut, which may have left a blank at the end. For an empty value npos + 1 wraps
  // to 0, which is valid.
  value.erase(value.find_last_not_of(' ') + 1);
  return value;
}

} // namespace

void CLevelDraft::startNew(const std::string &file, int32_t width, int32_t height) {
  width = std::clamp(width, kMinSide, kMaxSide);
  height = std::clamp(height, kMinSide, kMaxSide);
  std::string text =
      "# made in the level editor\nworld: jungle\ntime: 200\ntitle: My level\ngrid:\n";
  for (int32_t y = 0; y < height; y++) {
    const bool edge = y == 0 || y == height - 1;
    // width - 2 cannot go negative, since the sides were clamped to at least 3.
    text += edge ? std::string(width, '#') : "#" + std::string(width - 2, '.') + "#";
    text += "\n";
  }
  sLevelSource fresh;
  sSourceError error;
  readLevelSource(file, text, &fresh, &error);
  _source = fresh;
  _history.clear();
  _savedText = text;
}

bool CLevelDraft::open(const std::string &file, const std::string &text, std::string *why) {
  sLevelSource fresh;
  sSourceError error;
  // Reads into a fresh source, so each refusal below leaves the open draft and its history alone.
  if (!readLevelSource(file, text, &fresh, &error)) {
    *why = error.text();
    return false;
  }
  if (fresh.width < 1 || fresh.height < 1) {
    *why = file + ": the grid has no rows";
    return false;
  }
  if (fresh.width > kMaxSide || fresh.height > kMaxSide) {
    *why = file + ": the grid is " + std::to_string(fresh.width) + " x " +
           std::to_string(fresh.height) + " cells; the editor takes at most 50 x 50";
    return false;
  }
  _source = fresh;
  _history.clear();
  _savedText = text;
  return true;
}

bool CLevelDraft::isInside(int32_t x, int32_t y) const {
  return x >= 0 && y >= 0 && x < _source.width && y < _source.height;
}

int32_t CLevelDraft::cellAt(int32_t x, int32_t y) const {
  // Ids are stored row by row: in a grid 10 wide, cell (3, 2) is index 23.
  return isInside(x, y) ? _source.ids[y * _source.width + x] : kEmptyId;
}

char CLevelDraft::charFor(int32_t id, std::vector<sSourceLine> *lines) const {
  int32_t is = 0;
  const sPaletteItem *item = paletteItemOf(id);
  // The palette's usual character serves only if this level's legend has not given it another
  // meaning.
  if (item && meaning(_source, item->c, &is) && is == id) return item->c;
  for (const auto &entry : _source.legend)
    if (entry.second == id) return entry.first;
  for (const char *c = kFreeChars; *c; c++) {
    if (meaning(_source, *c, &is)) continue;
    const size_t grid = gridIndex(*lines);
    // The legend line goes in just before the grid line, so every row moves down by one; callers
    // look up the first row after this call.
    lines->insert(lines->begin() + grid,
                  fieldLine(*lines, "legend", std::string(1, *c) + " = " + std::to_string(id)));
    return *c;
  }
  // Zero means that no character is left, and callers give up the edit.
  return 0;
}

bool CLevelDraft::paint(int32_t x, int32_t y, int32_t id) {
  return fill(x, y, x, y, id);
}

bool CLevelDraft::fill(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t id) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, _source.width - 1);
  y1 = std::min(y1, _source.height - 1);
  // The corners are in order by now, so this holds only when the rectangle lies wholly off the
  // grid.
  if (x0 > x1 || y0 > y1) return false;
  std::vector<sSourceLine> lines = _source.lines;
  const char c = charFor(id, &lines);
  if (!c) return false;
  // Must follow charFor, which may have added a line above the rows.
  const size_t firstRow = gridIndex(lines) + 1;
  for (int32_t y = y0; y <= y1; y++)
    for (int32_t x = x0; x <= x1; x++)
      if (cellAt(x, y) != id) lines[firstRow + y].value[x] = c;
  return commit(lines);
}

bool CLevelDraft::resize(int32_t width, int32_t height) {
  width = std::clamp(width, kMinSide, kMaxSide);
  height = std::clamp(height, kMinSide, kMaxSide);
  if (width == _source.width && height == _source.height) return false;
  std::vector<sSourceLine> lines = _source.lines;
  const char wall = charFor(kWallId, &lines), empty = charFor(kEmptyId, &lines);
  if (!wall || !empty) return false;
  const size_t firstRow = gridIndex(lines) + 1;
  const int32_t oldW = _source.width, oldH = _source.height;
  // Takes the size as arguments because the same test serves the old grid and the new one.
  auto onEdge = [](int32_t x, int32_t y, int32_t w, int32_t h) {
    return x == 0 || y == 0 || x == w - 1 || y == h - 1;
  };
  std::vector<sSourceLine> rows;
  for (int32_t y = 0; y < height; y++) {
    // Added rows copy the last old row for whatever surrounds the cells; the cells themselves are
    // rewritten below.
    sSourceLine row = lines[firstRow + std::min(y, oldH - 1)];
    row.value.assign(width, empty);
    for (int32_t x = 0; x < width; x++) {
      const bool old = x < oldW && y < oldH;
      const char was = old ? lines[firstRow + y].value[x] : empty;
      const bool wasEdge = old && onEdge(x, y, oldW, oldH);
      // An old edge cell still on the edge keeps its character, whatever it is. Growing the width
      // from 5 to 7 keeps column 0, empties the inner cells of column 4 and walls column 6. When
      // shrinking, an inner cell that lands on the edge becomes wall.
      if (onEdge(x, y, width, height))
        row.value[x] = wasEdge ? was : wall;
      else
        row.value[x] = old && !wasEdge ? was : empty;
    }
    rows.push_back(row);
  }
  // Every row ends as the first did, the last as the last did (perhaps with no line end).
  const std::string rowEnd = lines[firstRow].end.empty() ? "\n" : lines[firstRow].end;
  const std::string lastEnd = lines[firstRow + oldH - 1].end;
  for (sSourceLine &row : rows) row.end = rowEnd;
  rows.back().end = lastEnd;
  lines.erase(lines.begin() + firstRow, lines.begin() + firstRow + oldH);
  lines.insert(lines.begin() + firstRow, rows.begin(), rows.end());
  return commit(lines);
}

bool CLevelDraft::setField(const std::string &key, const std::string &value) {
  std::vector<sSourceLine> lines = _source.lines;
  auto line = std::find_if(lines.begin(), lines.end(), [&](const sSourceLine &l) {
    return l.kind == SOURCELINE_FIELD && l.key == key;
  });
  if (line == lines.end()) {
    if (value.empty() && key == "needs") return false;
    lines.insert(lines.begin() + gridIndex(lines), fieldLine(lines, key, value));
  } else if (value.empty() && key == "needs") {
    lines.erase(line);
  } else {
    // A bare "title:" has no blank after its colon, so one is added before the value.
    if (!value.empty() && !line->lead.empty() && line->lead.back() == ':') line->lead += ' ';
    // Only the value changes; the line's lead and trail stay, and with them any remark.
    line->value = value;
  }
  return commit(lines);
}

bool CLevelDraft::setWorld(const std::string &world) {
  return setField("world", cleanValue(world, kMaxTitle));
}

bool CLevelDraft::setTime(int32_t time) {
  // The number is not checked here: commit refuses it if the text no longer reads.
  return setField("time", std::to_string(time));
}

bool CLevelDraft::setTitle(const std::string &title) {
  return setField("title", cleanValue(title, kMaxTitle));
}

bool CLevelDraft::setNeeds(const std::vector<ELevelNeed> &needs) {
  std::vector<ELevelNeed> once;
  std::string words;
  for (ELevelNeed need : needs) {
    // Repeats are dropped and the order of first mention kept: A, B, A is written as A B.
    if (std::find(once.begin(), once.end(), need) != once.end()) continue;
    once.push_back(need);
    words += (words.empty() ? "" : " ") + std::string(needName(need));
  }
  return setField("needs", words);
}

bool CLevelDraft::commit(const std::vector<sSourceLine> &lines) {
  std::string changed;
  for (const sSourceLine &line : lines) changed += line.lead + line.value + line.trail + line.end;
  // Must be taken before take replaces the source, or the undo step would hold the new text.
  const std::string before = text();
  if (changed == before || !take(changed)) return false;
  _history.changed(before);
  return true;
}

bool CLevelDraft::take(const std::string &text) {
  sLevelSource fresh;
  sSourceError error;
  if (!readLevelSource(_source.file, text, &fresh, &error)) return false;
  _source = fresh;
  return true;
}

bool CLevelDraft::undo() {
  std::string before;
  // The present text is handed over along with the request; take runs only if the history had a
  // step to give.
  return _history.undo(text(), &before) && take(before);
}

bool CLevelDraft::redo() {
  std::string after;
  return _history.redo(text(), &after) && take(after);
}

std::string faultText(const sLevelFault &fault) {
  // The checks name the grid's characters, "no exit door (X)": the editor's
  // player sees pictures, never the characters.
  std::string words = fault.error.message;
  for (size_t at = words.find(" ("); at != std::string::npos; at = words.find(" (", at)) {
    // Removes exactly four characters, a blank and one character in brackets: "no exit door (X)"
    // becomes "no exit door". Longer brackets stay, and the search moves on past them.
    if (at + 3 < words.size() && words[at + 3] == ')')
      words.erase(at, 4);
    else
      at++;
  }
  // A negative x means the fault concerns the level as a whole, so no place is named.
  if (fault.x < 0) return words;
  return "row " + std::to_string(fault.y + 1) + ", column " + std::to_string(fault.x + 1) + ": " +
         words;
}
