// The main menu: the two halves, IntroGauche.bmp and IntroDroite.bmp, that
// slide in from the sides and meet at x 320, and the lit entries IntroPlay,
// IntroOption and IntroQuit.bmp that the game lays over the left half. All
// are cut from the same screen, drawn once unlit and once with every entry
// lit, so a lit entry covers its unlit twin exactly.
#include "screens/screen_parts.h"

#include "common/props.h"
#include "hero/hero.h"
#include "screens/screen_cut.h"
#include "screens/screen_look.h"
#include "screens/screen_menu.h"

static const char *const kWords[3] = {"PLAY", "OPTIONS", "QUIT"};
static const char *const kLitFiles[3] = {"data/intro/IntroPlay.bmp", "data/intro/IntroOption.bmp",
                                         "data/intro/IntroQuit.bmp"};

static void entry(cairo_t *cr, const CFonts &fonts, int index, bool lit) {
  double x = kEntryX, y = kEntryY[index];
  drawButton(cr, fonts, x, y, kEntryWidth, kEntryHeight, kWords[index], lit, 72);
  // The hero looks out of the chosen entry; the others carry a small gem.
  if (lit)
    drawHeroHead(cr, x + 12, y + 9, 0.88);
  else
    drawDiamond(cr, x + 36, y + kEntryHeight / 2.0, 10);
}

static void board(cairo_t *cr, const CFonts &fonts) {
  double centre = kEntryX + kEntryWidth / 2.0;
  drawText(cr, fonts, headingLook(26), "MAIN MENU", centre, 160, kAlignCentre);
  sTextLook small = labelLook(15);
  drawText(cr, fonts, small, "100 levels in 6 worlds", centre, 406, kAlignCentre);
}

static bool writeCut(COutput &out, const char *name, cairo_surface_t *screen, int32_t x, int32_t y,
                     int32_t w, int32_t h) {
  return out.writePicture(name, cutOpaque(screen, x, y, w, h));
}

bool makeMenuPictures(COutput &out, const CFonts &fonts, cairo_surface_t *backdrop) {
  cairo_surface_t *unlit = copyCanvas(backdrop);
  cairo_t *cr = cairo_create(unlit);
  board(cr, fonts);
  for (int i = 0; i < 3; i++) entry(cr, fonts, i, false);
  cairo_destroy(cr);
  cairo_surface_t *lit = copyCanvas(unlit);
  cr = cairo_create(lit);
  for (int i = 0; i < 3; i++) entry(cr, fonts, i, true);
  cairo_destroy(cr);

  const int32_t half = kScreenWidth / 2;
  bool written = writeCut(out, "data/intro/IntroGauche.bmp", unlit, 0, 0, half, kScreenHeight) &&
                 writeCut(out, "data/intro/IntroDroite.bmp", unlit, half, 0, half, kScreenHeight);
  for (int i = 0; i < 3 && written; i++)
    written = writeCut(out, kLitFiles[i], lit, kEntryX, kEntryY[i], kEntryWidth, kEntryHeight);
  cairo_surface_destroy(lit);
  cairo_surface_destroy(unlit);
  return written;
}
