// Pictures of the data folder, as every screen loads and frees them.
#pragma once

class KGraphic;

// A new picture loaded from a data file name ("data\\intro\\x.bmp") with the
// game's transparent colour; it holds no pixels when the file is missing.
KGraphic *loadDataPicture(const char *name);
// Deletes the picture if there is one and nulls the pointer.
void freeDataPicture(KGraphic **picture);
