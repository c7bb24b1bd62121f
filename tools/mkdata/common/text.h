// text: lettering drawn as shapes, so titles get the game's look: a vertical
// gradient (light at the top), a darker outline, a drop shadow to the bottom
// right, an optional gloss and an optional arch for logos.
#pragma once

#include "common/draw.h"
#include "common/fonts.h"

struct sTextLook {
  EFontStyle font;
  double size;         // pixels
  sColor top, bottom;  // fill, from the top of the letters to their foot
  sColor outline;      //
  double outlineWidth; // pixels outside the letters; 0 for none
  double shadowOffset; // to the bottom right; 0 for none
  double shadowAlpha;  //
  double gloss;        // strength of the shine on the upper half; 0 for none
  double arch;         // how far the middle of the line rises; 0 for straight
};

enum ETextAlign { kAlignLeft, kAlignCentre, kAlignRight };

// A plain look: one colour, no outline or shadow.
sTextLook plainLook(EFontStyle font, double size, sColor color);
// The game's title lettering: warm gold, light at the top, a dark brown outline,
// a drop shadow and a gloss, all in proportion to the size.
sTextLook goldTitleLook(double size);
// Width of the text's pen advance in this look's font.
double textWidth(cairo_t *cr, const CFonts &fonts, const sTextLook &look, const char *text);
// Draws one line; x is the left edge, the centre or the right edge by align.
void drawText(cairo_t *cr, const CFonts &fonts, const sTextLook &look, const char *text, double x,
              double baseline, ETextAlign align);
