// mapfile: writes map files below mkdata's output folder.
#pragma once

#include "common/output.h"
#include "mapformat.h"

#include <cstdint>
#include <string>
#include <vector>

// Writes the map below the output's root; name uses slashes ("data/maps/bkjungle.mapd").
bool writeMapFile(const COutput &out, const char *name, const sMapFile &map);
