// data/niveaux/panelnum.bmp: the level panel's digits, 196 x 27, each drawn
// inside its rectangle of the game's glyph table; every other pixel is blue.
#include "steps.h"

#include "common/text.h"

#include <algorithm>

// x1 and x2 of the digits 0 to 9; all are 27 pixels high.
static const int kGlyphs[10][2] = {{0, 19},   {19, 38},   {38, 58},   {60, 78},   {79, 98},
                                   {99, 117}, {119, 138}, {139, 158}, {160, 177}, {179, 196}};
static const double kHeight = 27, kOutline = 1.3;

static void digit(cairo_t *cr, const CFonts &fonts, char c, int x1, int x2) {
  char text[2] = {c, 0};
  cairo_save(cr);
  cairo_rectangle(cr, x1, 0, x2 - x1, kHeight);
  cairo_clip(cr);
  cairo_new_path(cr);
  fonts.use(cr, kFontBold, 40);
  cairo_text_extents_t ink;
  cairo_text_extents(cr, text, &ink);
  // As tall as the cell allows; narrowed only if the digit would not fit.
  double room = kOutline * 2 + 1;
  double sy = (kHeight - room) / ink.height;
  double sx = std::min(sy, (x2 - x1 - room) / ink.width);
  cairo_save(cr);
  cairo_translate(cr, (x1 + x2) / 2.0, kOutline + 0.5);
  cairo_scale(cr, sx, sy);
  cairo_move_to(cr, -ink.x_bearing - ink.width / 2, -ink.y_bearing);
  cairo_text_path(cr, text);
  cairo_restore(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, rgb(40, 24, 16));
  cairo_set_line_width(cr, kOutline * 2);
  cairo_stroke_preserve(cr);
  cairo_pattern_t *fill = cairo_pattern_create_linear(0, 1, 0, kHeight - 1);
  addStop(fill, 0, rgb(255, 255, 255));
  addStop(fill, 0.55, rgb(250, 244, 220));
  addStop(fill, 1, rgb(236, 204, 130));
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  cairo_restore(cr);
}

bool makePanelDigits(COutput &out, const CFonts &fonts) {
  cairo_surface_t *canvas = newCanvas(196, 27);
  cairo_t *cr = cairo_create(canvas);
  for (int i = 0; i < 10; i++)
    digit(cr, fonts, static_cast<char>('0' + i), kGlyphs[i][0], kGlyphs[i][1]);
  cairo_destroy(cr);
  bool written = out.writeKeyed("data/niveaux/panelnum.bmp", canvas);
  cairo_surface_destroy(canvas);
  return written;
}
