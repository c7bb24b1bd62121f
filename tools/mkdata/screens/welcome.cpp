// The welcome picture and the window icon: the first things a player sees.
// The scene is a cut through the jungle ground at dusk: the hero has dug a
// tunnel past a rock and is scraping his way towards a cluster of diamonds.
#include "screens/welcome.h"

#include "common/props.h"
#include "common/random.h"
#include "common/text.h"
#include "hero/hero.h"
#include "steps.h"

#include <cmath>

static const int32_t kWidth = 160, kHeight = 120;
static const double kGround = 54;                  // top of the earth
static const double kTunnelTop = 66, kFloor = 110; // the tunnel's roof and floor
static const double kDigFace = 124;                // where the tunnel ends
static const sColor kSoil = rgb(122, 76, 42);

static void sky(cairo_t *cr) {
  cairo_rectangle(cr, 0, 0, kWidth, kGround + 2);
  fillVertical(cr, 0, rgb(24, 36, 84), kGround, rgb(92, 130, 150));
  cairo_new_path(cr);
  // Warm light from the top left.
  cairo_pattern_t *glow = cairo_pattern_create_radial(14, 6, 0, 14, 6, 90);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.8, 0.45, 0.4);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.7, 0.4, 0);
  cairo_set_source(cr, glow);
  cairo_rectangle(cr, 0, 0, kWidth, kGround);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  CRandom random(3);
  for (int i = 0; i < 18; i++) {
    double x = random.range(60, kWidth), y = random.range(2, 26);
    cairo_set_source_rgba(cr, 1, 1, 0.9, random.range(0.3, 0.8));
    cairo_arc(cr, x, y, random.range(0.4, 0.8), 0, 2 * kPi);
    cairo_fill(cr);
  }
}

// Two rows of leafy jungle on the horizon, paler and bluer with distance.
static void jungle(cairo_t *cr) {
  const sColor rows[2] = {rgb(52, 92, 84), rgb(30, 66, 50)};
  for (int row = 0; row < 2; row++) {
    CRandom random(11 + row);
    double base = kGround - 4 + row * 3;
    cairo_move_to(cr, 0, kGround + 2);
    for (double x = -6; x < kWidth + 8; x += random.range(7, 12)) {
      double r = random.range(5, 9) - row;
      cairo_arc(cr, x, base - r * 0.4, r, kPi, 2 * kPi);
    }
    cairo_line_to(cr, kWidth, kGround + 2);
    cairo_close_path(cr);
    setColor(cr, rows[row]);
    cairo_fill(cr);
  }
}

static void grass(cairo_t *cr) {
  cairo_rectangle(cr, 0, kGround - 1, kWidth, 4);
  fillVertical(cr, kGround - 1, rgb(110, 186, 62), kGround + 3, rgb(48, 110, 38));
  cairo_new_path(cr);
  CRandom random(5);
  for (double x = 0; x < kWidth; x += random.range(1.5, 3)) {
    double h = random.range(2, 5);
    cairo_move_to(cr, x - 1, kGround + 1);
    cairo_line_to(cr, x + random.range(-1, 1.5), kGround - h);
    cairo_line_to(cr, x + 1, kGround + 1);
    cairo_close_path(cr);
    setColor(cr, random.unit() < 0.5 ? rgb(128, 204, 72) : rgb(70, 150, 50));
    cairo_fill(cr);
  }
}

// The dug tunnel: a crumbly edge, a dark inside with shade under its roof.
static void tunnelPath(cairo_t *cr) {
  CRandom random(9);
  cairo_move_to(cr, -4, kTunnelTop + 2);
  for (double x = 0; x < kDigFace - 12; x += 4)
    cairo_line_to(cr, x, kTunnelTop + random.range(-1.2, 1.2) + (x < 40 ? 2 : 0));
  cairo_curve_to(cr, kDigFace - 4, kTunnelTop - 1, kDigFace + 1, kTunnelTop + 8, kDigFace,
                 (kTunnelTop + kFloor) / 2);
  cairo_curve_to(cr, kDigFace - 1, kFloor - 6, kDigFace - 5, kFloor, kDigFace - 14, kFloor);
  for (double x = kDigFace - 16; x > 0; x -= 4)
    cairo_line_to(cr, x, kFloor + random.range(-0.8, 0.8));
  cairo_line_to(cr, -4, kFloor);
  cairo_close_path(cr);
}

static void tunnel(cairo_t *cr) {
  tunnelPath(cr);
  drawTunnel(cr, kTunnelTop, kFloor, {kSoil, 3, rgb(34, 20, 14), rgb(70, 44, 26), 9, 1}, nullptr);
}

// Clods flung up from the hero's paws at the end of the tunnel.
static void crumbs(cairo_t *cr) {
  const double clods[][3] = {{119, 95, 1.6}, {116, 85, 1.3}, {121, 103, 1.2}, {113, 78, 1.0}};
  for (const auto &c : clods) {
    ellipse(cr, c[0], c[1], c[2] * 1.2, c[2]);
    shadeVolume(cr, shadesOf(rgb(168, 110, 60)), c[0] - c[2], c[1] - c[2], c[2] * 2, c[2] * 2, 0.5);
  }
}

static void title(cairo_t *cr, const CFonts &fonts) {
  // As large as fits the picture's width with a small margin.
  double size = 34 * 146 / textWidth(cr, fonts, goldTitleLook(34), "PEBBRIN");
  sTextLook look = goldTitleLook(size);
  look.arch = 4;
  drawText(cr, fonts, look, "PEBBRIN", kWidth / 2.0, 40, kAlignCentre);
}

void drawWelcomeScene(cairo_t *cr, const CFonts &fonts) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  cairo_clip(cr);
  sky(cr);
  jungle(cr);
  drawEarth(cr, 0, kGround, kWidth, kHeight - kGround, kSoil, 21);
  grass(cr);
  tunnel(cr);
  drawDiamond(cr, 143, 86, 10);
  drawDiamond(cr, 153, 108, 5.5);
  drawDiamond(cr, 150, 64, 5);
  drawRock(cr, 26, kFloor - 12.5, 14);
  drawHeroDigging(cr, 54, kFloor - 42 * 1.25, 1.25);
  crumbs(cr);
  sparkle(cr, 131, 76, 5, 0.9);
  sparkle(cr, 158, 94, 4, 0.8);
  sparkle(cr, 141, 101, 3, 0.7);
  title(cr, fonts);
  cairo_restore(cr);
}

bool makeWelcomePicture(COutput &out, const CFonts &fonts) {
  cairo_surface_t *canvas = newCanvas(kWidth, kHeight);
  cairo_t *cr = cairo_create(canvas);
  drawWelcomeScene(cr, fonts);
  cairo_destroy(cr);
  bool written = out.writeOpaque("data/intro/welcome.bmp", canvas, {34, 20, 14});
  cairo_surface_destroy(canvas);
  return written;
}

bool makeWindowIcon(COutput &out, const CFonts &) {
  cairo_surface_t *canvas = newCanvas(48, 48);
  cairo_t *cr = cairo_create(canvas);
  drawHeroHead(cr, 0, 0, 1.0);
  cairo_destroy(cr);
  bool written = out.writeKeyed("data/intro/icon.bmp", canvas);
  cairo_surface_destroy(canvas);
  return written;
}
