// KText: strings drawn with a bitmap font (a picture of glyphs and a table
// saying where each glyph lies and how far the pen advances).
#pragma once

#include <cstdint>

class KGraphic;

// One glyph; a table ends with a record whose _c is 0.
struct KFont {
  signed char _c;
  short _x1, _y1, _x2, _y2;
  short _w; // the pen's advance
  short _h; // unused by the drawing
};

class KText {
public:
  // Loads the font picture; the table is kept, not copied.
  KText(const char *font_Filename, KFont *table);
  ~KText();

  // Draws txt with its first glyph's top-left corner at (x, y).
  void drawStringFromLeft(const char *txt, int32_t x, int32_t y, int32_t kerning);
  // Draws txt so that it ends at x.
  void drawStringFromRight(const char *txt, int32_t x, int32_t y, int32_t kerning);
  // Draws txt centred between x1 and x2.
  void drawStringCentered(const char *txt, int32_t x1, int32_t x2, int32_t y, int32_t kerning);
  // Width in pixels of txt, or -1 without a font, for a null or an empty string.
  int32_t getStringWidth(const char *txt, int32_t kerning);
  // Index of c in the table, or -1.
  int32_t getCharIndex(char c);

  KGraphic *_surf_Fonts;
  KFont *_fontTable;
};
