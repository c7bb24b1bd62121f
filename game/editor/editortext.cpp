/*
 * Draws text one character at a time at a fixed advance, so the width of a line follows from its
 * length alone.
 */
#include "editortext.h"

#include "KMiscTools.h"
#include "KText.h"

#include <algorithm>

CEditorText::CEditorText() : _font(nullptr) {
  // Filled first, because the font is built from this table.
  fillEditorGlyphs(_table);
  _font = new KText(KMiscTools::makeFilePath("data\\interface\\editorfont.bmp"), _table);
}

CEditorText::~CEditorText() {
  delete _font;
  _font = nullptr;
}

void CEditorText::draw(const std::string &text, int32_t x, int32_t y, size_t maxChars) {
  const size_t count = std::min(text.size(), maxChars);
  char glyph[2] = {0, 0};
  for (size_t i = 0; i < count; i++) {
    const char c = text[i];
    glyph[0] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    _font->drawStringFromLeft(glyph, x, y, 0);
    x += kEditorGlyphAdvance;
  }
}

void CEditorText::drawCentred(const std::string &text, int32_t x1, int32_t x2, int32_t y,
                              size_t maxChars) {
  // Measures only the characters draw() will keep, so a line cut at maxChars is still centred.
  const int32_t width = static_cast<int32_t>(std::min(text.size(), maxChars)) * kEditorGlyphAdvance;
  draw(text, x1 + (x2 - x1 - width) / 2, y, maxChars);
}
