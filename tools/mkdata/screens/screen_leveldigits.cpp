// data/intro/levelselectnum.bmp: the level selection's big gold digits, each
// fitted into its rectangle of the game's glyph table, on the transparent
// colour. The level number is drawn over a dark well, so the digits carry a
// dark outline and a drop shadow of their own.
#include "screens/screen_parts.h"

#include "common/draw.h"

#include <cmath>

struct sGlyph {
  char c;
  int32_t x1, x2; // the rectangle's columns, x2 excluded; every row is 0 to 32
};

static const sGlyph kGlyphs[10] = {
    {'0', 0, 32},    {'1', 33, 50},   {'2', 55, 86},   {'3', 88, 120},  {'4', 120, 154},
    {'5', 154, 187}, {'6', 188, 221}, {'7', 222, 253}, {'8', 254, 286}, {'9', 288, 320}};
static const int32_t kWidth = 320, kHeight = 32;
static const double kOutline = 2.2, kShadow = 2, kMargin = 1;

void drawLevelGlyph(cairo_t *cr, const CFonts &fonts, char c, double x, double y, double w,
                    double h) {
  const char text[2] = {c, 0};
  cairo_save(cr);
  fonts.use(cr, kFontBold, 100);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, text);
  double ix1, iy1, ix2, iy2;
  cairo_fill_extents(cr, &ix1, &iy1, &ix2, &iy2);
  cairo_new_path(cr);
  // The letter fills the box's height and is centred across it, widened a
  // little at most (narrowed when it would not fit), so that a slim 1 and a
  // round 0 still read as one style; the outline is stroked after, at one
  // width all round.
  double by = y + kOutline;
  double roomW = w - 2 * kMargin - 2 * kOutline - kShadow, bh = h - 2 * kOutline - kShadow;
  double sy = bh / (iy2 - iy1), sx = std::fmin(sy * 1.3, roomW / (ix2 - ix1));
  double bx = x + kMargin + kOutline + (roomW - (ix2 - ix1) * sx) / 2;
  cairo_save(cr);
  cairo_translate(cr, bx, by);
  cairo_scale(cr, sx, sy);
  cairo_translate(cr, -ix1, -iy1);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, text);
  cairo_restore(cr);
  cairo_path_t *shape = cairo_copy_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 2 * kOutline);

  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, kShadow, kShadow);
  cairo_append_path(cr, shape);
  cairo_restore(cr);
  setColor(cr, rgb(30, 10, 2), 0.75);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);

  cairo_append_path(cr, shape);
  setColor(cr, rgb(84, 30, 6));
  cairo_stroke_preserve(cr);
  cairo_pattern_t *fill = cairo_pattern_create_linear(0, by, 0, by + bh);
  addStop(fill, 0, rgb(255, 252, 210));
  addStop(fill, 0.45, rgb(255, 206, 70));
  addStop(fill, 1, rgb(232, 120, 20));
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  // A shine over the upper half of the letter.
  cairo_clip(cr);
  cairo_pattern_t *shine = cairo_pattern_create_linear(0, by, 0, by + bh * 0.5);
  cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0.05);
  cairo_set_source(cr, shine);
  cairo_rectangle(cr, x, by, w, bh * 0.45);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
  cairo_path_destroy(shape);
  cairo_restore(cr);
}

bool makeLevelDigits(COutput &out, const CFonts &fonts) {
  cairo_surface_t *canvas = newCanvas(kWidth, kHeight);
  cairo_t *cr = cairo_create(canvas);
  for (const sGlyph &g : kGlyphs) {
    cairo_save(cr);
    cairo_rectangle(cr, g.x1, 0, g.x2 - g.x1, kHeight);
    cairo_clip(cr);
    drawLevelGlyph(cr, fonts, g.c, g.x1, 0, g.x2 - g.x1, kHeight);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  bool written = out.writeKeyed("data/intro/levelselectnum.bmp", canvas);
  cairo_surface_destroy(canvas);
  return written;
}
