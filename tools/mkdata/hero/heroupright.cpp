// The hero standing up on his hind legs, as weasels do, seen from the front
// or from the back: the poses of rest, of the up and down moves and of the
// little scenes (boredom, the door, holding a rock, self-destruct, chewing).
#include "hero/heroparts.h"

#include <cmath>

// Builds the standing hero from fixed canvas coordinates centred on x = 24, with the pose moving
// hands, feet, head, tail and scarf around them. Both entry points first set the squash transform,
// so the helpers can work in unsquashed coordinates, then paint from the farthest part to the
// nearest. The front view therefore starts with the tail and the back view ends with it. Side 0 is
// the left of the canvas in either view. Helpers hand shapes on through cairo's current path,
// which must be empty between parts.
static const double kLine = 1.1;
static const double kNeckY = 26.5;
static const sPoint kShoulder[2] = {{17.8, 28.8}, {30.2, 28.8}};
static const sPoint kHip[2] = {{19.5, 39.5}, {28.5, 39.5}};
// Ten x, y pairs clockwise from the neck, mirrored about x = 24; body passes that count by hand,
// so a change in the number of points must be made there too.
static const double kBody[] = {24, 23.2, 29.8, 24.6, 33.4, 29.8, 34.6, 36,   32.8, 41.6,
                               24, 43.8, 15.2, 41.6, 13.4, 36,   14.6, 29.8, 18.2, 24.6};

// Squash and stretch about the feet.
static void squashFrame(cairo_t *cr, const sUprightPose &pose) {
  // Calls apply to points in reverse: the feet at (24, 45) go to the origin, are scaled, then
  // placed with the pose's offset, so they stay put while the rest squashes. A squash of 0.81
  // gives 0.81 of the height and 1.11 of the width. It must be above zero because of the root and
  // the division.
  cairo_translate(cr, 24 + pose.x, 45 + pose.y);
  cairo_scale(cr, 1 / std::sqrt(pose.squash), pose.squash);
  cairo_translate(cr, -24, -45);
}

static void claws(cairo_t *cr, const sHeroLook &look, sPoint at, double dx, double dy) {
  // The tiny addend keeps a zero direction from dividing by zero.
  double len = std::hypot(dx, dy) + 1e-9;
  dx /= len, dy /= len;
  setColor(cr, look.belly.light);
  cairo_set_line_width(cr, 0.7);
  for (int i = -1; i <= 1; i++) {
    // Steps sideways, at right angles to the direction, to set three parallel claws 1.2 apart,
    // each running from 2 to 3.3 beyond the centre.
    double ox = -dy * i * 1.2, oy = dx * i * 1.2;
    cairo_move_to(cr, at.x + dx * 2 + ox, at.y + dy * 2 + oy);
    cairo_line_to(cr, at.x + dx * 3.3 + ox, at.y + dy * 3.3 + oy);
  }
  cairo_stroke(cr);
}

static void arm(cairo_t *cr, const sHeroLook &look, const sUprightPose &pose, int side,
                bool showClaws) {
  sPoint s = kShoulder[side], h = pose.hand[side];
  // A long reach bends at the elbow, outwards, so raised arms read as arms.
  double dx = h.x - s.x, dy = h.y - s.y, len = std::hypot(dx, dy);
  // Side 0 bends to the left and side 1 to the right. A left hand 16 straight above its shoulder
  // gives (16 - 10) * 0.3 = 1.8, so the elbow moves 1.8 to the left; a sideways reach lifts it
  // slightly instead.
  double bend = std::fmax(0, len - 10) * 0.3 * (side == 0 ? -1 : 1);
  double nx = std::fabs(dy) / len * bend, ny = -std::fabs(dx) / len * std::fabs(bend) * 0.3;
  ribbon(cr, s, {s.x + dx / 3 + nx, s.y + dy / 3 + ny},
         {s.x + dx * 2 / 3 + nx, s.y + dy * 2 / 3 + ny}, h, 5.8, 4.6);
  // Without a new sub-path, cairo would join the ribbon's last point to the start of the arc with
  // a straight line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, h.x, h.y, 2.8, 0, 2 * kPi);
  shadeLit(cr, limbShades(look), kLine);
  if (dy < -12) {
    // Raised high, the palm shows.
    ellipse(cr, h.x, h.y + 0.3, 1.6, 1.3);
    setColor(cr, look.pink);
    cairo_fill(cr);
  }
  if (showClaws) claws(cr, look, h, dx, dy);
}

