/*
 * Turns one line of text into a path, then paints it in layers: shadow, outline, gradient fill,
 * gloss. A sTextLook holds all the settings, and a zero switches the matching effect off.
 * textWidth and drawText both take the advance from the font set by CFonts::use, so a measured
 * width matches the width used for alignment.
 */
#include "common/text.h"

#include <cmath>

sTextLook plainLook(EFontStyle font, double size, sColor color) {
  return {font, size, color, color, color, 0, 0, 0, 0, 0};
}

sTextLook goldTitleLook(double size) {
  sTextLook look = plainLook(kFontBold, size, rgb(255, 248, 192));
  look.bottom = rgb(244, 140, 26);
  look.outline = rgb(84, 34, 10);
  look.outlineWidth = look.shadowOffset = size * 0.08;
  look.shadowAlpha = 0.65;
  look.gloss = 0.5;
  return look;
}

double textWidth(cairo_t *cr, const CFonts &fonts, const sTextLook &look, const char *text) {
  cairo_save(cr);
  fonts.use(cr, look.font, look.size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text, &extents);
  cairo_restore(cr);
  return extents.x_advance;
}

// Lays the letters one by one along the arch, each turned with the curve.
static void letterPath(cairo_t *cr, const sTextLook &look, const char *text, double left,
                       double baseline, double width) {
  if (look.arch == 0) {
    cairo_move_to(cr, left, baseline);
    cairo_text_path(cr, text);
    return;
  }
  double pen = 0;
  // Goes byte by byte, so arched text has to use characters of one byte each.
  for (size_t i = 0; text[i]; i++) {
    char letter[2] = {text[i], 0};
    cairo_text_extents_t extents;
    cairo_text_extents(cr, letter, &extents);
    double u = pen + extents.x_advance / 2 - width / 2;
    // A parabola that is highest at the middle and zero at both ends; slope is its steepness at
    // the letter's centre. With width 200 and arch 20, the middle (u = 0) rises 20, while the
    // right end (u = 100) rises 0 and has slope 0.4. Since y grows downwards, a positive slope
    // turns letters on the right clockwise.
    double rise = look.arch * (1 - 4 * u * u / (width * width));
    double slope = 8 * look.arch * u / (width * width);
    cairo_save(cr);
    cairo_translate(cr, left + pen + extents.x_advance / 2, baseline - rise);
    cairo_rotate(cr, std::atan(slope));
    // Starting half an advance to the left makes the letter turn about the middle of its foot.
    cairo_move_to(cr, -extents.x_advance / 2, 0);
    cairo_text_path(cr, letter);
    cairo_restore(cr);
    pen += extents.x_advance;
  }
}

static void strokeOutline(cairo_t *cr, double width) {
  // A stroke lies half inside the shape and the fill covers that half, so twice the width leaves
  // the wanted width outside.
  cairo_set_line_width(cr, width * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
}

// A soft white shine over the upper part of the letters, ending in a curve.
static void gloss(cairo_t *cr, double strength) {
  double x1, y1, x2, y2;
  cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
  cairo_save(cr);
  // The clip keeps the shine inside the letters after their path is replaced by the shine's own
  // shape.
  cairo_clip_preserve(cr);
  double h = y2 - y1;
  cairo_pattern_t *shine = cairo_pattern_create_linear(0, y1, 0, y1 + h * 0.5);
  cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, strength);
  cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, strength * 0.15);
  cairo_set_source(cr, shine);
  cairo_new_path(cr);
  cairo_move_to(cr, x1 - 2, y1 - 2);
  cairo_line_to(cr, x2 + 2, y1 - 2);
  cairo_line_to(cr, x2 + 2, y1 + h * 0.42);
  cairo_curve_to(cr, x1 + (x2 - x1) * 0.7, y1 + h * 0.56, x1 + (x2 - x1) * 0.3, y1 + h * 0.36,
                 x1 - 2, y1 + h * 0.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
  cairo_restore(cr);
}

void drawText(cairo_t *cr, const CFonts &fonts, const sTextLook &look, const char *text, double x,
              double baseline, ETextAlign align) {
  if (!text[0]) return;
  cairo_save(cr);
  fonts.use(cr, look.font, look.size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text, &extents);
  double width = extents.x_advance;
  // x is turned into the left edge: for x = 100 and width 60 that is 100, 70 or 40 for left,
  // centre or right.
  double left = align == kAlignLeft ? x : align == kAlignCentre ? x - width / 2 : x - width;

  if (look.shadowOffset > 0) {
    cairo_new_path(cr);
    letterPath(cr, look, text, left + look.shadowOffset, baseline + look.shadowOffset, width);
    setColor(cr, darker(look.outline, 0.6), look.shadowAlpha);
    if (look.outlineWidth > 0) strokeOutline(cr, look.outlineWidth);
    cairo_fill(cr);
  }

  cairo_new_path(cr);
  letterPath(cr, look, text, left, baseline, width);
  if (look.outlineWidth > 0) {
    setColor(cr, look.outline);
    strokeOutline(cr, look.outlineWidth);
  }
  // The gradient begins 0.73 of the size above the baseline, plus the arch so that raised letters
  // are covered. Size 100, arch 20 and baseline 200 put the top at 107.
  double top = baseline - look.size * 0.73 - look.arch;
  cairo_pattern_t *fill = cairo_pattern_create_linear(0, top, 0, baseline);
  addStop(fill, 0, look.top);
  addStop(fill, 1, look.bottom);
  cairo_set_source(cr, fill);
  // The path is preserved because gloss needs it for its extents and its clip.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  if (look.gloss > 0) gloss(cr, look.gloss);
  // cairo_restore does not bring back the path, so the letters are dropped here to keep them out
  // of the caller's next shape.
  cairo_new_path(cr);
  cairo_restore(cr);
}
