// screen_look: what the screens outside play are made of: a sunny sky over
// dug jungle ground, gold-framed boards that hold the menus, buttons, key
// caps and lettering, all lit from the top left like the sprites.
#pragma once

#include "common/fonts.h"
#include "common/text.h"

#include <cstdint>

static const int32_t kScreenWidth = 640, kScreenHeight = 480;

// The sky down to groundY with clouds and far hills, then a grass edge and
// earth, darkening with depth, to the bottom of the screen.
void drawSkyAndGround(cairo_t *cr, double groundY);
// A board: a bevelled gold frame of the given width around a deep blue inside.
void drawBoard(cairo_t *cr, double x, double y, double w, double h, double frame);

// Cream letters with a dark outline, for labels on the boards.
sTextLook labelLook(double size);
// Bright gold letters, for whatever is chosen.
sTextLook litLook(double size);
// Headings: the title gold with a deeper outline.
sTextLook headingLook(double size);
// A title in the sky: the gold title lettering, arched, with a broad dark rim
// so that it stands off the bright background.
void drawSkyTitle(cairo_t *cr, const CFonts &fonts, const char *text, double centre,
                  double baseline, double size, double arch);

// A soft patch of light inside the rounded rectangle, strongest in the middle.
void drawGlow(cairo_t *cr, double x, double y, double w, double h, sColor color, double strength);
// A push button filling (x, y, w, h); lit, it turns glowing gold. Its word
// is centred right of iconRoom pixels kept free at the left for an icon.
void drawButton(cairo_t *cr, const CFonts &fonts, double x, double y, double w, double h,
                const char *word, bool lit, double iconRoom);
// A keyboard key seen from the front with its label.
void drawKeyCap(cairo_t *cr, const CFonts &fonts, double x, double y, double w, double h,
                const char *label);

enum EArrow { kArrowLeft, kArrowUp, kArrowRight, kArrowDown };
// A square arrow key.
void drawArrowKey(cairo_t *cr, double x, double y, double size, EArrow direction);
// A plain arrow head pointing the given way, centred on (cx, cy).
void arrowPath(cairo_t *cr, double cx, double cy, double size, EArrow direction);
