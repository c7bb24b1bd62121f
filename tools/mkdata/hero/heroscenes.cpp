// The hero at rest and his little scenes, all upright and facing the player:
// standing, bored, going through a door, holding up a rock, the self-destruct
// and chewing in place. The door and the self-destruct play once; the others loop.
#include "hero/heroposes.h"

#include <cmath>

// The point (x, y) sits inside the drop: its tip is 2.2 * size above and its round bottom 1.3 *
// size below, joined by two mirrored curves.
static void sweatDrop(cairo_t *cr, double x, double y, double size) {
  cairo_move_to(cr, x, y - 2.2 * size);
  cairo_curve_to(cr, x + 1.6 * size, y - 0.2 * size, x + 1.4 * size, y + 1.3 * size, x,
                 y + 1.3 * size);
  cairo_curve_to(cr, x - 1.4 * size, y + 1.3 * size, x - 1.6 * size, y - 0.2 * size, x,
                 y - 2.2 * size);
  cairo_close_path(cr);
  shadeLit(cr, shadesOf(rgb(150, 210, 250)), 0.5);
}

// One sine cycle over the 16 frames moves body, hands and tail, so frame 15 runs on into frame 0.
sFrameFinish poseStand(cairo_t *cr, const sHeroLook &look, int frame) {
  double t = frame / 16.0;
  sUprightPose pose;
  pose.squash = 1 + 0.014 * std::sin(2 * kPi * t);
  // The added 0.6 radians puts the head about a frame and a half ahead of the body, so the two
  // don't move in lockstep.
  pose.headY = 0.35 * std::sin(2 * kPi * t + 0.6);
  pose.hand[0] = {15.6, 37.2 + 0.3 * std::sin(2 * kPi * t)};
  pose.hand[1] = {32.4, 37.2 + 0.3 * std::sin(2 * kPi * t)};
  pose.tail = 0.7 * std::sin(2 * kPi * t);
  pose.scarf = t;
  pose.face.lookY = 0.2;
  // A three-frame blink: nearly shut at 12, shut at 13, nearly shut again at 14.
  if (frame == 12 || frame == 14) pose.face.eyeOpen = 0.35;
  if (frame == 13) pose.face.eyeOpen = 0;
  drawHeroFront(cr, look, pose);
  return {};
}

// Both halves meet at the folded arms: the yawn's a is 0 at frame 8, 1 at frame 12, and would be
// back at 0 on frame 16, which is frame 0 again.
sFrameFinish poseBored(cairo_t *cr, const sHeroLook &look, int frame) {
  sUprightPose pose;
  pose.scarf = frame / 16.0;
  const sPoint folded[2] = {{26.5, 34.5}, {21.5, 34}};
  if (frame < 8) {
    // Arms folded, tapping a foot and glancing about.
    pose.hand[0] = folded[0];
    pose.hand[1] = folded[1];
    // The foot is up on even frames and down on odd ones, four taps in the eight frames.
    pose.footLift[1] = frame % 2 == 0 ? 2.2 : 0;
    pose.face.eyeOpen = 0.55;
    pose.face.lookX = frame < 4 ? -0.9 : 0.9;
    pose.face.mouth = kMouthFlat;
    pose.headTilt = frame < 4 ? -0.06 : 0.06;
    pose.tail = frame < 4 ? -0.5 : 0.5;
  } else {
    // A big yawn with a stretch, the arms coming back to fold.
    double a = std::sin(kPi * (frame - 8) / 8.0);
    const sPoint raised[2] = {{9, 12.5}, {39, 12.5}};
    for (int i = 0; i < 2; i++)
      pose.hand[i] = {folded[i].x + (raised[i].x - folded[i].x) * a,
                      folded[i].y + (raised[i].y - folded[i].y) * a};
    pose.squash = 1 + 0.05 * a;
    pose.face.mouth = kMouthOpen;
    pose.face.mouthOpen = a;
    // The eyes are shut for frames 10 to 14, where a is at least 0.7; at frames 9 and 15 it is
    // only 0.38.
    pose.face.eyeOpen = a > 0.55 ? 0 : 0.55;
    pose.headTilt = 0.08 * a;
    pose.headY = -0.8 * a;
  }
  drawHeroFront(cr, look, pose);
  return {};
}

