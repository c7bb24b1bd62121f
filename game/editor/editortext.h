// editortext: the editor's lettering, capitals of one width, so a line of
// messages holds a known number of characters.
#pragma once

#include "glyphtables.h"

#include <cstddef>
#include <cstdint>
#include <string>

class KText;

class CEditorText {
public:
  // Loads the font picture.
  CEditorText();
  ~CEditorText();
  CEditorText(const CEditorText &) = delete;
  CEditorText &operator=(const CEditorText &) = delete;

  // Draws at most maxChars characters of text from (x, y), small letters as
  // capitals; a character the font lacks leaves its space.
  void draw(const std::string &text, int32_t x, int32_t y, size_t maxChars);
  // The same, centred between x1 and x2.
  void drawCentred(const std::string &text, int32_t x1, int32_t x2, int32_t y, size_t maxChars);

private:
  KFont _table[kEditorGlyphCount + 1];
  KText *_font;
};
