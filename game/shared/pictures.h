// Pictures of the data folder, as every screen loads, draws and frees them.
#pragma once

#include <cstdint>

class KGraphic;

// A new picture loaded from a data file name ("data\\intro\\x.bmp") with the
// game's transparent colour; it holds no pixels when the file is missing.
KGraphic *loadDataPicture(const char *name);
// Deletes the picture if there is one and nulls the pointer.
void freeDataPicture(KGraphic **picture);
// Draws the whole picture at screen (x, y), keyed (without its transparent
// colour) or opaque; nothing without a picture.
void drawWhole(KGraphic *picture, int32_t x, int32_t y, bool keyed = true);