static void footAndLeg(cairo_t *cr, const sHeroLook &look, const sUprightPose &pose, int side,
                       bool soles) {
  double dir = side == 0 ? -1 : 1;
  // At rest the feet stand at x = 18 and 30; footOut spreads them apart and footLift raises them,
  // since y grows downwards.
  sPoint foot = {24 + dir * (6 + pose.footOut[side]), 44.3 - pose.footLift[side]};
  limb(cr, kHip[side], 3.8, {foot.x, foot.y - 1.5}, 2.6);
  ellipse(cr, foot.x + dir * 0.6, foot.y, 4.3, 2.4);
  shadeLit(cr, limbShades(look), kLine);
  if (soles) {
    // From behind, the pink sole shows once the foot is lifted by 1 or more; a planted foot gets
    // neither sole nor claws.
    if (pose.footLift[side] < 1) return;
    setColor(cr, look.pink);
    ellipse(cr, foot.x, foot.y + 0.2, 2.3, 1.2);
    cairo_fill(cr);
    return;
  }
  claws(cr, look, {foot.x + dir * 0.6, foot.y - 0.2}, 0, 1);
}

static void body(cairo_t *cr, const sHeroLook &look, bool front) {
  smoothClosed(cr, kBody, 10);
  // Copied before shading uses up the path, so that the belly or spine can be clipped to the same
  // outline.
  cairo_path_t *path = cairo_copy_path(cr);
  shadeLit(cr, look.fur, kLine);
  cairo_save(cr);
  cairo_append_path(cr, path);
  cairo_clip(cr);
  if (front) {
    ellipse(cr, 24, 36, 6.6, 7.4);
    fillVertical(cr, 28.6, look.belly.light, 43.4, look.belly.dark);
  } else {
    // The darker line of the spine, then the light catching the left shoulder.
    ellipse(cr, 24, 33, 2.6, 9);
    setColor(cr, look.fur.dark, 0.35);
  }
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_path_destroy(path);
  glint(cr, 19, 29, 0, 0, 3, 0.35);
}

static void tailFront(cairo_t *cr, const sHeroLook &look, double sway) {
  // The tip dips by the size of the sway on either side, as if on an arc: sway 1 puts it at (42.2,
  // 28.5), sway -1 at (37.8, 28.5).
  sPoint root = {29, 40.5}, tip = {40 + sway * 2.2, 27.5 + std::fabs(sway)};
  ribbon(cr, root, {35, 43}, {41 + sway, 36}, tip, 5.4, 3.6);
  shadeLit(cr, look.fur, kLine);
  ellipse(cr, tip.x, tip.y, 2.1, 2.0);
  setColor(cr, look.fur.line);
  cairo_fill(cr);
}

static void tailBack(cairo_t *cr, const sHeroLook &look, double sway) {
  // Hanging down his back and curling out to one side.
  sPoint root = {24, 37}, tip = {40.5 + sway * 2.5, 35 - std::fabs(sway) * 2};
  ribbon(cr, root, {23.5 + sway, 46}, {36 + sway * 2, 46.5}, tip, 6, 4.4);
  shadeLit(cr, look.fur, kLine);
  ellipse(cr, tip.x, tip.y, 2.2, 2.1);
  setColor(cr, look.fur.line);
  cairo_fill(cr);
}

