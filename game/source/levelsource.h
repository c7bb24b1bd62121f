// levelsource: a level written as text, the way a designer reads it.
//
//   # a remark
//   world: jungle            one of jungle metal maya circus space ice
//   time: 120                the clock's allowance, 50 to 999 ticks
//   title: First steps       a name for the designer and the help page
//   needs: push bombs        the level's idea (levelneeds.h); the map never holds it
//   legend: 1 = 17           an extra character for this level (a map id)
//   route: R3 D2 eL w40 X    how the designer solves it (levels/README.md); may be repeated
//   grid:
//   ##########
//   #P..e*..X#
//   ##########
//
// A file named like the level set's (L001.txt is normal level map 1,
// S005.txt the secret level of map 5, E010.txt the puzzle level of map 10)
// gives the level its type and number; a file of any other name holds a
// normal level, numbered 0. Every row of the grid has the same length; the
// grid ends at the end of the file.
//
// The model keeps every line as written: remarks, blank lines, the blanks
// round a value, LF or CR LF line ends, a last line without one. The lines
// are the source, the level's values are read from them, and writing a
// source gives back the bytes it was read from.
#pragma once

#include "levelneeds.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A fault in a source, with where it is (line and column from 1; 0 when the
// fault is the whole file).
struct sSourceError {
  std::string file;
  int line = 0, column = 0;
  std::string message;
  std::string text() const;
};

// What a line of a source is.
enum ESourceLine {
  SOURCELINE_BLANK,  // blanks only, before the grid or after its last row
  SOURCELINE_REMARK, // "# ..." before the grid
  SOURCELINE_FIELD,  // "key: value" before the grid
  SOURCELINE_GRID,   // the "grid:" line
  SOURCELINE_ROW,    // a row of the grid
};

// One line, split so that a value can change and the line keep its layout.
// Its bytes are lead + value + trail + end.
struct sSourceLine {
  ESourceLine kind = SOURCELINE_BLANK;
  std::string key;   // a field's key ("world"), "grid" on the grid line
  std::string lead;  // a field's indent, key, colon and blanks; all of a blank line or remark
  std::string value; // a field's value without the blanks round it; a row's cells
  std::string trail; // the blanks after a field's value
  std::string end;   // "\n" or "\r\n"; on a last line also "" or "\r"
};

// A level source: its lines as written, and the level they describe.
struct sLevelSource {
  std::string file;               // the name it was read from, for messages
  std::vector<sSourceLine> lines; // the source as written

  // What the lines say.
  char type = 'L';    // 'L', 'S' or 'E'
  int32_t number = 0; // the map number; 0 when the file is not named like the set's
  std::string world;
  int32_t time = 0;
  std::string title;
  std::vector<ELevelNeed> needs; // in the order written
  std::string route;             // the route lines joined with spaces
  int routeLine = 0;             // the file line of the first route line
  // Where each route line's text starts in route, and in the file.
  struct sRoutePiece {
    size_t at;
    int line, column;
  };
  std::vector<sRoutePiece> routePieces;
  std::map<char, int32_t> legend; // the level's own "legend:" entries
  int gridLine = 0;               // the file line of the grid's first row
  int32_t width = 0, height = 0;
  std::vector<int32_t> ids; // row by row
};

// The map id a character stands for by default; false when it stands for none.
bool defaultLegend(char c, int32_t *id);
// Reads the type and map number from a file name like "L001.txt".
bool parseLevelFileName(const std::string &name, char *type, int32_t *number);
// Reads a source into the model and its values; false with the first fault
// of its form. The level's rules are not checked.
bool readLevelSource(const std::string &file, const std::string &text, sLevelSource *level,
                     sSourceError *error);
// Reads and checks a source; false with the first fault found.
bool parseLevelSource(const std::string &file, const std::string &text, sLevelSource *level,
                      sSourceError *error);
// The source's text: its lines' bytes.
std::string levelSourceText(const sLevelSource &level);

// The file line and column of a place (an offset) of the level's route.
void routePosition(const sLevelSource &level, size_t at, int *line, int *column);
