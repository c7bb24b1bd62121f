// fonts: the Debian fonts every picture draws its text with, loaded by path
// through FreeType so that the output never depends on the machine's font setup.
#pragma once

#include <cairo.h>

struct FT_LibraryRec_;

enum EFontStyle {
  kFontBold,          // titles, logos, button labels
  kFontRegular,       // running text
  kFontCondensedBold, // labels that must fit a narrow space
  kFontCount
};

class CFonts {
public:
  CFonts();
  ~CFonts();

  // Opens every font file; false, with the missing file and its package named
  // on stderr, when one cannot be opened.
  bool load();
  // Selects the font and its size (in pixels) for the following text calls.
  void use(cairo_t *cr, EFontStyle style, double size) const;

  FT_LibraryRec_ *library;
  cairo_font_face_t *faces[kFontCount];
};
