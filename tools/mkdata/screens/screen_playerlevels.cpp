// The player's own levels: playerlevels.bmp, the whole screen drawn at
// (0, 0), and playerlevelsfocus.bmp, the same screen with every row of the
// list lit, from which the game copies the chosen row. Over it the game
// draws the chosen level's miniature in the square, the file names in the
// rows (x 390-625, from y 142, 22 high, 24 apart, 11 of them) and a line of
// words in the well along the bottom (from x 20, y 456).
#include "screens/screen_parts.h"

#include "common/props.h"
#include "hero/hero.h"
#include "screens/screen_cut.h"
#include "screens/screen_look.h"

static const double kGround = 96;
static const double kRowX = 390, kRowW = 235, kRowTop = 142, kRowPitch = 24, kRowH = 22;
static const int kRows = 11;
static const double kHintY = 423, kKeyH = 22;

static void title(cairo_t *cr, const CFonts &fonts) {
  drawSkyTitle(cr, fonts, "YOUR LEVELS", 330, 72, 44, 4);
  drawHeroHead(cr, 26, 14, 1.6);
  drawDiamond(cr, 600, 62, 10);
  drawRock(cr, 586, 80, 16);
  sparkle(cr, 596, 56, 7, 0.9);
}

static void row(cairo_t *cr, double y, bool lit) {
  if (lit) {
    drawGlow(cr, kRowX, y, kRowW, kRowH, rgb(255, 220, 120), 0.9);
    roundedRect(cr, kRowX + 1, y + 1, kRowW - 2, kRowH - 2, 6);
    fillVertical(cr, y, rgb(150, 80, 20), y + kRowH, rgb(92, 40, 10));
    return;
  }
  roundedRect(cr, kRowX + 1, y + 1, kRowW - 2, kRowH - 2, 6);
  setColor(cr, rgb(6, 6, 20), 0.45);
  cairo_fill(cr);
}

static void list(cairo_t *cr, bool lit) {
  for (int i = 0; i < kRows; i++) row(cr, kRowTop + i * kRowPitch, lit);
}

static double hintWord(cairo_t *cr, const CFonts &fonts, double x, const char *word) {
  sTextLook look = labelLook(14);
  drawText(cr, fonts, look, word, x, kHintY + 16, kAlignLeft);
  return x + textWidth(cr, fonts, look, word) + 16;
}

// The keys of the screen, along the bottom above the well of words.
static void hints(cairo_t *cr, const CFonts &fonts) {
  double x = 22;
  drawArrowKey(cr, x, kHintY, kKeyH, kArrowUp);
  drawArrowKey(cr, x + 25, kHintY, kKeyH, kArrowDown);
  x = hintWord(cr, fonts, x + 53, "choose");
  drawKeyCap(cr, fonts, x, kHintY, 64, kKeyH, "RETURN");
  x = hintWord(cr, fonts, x + 70, "play");
  drawKeyCap(cr, fonts, x, kHintY, kKeyH, kKeyH, "E");
  x = hintWord(cr, fonts, x + 28, "edit");
  drawKeyCap(cr, fonts, x, kHintY, kKeyH, kKeyH, "N");
  x = hintWord(cr, fonts, x + 28, "new level");
  drawKeyCap(cr, fonts, x, kHintY, 40, kKeyH, "ESC");
  hintWord(cr, fonts, x + 46, "back");
}

static void messageWell(cairo_t *cr) {
  roundedRect(cr, 12, 450, 616, 27, 8);
  setColor(cr, rgb(6, 6, 20));
  cairo_fill(cr);
  roundedRect(cr, 13.5, 451.5, 613, 24, 7);
  fillVertical(cr, 451, rgb(12, 12, 30), 476, rgb(34, 36, 74));
  cairo_new_path(cr);
}

bool makePlayerLevelsPictures(COutput &out, const CFonts &fonts) {
  cairo_surface_t *screen = newCanvas(kScreenWidth, kScreenHeight);
  cairo_t *cr = cairo_create(screen);
  drawSkyAndGround(cr, kGround);
  title(cr, fonts);
  drawBoard(cr, -20, kGround - 2, kScreenWidth + 40, kScreenHeight, 8);
  drawMiniatureSquare(cr);
  drawBoard(cr, 384, 102, 247, 318, 7);
  drawText(cr, fonts, headingLook(18), "LEVEL FILES", 507, 131, kAlignCentre);
  hints(cr, fonts);
  messageWell(cr);
  cairo_destroy(cr);
  cairo_surface_t *focus = copyCanvas(screen);
  cr = cairo_create(screen);
  list(cr, false);
  cairo_destroy(cr);
  cr = cairo_create(focus);
  list(cr, true);
  cairo_destroy(cr);
  return writeScreenAndFocus(out, "playerlevels", screen, focus);
}
