// mapformat: the bytes of the game's map files (.mapd): the identifier "dpam",
// one 812-byte layer header and 12 bytes per cell, row by row from the top,
// all little-endian and written field by field so the bytes never depend on
// the compiler's structure layout. Shared by the data generator (background
// maps) and the level compiler (level maps).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sMapFile {
  std::string description;       // level maps: the time allowance as decimal text
  std::string sourcePictureName; // level maps: the world's block sheet, lower case
  int32_t width = 0, height = 0; // in cells
  int32_t cellSize = 48;         // 48 for levels, 32 for backgrounds (not read by the game)
  std::vector<int32_t> ids;      // width x height map ids, row by row; -1 is empty
};

// The file's bytes; empty when the grid and the ids disagree or a name is too long.
std::vector<uint8_t> encodeMapFile(const sMapFile &map);
