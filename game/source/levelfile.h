// levelfile: a level source read from its file and a level's map file
// written, through the C library's files, as the game reads its maps.
#pragma once

#include "levelsource.h"
#include "mapformat.h"

#include <cstddef>
#include <string>

// The most a source file may hold: far more than a 50 x 50 grid with its
// remarks and routes, and a bound on what a damaged file can make us read.
const size_t kMaxSourceBytes = 1 << 20;

// Reads a whole text file of at most kMaxSourceBytes; false with the reason.
bool readSourceText(const std::string &path, std::string *text, std::string *why);
// Reads and checks the level source at path; false with the first fault.
bool readLevelSourceFile(const std::string &path, sLevelSource *level, sSourceError *error);
// The map file the game plays a level from.
sMapFile levelMapFile(const sLevelSource &level);
// Writes bytes to a file, replacing it; false with the reason.
bool writeFileBytes(const std::string &path, const std::string &bytes, std::string *why);
// Writes a level's map file to path; false with the reason.
bool writeLevelMapFile(const sLevelSource &level, const std::string &path, std::string *why);
