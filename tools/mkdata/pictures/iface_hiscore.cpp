// data/interface/hiscore.bmp: the frame of the high-score table, 389 x 300,
// drawn opaquely at (0, 126) from its second column on, so picture x is screen
// x + 1. For entry i the game writes the score ending at screen x 245 and the
// name from x 280, both from y 159 + 55 i: dark wells lie under them.
#include "iface_steps.h"

#include "iface_look.h"

static const int32_t kWidth = 389, kHeight = 300;
static const double kRowTop = 30, kRowH = 38, kPitch = 55;
static const double kScoreX0 = 60, kScoreX1 = 254, kNameX0 = 274, kNameX1 = 375;

// Gold, silver and bronze for the first three, steel for the others.
static const sColor kMedals[5] = {rgb(250, 200, 60), rgb(206, 214, 230), rgb(206, 128, 70),
                                  rgb(112, 132, 196), rgb(112, 132, 196)};

static void medal(cairo_t *cr, const CFonts &fonts, double cx, double cy, int rank) {
  const double r = 15;
  cairo_arc(cr, cx + 1.5, cy + 2, r, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 0, 0, 0.05, 0.45);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  shadeVolume(cr, shadesOf(kMedals[rank]), cx - r, cy - r, 2 * r, 2 * r, 1.2);
  cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
  setColor(cr, darker(kMedals[rank], 0.35), 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  char text[3] = {static_cast<char>('1' + rank), '.', 0};
  sTextLook look = plainLook(kFontBold, 15, darker(kMedals[rank], 0.72));
  look.outline = lighter(kMedals[rank], 0.5);
  look.shadowOffset = 0;
  drawText(cr, fonts, look, text, cx + 0.5, cy + 5.5, kAlignCentre);
}

bool makeHighScoreTable(COutput &out, const CFonts &fonts) {
  cairo_surface_t *canvas = newCanvas(kWidth, kHeight);
  cairo_t *cr = cairo_create(canvas);
  // Column 0 is never shown; the frame starts at column 1.
  cairo_rectangle(cr, 0, 0, 1, kHeight);
  setColor(cr, darker(kIfaceGold, 0.68));
  cairo_fill(cr);
  drawIfacePanel(cr, 1, 0, kWidth - 1, kHeight, 0);
  drawIfaceText(cr, fonts, goldTitleLook(23), "HIGH SCORES", kWidth / 2.0 + 0.5, 26, kAlignCentre,
                kWidth - 40);
  for (int i = 0; i < 5; i++) {
    double y = kRowTop + i * kPitch;
    medal(cr, fonts, 31, y + kRowH / 2, i);
    drawIfaceWell(cr, kScoreX0, y, kScoreX1 - kScoreX0, kRowH, 6);
    drawIfaceWell(cr, kNameX0, y, kNameX1 - kNameX0, kRowH, 6);
  }
  sparkle(cr, 96, 10, 7, 0.9);
  sparkle(cr, 296, 22, 5, 0.8);
  cairo_destroy(cr);
  return writeOpaqueCanvas(out, "data/interface/hiscore.bmp", canvas);
}
