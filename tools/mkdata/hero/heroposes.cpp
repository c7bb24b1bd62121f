// The hero's moves: digging, pushing and walking in the four directions. Every
// row loops: a walk or a dig makes whole strides within its 16 frames.
#include "hero/heroposes.h"

#include "common/random.h"

#include <cmath>

static double frac(double t) {
  return t - std::floor(t);
}

// Earth crumbs thrown by digging paws: crumb i of count flies from (x, y) with
// speed (vx, vy) pixels per frame under gravity, born at an even spread of
// the loop so that the spray never stops.
static void crumbSpray(cairo_t *cr, int frame, int count, double x, double y, double vx, double vy,
                       double spread, uint32_t seed) {
  CRandom random(seed);
  const double kLife = 6, kGravity = 0.55;
  for (int i = 0; i < count; i++) {
    double born = 16.0 * i / count, jx = random.range(-spread, spread);
    double jy = random.range(-spread, spread) * 0.5, size = random.range(1.1, 2.1);
    sShades soil = shadesOf(random.unit() < 0.5 ? rgb(128, 84, 46) : rgb(98, 64, 38));
    double age = frac((frame - born) / 16.0) * 16;
    if (age > kLife) continue;
    double cx = x + (vx + jx) * age, cy = y + (vy + jy) * age + kGravity * age * age / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, size, 0, 2 * kPi);
    shadeLit(cr, soil, 0.5);
  }
}

// One paw's scrape at the earth over one cycle: up and forward quickly, then
// dragged back and down through the soil.
static sPoint scrape(double cycle, double reachX, double reachY) {
  double q = frac(cycle);
  if (q < 0.35) {
    double s = ease(q / 0.35);
    return {reachX * s, reachY * std::sin(s * kPi / 2)};
  }
  double s = ease((q - 0.35) / 0.65);
  return {reachX * (1 - s), reachY * (1 - s) * (1 - s)};
}

// A trotting paw over one stride: planted and sliding back, then lifted forward.
static sPoint trot(double cycle, double stride, double lift) {
  double q = frac(cycle);
  if (q < 0.5) return {stride * (1 - 4 * q), 0};
  double s = (q - 0.5) * 2;
  return {stride * (-1 + 2 * ease(s)), -lift * std::sin(s * kPi)};
}

sFrameFinish poseDigSide(cairo_t *cr, const sHeroLook &look, int frame) {
  double t = frame / 16.0;
  sSidePose pose;
  pose.y = 1.5 + 0.6 * wave(4 * t);
  pose.x = 1;
  pose.tilt = 0.16;
  pose.headX = 0.5, pose.headY = 1.5, pose.headTilt = 0.1;
  pose.paw[0] = scrape(2 * t, 9, -8);
  pose.paw[2] = scrape(2 * t + 0.5, 8, -7);
  pose.paw[0].x += 2, pose.paw[2].x += 2;
  pose.paw[1] = {-1.5 + 0.8 * std::sin(2 * kPi * 2 * t), 0};
  pose.paw[3] = {-1 - 0.8 * std::sin(2 * kPi * 2 * t), 0};
  pose.tail = 0.6 * std::sin(2 * kPi * t);
  pose.scarf = 2 * t;
  pose.scarfLift = 0.75;
  pose.face.eyeOpen = 0.85, pose.face.lookX = 0.6, pose.face.lookY = 0.4;
  pose.face.mouth = kMouthGrit;
  drawHeroSide(cr, look, pose);
  // Clods thrown back between his legs, and bits breaking off the earth face.
  crumbSpray(cr, frame, 6, 36, 43, -5.4, -2.3, 0.8, 21);
  crumbSpray(cr, (frame + 3) % 16, 4, 45, 38, -1.2, -3.4, 0.5, 23);
  return {};
}

sFrameFinish posePush(cairo_t *cr, const sHeroLook &look, int frame) {
  double t = frame / 16.0;
  sSidePose pose;
  double shove = 0.5 * std::sin(2 * kPi * 2 * t);
  // Reared up and leaning into the rock, fore paws flat on it, the hind legs
  // driving him on in short steps.
  pose.x = 1.5 + shove * 0.3, pose.y = -3;
  pose.tilt = -0.6;
  pose.headX = 0.5, pose.headY = 0.5, pose.headTilt = 0.6;
  pose.paw[0] = {44.5 - 29.5 + shove * 0.2, 33 - 44.6};
  pose.paw[2] = {45 - 32 + shove * 0.2, 24.5 - 43.8};
  pose.paw[1] = trot(t, 2.5, 2);
  pose.paw[3] = trot(t + 0.5, 2.5, 2);
  pose.paw[1].x -= 3.5, pose.paw[3].x -= 4.5;
  pose.tail = -0.6 + 0.3 * std::sin(2 * kPi * t);
  pose.scarf = t;
  pose.scarfLift = 0.3;
  pose.face.squint = true;
  pose.face.mouth = kMouthGrit;
  drawHeroSide(cr, look, pose);
  if (frame >= 5 && frame <= 11) {
    // A drop of sweat flies off his brow.
    double age = frame - 5;
    double x = 27 - age * 1.2, y = 13 + age * 0.6 + age * age * 0.25;
    cairo_move_to(cr, x, y - 2.2);
    cairo_curve_to(cr, x + 1.6, y - 0.2, x + 1.4, y + 1.3, x, y + 1.3);
    cairo_curve_to(cr, x - 1.4, y + 1.3, x - 1.6, y - 0.2, x, y - 2.2);
    cairo_close_path(cr);
    shadeLit(cr, shadesOf(rgb(150, 210, 250)), 0.5);
  }
  return {};
}