// Frames 0 to 4 return the default finish, solid and in his own colours; only the walk from frame
// 5 on sets tint and fading.
sFrameFinish poseDoor(cairo_t *cr, const sHeroLook &look, int frame) {
  sFrameFinish finish;
  if (frame < 5) {
    // A wave goodbye to the player.
    sUprightPose pose;
    double swing = std::sin(frame * 1.7);
    pose.hand[1] = {36 + 2.5 * swing, 15 - std::fabs(swing)};
    pose.face.happyShut = true;
    pose.face.eyeOpen = 0;
    pose.face.mouth = kMouthOpen;
    pose.face.mouthOpen = 0.35;
    pose.headTilt = 0.08 * swing;
    pose.tail = swing * 0.8;
    pose.scarf = frame / 5.0;
    drawHeroFront(cr, look, pose);
    return finish;
  }
  // Then he turns and walks in, shrinking into the doorway's depth.
  double s = (frame - 5) / 10.0, scale = 1 - 0.62 * ease(s);
  // Cairo applies the last transform first: he is moved so that (24, 33) is the origin, scaled,
  // then moved back, and so shrinks about that point. The extra 4 * ease(s) lifts him as he goes
  // in.
  cairo_save(cr);
  cairo_translate(cr, 24, 33);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -24, -33 - 4 * ease(s));
  sUprightPose pose;
  // One stride takes five frames, so the ten steps from frame 5 to 15 hold two; the sign of step
  // picks the foot that lifts.
  double step = std::sin(kPi * (frame - 5) / 2.5);
  pose.footLift[0] = 2.4 * std::fmax(0, step);
  pose.footLift[1] = 2.4 * std::fmax(0, -step);
  pose.hand[0] = {15.5, 36 - 2 * step};
  pose.hand[1] = {32.5, 36 + 2 * step};
  pose.tail = step * 0.8;
  pose.scarf = s * 2;
  drawHeroBack(cr, look, pose);
  cairo_restore(cr);
  // He darkens into the doorway's depth and is gone by the last frame.
  finish.tint = rgb(40, 24, 10);
  finish.tintStrength = 0.75 * ease(s);
  finish.shown = 1 - 0.85 * ease((frame - 11) / 4.0);
  return finish;
}

sFrameFinish poseHoldUp(cairo_t *cr, const sHeroLook &look, int frame) {
  double t = frame / 16.0;
  sUprightPose pose;
  double strain = std::sin(2 * kPi * 2 * t);
  pose.squash = 1.07 + 0.012 * strain;
  pose.x = frame % 2 == 0 ? 0.25 : -0.25;
  pose.hand[0] = {9.5, 6 - 0.4 * strain};
  pose.hand[1] = {38.5, 6 - 0.4 * strain};
  pose.footOut[0] = pose.footOut[1] = 1.5;
  pose.headY = 1.2;
  pose.tail = 0.3 * std::sin(2 * kPi * t);
  pose.scarf = t;
  pose.face.squint = true;
  pose.face.mouth = kMouthGrit;
  drawHeroFront(cr, look, pose);
  // The drop restarts every 8 frames, two falls a loop, going from (11.5, 17) to (8.7, 28.2)
  // before it starts over.
  double drop = std::fmod(frame * 1.0, 8.0);
  sweatDrop(cr, 11.5 - drop * 0.4, 17 + drop * 1.6, 0.9);
  return {};
}

// The burst of the last frame: white-hot rays bursting out of him.
static void burst(cairo_t *cr) {
  cairo_pattern_t *glow = cairo_pattern_create_radial(24, 26, 0, 24, 26, 23);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.95, 1);
  cairo_pattern_add_color_stop_rgba(glow, 0.4, 1, 0.9, 0.35, 1);
  cairo_pattern_add_color_stop_rgba(glow, 0.8, 1, 0.5, 0.1, 1);
  cairo_pattern_add_color_stop_rgba(glow, 1, 0.9, 0.25, 0, 1);
  // Ten rays 36 degrees apart, the first straight up, long ones of 23.5 alternating with short
  // ones of 18. Each is a triangle on a base at radius 11, so the middle stays unpainted and he
  // still shows there.
  for (int i = 0; i < 10; i++) {
    double a = i * kPi / 5 - kPi / 2, r = i % 2 ? 18 : 23.5, w = 0.16;
    cairo_move_to(cr, 24 + std::cos(a - w) * 11, 26 + std::sin(a - w) * 11);
    cairo_line_to(cr, 24 + std::cos(a) * r, 26 + std::sin(a) * r);
    cairo_line_to(cr, 24 + std::cos(a + w) * 11, 26 + std::sin(a + w) * 11);
    cairo_close_path(cr);
  }
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

