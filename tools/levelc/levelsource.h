// levelsource: a level written as text, the way a designer reads it.
//
//   # a remark
//   world: jungle            one of jungle metal maya circus space ice
//   time: 120                the clock's allowance, 50 to 999 ticks
//   title: First steps       a name for the designer and the help page
//   legend: 1 = 17           an extra character for this level (a map id)
//   route: R3 D2 eL w40 X    how the designer solves it (see route.h); may be repeated
//   grid:
//   ##########
//   #P..e*..X#
//   ##########
//
// The level's number and type come from the file's name: L001.txt is normal
// level map 1, S005.txt the secret level of map 5, E010.txt the puzzle level
// of map 10. Every row of the grid has the same length; the grid ends at the
// end of the file.
#pragma once

#include <cstdint>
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

struct sLevelSource {
  std::string file;   // the name it was read from, for messages
  char type = 'L';    // 'L', 'S' or 'E'
  int32_t number = 0; // the map number
  std::string world;
  int32_t time = 0;
  std::string title;
  std::string route; // the route lines joined with spaces
  int routeLine = 0; // the file line of the first route line
  // Where each route line's text starts in route, and in the file.
  struct sRoutePiece {
    size_t at;
    int line, column;
  };
  std::vector<sRoutePiece> routePieces;
  int gridLine = 0; // the file line of the grid's first row
  int32_t width = 0, height = 0;
  std::vector<int32_t> ids; // row by row
};

// The map id a character stands for by default; false when it stands for none.
bool defaultLegend(char c, int32_t *id);
// Reads the type and map number from a file name like "L001.txt".
bool parseLevelFileName(const std::string &name, char *type, int32_t *number);
// Parses and checks a source; false with the first fault found.
bool parseLevelSource(const std::string &file, const std::string &text, sLevelSource *level,
                      sSourceError *error);

// The file line and column of a place (an offset) of the level's route.
void routePosition(const sLevelSource &level, size_t at, int *line, int *column);
