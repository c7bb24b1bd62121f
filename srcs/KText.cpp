// Bitmap text: glyphs copied with the font picture's transparent colour.
#include "KText.h"

#include "KGraphic.h"

#include <cstring>

// Draws strings by finding each character in a glyph table and copying its rectangle from one font
// picture. Drawing and measuring both go through getCharIndex and skip characters it does not
// find, and both advance by _w plus kerning, so measured and drawn widths agree. The table must
// outlive the object, which deletes only the picture.
KText::KText(const char *font_Filename, KFont *table) : _surf_Fonts(nullptr), _fontTable(nullptr) {
  _surf_Fonts = new KGraphic();
  _surf_Fonts->loadPicture(font_Filename, true, false, 31, 31);
  _fontTable = table;
}

KText::~KText() {
  if (_surf_Fonts) {
    delete _surf_Fonts;
    _surf_Fonts = nullptr;
  }
  _fontTable = nullptr;
}

int32_t KText::getCharIndex(char c) {
  if (!_surf_Fonts || !_fontTable) return -1;
  for (int32_t i = 0; _fontTable[i]._c != 0; i++) {
    // Plain char is signed on some platforms and unsigned on others; the casts make codes above
    // 127 match either way.
    if ((unsigned char)_fontTable[i]._c == (unsigned char)c) return i;
  }
  return -1;
}

void KText::drawStringFromLeft(const char *txt, int32_t x, int32_t y, int32_t kerning) {
  if (!_surf_Fonts || !txt || !KGraphic::isDrawing()) return;
  for (const char *p = txt; *p; p++) {
    int32_t index = getCharIndex(*p);
    if (index < 0) continue;
    const KFont &glyph = _fontTable[index];
    _surf_Fonts->blitAlphaRect(glyph._x1, glyph._y1, glyph._x2, glyph._y2, x, y);
    x += glyph._w + kerning;
  }
}

void KText::drawStringFromRight(const char *txt, int32_t x, int32_t y, int32_t kerning) {
  if (!_surf_Fonts || !txt || !KGraphic::isDrawing()) return;
  for (size_t i = strlen(txt); i > 0; i--) {
    int32_t index = getCharIndex(txt[i - 1]);
    if (index < 0) continue;
    const KFont &glyph = _fontTable[index];
    // Steps back before drawing, so the last glyph's kerning stays free before x: with _w 10,
    // kerning 2 and x 100 it lands at 88.
    x -= glyph._w + kerning;
    _surf_Fonts->blitAlphaRect(glyph._x1, glyph._y1, glyph._x2, glyph._y2, x, y);
  }
}

int32_t KText::getStringWidth(const char *txt, int32_t kerning) {
  if (!_surf_Fonts || !_fontTable || !txt || !*txt) return -1;
  int32_t width = 0;
  for (const char *p = txt; *p; p++) {
    int32_t index = getCharIndex(*p);
    if (index >= 0) width += _fontTable[index]._w + kerning;
  }
  return width;
}

void KText::drawStringCentered(const char *txt, int32_t x1, int32_t x2, int32_t y,
                               int32_t kerning) {
  if (!_surf_Fonts || !_fontTable || !txt || !KGraphic::isDrawing()) return;
  int32_t width = getStringWidth(txt, kerning);
  if (width <= 0) return;
  // Between 100 and 300, a width of 50 starts at 175; a string 20 wider than the span starts 10
  // left of x1.
  drawStringFromLeft(txt, x1 + (x2 - x1 - width) / 2, y, kerning);
}
