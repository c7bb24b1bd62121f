// readback: the pictures already written below the output folder, read again
// so that later steps (the help page, the contact sheet) can show them. Only
// the form mkdata itself writes is understood: 24-bit, uncompressed BMP.
#pragma once

#include "common/bmp.h"

#include <string>

// False, and the image left empty, when the file is missing or not in that form.
bool readBmp(const std::string &path, sImage *image);
