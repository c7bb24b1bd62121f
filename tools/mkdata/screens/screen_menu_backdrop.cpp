// The main menu's screen without its entries: the title in the sky with the
// hero digging beside it, the board for the entries on the left, the window
// for the animation on the right above the six worlds, and the keys' hint at
// the foot. It is drawn whole and fully opaque: the menu never clears the
// screen, so nothing of it may be transparent.
#include "screens/screen_parts.h"

#include "common/props.h"
#include "hero/hero.h"
#include "screens/screen_look.h"
#include "screens/screen_menu.h"
#include "world/walls.h"
#include "world/worlds.h"

#include <cmath>

static const double kGround = 100;

static void logo(cairo_t *cr, const CFonts &fonts) {
  const char *name = "PEBBRIN";
  drawSkyTitle(cr, fonts, name, 326, 84, 80 * 360 / textWidth(cr, fonts, goldTitleLook(80), name),
               7);
  sparkle(cr, 200, 30, 9, 0.95);
  sparkle(cr, 452, 46, 7, 0.85);
  sparkle(cr, 330, 22, 5, 0.7);
}

// The hero scraping at a mound beside the title, clods flying.
static void digger(cairo_t *cr) {
  const double scale = 2.0;
  ellipse(cr, 132, kGround + 2, 26, 14);
  cairo_path_t *mound = cairo_copy_path(cr);
  setColor(cr, rgb(96, 58, 30));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_append_path(cr, mound);
  cairo_clip(cr);
  drawEarth(cr, 100, kGround - 14, 60, 30, rgb(136, 88, 48), 43);
  cairo_restore(cr);
  cairo_path_destroy(mound);
  drawHeroDigging(cr, 122 - 47.6 * scale + 8, kGround - 43 * scale + 1, scale);
  const double clods[][3] = {{18, 62, 3}, {28, 48, 2.4}, {40, 40, 2}, {10, 78, 2.6}};
  for (const auto &c : clods) {
    ellipse(cr, c[0], c[1], c[2] * 1.3, c[2]);
    shadeVolume(cr, shadesOf(rgb(172, 114, 62)), c[0] - c[2], c[1] - c[2], c[2] * 2.6, c[2] * 2,
                0.6);
  }
}

// A rock with a heap of diamonds on the other side of the title.
static void treasure(cairo_t *cr) {
  drawRock(cr, 590, kGround - 20, 24);
  drawDiamond(cr, 548, kGround - 9, 11);
  drawDiamond(cr, 528, kGround - 6, 7);
  drawDiamond(cr, 622, kGround - 6, 7);
  drawDiamond(cr, 538, kGround - 24, 8);
  sparkle(cr, 543, kGround - 15, 8, 0.9);
  sparkle(cr, 524, kGround - 30, 5, 0.8);
}

static void window(cairo_t *cr) {
  drawBoard(cr, kAnimX - 10, kAnimY - 10, kAnimWidth + 20, kAnimHeight + 20, 10);
  cairo_save(cr);
  cairo_translate(cr, kAnimX, kAnimY);
  drawMenuAnimFrame(cr, 0);
  cairo_restore(cr);
}

// Each world's emblem block, three by two, under the animation.
static void worlds(cairo_t *cr) {
  const double x = kAnimX - 10, y = kAnimY + kAnimHeight + 18, w = kAnimWidth + 20, h = 101;
  drawBoard(cr, x, y, w, h, 6);
  const double tile = 42, gapX = 18, gapY = 4;
  double left = x + (w - 3 * tile - 2 * gapX) / 2, top = y + (h - 2 * tile - gapY) / 2;
  for (int i = 0; i < kWorldCount; i++) {
    double tx = left + (i % 3) * (tile + gapX), ty = top + (i / 3) * (tile + gapY);
    cairo_save(cr);
    cairo_translate(cr, tx, ty);
    cairo_scale(cr, tile / 48, tile / 48);
    drawWall(cr, kWorlds[i], 18);
    cairo_restore(cr);
    bevel(cr, tx, ty, tile, tile, 1, rgb(255, 240, 200), rgb(10, 10, 30), false);
  }
}

static void hint(cairo_t *cr, const CFonts &fonts) {
  const double y = 442, h = 30;
  roundedRect(cr, 150, y - 3, 340, h + 6, 10);
  setColor(cr, rgb(20, 10, 6), 0.55);
  cairo_fill(cr);
  drawArrowKey(cr, 168, y + 2, 26, kArrowUp);
  drawArrowKey(cr, 198, y + 2, 26, kArrowDown);
  sTextLook look = labelLook(16);
  drawText(cr, fonts, look, "choose", 232, y + 21, kAlignLeft);
  drawKeyCap(cr, fonts, 318, y + 2, 68, 26, "RETURN");
  drawText(cr, fonts, look, "select", 392, y + 21, kAlignLeft);
}

cairo_surface_t *newMenuBackdrop(const CFonts &fonts) {
  cairo_surface_t *screen = newCanvas(kScreenWidth, kScreenHeight);
  cairo_t *cr = cairo_create(screen);
  drawSkyAndGround(cr, kGround);
  drawRock(cr, 614, 462, 16);
  drawDiamond(cr, 40, 458, 9);
  drawDiamond(cr, 560, 452, 6);
  drawDiamond(cr, 100, 470, 5);
  logo(cr, fonts);
  digger(cr);
  treasure(cr);
  drawBoard(cr, kBoardX, kBoardY, kBoardW, kBoardH, kBoardFrame);
  window(cr);
  worlds(cr);
  hint(cr, fonts);
  cairo_destroy(cr);
  return screen;
}
