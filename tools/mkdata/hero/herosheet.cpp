#include "hero/herosheet.h"

#include "hero/heroposes.h"
#include "steps.h"
#include "world/items.h"

#include <cmath>

typedef sFrameFinish (*FPose)(cairo_t *cr, const sHeroLook &look, int frame);

struct sRow {
  FPose pose;
  bool left; // drawn facing right and mirrored
};

static const sColor kHeroRim = rgb(255, 244, 214);

// Rows in the order the game reads them.
static const sRow kRows[16] = {
    {poseDigSide, true},   {poseDigSide, false}, {poseDigDown, false},      {poseDigUp, false},
    {posePush, true},      {posePush, false},    {poseStand, false},        {poseBored, false},
    {poseDoor, false},     {poseHoldUp, false},  {poseWalkSide, true},      {poseWalkSide, false},
    {poseWalkDown, false}, {poseWalkUp, false},  {poseSelfDestruct, false}, {poseChew, false},
};

static void wing(cairo_t *cr, double side, double flap) {
  // Three round feathers fanned out from the heart's shoulder.
  const sShades feather = {rgb(176, 200, 226), rgb(236, 244, 252), rgb(255, 255, 255),
                           rgb(110, 130, 170)};
  cairo_save(cr);
  cairo_translate(cr, 24 + side * 8, 15);
  cairo_scale(cr, side, 1);
  cairo_rotate(cr, -0.5 - flap * 0.9);
  for (int i = 0; i < 3; i++) {
    cairo_save(cr);
    cairo_rotate(cr, (i - 1) * 0.42);
    ellipse(cr, 8.5 - i * 1.2, 0, 8.5 - i * 1.5, 2.7);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  shadeLit(cr, feather, 0.9);
}

// The extra life flying to the score bar: a heart on little beating wings,
// high in its frame so that it lands on the bar's heart.
static void flyingLife(cairo_t *cr, int frame) {
  double t = frame / 16.0, flap = std::sin(2 * kPi * 2 * t);
  double beat = 1 + 0.07 * std::sin(2 * kPi * 4 * t);
  wing(cr, -1, flap);
  wing(cr, 1, flap);
  drawHeart(cr, 24, 20 - flap * 0.8, 24 * beat);
  sparkle(cr, 24 + 13 * std::cos(2 * kPi * t), 20 + 9 * std::sin(2 * kPi * t), 3.5, 0.9);
}

// The shield: a glassy bubble with four sparks running round its rim. A
// quarter turn takes the 17 frames, so the first and last frames match and
// any frame reads in front of the hero as well as behind him.
static void shield(cairo_t *cr, cairo_surface_t *layer, int frame) {
  const double cx = 24, cy = 24.5, r = 21.5;
  cairo_pattern_t *glass = cairo_pattern_create_radial(cx, cy, r * 0.55, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(glass, 0, 0.6, 0.9, 1, 0);
  cairo_pattern_add_color_stop_rgba(glass, 0.7, 0.6, 0.9, 1, 0.3);
  cairo_pattern_add_color_stop_rgba(glass, 1, 0.75, 0.95, 1, 0.75);
  cairo_set_source(cr, glass);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(glass);
  ditherLayer(layer, 1);

  double turn = kPi / 2 * frame / 16;
  cairo_set_line_width(cr, 1.3);
  for (int i = 0; i < 4; i++) {
    // Bright arcs of the rim follow the sparks round.
    double a = turn + i * kPi / 2;
    cairo_arc(cr, cx, cy, r - 0.6, a - 0.55, a + 0.1);
    cairo_set_source_rgba(cr, 0.85, 0.98, 1, 1);
    cairo_stroke(cr);
  }
  cairo_arc(cr, cx, cy, r - 3.5, kPi * 1.05, kPi * 1.45);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  for (int i = 0; i < 4; i++) {
    double a = turn + i * kPi / 2 + 0.1;
    sparkle(cr, cx + std::cos(a) * (r - 0.6), cy + std::sin(a) * (r - 0.6), 4.2, 1);
  }
}

cairo_surface_t *newHeroSheet() {
  cairo_surface_t *sheet = newCanvas(17 * 48, 18 * 48);
  cairo_t *out = cairo_create(sheet);
  cairo_surface_t *layer = newLayer(48);
  for (int row = 0; row < 16; row++) {
    for (int frame = 0; frame < 16; frame++) {
      clearLayer(layer);
      cairo_t *cr = cairo_create(layer);
      if (kRows[row].left) mirrorLeft(cr, 48);
      sFrameFinish finish = kRows[row].pose(cr, kHeroLook, frame);
      cairo_destroy(cr);
      tintLayer(layer, finish.tint, finish.tintStrength);
      // A pale rim keeps him apart from brown and orange earth in every world.
      rimLayer(layer, kHeroRim);
      if (finish.shown < 1) ditherLayer(layer, finish.shown);
      placeLayer(out, layer, frame * 48, row * 48);
    }
  }
  for (int frame = 0; frame < 16; frame++) {
    clearLayer(layer);
    cairo_t *cr = cairo_create(layer);
    flyingLife(cr, frame);
    cairo_destroy(cr);
    placeLayer(out, layer, frame * 48, 16 * 48);
  }
  for (int frame = 0; frame < 17; frame++) {
    clearLayer(layer);
    cairo_t *cr = cairo_create(layer);
    shield(cr, layer, frame);
    cairo_destroy(cr);
    placeLayer(out, layer, frame * 48, 17 * 48);
  }
  cairo_surface_destroy(layer);
  cairo_destroy(out);
  return sheet;
}

bool makeHeroSheet(COutput &out, const CFonts &) {
  cairo_surface_t *sheet = newHeroSheet();
  bool written = out.writeKeyed("data/perso/belette.bmp", sheet);
  cairo_surface_destroy(sheet);
  return written;
}
