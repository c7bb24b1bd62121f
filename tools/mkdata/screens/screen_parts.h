// screen_parts: the pictures of the screens outside play, one group per file,
// and the pieces that several of them share.
#pragma once

#include "common/fonts.h"
#include "common/output.h"

#include <cairo.h>

// The pictures laid on the main menu are cut from its backdrop (below).
// data/intro/IntroGauche.bmp, IntroDroite.bmp and the three lit entries.
bool makeMenuPictures(COutput &out, const CFonts &fonts, cairo_surface_t *backdrop);
// data/intro/introanim.bmp: 19 frames of 201 x 200 at a pitch of 202.
bool makeMenuAnimation(COutput &out, const CFonts &fonts);
// data/intro: the options picture, its five lit rows, two knobs and six marks.
bool makeOptionsPictures(COutput &out, const CFonts &fonts, cairo_surface_t *backdrop);
// data/controls/control.bmp and controlback.bmp, and the pages control2.bmp
// and control3.bmp.
bool makeControlsPictures(COutput &out, const CFonts &fonts, cairo_surface_t *backdrop);
// data/intro/levelselect.bmp and levelselectfocus.bmp.
bool makeLevelSelectPictures(COutput &out, const CFonts &fonts);
// data/intro/playerlevels.bmp and playerlevelsfocus.bmp: the player's own
// levels, in the look of the level selection.
bool makePlayerLevelsPictures(COutput &out, const CFonts &fonts);
// data/intro/levelselectnum.bmp: the level selection's digits.
bool makeLevelDigits(COutput &out, const CFonts &fonts);
// data/intro/levelrecords.bmp, levelmarks.bmp and data/interface/watchbanner.bmp:
// the level selection's records, finished mark and kind tags, the watch banner.
bool makeWatchPictures(COutput &out, const CFonts &fonts);
// data/intro/congratulation.bmp: the card shown after the last level.
bool makeEndingPicture(COutput &out, const CFonts &fonts);

// The square a level's miniature is drawn in: a gold frame, a sunken lip and
// the empty tile's colour inside (38, 113)-(338, 413).
void drawMiniatureSquare(cairo_t *cr);

// The animation window on the main menu.
static const int kAnimX = 425, kAnimY = 115, kAnimWidth = 201, kAnimHeight = 200;
static const int kAnimFrames = 19;

// Frame 0..18 of the menu animation with its top left at the origin.
void drawMenuAnimFrame(cairo_t *cr, int frame);
// The whole main menu without its entries (the board left empty), as the
// options and controls pictures are laid on it; the caller destroys it.
cairo_surface_t *newMenuBackdrop(const CFonts &fonts);
// The game's level digits and the slash, in the look of levelselectnum.bmp:
// the ink of character c fitted exactly into (x, y, w, h).
void drawLevelGlyph(cairo_t *cr, const CFonts &fonts, char c, double x, double y, double w,
                    double h);
