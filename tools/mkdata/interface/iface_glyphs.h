// iface_glyphs: font pictures for the game's bitmap texts. Each character is
// drawn inside its rectangle of the game's glyph table, ink, outline and
// shadow included, and everything else stays transparent; the glyphs of one
// picture share one size and one baseline so a number reads as one line.
#pragma once

#include "common/output.h"
#include "common/text.h"

#include <cstdint>

// One entry of a glyph table: the character and its rectangle, (x2, y2) excluded.
struct sGlyphBox {
  char c;
  int16_t x1, y1, x2, y2;
};

struct sGlyphLook {
  EFontStyle font;
  sColor top, middle, bottom; // the fill from the top of the glyphs to their foot
  sColor outline;             //
  double outlineWidth;        // pixels outside the letter
  double weight;              // pixels the fill is made bolder by, for small sizes
  bool pixelRim;              // outline: one crisp pixel around the ink, for small sizes
  double shadowOffset;        // to the bottom right; 0 for none
  double gloss;               // strength of the shine on the upper half
};

// Draws the glyphs of boxes[0..count) and writes the picture (width x height) keyed.
bool writeGlyphSheet(COutput &out, const CFonts &fonts, const char *name, const sGlyphLook &look,
                     const sGlyphBox *boxes, int32_t count, int32_t width, int32_t height);
