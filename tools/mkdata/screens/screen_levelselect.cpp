// The level selection: levelselect.bmp, the whole screen drawn at (0, 0),
// and levelselectfocus.bmp, the same screen with its arrows and buttons lit,
// from which the game copies the lit parts. Over it the game draws the
// level's miniature in the dark square, the level number centred in x 79-179
// and "100" from x 208, both at y 430; the arrows keep clear of those digits.
#include "screens/screen_parts.h"

#include "common/props.h"
#include "hero/hero.h"
#include "screens/screen_cut.h"
#include "screens/screen_look.h"

static const double kGround = 96;
static const sColor kEmpty = rgb(16, 16, 24); // the miniature's empty tile
// The lit parts' rectangles, as the game copies them.
static const double kStartX = 384, kStartY = 300, kStartW = 247, kStartH = 67;
static const double kBackX = 379, kBackY = 369, kBackW = 252, kBackH = 68;
static const double kArrowY = 420, kArrowH = 54, kArrowW = 56;
static const double kLeftArrowX = 28, kRightArrowX = 294;

static void title(cairo_t *cr, const CFonts &fonts) {
  drawSkyTitle(cr, fonts, "CHOOSE A LEVEL", 320, 72, 44, 4);
  drawHeroHead(cr, 26, 14, 1.6);
  drawRock(cr, 574, 70, 20);
  drawDiamond(cr, 612, 80, 10);
  drawDiamond(cr, 542, 82, 7);
  sparkle(cr, 608, 74, 7, 0.9);
}

void drawMiniatureSquare(cairo_t *cr) {
  roundedRect(cr, 26, 102, 324, 318, 8);
  setColor(cr, rgb(0, 0, 0), 0.3);
  cairo_fill(cr);
  roundedRect(cr, 27, 103, 322, 315, 7);
  cairo_pattern_t *metal = cairo_pattern_create_linear(27, 103, 120, 418);
  addStop(metal, 0, rgb(255, 226, 150));
  addStop(metal, 0.5, rgb(232, 178, 72));
  addStop(metal, 1, rgb(160, 112, 40));
  cairo_set_source(cr, metal);
  cairo_fill(cr);
  cairo_pattern_destroy(metal);
  cairo_rectangle(cr, 34, 109, 308, 308);
  setColor(cr, kEmpty);
  cairo_fill(cr);
  bevel(cr, 34, 109, 308, 308, 4, rgb(255, 244, 200), rgb(90, 60, 20), true);
  cairo_rectangle(cr, 38, 113, 300, 300);
  setColor(cr, kEmpty);
  cairo_fill(cr);
}

// The miniature's symbols as the game shows them, three times as large: six
// by six pixels, flat colours on the empty tile.
enum ESymbol { kSymbolEarth, kSymbolWall, kSymbolLava, kSymbolShape };

struct sLegend {
  const char *name;
  ESymbol kind;
  const char *rows[6]; // for kSymbolShape: '#' marks the coloured pixels
  sColor color;
};

static const sLegend kLegend[8] = {
    {"earth", kSymbolEarth, {}, rgb(134, 90, 56)},
    {"wall", kSymbolWall, {}, rgb(164, 172, 156)},
    {"rock",
     kSymbolShape,
     {"......", "..##..", ".####.", ".####.", "..##..", "......"},
     rgb(186, 182, 176)},
    {"diamond",
     kSymbolShape,
     {"......", ".####.", "######", ".####.", "..##..", "......"},
     rgb(120, 236, 255)},
    {"lava", kSymbolLava, {}, rgb(255, 120, 30)},
    {"monster",
     kSymbolShape,
     {"......", ".####.", "#.##.#", "######", "#.##.#", "......"},
     rgb(246, 72, 232)},
    {"start",
     kSymbolShape,
     {"......", ".####.", ".####.", ".####.", ".####.", "......"},
     rgb(80, 255, 90)},
    {"door",
     kSymbolShape,
     {"######", "#....#", "#....#", "#....#", "#....#", "#....#"},
     rgb(255, 214, 60)},
};

static sColor symbolPixel(const sLegend &item, int i, int j) {
  sColor c = item.color;
  switch (item.kind) {
  case kSymbolEarth:
    return (i == 1 && j == 1) || (i == 3 && j == 4) ? darker(c, 0.35) : c;
  case kSymbolWall:
    if (i == 0 || j == 0) return lighter(c, 0.35);
    return i == 5 || j == 5 ? darker(c, 0.4) : c;
  case kSymbolLava:
    if (i == 2 && j == 1) return rgb(255, 236, 140);
    return i == 4 && j == 4 ? darker(c, 0.3) : c;
  default:
    return item.rows[j][i] == '#' ? c : kEmpty;
  }
}

static void symbol(cairo_t *cr, const sLegend &item, double x, double y) {
  const double px = 3;
  cairo_rectangle(cr, x - 1, y - 1, 6 * px + 2, 6 * px + 2);
  setColor(cr, rgb(90, 100, 160));
  cairo_fill(cr);
  for (int j = 0; j < 6; j++) {
    for (int i = 0; i < 6; i++) {
      cairo_rectangle(cr, x + i * px, y + j * px, px, px);
      setColor(cr, symbolPixel(item, i, j));
      cairo_fill(cr);
    }
  }
}

