// data/interface/hiscore.bmp: the high-score table, 421 x 300, and
// hiscoreHelped.bmp, the same table of the helped games. The game draws
// it opaquely at (0, 126) from its second column on, over the main menu's
// board, so it is cut from the menu's own screen at (-1, 126): it covers the
// board's inside and lower frame exactly and joins the screen around it. For
// entry i the game writes the score ending at screen x 245 and the name from
// x 280, both from y 159 + 55 i: dark wells lie under them.
#include "interface/iface_parts.h"

#include "common/props.h"
#include "interface/iface_look.h"
#include "screens/screen_cut.h"
#include "screens/screen_look.h"
#include "screens/screen_parts.h"

static const int32_t kCutX = -1, kCutY = 126, kWidth = 421, kHeight = 300;
// Screen coordinates of the rows: a row's wells hold its 32-pixel letters
// with three pixels to spare above and below.
static const double kRowTop = 156, kRowH = 38, kPitch = 55;
static const double kMedalX = 30, kScoreX0 = 59, kScoreX1 = 253, kNameX0 = 273, kNameX1 = 374;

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

// One entry's line on the board: a faint band, the rank's medal and the two
// wells; the leader's band glows gold.
static void row(cairo_t *cr, const CFonts &fonts, int rank) {
  const double y = kRowTop + rank * kPitch;
  if (rank == 0) drawGlow(cr, 12, y - 6, kNameX1 + 4, kRowH + 12, rgb(255, 200, 90), 0.3);
  roundedRect(cr, 14, y - 4, kNameX1, kRowH + 8, 12);
  setColor(cr, rgb(150, 170, 255), 0.07);
  cairo_fill(cr);
  medal(cr, fonts, kMedalX, y + kRowH / 2, rank);
  drawIfaceWell(cr, kScoreX0, y, kScoreX1 - kScoreX0, kRowH, 6);
  drawIfaceWell(cr, kNameX0, y, kNameX1 - kNameX0, kRowH, 6);
}

static bool writeTable(COutput &out, const CFonts &fonts, const char *heading, const char *name) {
  cairo_surface_t *screen = newMenuBackdrop(fonts);
  cairo_t *cr = cairo_create(screen);
  drawText(cr, fonts, headingLook(22), heading, 199, 150, kAlignCentre);
  sparkle(cr, 104, 136, 7, 0.9);
  sparkle(cr, 300, 142, 5, 0.8);
  for (int i = 0; i < 5; i++) row(cr, fonts, i);
  cairo_destroy(cr);
  bool written = out.writePicture(name, cutOpaque(screen, kCutX, kCutY, kWidth, kHeight));
  cairo_surface_destroy(screen);
  return written;
}

bool makeHighScoreTable(COutput &out, const CFonts &fonts) {
  return writeTable(out, fonts, "HIGH SCORES", "data/interface/hiscore.bmp") &&
         writeTable(out, fonts, "HELPED GAMES", "data/interface/hiscoreHelped.bmp");
}
