/*
 * Paints the solid cells of a world by stacking blocks made by one shared routine, brick, which
 * picks a body colour, adds the world's texture, and finishes with bevel and outline. The public
 * functions choose the layout and put cracks, a door seam, a target or an emblem on top. Each
 * picture that needs chance seeds its own generator from fixed numbers and passes it down by
 * reference, so a rebuild gives the same picture, but adding, removing or reordering a draw
 * changes everything painted after it. Clipping keeps blocks inside their cell.
 */
#include "world/walls.h"

#include "common/random.h"
#include "world/emblems.h"

#include <cmath>

static const sColor kCircusBlue = rgb(52, 96, 204);

static void speckles(cairo_t *cr, sColor body, double x, double y, double w, double h,
                     CRandom &random, int count) {
  for (int i = 0; i < count; i++) {
    double px = random.range(x, x + w), py = random.range(y, y + h);
    bool light = random.unit() < 0.5;
    setColor(cr, light ? lighter(body, 0.3) : darker(body, 0.25), random.range(0.3, 0.6));
    cairo_arc(cr, px, py, random.range(0.5, 1.2), 0, 2 * kPi);
    cairo_fill(cr);
  }
}

static void rivet(cairo_t *cr, double x, double y, sColor body) {
  cairo_arc(cr, x, y, 1.8, 0, 2 * kPi);
  shadeVolume(cr, shadesOf(lighter(body, 0.1)), x - 1.8, y - 1.8, 3.6, 3.6, 0.5);
}

// Moss hanging over a block's top edge, in soft lumps.
static void moss(cairo_t *cr, const sWorld &w, double x, double y, double bw, CRandom &random,
                 double amount) {
  // The step runs even when a lump is skipped, so amount is the chance of each lump and a miss
  // leaves a wider gap. A lump of radius 3 reaches from 1.2 above the edge to 4.2 below it.
  for (double u = x + 1; u < x + bw - 1; u += random.range(2.5, 5)) {
    if (random.unit() > amount) continue;
    double r = random.range(1.8, 3.6);
    ellipse(cr, u, y + r * 0.5, r, r * 0.9);
    shadeVolume(cr, shadesOf(w.wallAccent), u - r, y, r * 2, r * 1.8, 0.4);
  }
}

// Relies on the clip set by brick, because some of the patterns run past the block.
static void brickTexture(cairo_t *cr, const sWorld &w, sColor body, double x, double y, double bw,
                         double bh, CRandom &random, int stripeSet) {
  switch (w.kind) {
  case kJungle:
  case kMaya:
    // The count follows the area to keep the density even: a 48 x 24 block gets 82 specks, a full
    // one 164.
    speckles(cr, body, x, y, bw, bh, random, static_cast<int>(bw * bh / 14));
    break;
  case kMetal:
  case kSpace:
    for (double ly = y + 3; ly < y + bh - 2; ly += 2) {
      setColor(cr, random.unit() < 0.5 ? lighter(body, 0.12) : darker(body, 0.08), 0.5);
      cairo_rectangle(cr, x + 2, ly, bw - 4, 0.8);
      cairo_fill(cr);
    }
    break;
  case kCircus: {
    sColor stripe = stripeSet ? kCircusBlue : w.wall;
    double sw = 6;
    // Stripes start 3 in and repeat every 12. A breakable brick 15.6 wide still starts a second
    // one at 15, and the clip cuts it off.
    for (double sx = x + 3; sx < x + bw; sx += sw * 2) {
      cairo_rectangle(cr, sx, y, sw, bh);
      fillVertical(cr, y, lighter(stripe, 0.1), y + bh, darker(stripe, 0.15));
      cairo_new_path(cr);
    }
    break;
  }
  case kIce: {
    // Cold shine streaks and a fine crack inside the clear ice.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_move_to(cr, x + bw * 0.15, y + bh);
    cairo_line_to(cr, x + bw * 0.45, y);
    cairo_line_to(cr, x + bw * 0.6, y);
    cairo_line_to(cr, x + bw * 0.3, y + bh);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColor(cr, darker(body, 0.3), 0.7);
    cairo_set_line_width(cr, 0.8);
    double cx = random.range(x + bw * 0.3, x + bw * 0.7), cy = random.range(y + 3, y + bh - 3);
    cairo_move_to(cr, cx - bw * 0.2, cy - 2);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx + bw * 0.15, cy + 3);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 2, cy - bh * 0.25);
    cairo_stroke(cr);
    break;
  }
  default:
    break;
  }
}

