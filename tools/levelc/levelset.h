// levelset: the whole set of level sources of a folder, checked together,
// and the files the game reads written from it: one map file a level and
// the two index files (the playing order and the map files' names).
#pragma once

#include "levelsource.h"

#include <string>
#include <vector>

struct sLevelSet {
  std::vector<sLevelSource> levels; // sorted by file name
  std::vector<int32_t> order;       // the normal levels' map numbers in playing order
};

// Reads every source of the folder and its order.txt (one normal level's file
// stem a line, "L001", in playing order). False with every fault found.
bool readLevelSet(const std::string &folder, sLevelSet *set, std::vector<sSourceError> *errors);
// Writes data/maps/*.mapd, data/levels.ini and data/levelsorder.ini below root.
bool writeLevelSet(const sLevelSet &set, const std::string &root, std::string *error);
// The two index files' texts, with CR LF line ends (the game's INI reader ends values at CR).
std::string levelsIni(const sLevelSet &set);
std::string levelsOrderIni(const sLevelSet &set);
// "L001.mapd" for a level.
std::string mapFileName(const sLevelSource &level);