static void scarfBand(cairo_t *cr, const sHeroLook &look, double headX) {
  // The band and both knots follow half of the head's sideways shift, which keeps the scarf
  // between the moving head and the fixed body.
  double x = headX * 0.5;
  cairo_move_to(cr, 15.4 + x, 24.2);
  cairo_curve_to(cr, 20 + x, 27.4, 28 + x, 27.4, 32.6 + x, 24.2);
  cairo_line_to(cr, 33.2 + x, 28.2);
  cairo_curve_to(cr, 28 + x, 31.4, 20 + x, 31.4, 14.8 + x, 28.2);
  cairo_close_path(cr);
  shadeLit(cr, look.scarf, kLine);
  scarfStripes(cr, look, 16 + x, 28, 16, 0.6, 3);
}

static void frontKnot(cairo_t *cr, const sHeroLook &look, double headX, double flutter) {
  // A whole unit of flutter is one cycle. The tip swings 1.6 times as far as the bend above it,
  // and the knot is painted afterwards to cover the root of the end.
  double x = 30.5 + headX * 0.5, f = std::sin(2 * kPi * flutter);
  scarfEnd(cr, look, {x, 29}, {x + 2, 32}, {x + 2.5 + f, 34}, {x + 3.5 + f * 1.6, 37.5}, 3.4);
  ellipse(cr, x, 28.8, 2.7, 2.4);
  shadeLit(cr, look.scarf, kLine);
}

static void backKnot(cairo_t *cr, const sHeroLook &look, double headX, double flutter) {
  double x = 24 + headX * 0.5;
  for (int i = 0; i < 2; i++) {
    // The 2.1 radian offset keeps the two ends from swinging in step.
    double dir = i == 0 ? -1 : 1, f = std::sin(2 * kPi * flutter + i * 2.1);
    scarfEnd(cr, look, {x, 29}, {x + dir * 2, 32}, {x + dir * 3 + f, 34.5},
             {x + dir * 4 + f * 1.8, 38.5 - i}, 3.4);
  }
  ellipse(cr, x, 28.8, 2.8, 2.4);
  shadeLit(cr, look.scarf, kLine);
}

void drawHeroFront(cairo_t *cr, const sHeroLook &look, const sUprightPose &pose) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  squashFrame(cr, pose);
  tailFront(cr, look, pose.tail);
  footAndLeg(cr, look, pose, 0, false);
  footAndLeg(cr, look, pose, 1, false);
  body(cr, look, true);
  // Arms go under the scarf and head by default; with handsInFront they are drawn last, over the
  // face and knot, and without claws.
  if (!pose.handsInFront) {
    arm(cr, look, pose, 0, true);
    arm(cr, look, pose, 1, true);
  }
  scarfBand(cr, look, pose.headX);
  heroHeadFront(cr, look, pose.face, 24 + pose.headX, kNeckY + pose.headY, pose.headTilt);
  frontKnot(cr, look, pose.headX, pose.scarf);
  if (pose.handsInFront) {
    arm(cr, look, pose, 0, false);
    arm(cr, look, pose, 1, false);
  }
  cairo_restore(cr);
}

// The pose's face and handsInFront are not read here, so they make no difference from behind.
void drawHeroBack(cairo_t *cr, const sHeroLook &look, const sUprightPose &pose) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  squashFrame(cr, pose);
  footAndLeg(cr, look, pose, 0, true);
  footAndLeg(cr, look, pose, 1, true);
  body(cr, look, false);
  arm(cr, look, pose, 0, true);
  arm(cr, look, pose, 1, true);
  scarfBand(cr, look, pose.headX);
  heroHeadBack(cr, look, 24 + pose.headX, kNeckY + pose.headY, pose.headTilt);
  backKnot(cr, look, pose.headX, pose.scarf);
  tailBack(cr, look, pose.tail);
  cairo_restore(cr);
}
