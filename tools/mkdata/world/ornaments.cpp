/*
 * Paints one themed decoration into a 48 x 48 cell with cairo. drawOrnament splits the index into
 * a kind and a size, sets the transform and hands over to a painter, for two kinds by way of
 * floorPlant and floorFlower, which swap in another subject where the world calls for it. The
 * painters lay down a path, then fill it with shades derived from a world colour or a fixed one,
 * working from back to front. They change the context's source, line and transform settings freely
 * and rely on drawOrnament's save and restore to undo that for the caller.
 */
#include "world/ornaments.h"

#include <cmath>

// The remainder of an index divided by kOrnamentKinds picks the kind, so this order decides which
// picture an index gives, and kOrnamentKinds must stay last to hold the count. A new kind also
// needs its own case in drawOrnament, or it comes out as a lamp.
enum EOrnament { kPlant, kFlower, kHanging, kBones, kRubble, kLamp, kOrnamentKinds };

// Ice has no case and takes the pale blue default. Only flower asks for it there, since floorPlant
// sends ice to crystals and hanging returns before it needs a leaf colour.
static sColor plantColor(const sWorld &w) {
  switch (w.kind) {
  case kJungle:
    return rgb(70, 160, 56);
  case kMetal:
    return rgb(120, 140, 70);
  case kMaya:
    return rgb(80, 150, 70);
  case kCircus:
    return rgb(90, 180, 90);
  case kSpace:
    return rgb(60, 190, 200);
  default:
    return rgb(150, 210, 230);
  }
}