static void legend(cairo_t *cr, const CFonts &fonts) {
  drawBoard(cr, 384, 113, 247, 177, 7);
  drawText(cr, fonts, headingLook(18), "ON THE MAP", 507, 142, kAlignCentre);
  sTextLook look = labelLook(14);
  for (int k = 0; k < 8; k++) {
    double x = 402 + (k % 2) * 112, y = 154 + (k / 2) * 31;
    symbol(cr, kLegend[k], x, y);
    drawText(cr, fonts, look, kLegend[k].name, x + 27, y + 14, kAlignLeft);
  }
}

static void well(cairo_t *cr, double x, double w) {
  roundedRect(cr, x, 421, w, 52, 10);
  setColor(cr, rgb(6, 6, 20));
  cairo_fill(cr);
  roundedRect(cr, x + 1.5, 422.5, w - 3, 49, 9);
  fillVertical(cr, 422, rgb(12, 12, 30), 472, rgb(34, 36, 74));
  cairo_new_path(cr);
}

// The level number has a well of its own, across the span it is centred in,
// so that a short number sits in the middle of its box and not far from the
// slash; "/ 100" has the second well.
static void numberWell(cairo_t *cr, const CFonts &fonts) {
  well(cr, 85, 94);
  well(cr, 181, 112);
  drawLevelGlyph(cr, fonts, '/', 184, 430, 20, 32);
}

static void arrowButton(cairo_t *cr, double x, EArrow direction, bool lit) {
  double y = kArrowY, w = kArrowW, h = kArrowH;
  if (lit) drawGlow(cr, x, y, w, h, rgb(255, 220, 120), 0.9);
  roundedRect(cr, x + 2, y + 2, w - 4, h - 4, 12);
  setColor(cr, lit ? rgb(110, 40, 8) : rgb(16, 16, 48));
  cairo_fill(cr);
  roundedRect(cr, x + 4, y + 4, w - 8, h - 8, 10);
  if (lit)
    fillVertical(cr, y + 4, rgb(255, 200, 84), y + h - 4, rgb(214, 92, 20));
  else
    fillVertical(cr, y + 4, rgb(96, 118, 204), y + h - 4, rgb(44, 52, 124));
  cairo_new_path(cr);
  arrowPath(cr, x + w / 2, y + h / 2, 32, direction);
  setColor(cr, lit ? rgb(110, 36, 4) : kEmpty);
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  fillVertical(cr, y + 10, lit ? rgb(255, 255, 226) : rgb(255, 250, 236), y + h - 10,
               lit ? rgb(255, 200, 60) : rgb(200, 192, 180));
  cairo_new_path(cr);
}

static void buttons(cairo_t *cr, const CFonts &fonts, bool lit) {
  drawButton(cr, fonts, kStartX, kStartY, kStartW, kStartH, "START", lit, 62);
  drawButton(cr, fonts, kBackX, kBackY, kBackW, kBackH, "BACK TO MENU", lit, 58);
  const double icons[2][3] = {{kStartX + 12, kStartY, kStartH}, {kBackX + 10, kBackY, kBackH}};
  for (const auto &icon : icons) {
    if (lit)
      drawHeroHead(cr, icon[0], icon[1] + (icon[2] - 46) / 2, 0.95);
    else
      drawDiamond(cr, icon[0] + 24, icon[1] + icon[2] / 2, 11);
  }
  arrowButton(cr, kLeftArrowX, kArrowLeft, lit);
  arrowButton(cr, kRightArrowX, kArrowRight, lit);
}

static void shiftHint(cairo_t *cr, const CFonts &fonts) {
  const double y = 447;
  drawKeyCap(cr, fonts, 392, y, 52, 22, "SHIFT");
  sTextLook look = labelLook(14);
  drawText(cr, fonts, look, "+", 452, y + 16, kAlignCentre);
  drawArrowKey(cr, 462, y, 22, kArrowLeft);
  drawArrowKey(cr, 487, y, 22, kArrowRight);
  drawText(cr, fonts, look, "10 levels", 518, y + 16, kAlignLeft);
}

bool makeLevelSelectPictures(COutput &out, const CFonts &fonts) {
  cairo_surface_t *screen = newCanvas(kScreenWidth, kScreenHeight);
  cairo_t *cr = cairo_create(screen);
  drawSkyAndGround(cr, kGround);
  title(cr, fonts);
  drawBoard(cr, -20, kGround - 2, kScreenWidth + 40, kScreenHeight, 8);
  drawMiniatureSquare(cr);
  legend(cr, fonts);
  numberWell(cr, fonts);
  shiftHint(cr, fonts);
  cairo_destroy(cr);
  cairo_surface_t *focus = copyCanvas(screen);
  cr = cairo_create(screen);
  buttons(cr, fonts, false);
  cairo_destroy(cr);
  cr = cairo_create(focus);
  buttons(cr, fonts, true);
  cairo_destroy(cr);
  return writeScreenAndFocus(out, "levelselect", screen, focus);
}
