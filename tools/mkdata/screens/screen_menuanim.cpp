// The main menu's animation, data/intro/introanim.bmp: a window on the hero
// at work. He scrapes at the end of his tunnel, clods fly back over him, a
// diamond glints in the earth ahead and the rock behind him rocks on its
// foot. Every motion repeats a whole number of times in the 19 frames, so
// the loop joins without a jump.
#include "screens/screen_parts.h"

#include "common/props.h"
#include "common/random.h"
#include "hero/hero.h"

#include <cmath>

static const double kSurface = 30;             // the grass line
static const double kRoof = 104, kFloor = 178; // the tunnel
static const double kFace = 152;               // where the tunnel ends
static const double kHeroScale = 1.8;
static const sColor kSoil = rgb(122, 76, 42);

static void surface(cairo_t *cr) {
  cairo_rectangle(cr, 0, 0, kAnimWidth, kSurface + 2);
  fillVertical(cr, 0, rgb(70, 146, 230), kSurface, rgb(176, 222, 250));
  cairo_new_path(cr);
  for (int i = 0; i < 2; i++) {
    double x = i ? 150 : 46, y = i ? 12 : 16;
    ellipse(cr, x, y, 16, 5);
    ellipse(cr, x - 7, y - 3, 8, 5);
    ellipse(cr, x + 6, y - 4, 7, 4.5);
    setColor(cr, rgb(255, 255, 255), 0.9);
    cairo_fill(cr);
  }
  const sColor rows[2] = {rgb(110, 182, 120), rgb(64, 140, 66)};
  for (int row = 0; row < 2; row++) {
    CRandom random(51 + row);
    cairo_move_to(cr, 0, kSurface + 2);
    for (double x = -6; x < kAnimWidth + 10;) {
      double r = random.range(6, 11) - row;
      cairo_arc(cr, x, kSurface - 6 + row * 4 - r * 0.3, r, kPi, 2 * kPi);
      x += random.range(9, 15);
    }
    cairo_line_to(cr, kAnimWidth, kSurface + 2);
    cairo_close_path(cr);
    setColor(cr, rows[row]);
    cairo_fill(cr);
  }
}

static void grassEdge(cairo_t *cr) {
  cairo_rectangle(cr, 0, kSurface - 1, kAnimWidth, 5);
  fillVertical(cr, kSurface - 1, rgb(126, 210, 70), kSurface + 4, rgb(52, 118, 40));
  cairo_new_path(cr);
  CRandom random(53);
  for (double x = 0; x < kAnimWidth;) {
    double h = random.range(2.5, 5.5);
    double lean = random.range(-1, 1.5);
    bool light = random.unit() < 0.5;
    cairo_move_to(cr, x - 1, kSurface + 1);
    cairo_line_to(cr, x + lean, kSurface - h);
    cairo_line_to(cr, x + 1, kSurface + 1);
    cairo_close_path(cr);
    setColor(cr, light ? rgb(150, 226, 84) : rgb(78, 160, 54));
    cairo_fill(cr);
    x += random.range(1.5, 3);
  }
}

static void tunnelPath(cairo_t *cr) {
  CRandom random(57);
  cairo_move_to(cr, -4, kRoof + 3);
  for (double x = 0; x < kFace - 16; x += 5) cairo_line_to(cr, x, kRoof + random.range(-1.5, 1.5));
  cairo_curve_to(cr, kFace - 4, kRoof - 2, kFace + 2, kRoof + 12, kFace + 1, (kRoof + kFloor) / 2);
  cairo_curve_to(cr, kFace, kFloor - 8, kFace - 6, kFloor, kFace - 18, kFloor);
  for (double x = kFace - 20; x > 0; x -= 5) cairo_line_to(cr, x, kFloor + random.range(-1, 1));
  cairo_line_to(cr, -4, kFloor);
  cairo_close_path(cr);
}

// Roots hanging through the roof, and a worn, lighter floor.
static void roots(cairo_t *cr) {
  setColor(cr, rgb(70, 44, 24));
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double roots[][3] = {{30, 14, 3}, {96, 10, -2}, {118, 16, 2}};
  for (const auto &r : roots) {
    cairo_move_to(cr, r[0], kRoof - 2);
    cairo_curve_to(cr, r[0] + r[2], kRoof + r[1] * 0.4, r[0] - r[2], kRoof + r[1] * 0.7,
                   r[0] + r[2], kRoof + r[1]);
    cairo_stroke(cr);
  }
  ellipse(cr, 80, kFloor + 2, 90, 6);
  setColor(cr, rgb(120, 80, 46), 0.6);
  cairo_fill(cr);
}

static void tunnel(cairo_t *cr) {
  tunnelPath(cr);
  drawTunnel(cr, kRoof, kFloor, {kSoil, 4, rgb(40, 24, 16), rgb(84, 54, 32), 14, 1.2}, roots);
}

// Diamonds showing in the earth: a big one just ahead of the dig, small ones
// further off.
static void gems(cairo_t *cr, double phase) {
  ellipse(cr, 180, 146, 17, 16);
  setColor(cr, rgb(60, 36, 22));
  cairo_fill(cr);
  drawDiamond(cr, 180, 146, 14);
  drawDiamond(cr, 34, 66, 7);
  drawDiamond(cr, 170, 62, 6);
  // The glint travels round the big gem and swells once a loop; the small
  // ones twinkle in turn.
  double a = 2 * kPi * phase;
  sparkle(cr, 180 - 6 + 4 * std::cos(a), 140 + 3 * std::sin(a), 6 + 4 * std::sin(a) * std::sin(a),
          0.95);
  double twinkle = 0.5 + 0.5 * std::sin(a * 2);
  sparkle(cr, 31, 62, 3 + 3 * twinkle, 0.8 * twinkle);
  sparkle(cr, 173, 59, 3 + 3 * (1 - twinkle), 0.8 * (1 - twinkle));
}

