// The Walker: a stocky guard that is nearly all helmet: a round brass shell
// with a dark visor and glowing eyes, a red plume, iron boots that stomp and
// a spear held upright. One loop of 16 frames is one pair of steps.
#include "monsters/monsters.h"

#include "common/creature.h"

#include <cmath>

// Paints one frame of a marching helmeted guard, from the side or from the front and back. A
// single angle per frame drives the stride, the lift of the boots, the bob of the body and the
// sway of the plume, which keeps them in step. The parts are painted from far to near, so boots,
// plume, shell, spear and hands must keep their order to overlap properly.
static const sShades kBrass = {rgb(140, 90, 22), rgb(216, 166, 58), rgb(255, 236, 150),
                               rgb(92, 56, 12)};
static const sShades kIron = {rgb(48, 50, 64), rgb(96, 100, 118), rgb(168, 174, 192),
                              rgb(28, 28, 38)};
static const sShades kPlume = {rgb(130, 14, 30), rgb(214, 38, 54), rgb(255, 130, 120),
                               rgb(90, 8, 20)};
static const sShades kWood = {rgb(92, 56, 26), rgb(150, 100, 52), rgb(204, 156, 96),
                              rgb(64, 36, 14)};
static const sColor kGlow = rgb(110, 236, 255);

