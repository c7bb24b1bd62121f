// data/intro/congratulation.bmp: the card that slides in over the last
// level's tally when all the levels are done, to rest at (0, 100). It is the
// tally's own panel below its top 25 rows, so at rest it covers the tally's
// labels, digits and hint and joins its frame without a seam: one clean
// screen with one prompt. The hero cheers on a heap of diamonds under the
// title; the card is opaque, with the transparent colour only outside its
// rounded corners.
#include "screens/screen_parts.h"

#include "common/props.h"
#include "common/random.h"
#include "hero/hero.h"
#include "interface/iface_look.h"
#include "screens/screen_look.h"

#include <cmath>

static const int32_t kWidth = 640, kHeight = 380;
// The tally panel's height and how much of its top stays in view above the card.
static const double kTallyHeight = 405, kTallyTop = 25;
static const double kCentre = kWidth / 2.0;
// The hero's own fur, for the body and arms drawn under his head.
static const sShades kFur = {rgb(150, 76, 30), rgb(210, 124, 54), rgb(246, 184, 110),
                             rgb(96, 48, 20)};
static const sColor kCream = rgb(248, 228, 190);

// Light rays fanning out from behind the hero, fading out towards the card's
// top edge, where it joins the tally's panel.
static void rays(cairo_t *cr, double cx, double cy) {
  cairo_save(cr);
  cairo_rectangle(cr, 10, 0, kWidth - 20, kHeight - 10);
  cairo_clip(cr);
  cairo_push_group(cr);
  for (int i = 0; i < 16; i++) {
    double a = i * kPi / 8, half = kPi / 22;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 400 * std::cos(a - half), cy + 400 * std::sin(a - half));
    cairo_line_to(cr, cx + 400 * std::cos(a + half), cy + 400 * std::sin(a + half));
    cairo_close_path(cr);
  }
  cairo_pattern_t *fade = cairo_pattern_create_radial(cx, cy, 10, cx, cy, 260);
  cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.9, 0.5, 0.35);
  cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.9, 0.5, 0);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
  cairo_pop_group_to_source(cr);
  cairo_pattern_t *edge = cairo_pattern_create_linear(0, 0, 0, 40);
  cairo_pattern_add_color_stop_rgba(edge, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(edge, 1, 0, 0, 0, 1);
  cairo_mask(cr, edge);
  cairo_pattern_destroy(edge);
  cairo_restore(cr);
}