// The frame indexes kShakeX directly, so it must stay within 0 to 15.
sFrameFinish poseSelfDestruct(cairo_t *cr, const sHeroLook &look, int frame) {
  double s = frame / 15.0;
  double swell = 1 + 0.22 * ease(s), shake = 0.3 + 1.6 * s;
  static const double kShakeX[16] = {0,    1, -1,   0.5, -0.5, 1,   -1,   0.7,
                                     -0.8, 1, -0.6, 0.9, -1,   0.8, -0.9, 0};
  cairo_save(cr);
  // The shake is added outside the scale, so the swell about (24, 28) doesn't magnify it. Its
  // strength grows from 0.3 to 1.9 pixels.
  cairo_translate(cr, 24 + kShakeX[frame] * shake, 28 + (frame % 2 ? 0.5 : -0.5) * shake);
  cairo_scale(cr, swell, swell);
  cairo_translate(cr, -24, -28);
  sUprightPose pose;
  double flap = std::sin(frame * 2.2);
  pose.hand[0] = {10.5 + flap, 18 - flap * 2};
  pose.hand[1] = {37.5 - flap, 18 + flap * 2};
  pose.face.eyeOpen = 1;
  pose.face.brow = -1;
  pose.face.mouth = frame < 8 ? kMouthOpen : kMouthGrit;
  pose.face.mouthOpen = 0.5;
  pose.footLift[frame % 2] = 1.2 * s;
  pose.tail = kShakeX[frame];
  pose.scarf = s * 3;
  // He flashes red, faster and hotter, then white-hot at the burst.
  cairo_push_group(cr);
  // He is drawn into a group of his own because ATOP colours only what is already painted there:
  // the flash covers him and leaves the space around him clear. Popping the group also brings back
  // the former operator for the final paint.
  drawHeroFront(cr, look, pose);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  if (frame == 15) {
    setColor(cr, rgb(255, 250, 214), 0.85);
    // Red comes on odd frames, then on every frame from 12 to 14, its strength rising from 0.23 at
    // frame 1 to 0.62 at frame 14.
    cairo_paint(cr);
  } else if (frame % 2 == 1 || frame >= 12) {
    setColor(cr, rgb(255, 40, 20), 0.2 + 0.45 * s);
    cairo_paint(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
  // Drawn after the restore, so the rays keep their size and place whatever the swell and shake.
  if (frame == 15) burst(cr);
  return {};
}

sFrameFinish poseChew(cairo_t *cr, const sHeroLook &look, int frame) {
  double t = frame / 16.0;
  sUprightPose pose;
  pose.squash = 0.93;
  pose.y = 1.5;
  pose.footOut[0] = pose.footOut[1] = 3;
  pose.handsInFront = true;
  // The same bob moves paws, head and titbit, which keeps the food in his grip.
  double bob = wave(4 * t);
  pose.hand[0] = {20.6, 29 + bob * 0.5};
  pose.hand[1] = {27.4, 29 + bob * 0.5};
  pose.headY = 0.5 * bob;
  pose.tail = 0.5 * std::sin(2 * kPi * t);
  pose.scarf = t;
  pose.face.eyeOpen = 0;
  pose.face.happyShut = true;
  pose.face.mouth = kMouthChew;
  // For chewing this runs past 1, from 0 to 3.75 over the row, on the same 4 * t that drives bob.
  pose.face.mouthOpen = 4 * t;
  drawHeroFront(cr, look, pose);
  // The titbit he nibbles at, held in both paws.
  ellipse(cr, 24, 28.2 + bob * 0.5, 3.2, 2.6);
  shadeLit(cr, shadesOf(rgb(176, 112, 52)), 0.8);
  return {};
}