static void glowEye(cairo_t *cr, double x, double y) {
  cairo_pattern_t *glow = cairo_pattern_create_radial(x, y, 0, x, y, 2.6);
  addStop(glow, 0, rgb(240, 255, 255));
  addStop(glow, 0.5, kGlow);
  addStop(glow, 1, kGlow, 0);
  // The gradient becomes the source before the ellipse is laid. The ellipse is only 1.9 high
  // against a glow radius of 2.6, which flattens the eye.
  cairo_set_source(cr, glow);
  ellipse(cr, x, y, 2.6, 1.9);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

static void rivets(cairo_t *cr, double x0, double x1, double y, int count) {
  for (int i = 0; i < count; i++) {
    // Each rivet sits in the middle of an equal slot, leaving half a slot free at both ends. From
    // 11 to 33 with 6 rivets the slots are about 3.67 wide and the first centre falls near 12.8.
    double x = x0 + (x1 - x0) * (i + 0.5) / count;
    cairo_arc(cr, x, y, 0.9, 0, 2 * kPi);
    setColor(cr, kBrass.dark);
    cairo_fill(cr);
    cairo_arc(cr, x - 0.3, y - 0.3, 0.4, 0, 2 * kPi);
    setColor(cr, kBrass.light);
    cairo_fill(cr);
  }
}

// Upright spear at x, from the butt at y1 to the blade's point at y0.
static void spear(cairo_t *cr, double x, double y0, double y1) {
  // The shaft starts 6 below the point and the blade ends 7.5 below it, so the blade covers the
  // joint.
  cairo_rectangle(cr, x - 1, y0 + 6, 2, y1 - y0 - 6);
  shadeLit(cr, kWood, 0.6);
  cairo_move_to(cr, x, y0);
  cairo_curve_to(cr, x + 2.6, y0 + 3, x + 2.2, y0 + 5.5, x, y0 + 7.5);
  cairo_curve_to(cr, x - 2.2, y0 + 5.5, x - 2.6, y0 + 3, x, y0);
  cairo_close_path(cr);
  shadeLit(cr, kIron, 0.7);
}

static void boot(cairo_t *cr, sPoint hip, double x, double y, double toe) {
  limb(cr, hip, 2.6, {x, y - 3}, 2.4);
  shadeLit(cr, kIron, 1);
  // The foot reaches 1 below y, so a boot resting at 44.8 has its sole at 45.8.
  roundedRect(cr, x - 4 + toe * 0.8, y - 3.2, 8, 4.2, 1.8);
  shadeLit(cr, kIron, 1);
}

static void plume(cairo_t *cr, sPoint root, double sway, bool profile) {
  if (profile) {
    // Sway moves only the last two control points, so the plume swings while its root stays fixed
    // to the helmet.
    ribbon(cr, root, {root.x - 3, root.y - 7}, {root.x - 11, root.y - 7 + sway},
           {root.x - 14, root.y + 1 + sway}, 5, 2.4);
  } else {
    ribbon(cr, root, {root.x, root.y - 3}, {root.x + sway, root.y - 6},
           {root.x + sway * 1.5, root.y - 8.5}, 5.4, 4.2);
  }
  shadeLit(cr, kPlume, 1);
}

static void shell(cairo_t *cr, double cx, double cy, double rx, double ry) {
  ellipse(cr, cx, cy, rx, ry);
  shadeLit(cr, kBrass, 1.2);
  glint(cr, cx, cy, -rx * 0.45, -ry * 0.5, 3.2, 0.75);
}

static void side(cairo_t *cr, int frame) {
  // The body is highest as the legs pass, at frames 0 and 8, and lowest at full stride, at frames
  // 4 and 12.
  double q = 2 * kPi * frame / 16.0, bob = -1.2 * std::fabs(std::cos(q));
  double cy = 25 + bob;
  double nearX = 25 + 5 * std::sin(q), farX = 20 - 5 * std::sin(q);
  // A boot is in the air just while it swings forward. At frame 0 the near one is 3.5 up at x =
  // 25; by frame 4 it has landed at 30, and it then slides back on the ground.
  double nearLift = 3.5 * std::fmax(0, std::cos(q)), farLift = 3.5 * std::fmax(0, -std::cos(q));
  boot(cr, {19, cy + 10}, farX, 44.8 - farLift, 1);
  plume(cr, {21, cy - 12}, std::sin(q) * 1.2, true);
  shell(cr, 22, cy, 11.5, 12.5);
  // The visor wraps round the front with one eye glowing through it.
  cairo_save(cr);
  ellipse(cr, 22, cy, 11.5, 12.5);
  cairo_clip(cr);
  // The visor runs to x = 36, past the shell's edge at 33.5. The clip cuts it along the curve, so
  // it seems to wrap round the helmet.
  roundedRect(cr, 24, cy - 4.5, 12, 6.5, 2.5);
  setColor(cr, rgb(34, 22, 26));
  cairo_fill(cr);
  cairo_rectangle(cr, 8, cy + 4.2, 28, 2.6);
  setColor(cr, kBrass.dark);
  cairo_fill(cr);
  cairo_restore(cr);
  glowEye(cr, 30.5, cy - 1.3);
  rivets(cr, 11, 33, cy + 5.5, 6);
  boot(cr, {25, cy + 10}, nearX, 44.8 - nearLift, 1);
  spear(cr, 37, 3 + bob, 44 + bob);
  limb(cr, {27, cy + 2}, 2.3, {36, cy + 3}, 2.2);
  shadeLit(cr, kIron, 1);
  // The fist follows the spear and covers the shaft, so the hand appears to grip it.
  cairo_arc(cr, 37, cy + 3, 2.6, 0, 2 * kPi);
  shadeLit(cr, kIron, 1);
}

static void front(cairo_t *cr, int frame, bool back) {
  // Here bob follows the sine, like the lifts, so the body peaks at frames 4 and 12, when one boot
  // is highest.
  double q = 2 * kPi * frame / 16.0, bob = -1.2 * std::fabs(std::sin(q));
  double cy = 25 + bob;
  double liftL = 3.5 * std::fmax(0, std::sin(q)), liftR = 3.5 * std::fmax(0, -std::sin(q));
  boot(cr, {19, cy + 10}, 17.5, 44.8 - liftL, 0);
  boot(cr, {29, cy + 10}, 30.5, 44.8 - liftR, 0);
  // From behind, the spear goes in before the shell so that the body overlaps it; the front view
  // adds it after the shell.
  if (back) spear(cr, 37.5, 3 + bob, 44 + bob);
  plume(cr, {24, cy - 12}, std::sin(q) * 1, false);
  shell(cr, 24, cy, 12.5, 12.5);
  cairo_save(cr);
  ellipse(cr, 24, cy, 12.5, 12.5);
  cairo_clip(cr);
  cairo_rectangle(cr, 10, cy + 4.2, 28, 2.6);
  setColor(cr, kBrass.dark);
  cairo_fill(cr);
  if (back) {
    cairo_rectangle(cr, 23, cy - 13, 2, 17);
    setColor(cr, kBrass.dark, 0.7);
    cairo_fill(cr);
  } else {
    roundedRect(cr, 13, cy - 5, 22, 7, 3);
    setColor(cr, rgb(34, 22, 26));
    cairo_fill(cr);
    // This brass bar covers the middle of the visor and parts the two eyes.
    cairo_rectangle(cr, 22.6, cy - 9, 2.8, 13);
    shadeLit(cr, kBrass, 0.8);
  }
  cairo_restore(cr);
  rivets(cr, 12, 36, cy + 5.5, 7);
  if (!back) {
    glowEye(cr, 18.5, cy - 1.5);
    glowEye(cr, 29.5, cy - 1.5);
  }
  // Gauntlets: the left one a fist, the right one holding the spear.
  cairo_arc(cr, 11.5, cy + 4, 2.8, 0, 2 * kPi);
  shadeLit(cr, kIron, 1);
  if (!back) spear(cr, 37.5, 3 + bob, 44 + bob);
  cairo_arc(cr, 37.5, cy + 4, 2.8, 0, 2 * kPi);
  shadeLit(cr, kIron, 1);
}

void drawWalker(cairo_t *cr, EFacing facing, int frame) {
  if (facing == kFacingRight) return side(cr, frame);
  front(cr, frame, facing == kFacingUp);
}