static sColor brickBody(const sWorld &w, CRandom &random) {
  // Drawn before the circus test, so the generator advances by one in every world. Elsewhere the
  // sign picks the direction: -0.05 darkens the wall colour by 0.05.
  double t = random.range(-0.08, 0.08);
  if (w.kind == kCircus) return w.wallAccent;
  return t < 0 ? darker(w.wall, -t) : lighter(w.wall, t);
}

// One block of the world's material with its bevel and outline.
static void brick(cairo_t *cr, const sWorld &w, double x, double y, double bw, double bh,
                  CRandom &random, int stripeSet) {
  sColor body = brickBody(w, random);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, bw, bh);
  cairo_clip(cr);
  // cairo_clip used up the path, so the rectangle is laid again for the fill.
  cairo_rectangle(cr, x, y, bw, bh);
  fillVertical(cr, y, lighter(body, 0.1), y + bh, darker(body, 0.1));
  cairo_new_path(cr);
  brickTexture(cr, w, body, x, y, bw, bh, random, stripeSet);
  sColor edgeBody = w.kind == kCircus ? rgb(200, 150, 60) : body;
  double bevelWidth = w.kind == kCircus ? 2.5 : 2;
  bevel(cr, x, y, bw, bh, bevelWidth, lighter(edgeBody, 0.5), darker(edgeBody, 0.42), false);
  // Inset by half a pixel, the 1 wide line covers exactly the outermost pixels instead of
  // straddling the edge and losing half to the clip.
  cairo_rectangle(cr, x + 0.5, y + 0.5, bw - 1, bh - 1);
  setColor(cr, darker(edgeBody, 0.62));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (w.kind == kMetal) {
    rivet(cr, x + 4.5, y + 4.5, body);
    rivet(cr, x + bw - 4.5, y + 4.5, body);
    rivet(cr, x + 4.5, y + bh - 4.5, body);
    rivet(cr, x + bw - 4.5, y + bh - 4.5, body);
  }
  // The light needs room: blocks 24 or wider get it, the 12 wide end pieces and the breakable
  // wall's bricks do not.
  if (w.kind == kSpace && bw >= 20) {
    double lx = x + bw - 6, ly = y + 5;
    cairo_arc(cr, lx, ly, 1.6, 0, 2 * kPi);
    setColor(cr, w.wallAccent);
    cairo_fill(cr);
    cairo_pattern_t *glow = cairo_pattern_create_radial(lx, ly, 0, lx, ly, 4);
    cairo_pattern_add_color_stop_rgba(glow, 0, w.wallAccent.r, w.wallAccent.g, w.wallAccent.b, 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 1, w.wallAccent.r, w.wallAccent.g, w.wallAccent.b, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, lx, ly, 4, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
  }
  // The block's clip has to go before the moss, whose lumps rise above the top edge. Breakable
  // bricks are 9.6 high and stay below the limit of 12, while the 12 high beams pass it.
  cairo_restore(cr);
  // Small bricks stay bare, so the breakable wall reads as plain cracked stone.
  if (w.kind == kJungle && bh >= 12) moss(cr, w, x, y, bw, random, 0.55);
}

static void trunk(cairo_t *cr, const sWorld &w, CRandom &random) {
  const sShades bark = {rgb(70, 46, 26), rgb(118, 80, 46), rgb(164, 120, 76), rgb(48, 30, 16)};
  cairo_rectangle(cr, 0, 0, 48, 48);
  setColor(cr, darker(w.wall, 0.35));
  cairo_fill(cr);
  cairo_rectangle(cr, 6, 0, 36, 48);
  cairo_pattern_t *round = cairo_pattern_create_linear(6, 0, 42, 0);
  addStop(round, 0, bark.light);
  addStop(round, 0.4, bark.base);
  addStop(round, 1, bark.dark);
  cairo_set_source(cr, round);
  cairo_fill(cr);
  cairo_pattern_destroy(round);
  setColor(cr, bark.line, 0.7);
  cairo_set_line_width(cr, 1.2);
  for (int i = 0; i < 6; i++) {
    // Each line of bark leaves the cell at the x where it entered, so stacked trunks of the same
    // variant join without a break.
    double x = 9 + i * 5.5 + random.range(-1, 1);
    cairo_move_to(cr, x, 0);
    // One draw per statement: the order of a call's arguments is not fixed.
    double bend1 = random.range(-2, 2), bend2 = random.range(-2, 2);
    cairo_curve_to(cr, x + bend1, 16, x + bend2, 32, x, 48);
  }
  // One stroke for all six lines keeps the see-through colour even where they touch.
  cairo_stroke(cr);
  moss(cr, w, 6, 30, 36, random, 0.4);
}