sFrameFinish poseWalkSide(cairo_t *cr, const sHeroLook &look, int frame) {
  double t = frame / 16.0, stride = 2 * t;
  sSidePose pose;
  pose.y = 0.4 - 0.9 * wave(4 * t + 0.25);
  pose.tilt = 0.03 * std::sin(2 * kPi * 2 * t);
  pose.stretch = 1 + 0.025 * std::sin(2 * kPi * 4 * t);
  pose.paw[0] = trot(stride, 4.5, 3.2);
  pose.paw[3] = trot(stride, 4, 2.8);
  pose.paw[1] = trot(stride + 0.5, 4.5, 3.2);
  pose.paw[2] = trot(stride + 0.5, 4, 2.8);
  pose.headY = 0.5 * std::sin(2 * kPi * 4 * t + 1.2);
  pose.tail = 0.8 * std::sin(2 * kPi * 2 * t);
  pose.scarf = 2 * t;
  pose.scarfLift = 1;
  pose.face.lookX = 0.7;
  drawHeroSide(cr, look, pose);
  return {};
}

sFrameFinish poseWalkDown(cairo_t *cr, const sHeroLook &look, int frame) {
  double t = frame / 16.0;
  sUprightPose pose;
  double step = std::sin(2 * kPi * 2 * t);
  pose.footLift[0] = 2.6 * std::fmax(0, step);
  pose.footLift[1] = 2.6 * std::fmax(0, -step);
  pose.y = -0.8 * std::fabs(step);
  pose.hand[0] = {15.5, 36.5 - 2.5 * step};
  pose.hand[1] = {32.5, 36.5 + 2.5 * step};
  pose.headTilt = 0.05 * step;
  pose.tail = 0.8 * step;
  pose.scarf = 2 * t;
  pose.face.lookY = 0.7;
  drawHeroFront(cr, look, pose);
  return {};
}

sFrameFinish poseWalkUp(cairo_t *cr, const sHeroLook &look, int frame) {
  double t = frame / 16.0;
  sUprightPose pose;
  double step = std::sin(2 * kPi * 2 * t);
  // Climbing: one paw reaches up while the other foot pushes off.
  pose.footLift[0] = 2.6 * std::fmax(0, step);
  pose.footLift[1] = 2.6 * std::fmax(0, -step);
  pose.y = -0.8 * std::fabs(step);
  pose.hand[0] = {10.5, 18 - 6 * step};
  pose.hand[1] = {37.5, 18 + 6 * step};
  pose.headTilt = -0.06 * step;
  pose.tail = -0.9 * step;
  pose.scarf = 2 * t;
  drawHeroBack(cr, look, pose);
  return {};
}

sFrameFinish poseDigDown(cairo_t *cr, const sHeroLook &look, int frame) {
  double t = frame / 16.0;
  sUprightPose pose;
  pose.squash = 0.9;
  pose.y = 1;
  pose.headY = 2, pose.headTilt = 0.05 * std::sin(2 * kPi * 2 * t);
  for (int i = 0; i < 2; i++) {
    double dir = i == 0 ? -1 : 1;
    sPoint s = scrape(2 * t + i * 0.5, dir * -4, -9);
    pose.hand[i] = {24 + dir * 7 + s.x, 46 + s.y};
  }
  pose.footOut[0] = pose.footOut[1] = 2;
  pose.tail = 0.5 * std::sin(2 * kPi * t);
  pose.scarf = 2 * t;
  pose.face.lookY = 1, pose.face.eyeOpen = 0.8;
  pose.face.mouth = kMouthOpen;
  pose.face.mouthOpen = 0.25 + 0.15 * wave(2 * t);
  drawHeroFront(cr, look, pose);
  crumbSpray(cr, frame, 4, 17, 43, -2.2, -2.8, 0.6, 31);
  crumbSpray(cr, (frame + 8) % 16, 4, 31, 43, 2.2, -2.8, 0.6, 37);
  return {};
}

sFrameFinish poseDigUp(cairo_t *cr, const sHeroLook &look, int frame) {
  double t = frame / 16.0;
  sUprightPose pose;
  pose.squash = 1.04;
  pose.y = -1;
  for (int i = 0; i < 2; i++) {
    double dir = i == 0 ? -1 : 1;
    sPoint s = scrape(2 * t + i * 0.5, dir * -3, 7);
    pose.hand[i] = {24 + dir * 13.5 + s.x, 6 + s.y};
  }
  pose.footLift[0] = 0.8 * wave(2 * t);
  pose.footLift[1] = 0.8 * wave(2 * t + 0.5);
  pose.tail = 0.6 * std::sin(2 * kPi * t);
  pose.scarf = 2 * t;
  drawHeroBack(cr, look, pose);
  crumbSpray(cr, frame, 4, 14, 4, -0.6, 0.4, 0.5, 41);
  crumbSpray(cr, (frame + 8) % 16, 4, 34, 4, 0.6, 0.4, 0.5, 43);
  return {};
}
