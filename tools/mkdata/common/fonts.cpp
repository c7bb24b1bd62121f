/*
 * Opens each font file once through FreeType and wraps it in a cairo face that drawing code picks
 * by style. load() has to succeed before use(), which hands cairo whatever faces[] holds. Teardown
 * runs in the opposite order, faces first and the library last.
 */
#include "common/fonts.h"

#include <cairo-ft.h>
#include <cstdio>
#include <ft2build.h>
#include FT_FREETYPE_H

// The paths come from the build's package list, which names their packages.
static const char *const kFontFiles[kFontCount] = {
    MKDATA_FONT_SANS_BOLD,
    MKDATA_FONT_SANS,
    MKDATA_FONT_CONDENSED_BOLD,
};
static const cairo_user_data_key_t kFaceKey = {0};

// Cairo calls this when the last reference to a font face goes, which can be later than our own
// destroy call because its caches hold references too.
static void doneFace(void *face) {
  FT_Done_Face(static_cast<FT_Face>(face));
}

CFonts::CFonts() : library(nullptr) {
  for (cairo_font_face_t *&face : faces) face = nullptr;
}

CFonts::~CFonts() {
  for (cairo_font_face_t *&face : faces) {
    if (face) cairo_font_face_destroy(face);
    face = nullptr;
  }
  // Cairo keeps fonts cached; empty its caches so the FreeType faces are done
  // before their library.
  cairo_debug_reset_static_data();
  if (library) FT_Done_FreeType(library);
  library = nullptr;
}

bool CFonts::load() {
  if (!library && FT_Init_FreeType(&library) != 0) {
    library = nullptr;
    fprintf(stderr, "mkdata: FreeType cannot start\n");
    return false;
  }
  for (int i = 0; i < kFontCount; i++) {
    // A second call after a failure keeps the faces already open and tries again from the missing
    // one.
    if (faces[i]) continue;
    const char *path = kFontFiles[i];
    FT_Face ftFace = nullptr;
    if (FT_New_Face(library, path, 0, &ftFace) != 0) {
      fprintf(stderr, "mkdata: cannot open the font %s (scripts/deps.sh installs its package)\n",
              path);
      return false;
    }
    cairo_font_face_t *face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    // Once this succeeds, the FreeType face lives and dies with the cairo face. On failure
    // doneFace is not attached, so both are released by hand.
    if (cairo_font_face_set_user_data(face, &kFaceKey, ftFace, doneFace) != CAIRO_STATUS_SUCCESS) {
      cairo_font_face_destroy(face);
      FT_Done_Face(ftFace);
      fprintf(stderr, "mkdata: cannot use the font %s\n", path);
      return false;
    }
    faces[i] = face;
  }
  return true;
}

void CFonts::use(cairo_t *cr, EFontStyle style, double size) const {
  cairo_set_font_face(cr, faces[style]);
  cairo_set_font_size(cr, size);
  cairo_font_options_t *options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}