static void column(cairo_t *cr, const sWorld &w, CRandom &random) {
  cairo_rectangle(cr, 0, 0, 48, 48);
  setColor(cr, darker(w.wall, 0.4));
  cairo_fill(cr);
  brick(cr, w, 8, 0, 32, 48, random, 0);
  // Two grooves, placed evenly about the middle of the cell at x 24.
  cairo_rectangle(cr, 14, 6, 3, 36);
  cairo_rectangle(cr, 31, 6, 3, 36);
  setColor(cr, darker(w.wall, 0.25), 0.6);
  cairo_fill(cr);
}

void drawWall(cairo_t *cr, const sWorld &w, int variant) {
  // World and variant fix the seed, so variants that share a layout, such as 4 and 6, still differ
  // in tint and texture.
  CRandom random(100 + w.kind * 37 + variant * 11);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 48, 48);
  cairo_clip(cr);
  // Matters only in the circus, where odd variants get blue stripes and even ones the wall colour.
  int stripes = variant % 2;
  switch (variant) {
  case 0:
  case 16:
  case 17:
  case 18:
    brick(cr, w, 0, 0, 48, 48, random, stripes);
    if (variant == 18) drawWallEmblem(cr, w, true);
    break;
  case 1:
  case 2:
  case 3:
    brick(cr, w, 0, 0, 48, 24, random, stripes);
    brick(cr, w, 0, 24, 48, 24, random, stripes);
    break;
  case 4:
  case 5:
  case 6:
    for (int row = 0; row < 3; row++) {
      double y = row * 16;
      // The middle row's joints at 12 and 36 fall halfway along the bricks above and below, whose
      // joint is at 24.
      if (row == 1) {
        brick(cr, w, 0, y, 12, 16, random, stripes);
        brick(cr, w, 12, y, 24, 16, random, stripes);
        brick(cr, w, 36, y, 12, 16, random, stripes);
      } else {
        brick(cr, w, 0, y, 24, 16, random, stripes);
        brick(cr, w, 24, y, 24, 16, random, stripes);
      }
    }
    break;
  case 7:
  case 8:
    // i counts across, then down: 1 is the top right block, 2 the bottom left.
    for (int i = 0; i < 4; i++) brick(cr, w, i % 2 * 24, i / 2 * 24, 24, 24, random, stripes);
    break;
  case 9:
  case 10:
    if (w.kind == kJungle)
      trunk(cr, w, random);
    else
      column(cr, w, random);
    break;
  case 11:
  case 12:
    brick(cr, w, 0, 0, 24, 12, random, stripes);
    brick(cr, w, 24, 0, 24, 12, random, stripes);
    brick(cr, w, 0, 12, 48, 24, random, stripes);
    brick(cr, w, 0, 36, 24, 12, random, stripes);
    brick(cr, w, 24, 36, 24, 12, random, stripes);
    break;
  // Variants 13 to 15 land here, as would a number outside the list.
  default:
    brick(cr, w, 0, 0, 48, 48, random, stripes);
    drawWallEmblem(cr, w, variant == 15);
    break;
  }
  cairo_restore(cr);
}

// A jagged crack from (x, y) with light on its lower edge.
static void crack(cairo_t *cr, const sWorld &w, const double *xy, int count) {
  // The dark line comes first; the thinner light one follows, shifted 0.8 right and down. count is
  // the number of points, so xy must hold twice as many values.
  for (int pass = 0; pass < 2; pass++) {
    cairo_move_to(cr, xy[0] + pass * 0.8, xy[1] + pass * 0.8);
    for (int i = 1; i < count; i++)
      cairo_line_to(cr, xy[i * 2] + pass * 0.8, xy[i * 2 + 1] + pass * 0.8);
    setColor(cr, pass ? lighter(w.wall, 0.5) : rgb(30, 22, 18), pass ? 0.6 : 0.9);
    cairo_set_line_width(cr, pass ? 0.8 : 1.6);
    cairo_stroke(cr);
  }
}