// The rock rocks on its foot as the hero's scraping shakes the tunnel.
static void rock(cairo_t *cr, double phase) {
  double footX = 30, footY = kFloor - 1, r = 22;
  // Turned about its foot; drawn at its own place, as the stone's marks
  // follow where it is drawn.
  cairo_save(cr);
  cairo_translate(cr, footX, footY);
  cairo_rotate(cr, 0.06 * std::sin(2 * kPi * phase));
  cairo_translate(cr, -footX, -footY);
  drawRock(cr, footX, footY - r * 0.82, r);
  cairo_restore(cr);
}

// The hero leans in twice a loop, scraping; his whole body follows the paws.
static void hero(cairo_t *cr, double phase) {
  double stroke = std::sin(2 * kPi * 2 * phase);
  double x = kFace + 1 - 47.6 * kHeroScale + 2.5 * stroke;
  double y = kFloor - 43 * kHeroScale + 1.5 * std::fabs(stroke);
  cairo_save(cr);
  cairo_translate(cr, x + 14 * kHeroScale, y + 42 * kHeroScale);
  cairo_rotate(cr, 0.035 * stroke);
  cairo_translate(cr, -(x + 14 * kHeroScale), -(y + 42 * kHeroScale));
  drawHeroDigging(cr, x, y, kHeroScale);
  cairo_restore(cr);
}

// Clods kicked up and back over the hero, each on its own arc, landing in
// the tunnel behind him; they pass behind his body. Six spread over the loop
// keep the spray going.
static void clods(cairo_t *cr, double phase) {
  const int count = 6;
  for (int i = 0; i < count; i++) {
    double t = std::fmod(phase * 2 + i / double(count), 1.0);
    if (t > 0.85) continue;
    double u = t / 0.85;
    double reach = 96 + (i % 3) * 14, lift = 50 + (i % 2) * 8;
    double x0 = kFace - 12, y0 = kFloor - 22, y1 = kFloor - 5;
    double x = x0 - u * reach;
    double y = y0 + (y1 - y0) * u - 4 * lift * u * (1 - u);
    double r = 2.2 + (i % 2) * 1.1;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, u * 5 + i);
    ellipse(cr, 0, 0, r * 1.3, r);
    shadeVolume(cr, shadesOf(rgb(172, 114, 62)), -r * 1.3, -r, r * 2.6, r * 2, 0.6);
    cairo_restore(cr);
  }
}

// Crumbs trickling from the dig face, in two staggered falls.
static void crumbs(cairo_t *cr, double phase) {
  for (int i = 0; i < 4; i++) {
    double t = std::fmod(phase * 2 + i * 0.25, 1.0);
    double x = kFace - 2 + (i % 2) * 3, y = kRoof + 28 + t * 40;
    cairo_arc(cr, x, y, 1.1, 0, 2 * kPi);
    setColor(cr, rgb(190, 136, 80), 1 - t);
    cairo_fill(cr);
  }
}

// What stays still: sky, earth and the tunnel.
static cairo_surface_t *newStill() {
  cairo_surface_t *still = newCanvas(kAnimWidth, kAnimHeight);
  cairo_t *cr = cairo_create(still);
  surface(cr);
  drawEarth(cr, 0, kSurface, kAnimWidth, kAnimHeight - kSurface, kSoil, 61);
  grassEdge(cr);
  tunnel(cr);
  cairo_destroy(cr);
  return still;
}

static void drawFrame(cairo_t *cr, cairo_surface_t *still, int frame) {
  double phase = frame / double(kAnimFrames);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kAnimWidth, kAnimHeight);
  cairo_clip(cr);
  cairo_set_source_surface(cr, still, 0, 0);
  cairo_paint(cr);
  gems(cr, phase);
  rock(cr, phase);
  crumbs(cr, phase);
  clods(cr, phase);
  hero(cr, phase);
  cairo_restore(cr);
}

void drawMenuAnimFrame(cairo_t *cr, int frame) {
  cairo_surface_t *still = newStill();
  drawFrame(cr, still, frame);
  cairo_surface_destroy(still);
}

bool makeMenuAnimation(COutput &out, const CFonts &) {
  const int pitch = kAnimWidth + 1;
  cairo_surface_t *strip = newCanvas(pitch * kAnimFrames, kAnimHeight);
  cairo_t *cr = cairo_create(strip);
  cairo_surface_t *still = newStill();
  for (int k = 0; k < kAnimFrames; k++) {
    cairo_save(cr);
    cairo_translate(cr, k * pitch, 0);
    drawFrame(cr, still, k);
    // The column the game never shows stays a plain earth colour.
    cairo_rectangle(cr, kAnimWidth, 0, 1, kAnimHeight);
    setColor(cr, rgb(60, 40, 24));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_surface_destroy(still);
  cairo_destroy(cr);
  bool written = out.writeOpaque("data/intro/introanim.bmp", strip, {60, 40, 24});
  cairo_surface_destroy(strip);
  return written;
}