static void plant(cairo_t *cr, const sWorld &w) {
  sShades leaf = shadesOf(plantColor(w));
  // A row starts with the blade's lean in radians and its length. The blade is drawn upright and
  // turned about its foot at (24, 46): the first, 20 long at -0.9, ends near (8, 34), while the
  // middle one reaches straight up to (24, 14).
  const double blades[5][3] = {
      {-0.9, 20, 10}, {-0.45, 27, 13}, {0, 32, 24}, {0.45, 27, 35}, {0.9, 19, 38}};
  for (const auto &b : blades) {
    cairo_save(cr);
    cairo_translate(cr, 24, 46);
    cairo_rotate(cr, b[0]);
    cairo_move_to(cr, -2, 0);
    cairo_curve_to(cr, -6, -b[1] * 0.4, -3, -b[1] * 0.8, 0, -b[1]);
    cairo_curve_to(cr, 3, -b[1] * 0.8, 6, -b[1] * 0.4, 2, 0);
    cairo_close_path(cr);
    shadeVolume(cr, leaf, -6, -b[1], 12, b[1], 1);
    setColor(cr, leaf.line, 0.6);
    cairo_set_line_width(cr, 0.7);
    cairo_move_to(cr, 0, -1);
    cairo_line_to(cr, 0, -b[1] + 3);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

static void flower(cairo_t *cr, const sWorld &w) {
  sShades stem = shadesOf(plantColor(w));
  // The same curve is stroked twice: 0.7 of the 3.2 wide line stays visible on either side of the
  // 1.8 wide one and becomes the stem's outline.
  setColor(cr, stem.line);
  cairo_set_line_width(cr, 3.2);
  cairo_move_to(cr, 24, 46);
  cairo_curve_to(cr, 22, 36, 26, 28, 24, 20);
  cairo_stroke(cr);
  setColor(cr, stem.base);
  cairo_set_line_width(cr, 1.8);
  cairo_move_to(cr, 24, 46);
  cairo_curve_to(cr, 22, 36, 26, 28, 24, 20);
  cairo_stroke(cr);
  ellipse(cr, 18, 36, 5, 2.4);
  shadeVolume(cr, stem, 13, 33, 10, 5, 0.8);
  sColor petal = w.kind == kJungle ? w.accent2 : w.kind == kIce ? rgb(236, 246, 255) : w.accent;
  cairo_new_path(cr);
  for (int i = 0; i < 5; i++) {
    // Starting at -kPi / 2 puts the first petal straight above the centre, at (24, 12); the others
    // follow every 72 degrees.
    double a = -kPi / 2 + i * 2 * kPi / 5;
    // Without a new sub-path cairo would tie each circle to the end of the one before with a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 24 + std::cos(a) * 6, 18 + std::sin(a) * 6, 4.8, 0, 2 * kPi);
  }
  shadeVolume(cr, shadesOf(petal), 13, 7, 22, 22, 1);
  cairo_arc(cr, 24, 18, 3.2, 0, 2 * kPi);
  shadeVolume(cr, shadesOf(rgb(250, 210, 60)), 21, 15, 6, 6, 0.6);
}

// Something hanging from the cell above: a vine, a cable, a banner, icicles.
static void hanging(cairo_t *cr, const sWorld &w) {
  if (w.kind == kIce) {
    for (int i = 0; i < 4; i++) {
      // The lengths alternate between 22 and 32, at x 8, 18, 28 and 38. The wide ends lie on y 0,
      // so the icicles seem to grow out of the cell above.
      double x = 8 + i * 10, len = 14 + (i % 2 ? 18 : 8);
      cairo_move_to(cr, x - 4, 0);
      cairo_line_to(cr, x + 4, 0);
      cairo_line_to(cr, x, len);
      cairo_close_path(cr);
      shadeVolume(cr, shadesOf(rgb(190, 232, 250)), x - 4, 0, 8, len, 1);
    }
    return;
  }
  if (w.kind == kCircus || w.kind == kMaya) {
    // Bunting or a cloth banner on a cord.
    setColor(cr, rgb(90, 60, 40));
    cairo_set_line_width(cr, 1.4);
    // Both ends lie at height 4 on the cell's sides, so full-size cords in neighbouring cells
    // meet. The cord sags to 10 in the middle, which is why the middle flag hangs 2 lower than the
    // outer ones.
    cairo_move_to(cr, 0, 4);
    cairo_curve_to(cr, 16, 12, 32, 12, 48, 4);
    cairo_stroke(cr);
    const sColor flags[3] = {w.accent, w.accent2,
                             w.kind == kCircus ? rgb(70, 150, 230) : rgb(200, 70, 50)};
    for (int i = 0; i < 3; i++) {
      double x = 8 + i * 16, y = 8 + (i == 1 ? 2.5 : 0.5);
      cairo_move_to(cr, x - 6, y);
      cairo_line_to(cr, x + 6, y);
      cairo_line_to(cr, x, y + 14);
      cairo_close_path(cr);
      shadeVolume(cr, shadesOf(flags[i]), x - 6, y, 12, 14, 1);
    }
    return;
  }
  bool cable = w.kind == kMetal || w.kind == kSpace;
  sShades s = cable ? shadesOf(rgb(70, 74, 84)) : shadesOf(plantColor(w));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The first pass lays the wide outline, the second the narrower core. cairo_stroke clears the
  // path, so both strands have to be laid out again each time.
  for (int pass = 0; pass < 2; pass++) {
    setColor(cr, pass ? s.base : s.line);
    cairo_set_line_width(cr, pass ? 2 : 3.6);
    cairo_move_to(cr, 16, 0);
    cairo_curve_to(cr, 10, 14, 24, 22, 18, 40);
    cairo_move_to(cr, 32, 0);
    cairo_curve_to(cr, 36, 10, 28, 16, 32, 26);
    cairo_stroke(cr);
  }
  if (cable) {
    cairo_arc(cr, 18, 41, 3.5, 0, 2 * kPi);
    shadeVolume(cr, shadesOf(w.accent), 14.5, 37.5, 7, 7, 0.8);
    sparkle(cr, 18, 42, 6, 0.8);
    return;
  }
  for (int i = 0; i < 6; i++) {
    double t = i / 5.0;
    // Leaves 0 to 3 follow the long left strand at heights 6, 16, 26 and 36, with the sine
    // imitating its sway; leaves 4 and 5 sit on the short right strand at 8 and 20.
    double x = i < 4 ? 14 + std::sin(t * 6) * 3 : 32, y = i < 4 ? 6 + i * 10 : 8 + (i - 4) * 12;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Odd leaves point down to the right, even ones down to the left, so they alternate along the
    // strand.
    cairo_rotate(cr, i % 2 ? 0.7 : -0.7 + kPi);
    ellipse(cr, 4, 0, 4.5, 2.2);
    shadeVolume(cr, s, -1, -2.2, 9.5, 4.4, 0.6);
    cairo_restore(cr);
  }
}

static void bones(cairo_t *cr, const sWorld &w) {
  const sShades bone = {rgb(176, 164, 136), rgb(228, 218, 192), rgb(252, 248, 236),
                        rgb(110, 96, 72)};
  if (w.kind == kMetal || w.kind == kSpace) {
    // A broken robot's head instead of a skull.
    roundedRect(cr, 12, 22, 24, 20, 4);
    shadeVolume(cr, shadesOf(rgb(150, 156, 168)), 12, 22, 24, 20, 1);
    for (int i = 0; i < 2; i++) {
      cairo_arc(cr, 19 + i * 10, 31, 3, 0, 2 * kPi);
      setColor(cr, i ? rgb(40, 40, 48) : w.accent);
      cairo_fill(cr);
    }
    setColor(cr, rgb(60, 60, 70));
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, 24, 22);
    cairo_line_to(cr, 24, 15);
    cairo_stroke(cr);
    cairo_arc(cr, 24, 14, 2, 0, 2 * kPi);
    setColor(cr, rgb(230, 60, 50));
    cairo_fill(cr);
    return;
  }
  // A friendly old skull and a bone beside it.
  cairo_arc(cr, 20, 31, 9, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  roundedRect(cr, 14, 34, 12, 9, 2.5);
  // Cranium and jaw are shaded as one path, over a box that spans both: 11 to 29 across and 22 to
  // 43 down.
  shadeVolume(cr, bone, 11, 22, 18, 21, 1.1);
  for (int i = 0; i < 2; i++) {
    ellipse(cr, 16.5 + i * 7, 31, 2.6, 3);
    setColor(cr, rgb(60, 44, 30));
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, 36, 41);
  cairo_rotate(cr, -0.3);
  cairo_rectangle(cr, -6, -1.3, 12, 2.6);
  // side takes the values -1 and 1, giving two knobs at either end of the shaft. With centres at
  // 6.5 and 1.5 and radius 2 they reach 8.5 and 3.5, exactly the box shaded below.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, side * 6.5, -1.5, 2, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, side * 6.5, 1.5, 2, 0, 2 * kPi);
  }
  shadeVolume(cr, bone, -8.5, -3.5, 17, 7, 0.8);
  cairo_restore(cr);
}

static void rubble(cairo_t *cr, const sWorld &w) {
  const double stones[6][3] = {{12, 42, 5},   {22, 40, 6.5}, {34, 42, 5.5},
                               {17, 34, 4.5}, {29, 33, 4.8}, {40, 44, 3.5}};
  // Stones are painted in table order, so the fourth and fifth, which lie higher, overlap the
  // first three and the heap looks piled up.
  for (const auto &s : stones) {
    ellipse(cr, s[0], s[1], s[2] * 1.2, s[2]);
    shadeVolume(cr, shadesOf(mix(w.wall, w.rock, 0.5)), s[0] - s[2], s[1] - s[2], s[2] * 2.4,
                s[2] * 2, 1);
  }
  if (w.kind == kCircus || w.kind == kMaya) {
    // A coin or a star among the stones.
    cairo_arc(cr, 26, 26, 4, 0, 2 * kPi);
    shadeVolume(cr, shadesOf(rgb(246, 200, 60)), 22, 22, 8, 8, 0.8);
  }
}

static void lamp(cairo_t *cr, const sWorld &w) {
  sColor flame = w.kind == kSpace ? w.accent
                 : w.kind == kIce ? rgb(160, 240, 255)
                                  : rgb(255, 170, 40);
  // The glow goes down first so that post and flame stand in front of it. It fades to nothing at
  // radius 16, where the circle ends, so no rim shows.
  cairo_pattern_t *glow = cairo_pattern_create_radial(24, 14, 0, 24, 14, 16);
  cairo_pattern_add_color_stop_rgba(glow, 0, flame.r, flame.g, flame.b, 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 1, flame.r, flame.g, flame.b, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, 24, 14, 16, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  // Post, holder and flame.
  cairo_rectangle(cr, 22, 22, 4, 24);
  shadeVolume(
      cr, shadesOf(w.kind == kMetal || w.kind == kSpace ? rgb(120, 126, 138) : rgb(130, 84, 44)),
      22, 22, 4, 24, 1);
  cairo_move_to(cr, 17, 20);
  cairo_line_to(cr, 31, 20);
  cairo_line_to(cr, 28, 25);
  cairo_line_to(cr, 20, 25);
  cairo_close_path(cr);
  shadeVolume(cr, shadesOf(rgb(110, 100, 96)), 17, 20, 14, 5, 0.8);
  cairo_move_to(cr, 24, 5);
  cairo_curve_to(cr, 30, 11, 29, 19, 24, 20);
  cairo_curve_to(cr, 19, 19, 18, 11, 24, 5);
  cairo_close_path(cr);
  shadeVolume(cr, shadesOf(flame), 19, 5, 10, 15, 0.8);
  ellipse(cr, 24, 16, 2.2, 3);
  cairo_set_source_rgba(cr, 1, 1, 0.85, 0.95);
  cairo_fill(cr);
}

// Crystals growing from the floor, in space and in the ice.
static void crystals(cairo_t *cr, const sWorld &w) {
  // A row holds the foot's x, the height, half the width and the lean in radians. The first
  // crystal rises from 46 to 16, and its sides turn in towards the tip at three quarters of the
  // height, at 23.5.
  const double spikes[4][4] = {
      {24, 30, 5, 0}, {15, 18, 4, -0.45}, {33, 20, 4, 0.4}, {8, 11, 3, -0.8}};
  for (const auto &k : spikes) {
    cairo_save(cr);
    cairo_translate(cr, k[0] < 10 ? 40 : k[0], 46);
    cairo_rotate(cr, k[3]);
    double h = k[1], half = k[2];
    cairo_move_to(cr, -half, 0);
    cairo_line_to(cr, -half, -h * 0.75);
    cairo_line_to(cr, 0, -h);
    cairo_line_to(cr, half, -h * 0.75);
    cairo_line_to(cr, half, 0);
    cairo_close_path(cr);
    shadeVolume(cr, shadesOf(w.accent), -half, -h, 2 * half, h, 1);
    cairo_move_to(cr, -half * 0.3, -2);
    cairo_line_to(cr, -half * 0.3, -h * 0.7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  sparkle(cr, 21, 20, 5, 0.8);
}

// A post with a sign: a hazard plate in the metal world, a beacon in space.
static void signPost(cairo_t *cr, const sWorld &w) {
  cairo_rectangle(cr, 22.5, 20, 3, 26);
  shadeVolume(cr, shadesOf(rgb(120, 126, 138)), 22.5, 20, 3, 26, 0.8);
  // floorFlower calls this for metal and space alone, so what follows the branch is the metal
  // world's plate.
  if (w.kind == kSpace) {
    ellipse(cr, 24, 46, 8, 2);
    setColor(cr, rgb(70, 74, 84));
    cairo_fill(cr);
    cairo_arc(cr, 24, 16, 5, 0, 2 * kPi);
    shadeVolume(cr, shadesOf(w.accent2), 19, 11, 10, 10, 1);
    sparkle(cr, 24, 16, 9, 0.9);
    return;
  }
  cairo_move_to(cr, 24, 4);
  cairo_line_to(cr, 38, 26);
  cairo_line_to(cr, 10, 26);
  cairo_close_path(cr);
  shadeVolume(cr, shadesOf(w.accent), 10, 4, 28, 22, 1.2);
  // Bar and dot of an exclamation mark, filled together.
  cairo_rectangle(cr, 22.6, 11, 2.8, 8);
  cairo_rectangle(cr, 22.6, 21, 2.8, 2.6);
  setColor(cr, rgb(30, 26, 20));
  cairo_fill(cr);
}

static void floorPlant(cairo_t *cr, const sWorld &w) {
  if (w.kind == kSpace || w.kind == kIce)
    crystals(cr, w);
  else
    plant(cr, w);
}

static void floorFlower(cairo_t *cr, const sWorld &w) {
  if (w.kind == kMetal || w.kind == kSpace)
    signPost(cr, w);
  else
    flower(cr, w);
}

void drawOrnament(cairo_t *cr, const sWorld &world, int index) {
  cairo_save(cr);
  // Every second round through the kinds is drawn smaller, standing on the
  // floor or hanging from the ceiling as the first.
  if ((index / kOrnamentKinds) % 2) {
    // Scaling about (24, anchor) keeps the attached edge in place. Index 6 is the small plant: its
    // foot moves only from 46 to 46.4, while its tip drops from 14 to 20.8. Index 8 is the small
    // hanging piece and stays fixed at y 0. Index 12 is full size again.
    double anchor = index % kOrnamentKinds == kHanging ? 0 : 48;
    cairo_translate(cr, 24, anchor);
    cairo_scale(cr, 0.8, 0.8);
    cairo_translate(cr, -24, -anchor);
  }
  switch (index % kOrnamentKinds) {
  case kPlant:
    floorPlant(cr, world);
    break;
  case kFlower:
    floorFlower(cr, world);
    break;
  case kHanging:
    hanging(cr, world);
    break;
  case kBones:
    bones(cr, world);
    break;
  case kRubble:
    rubble(cr, world);
    break;
  default:
    lamp(cr, world);
    break;
  }
  cairo_restore(cr);
}