static void confetti(cairo_t *cr) {
  const sColor colors[5] = {rgb(255, 90, 90), rgb(90, 220, 120), rgb(255, 220, 70),
                            rgb(110, 200, 255), rgb(240, 120, 230)};
  CRandom random(71);
  for (int i = 0; i < 70; i++) {
    double x = random.range(30, kWidth - 30);
    double y = random.range(84, 270);
    double angle = random.range(0, kPi);
    int color = static_cast<int>(random.next() % 5);
    // Keep the middle clear for the hero.
    if (std::fabs(x - kCentre) < 100 && y > 90) continue;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_rectangle(cr, -3, -1.5, 6, 3);
    setColor(cr, colors[color]);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// An arm thrown up: a thick furry stroke with a light edge on its top-left
// side, and an open paw.
static void arm(cairo_t *cr, double x0, double y0, double x1, double y1, double bend) {
  double mx = (x0 + x1) / 2 + bend, my = (y0 + y1) / 2;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const sColor colors[3] = {kFur.line, kFur.base, kFur.light};
  const double widths[3] = {15, 12, 3.5};
  for (int pass = 0; pass < 3; pass++) {
    double shift = pass == 2 ? -3 : 0;
    cairo_move_to(cr, x0 + shift, y0);
    cairo_curve_to(cr, mx + shift, my, mx + shift, my, x1 + shift * 0.5, y1 + 3);
    setColor(cr, colors[pass], pass == 2 ? 0.7 : 1);
    cairo_set_line_width(cr, widths[pass]);
    cairo_stroke(cr);
  }
  for (int f = -1; f <= 1; f++) {
    double a = -kPi / 2 + f * 0.55 + (x1 < x0 ? -0.25 : 0.25);
    cairo_arc(cr, x1 + 7.5 * std::cos(a), y1 + 7.5 * std::sin(a), 3.4, 0, 2 * kPi);
    shadeVolume(cr, kFur, x1 - 11, y1 - 11, 22, 22, 1.1);
  }
  cairo_arc(cr, x1, y1, 8, 0, 2 * kPi);
  shadeVolume(cr, kFur, x1 - 8, y1 - 8, 16, 16, 1.1);
  ellipse(cr, x1, y1 + 0.5, 4.2, 3.6);
  setColor(cr, kCream);
  cairo_fill(cr);
}

// Arms thrown up, a round body, and his head from the front on top.
static void cheeringHero(cairo_t *cr, double cx, double top) {
  ellipse(cr, cx, top + 92, 24, 24);
  shadeVolume(cr, kFur, cx - 24, top + 68, 48, 48, 1.1);
  ellipse(cr, cx, top + 98, 14, 15);
  setColor(cr, kCream);
  cairo_fill(cr);
  arm(cr, cx - 20, top + 80, cx - 52, top + 24, -16);
  arm(cr, cx + 20, top + 80, cx + 52, top + 24, 16);
  drawHeroHead(cr, cx - 36, top + 12, 1.5);
}

// A pile of diamonds, the big ones at the foot, then the crown of the heap.
static void heap(cairo_t *cr, double cx, double foot) {
  const double gems[][3] = {{-92, -8, 10},  {92, -8, 10},   {-70, -10, 13}, {70, -10, 13},
                            {-46, -12, 15}, {46, -12, 15},  {-20, -14, 16}, {20, -14, 16},
                            {-60, -26, 11}, {60, -26, 11},  {-34, -30, 13}, {34, -30, 13},
                            {0, -34, 14},   {-14, -46, 10}, {14, -46, 10}};
  ellipse(cr, cx, foot - 2, 110, 8);
  setColor(cr, rgb(0, 0, 20), 0.35);
  cairo_fill(cr);
  for (const auto &g : gems) drawDiamond(cr, cx + g[0], foot + g[1], g[2]);
  sparkle(cr, cx - 40, foot - 20, 9, 0.95);
  sparkle(cr, cx + 64, foot - 30, 7, 0.9);
  sparkle(cr, cx + 8, foot - 50, 6, 0.85);
  sparkle(cr, cx - 84, foot - 14, 6, 0.8);
}

static void card(cairo_t *cr, const CFonts &fonts) {
  drawIfacePanel(cr, 0, -kTallyTop, kWidth, kTallyHeight, 14);
  rays(cr, kCentre, 170);
  confetti(cr);
  const char *title = "CONGRATULATIONS!";
  double size = 48 * 440 / textWidth(cr, fonts, goldTitleLook(48), title);
  sTextLook look = goldTitleLook(size);
  look.arch = 6;
  drawText(cr, fonts, look, title, kCentre, 70, kAlignCentre);
  cairo_save(cr);
  cairo_translate(cr, kCentre, 0);
  cairo_scale(cr, 1.25, 1.25);
  cheeringHero(cr, 0, 70);
  heap(cr, 0, 204);
  cairo_restore(cr);
  drawText(cr, fonts, labelLook(22), "You have finished all 100 levels!", kCentre, 300,
           kAlignCentre);
  drawText(cr, fonts, litLook(18), "Press SPACE to play on", kCentre, 338, kAlignCentre);
}

bool makeEndingPicture(COutput &out, const CFonts &fonts) {
  cairo_surface_t *canvas = newCanvas(kWidth, kHeight);
  cairo_t *cr = cairo_create(canvas);
  card(cr, fonts);
  cairo_destroy(cr);
  bool written = out.writeKeyed("data/intro/congratulation.bmp", canvas);
  cairo_surface_destroy(canvas);
  return written;
}
