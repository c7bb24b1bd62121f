// steps: everything mkdata makes, one function per file or group of files.
// Each writes through the output and answers false, after saying why on
// stderr, when it could not.
#pragma once

#include "fonts.h"
#include "output.h"

// pebbrin.ini, the configuration file beside the executable.
bool makeConfigFile(COutput &out, const CFonts &fonts);
// data/intro/welcome.bmp: the title over the hero digging, 160 x 120, opaque.
bool makeWelcomePicture(COutput &out, const CFonts &fonts);
// data/intro/icon.bmp: the hero's head on the transparent colour, 48 x 48.
bool makeWindowIcon(COutput &out, const CFonts &fonts);
// data/intro/welcomedlg.bmp: the welcome dialog's face, buttons and check box.
bool makeWelcomeDialog(COutput &out, const CFonts &fonts);

// Draws the welcome picture's 160 x 120 scene with its top left at the origin.
void drawWelcomeScene(cairo_t *cr, const CFonts &fonts);
