// mapfile: writes map files below mkdata's output folder.
#pragma once

#include "mapformat.h"
#include "output.h"

#include <cstdint>
#include <string>
#include <vector>

// Writes the map below the output's root; name uses slashes ("data/maps/bkjungle.mapd").
bool writeMapFile(const COutput &out, const char *name, const sMapFile &map);
