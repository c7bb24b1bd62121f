#include "world/doors.h"

#include "common/draw.h"
#include "common/text.h"

#include <cmath>

static const sShades kFrameStone = {rgb(96, 88, 80), rgb(156, 146, 132), rgb(214, 206, 190),
                                    rgb(64, 58, 52)};
// The exit's own frame: gilded bronze, a colour no wall of any world uses.
static const sShades kExitFrame = {rgb(150, 92, 24), rgb(222, 164, 52), rgb(255, 226, 130),
                                   rgb(78, 44, 10)};
static const sShades kWood = {rgb(92, 48, 20), rgb(150, 86, 38), rgb(204, 134, 70),
                              rgb(66, 32, 12)};

// The doorway: straight sides and a square top with rounded corners, down to
// the cell's foot, so that it reads as a door and not as a round sign.
static void opening(cairo_t *cr, double x0, double x1, double top) {
  const double r = 3;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x0, 48);
  cairo_line_to(cr, x0, top + r);
  cairo_arc(cr, x0 + r, top + r, r, kPi, 1.5 * kPi);
  cairo_arc(cr, x1 - r, top + r, r, 1.5 * kPi, 2 * kPi);
  cairo_line_to(cr, x1, 48);
  cairo_close_path(cr);
}

// The frame with its lintel, and the lamp above the door: red while it is
// shut, green once it opens, seen from across the level.
static void portalFrame(cairo_t *cr, bool open) {
  // A dark surround first, so that the frame stands off any earth or wall.
  opening(cr, 4, 44, 7);
  roundedRect(cr, 1.5, 2, 45, 8, 2);
  setColor(cr, kExitFrame.line);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  opening(cr, 4, 44, 7);
  shadeVolume(cr, kExitFrame, 4, 7, 40, 41, 1.6);
  roundedRect(cr, 1.5, 2, 45, 8, 2);
  shadeVolume(cr, kExitFrame, 1.5, 2, 45, 8, 1.4);
  setColor(cr, kExitFrame.line, 0.7);
  cairo_set_line_width(cr, 1);
  for (double y = 20; y < 48; y += 10) {
    cairo_move_to(cr, 5, y);
    cairo_line_to(cr, 9, y);
    cairo_move_to(cr, 39, y);
    cairo_line_to(cr, 43, y);
  }
  cairo_stroke(cr);
  sColor lamp = open ? rgb(90, 250, 110) : rgb(250, 70, 50);
  cairo_pattern_t *glow = cairo_pattern_create_radial(24, 6, 0, 24, 6, 8);
  addStop(glow, 0, lamp, 0.9);
  addStop(glow, 1, lamp, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, 24, 6, 8, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_arc(cr, 24, 6, 3.2, 0, 2 * kPi);
  shadeVolume(cr, shadesOf(lamp), 20.8, 2.8, 6.4, 6.4, 0.8);
}

static void doorLight(cairo_t *cr, double strength) {
  cairo_pattern_t *light = cairo_pattern_create_radial(24, 34, 2, 24, 30, 24);
  addStop(light, 0, mix(rgb(40, 24, 16), rgb(255, 252, 220), strength));
  addStop(light, 0.5, mix(rgb(30, 18, 12), rgb(255, 210, 110), strength));
  addStop(light, 1, mix(rgb(20, 12, 8), rgb(220, 130, 40), strength));
  cairo_set_source(cr, light);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
}

// The door leaf, hinged on the left, turned by open (0 shut, 1 flat open):
// two panels and a knob, as any door has.
static void leaf(cairo_t *cr, double open) {
  double x0 = 10, x1 = 38;
  double w = (x1 - x0) * std::cos(open * kPi * 0.46);
  double grow = 3 * std::sin(open * kPi * 0.46); // the near edge looks taller as it swings out
  cairo_move_to(cr, x0, 48);
  cairo_line_to(cr, x0, 13);
  cairo_line_to(cr, x0 + w, 13 - grow);
  cairo_line_to(cr, x0 + w, 48);
  cairo_close_path(cr);
  sShades wood = kWood;
  wood.base = darker(kWood.base, open * 0.3);
  shadeVolume(cr, wood, x0, 12, std::fmax(w, 1), 36, 0.8);
  if (w > 8) {
    for (int panel = 0; panel < 2; panel++) {
      double y0 = panel ? 31 : 16.5, h = panel ? 14 : 11.5;
      cairo_rectangle(cr, x0 + w * 0.16, y0, w * 0.68, h);
      setColor(cr, kWood.dark, 0.9);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke_preserve(cr);
      setColor(cr, kWood.light, 0.35);
      cairo_fill(cr);
    }
    cairo_arc(cr, x0 + w - 4, 30, 2, 0, 2 * kPi);
    shadeVolume(cr, shadesOf(rgb(236, 182, 48)), x0 + w - 6, 28, 4, 4, 0.6);
  }
}

void drawExitDoor(cairo_t *cr, int step) {
  static const double kOpen[7] = {0, 0, 0.16, 0.38, 0.6, 0.82, 1};
  double open = kOpen[step];
  portalFrame(cr, step >= 2);
  opening(cr, 10, 38, 12);
  doorLight(cr, open);
  if (step == 6) {
    // Rays spilling out of the open doorway.
    cairo_save(cr);
    opening(cr, 10, 38, 12);
    cairo_clip(cr);
    for (int i = 0; i < 5; i++) {
      double a = -kPi / 2 + (i - 2) * 0.42;
      cairo_move_to(cr, 24, 40);
      cairo_line_to(cr, 24 + std::cos(a - 0.08) * 40, 40 + std::sin(a - 0.08) * 40);
      cairo_line_to(cr, 24 + std::cos(a + 0.08) * 40, 40 + std::sin(a + 0.08) * 40);
      cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    sparkle(cr, 24, 30, 7, 0.9);
  }
  if (open < 1) {
    cairo_save(cr);
    opening(cr, 10, 38, 12);
    cairo_clip(cr);
    leaf(cr, open);
    cairo_restore(cr);
  } else {
    // The leaf seen edge-on against the hinge.
    cairo_rectangle(cr, 10, 14, 2.5, 34);
    shadeVolume(cr, kWood, 10, 14, 2.5, 34, 0.6);
  }
  if (step <= 1) {
    // The iron bar across the shut door, lifting out of its brackets.
    double lift = step * 9;
    cairo_rectangle(cr, 7, 27 - lift, 34, 5);
    shadeVolume(cr, shadesOf(rgb(120, 116, 124)), 7, 27 - lift, 34, 5, 0.8);
    for (int side = 0; side < 2; side++) {
      cairo_rectangle(cr, side ? 34 : 10, 25, 4, 9);
      shadeVolume(cr, shadesOf(rgb(84, 80, 88)), side ? 34 : 10, 25, 4, 9, 0.6);
    }
  }
}

void drawEnigmoDoor(cairo_t *cr, const CFonts &fonts) {
  const sShades iron = {rgb(58, 40, 92), rgb(104, 74, 156), rgb(164, 136, 214), rgb(40, 26, 66)};
  const sShades gold = shadesOf(rgb(240, 190, 50));
  roundedRect(cr, 3, 2, 42, 46, 4);
  shadeVolume(cr, kFrameStone, 3, 2, 42, 46, 1.5);
  roundedRect(cr, 8.5, 7.5, 31, 40.5, 2);
  shadeVolume(cr, iron, 8.5, 7.5, 31, 40.5, 0.8);
  bevel(cr, 8.5, 7.5, 31, 40.5, 1.5, iron.light, iron.dark, false);
  for (int i = 0; i < 4; i++) {
    double x = i % 2 ? 35.5 : 12.5, y = i < 2 ? 11.5 : 43.5;
    cairo_arc(cr, x, y, 1.5, 0, 2 * kPi);
    shadeVolume(cr, gold, x - 1.5, y - 1.5, 3, 3, 0.4);
  }
  sTextLook look = plainLook(kFontBold, 17, rgb(255, 236, 140));
  look.bottom = rgb(240, 160, 30);
  look.outline = rgb(90, 50, 10);
  look.outlineWidth = 1.2;
  drawText(cr, fonts, look, "?", 24, 24, kAlignCentre);
  // The big keyhole plate.
  ellipse(cr, 24, 35, 6.5, 8);
  shadeVolume(cr, gold, 17.5, 27, 13, 16, 0.8);
  cairo_arc(cr, 24, 33, 2.3, 0, 2 * kPi);
  cairo_move_to(cr, 22.6, 34);
  cairo_line_to(cr, 21.6, 40);
  cairo_line_to(cr, 26.4, 40);
  cairo_line_to(cr, 25.4, 34);
  cairo_close_path(cr);
  setColor(cr, rgb(24, 14, 30));
  cairo_fill(cr);
}
