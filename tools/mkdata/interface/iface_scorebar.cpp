// data/interface/menu.bmp: the score bar over the level, 640 x 75, drawn
// opaquely every frame. The game writes the level number in big digits
// centred in x 185-258 from y 30, the lives from x 315, and the score,
// diamonds and time centred in 339-436, 449-536 and 544-630, all from y 40;
// a won heart flies to (268, 33). Those places are dark wells.
#include "interface/iface_parts.h"

#include "interface/iface_look.h"
#include "world/items.h"

static const int32_t kWidth = 640, kHeight = 75;
static const double kTrim = 70; // the gold edge along the bottom starts here

struct sField {
  const char *label;
  double x0, x1; // the well
};

static const sField kFields[3] = {{"SCORE", 339, 437}, {"DIAMONDS", 449, 537}, {"TIME", 544, 631}};

static void background(cairo_t *cr) {
  cairo_rectangle(cr, 0, 0, kWidth, kTrim);
  fillVertical(cr, 0, lighter(kIfaceInsideTop, 0.08), kTrim, kIfaceInsideFoot);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, kWidth, 1);
  setColor(cr, rgb(150, 162, 226));
  cairo_fill(cr);
  // The gold edge that parts the bar from the level below it.
  cairo_rectangle(cr, 0, kTrim, kWidth, kHeight - kTrim);
  fillVertical(cr, kTrim, lighter(kIfaceGold, 0.55), kHeight, darker(kIfaceGold, 0.4));
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, kTrim - 1, kWidth, 1);
  setColor(cr, darker(kIfaceGold, 0.7));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, kHeight - 1, kWidth, 1);
  setColor(cr, darker(kIfaceGold, 0.72));
  cairo_fill(cr);
}

// The raised plate that carries the counters.
static void plate(cairo_t *cr, double x0, double x1) {
  const double y0 = 4, y1 = kTrim - 4;
  roundedRect(cr, x0, y0, x1 - x0, y1 - y0, 7);
  setColor(cr, rgb(10, 10, 30));
  cairo_fill(cr);
  roundedRect(cr, x0 + 1, y0 + 1, x1 - x0 - 2, y1 - y0 - 2, 6);
  fillVertical(cr, y0, rgb(84, 96, 168), y1, rgb(36, 40, 90));
  cairo_new_path(cr);
  roundedRect(cr, x0 + 1.5, y0 + 1.5, x1 - x0 - 3, y1 - y0 - 3, 5.5);
  cairo_pattern_t *rim = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(rim, 0, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(rim, 0.4, 1, 1, 1, 0.05);
  cairo_pattern_add_color_stop_rgba(rim, 1, 0, 0, 0, 0.3);
  cairo_set_source(cr, rim);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);
}

// An engraved upright line between two groups of the plate.
static void divider(cairo_t *cr, double x) {
  cairo_rectangle(cr, x, 9, 1, kTrim - 18);
  setColor(cr, rgb(14, 14, 40), 0.8);
  cairo_fill(cr);
  cairo_rectangle(cr, x + 1, 9, 1, kTrim - 18);
  setColor(cr, rgb(140, 152, 220), 0.45);
  cairo_fill(cr);
}

static void logo(cairo_t *cr, const CFonts &fonts) {
  sTextLook look = goldTitleLook(40);
  look.arch = 3;
  drawIfaceText(cr, fonts, look, "PEBBRIN", 88, 50, kAlignCentre, 164);
  sparkle(cr, 158, 18, 7, 0.9);
}

static void label(cairo_t *cr, const CFonts &fonts, const char *text, double centre,
                  double baseline, double maxWidth) {
  drawIfaceText(cr, fonts, ifaceLabelLook(kFontBold, 13), text, centre, baseline, kAlignCentre,
                maxWidth);
}

static void counters(cairo_t *cr, const CFonts &fonts) {
  plate(cr, 178, 636);
  divider(cr, 263.5);
  divider(cr, 336);
  divider(cr, 441.5);
  divider(cr, 539.5);
  label(cr, fonts, "LEVEL", 221.5, 24, 70);
  drawIfaceWell(cr, 184, 28, 75, 35, 5);
  label(cr, fonts, "LIVES", 299, 30, 60);
  drawHeart(cr, 291, 50, 25);
  drawIfaceWell(cr, 310, 36, 24, 24, 4);
  for (const sField &field : kFields) {
    label(cr, fonts, field.label, (field.x0 + field.x1) / 2, 30, field.x1 - field.x0);
    drawIfaceWell(cr, field.x0, 36, field.x1 - field.x0, 24, 4);
  }
}

bool makeScoreBar(COutput &out, const CFonts &fonts) {
  cairo_surface_t *canvas = newCanvas(kWidth, kHeight);
  cairo_t *cr = cairo_create(canvas);
  background(cr);
  logo(cr, fonts);
  counters(cr, fonts);
  cairo_destroy(cr);
  return writeOpaqueCanvas(out, "data/interface/menu.bmp", canvas);
}