void drawBreakableWall(cairo_t *cr, const sWorld &w) {
  CRandom random(900 + w.kind);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 48, 48);
  cairo_clip(cr);
  // This dark ground is what shows between the bricks.
  setColor(cr, darker(w.wall, 0.55));
  cairo_paint(cr);
  // Small, uneven bricks with gaps: plainly weaker than a wall.
  const double rows[4][3] = {{0, 12, 0}, {12, 12, 8}, {24, 12, 0}, {36, 12, 10}};
  for (const auto &row : rows) {
    // The third number shifts a row to the left so that the joints do not line up. A shift of 8
    // starts bricks at -8, 10, 28 and 46, and the cell's clip trims both ends.
    for (double x = -row[2]; x < 48; x += 18) {
      double gap = 1.2;
      cairo_save(cr);
      // Two neighbours can move towards each other by 1.2 at most, half of the 2.4 between them,
      // so they never touch.
      double dx = random.range(-0.6, 0.6), dy = random.range(-0.6, 0.6);
      cairo_translate(cr, dx, dy);
      brick(cr, w, x + gap, row[0] + gap, 18 - 2 * gap, row[1] - 2 * gap, random, 0);
      cairo_restore(cr);
    }
  }
  if (w.kind == kMetal) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 16, 48, 16);
    cairo_clip(cr);
    setColor(cr, w.wallAccent);
    cairo_paint(cr);
    setColor(cr, rgb(30, 30, 34));
    // The stripes slant 16 across over the band's height of 16. Starting at -16 puts the first
    // one's top at x 0, so the pattern fills the band from its left edge.
    for (double x = -16; x < 48; x += 10) {
      cairo_move_to(cr, x, 32);
      cairo_line_to(cr, x + 5, 32);
      cairo_line_to(cr, x + 21, 16);
      cairo_line_to(cr, x + 16, 16);
      cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    bevel(cr, 0, 16, 48, 16, 1.5, lighter(w.wallAccent, 0.5), darker(w.wallAccent, 0.5), false);
  }
  const double a[] = {6, 2, 14, 12, 11, 20, 20, 28, 17, 38, 24, 46};
  const double b[] = {44, 6, 34, 14, 38, 22, 29, 30};
  crack(cr, w, a, 6);
  crack(cr, w, b, 4);
  // Crumbs fallen from the cracks.
  for (int i = 0; i < 5; i++) {
    double x = random.range(4, 44), y = random.range(40, 46), r = random.range(0.8, 1.6);
    ellipse(cr, x, y, r * 1.2, r);
    setColor(cr, darker(w.wall, 0.2));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Starting from variant 0 with its fixed seed gives exactly the plain wall's picture, so nothing
// but the seam and the glint tells the door apart.
void drawSecretDoor(cairo_t *cr, const sWorld &w) {
  drawWall(cr, w, 0);
  // Barely there: a thin seam in the shape of a doorway, and one glint.
  cairo_move_to(cr, 14, 46);
  cairo_line_to(cr, 14, 20);
  // With y pointing down, going from kPi to 2 * kPi passes over the top, from (14, 20) through
  // (24, 10) to (34, 20).
  cairo_arc(cr, 24, 20, 10, kPi, 2 * kPi);
  cairo_line_to(cr, 34, 46);
  setColor(cr, darker(w.wall, 0.35), 0.55);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, 15, 46);
  cairo_line_to(cr, 15, 20);
  cairo_arc(cr, 24, 20, 9, kPi, 2 * kPi);
  setColor(cr, lighter(w.wall, 0.4), 0.4);
  cairo_stroke(cr);
  sparkle(cr, 31, 14, 4, 0.7);
}

void drawTargetPlate(cairo_t *cr, const sWorld &w) {
  CRandom random(700 + w.kind);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 48, 48);
  cairo_clip(cr);
  brick(cr, w, 0, 0, 48, 48, random, 0);
  // A sunken plate with rings and an arrow pointing at the cell above.
  cairo_rectangle(cr, 6, 6, 36, 36);
  setColor(cr, rgb(58, 52, 60));
  cairo_fill(cr);
  // Dark comes before light here, the reverse of brick, which makes the plate look sunken instead
  // of raised.
  bevel(cr, 6, 6, 36, 36, 2, rgb(30, 26, 30), rgb(180, 174, 170), false);
  const sColor ring[3] = {rgb(240, 60, 50), rgb(250, 244, 230), rgb(240, 60, 50)};
  for (int i = 0; i < 3; i++) {
    // Full discs of radius 13, 8.7 and 4.4, largest first; each smaller one covers the middle and
    // leaves a ring 4.3 wide.
    cairo_arc(cr, 24, 26, 13 - i * 4.3, 0, 2 * kPi);
    setColor(cr, ring[i]);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 24, 8);
  cairo_line_to(cr, 31, 17);
  cairo_line_to(cr, 26.5, 17);
  cairo_line_to(cr, 26.5, 27);
  cairo_line_to(cr, 21.5, 27);
  cairo_line_to(cr, 21.5, 17);
  cairo_line_to(cr, 17, 17);
  cairo_close_path(cr);
  shadeVolume(cr, shadesOf(rgb(250, 210, 60)), 17, 8, 14, 19, 1);
  cairo_restore(cr);
}
