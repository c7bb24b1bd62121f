// screen_cut: the screens are drawn whole, and the game's pictures are cut out
// of them, so the pieces always fit back together where the game draws them.
#pragma once

#include "common/bmp.h"
#include "common/output.h"

#include <cairo.h>
#include <cstdint>

// A new canvas holding a copy of the drawing; the caller destroys it.
cairo_surface_t *copyCanvas(cairo_surface_t *canvas);
// The rectangle (x, y, w, h) of an opaque screen; parts outside the screen
// take the background.
sImage cutOpaque(cairo_surface_t *screen, int32_t x, int32_t y, int32_t w, int32_t h);
// The rectangle of lit with every pixel that base has alike turned to the
// transparent colour: drawn keyed over base, it gives lit exactly, soft glows
// and smooth edges included.
sImage cutChanges(cairo_surface_t *base, cairo_surface_t *lit, int32_t x, int32_t y, int32_t w,
                  int32_t h);
// Writes the whole screen as NAME.bmp and its lit copy as NAMEfocus.bmp under
// data/intro/, then destroys both canvases.
bool writeScreenAndFocus(COutput &out, const char *name, cairo_surface_t *screen,
                         cairo_surface_t *focus);
