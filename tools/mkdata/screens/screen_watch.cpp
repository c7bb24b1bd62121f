// What watching and the personal records add to the screens:
// data/intro/levelrecords.bmp, the board of a level's records that the level
// selection lays along the bottom of its miniature (the game writes the three
// numbers in the small score digits, 16 pixels high, from y 31);
// data/intro/levelmarks.bmp, the gold mark of a level finished (44 x 44) and,
// right of it, the tags of the secret and the puzzle level (150 x 26 each,
// one under the other); data/interface/watchbanner.bmp, the banner over a
// watched game (480 x 34), twice, the second with fast-forward lit.
#include "screens/screen_parts.h"

#include "common/draw.h"
#include "common/props.h"
#include "screens/screen_look.h"

static const double kRecordsWidth = 300, kRecordsHeight = 56;
static const double kMarkSize = 44, kTagWidth = 150, kTagHeight = 26;
static const double kBannerWidth = 480, kBannerHeight = 34;

static bool recordsBoard(COutput &out, const CFonts &fonts) {
  cairo_surface_t *canvas = newCanvas(kRecordsWidth, kRecordsHeight);
  cairo_t *cr = cairo_create(canvas);
  drawBoard(cr, 0, 0, kRecordsWidth - 4, kRecordsHeight - 4, 4);
  const char *labels[3] = {"BEST POINTS", "MOST TIME", "FEWEST FRAMES"};
  const sTextLook look = labelLook(10);
  for (int i = 0; i < 3; i++) {
    drawText(cr, fonts, look, labels[i], 50 + 100 * i, 22, kAlignCentre);
    if (i == 0) continue;
    cairo_rectangle(cr, 100 * i - 1, 10, 2, kRecordsHeight - 22);
    setColor(cr, rgb(255, 226, 150), 0.35);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  const bool written = out.writeKeyed("data/intro/levelrecords.bmp", canvas);
  cairo_surface_destroy(canvas);
  return written;
}

// A gold medal with a check, hung from a red ribbon like the hero's scarf.
static void finishedMark(cairo_t *cr) {
  const double cx = kMarkSize / 2, cy = kMarkSize / 2 + 3, r = 15;
  cairo_move_to(cr, cx - 10, 0);
  cairo_line_to(cr, cx - 2, cy - r + 2);
  cairo_line_to(cr, cx + 2, cy - r + 2);
  cairo_line_to(cr, cx + 10, 0);
  cairo_close_path(cr);
  setColor(cr, rgb(204, 40, 40));
  cairo_fill(cr);
  ellipse(cr, cx + 1.5, cy + 2, r, r);
  setColor(cr, rgb(0, 0, 0), 0.4);
  cairo_fill(cr);
  ellipse(cr, cx, cy, r, r);
  setColor(cr, rgb(120, 78, 20));
  cairo_fill(cr);
  ellipse(cr, cx, cy, r - 2, r - 2);
  cairo_pattern_t *metal = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
  addStop(metal, 0, rgb(255, 240, 170));
  addStop(metal, 0.5, rgb(240, 186, 70));
  addStop(metal, 1, rgb(170, 116, 36));
  cairo_set_source(cr, metal);
  cairo_fill(cr);
  cairo_pattern_destroy(metal);
  cairo_move_to(cr, cx - 7, cy);
  cairo_line_to(cr, cx - 2, cy + 6);
  cairo_line_to(cr, cx + 8, cy - 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 5);
  setColor(cr, rgb(110, 60, 10));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  setColor(cr, rgb(255, 255, 230));
  cairo_stroke(cr);
  sparkle(cr, cx - 8, cy - 8, 5, 0.9);
}

static void kindTag(cairo_t *cr, const CFonts &fonts, double y, const char *word) {
  roundedRect(cr, kMarkSize, y + 1, kTagWidth - 2, kTagHeight - 3, 8);
  setColor(cr, rgb(110, 72, 20));
  cairo_fill(cr);
  roundedRect(cr, kMarkSize + 1.5, y + 2.5, kTagWidth - 5, kTagHeight - 6, 7);
  fillVertical(cr, y + 2, rgb(96, 118, 204), y + kTagHeight - 4, rgb(44, 52, 124));
  cairo_new_path(cr);
  drawDiamond(cr, kMarkSize + 14, y + kTagHeight / 2 - 1, 6);
  drawText(cr, fonts, litLook(13), word, kMarkSize + 26, y + 18, kAlignLeft);
}

static bool levelMarks(COutput &out, const CFonts &fonts) {
  cairo_surface_t *canvas = newCanvas(kMarkSize + kTagWidth, 2 * kTagHeight);
  cairo_t *cr = cairo_create(canvas);
  finishedMark(cr);
  kindTag(cr, fonts, 0, "SECRET LEVEL");
  kindTag(cr, fonts, kTagHeight, "PUZZLE LEVEL");
  cairo_destroy(cr);
  const bool written = out.writeKeyed("data/intro/levelmarks.bmp", canvas);
  cairo_surface_destroy(canvas);
  return written;
}

static void banner(cairo_t *cr, const CFonts &fonts, double y, bool fastForward) {
  drawBoard(cr, 0, y, kBannerWidth - 4, kBannerHeight - 4, 3);
  drawText(cr, fonts, litLook(15), "WATCHING", 14, y + 21, kAlignLeft);
  const double keyY = y + 6, keyH = 18;
  const sTextLook look = labelLook(12);
  if (fastForward) drawGlow(cr, 112, y + 3, 134, kBannerHeight - 10, rgb(255, 220, 120), 0.8);
  drawKeyCap(cr, fonts, 118, keyY, 36, keyH, "TAB");
  drawText(cr, fonts, fastForward ? litLook(12) : look, "fast-forward", 160, y + 19, kAlignLeft);
  drawArrowKey(cr, 256, keyY, keyH, kArrowRight);
  drawKeyCap(cr, fonts, 278, keyY, 46, keyH, "SPACE");
  drawKeyCap(cr, fonts, 328, keyY, 36, keyH, "CTRL");
  drawText(cr, fonts, look, "take over", 370, y + 19, kAlignLeft);
}

static bool watchBanner(COutput &out, const CFonts &fonts) {
  cairo_surface_t *canvas = newCanvas(kBannerWidth, 2 * kBannerHeight);
  cairo_t *cr = cairo_create(canvas);
  banner(cr, fonts, 0, false);
  banner(cr, fonts, kBannerHeight, true);
  cairo_destroy(cr);
  const bool written = out.writeKeyed("data/interface/watchbanner.bmp", canvas);
  cairo_surface_destroy(canvas);
  return written;
}

bool makeWatchPictures(COutput &out, const CFonts &fonts) {
  return recordsBoard(out, fonts) && levelMarks(out, fonts) && watchBanner(out, fonts);
}
