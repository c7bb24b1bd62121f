// welcome: the welcome picture's scene, which the welcome dialog also shows in
// its slot.
#pragma once

#include "common/fonts.h"

#include <cairo.h>

// Draws the welcome picture's 160 x 120 scene with its top left at the origin.
void drawWelcomeScene(cairo_t *cr, const CFonts &fonts);
