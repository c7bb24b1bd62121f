// contactsheet: one PNG showing every picture of a run side by side, each labelled
// with its file name and size, to review the whole data set at a glance. The
// transparent blue shows as a grey checkerboard, so that keyed edges stand out.
#pragma once

#include "common/fonts.h"
#include "common/output.h"

// Reads back every picture the run wrote and lays them out in rows; a picture
// wider than the sheet is cut into strips stacked under each other. False,
// after saying why on stderr, when a picture or the sheet cannot be handled.
bool writeContactSheet(const COutput &out, const CFonts &fonts, const char *path);
