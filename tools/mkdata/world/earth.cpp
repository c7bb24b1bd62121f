// The texture is scattered over one cell and every piece is drawn again one
// cell over wherever it crosses an edge, so that neighbouring cells join.
#include "world/earth.h"

#include "common/random.h"

#include <cmath>

static const double kCell = 48;

// Calls draw(dx, dy) for each copy of a piece at (x, y) of the given reach
// that shows in the cell.
template <typename F> static void wrapped(double x, double y, double reach, F draw) {
  for (int j = -1; j <= 1; j++) {
    for (int i = -1; i <= 1; i++) {
      double px = x + i * kCell, py = y + j * kCell;
      if (px + reach < 0 || px - reach > kCell || py + reach < 0 || py - reach > kCell) continue;
      draw(px, py);
    }
  }
}

// Soft mottling first, then fine grains of low contrast: the texture reads as
// one calm ground, and no single fleck stands out as a thing lying in it.
static void grains(cairo_t *cr, const sWorld &w, CRandom &random) {
  for (int i = 0; i < 14; i++) {
    double x = random.range(0, kCell), y = random.range(0, kCell);
    double r = random.range(5, 10), alpha = random.range(0.12, 0.22);
    sColor c = i % 2 ? lighter(w.soil, 0.12) : darker(w.soil, 0.16);
    wrapped(x, y, r, [&](double px, double py) {
      cairo_pattern_t *blot = cairo_pattern_create_radial(px, py, 0, px, py, r);
      addStop(blot, 0, c, alpha);
      addStop(blot, 1, c, 0);
      cairo_set_source(cr, blot);
      cairo_arc(cr, px, py, r, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_pattern_destroy(blot);
    });
  }
  for (int i = 0; i < 300; i++) {
    double x = random.range(0, kCell), y = random.range(0, kCell);
    double r = random.range(0.5, 1.1), alpha = random.range(0.3, 0.6);
    bool light = random.unit() < 0.45;
    sColor c = light ? lighter(w.soil, 0.16) : darker(w.soil, 0.24);
    wrapped(x, y, r, [&](double px, double py) {
      setColor(cr, c, alpha);
      cairo_arc(cr, px, py, r, 0, 2 * kPi);
      cairo_fill(cr);
    });
  }
}

static void root(cairo_t *cr, double x, double y, const double *bend, sColor c, double width) {
  setColor(cr, c, 0.85);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x, y);
  cairo_rel_curve_to(cr, bend[0], bend[1], bend[2], bend[3], bend[4], bend[5]);
  cairo_stroke(cr);
}

// The world's own bits in the soil: roots, rust flakes, shards, sawdust,
// dust ripples, frost. They stay in the soil's own hues, flat and small.
static void details(cairo_t *cr, const sWorld &w, CRandom &random) {
  int count = w.kind == kCircus ? 14 : 8;
  for (int i = 0; i < count; i++) {
    double x = random.range(0, kCell), y = random.range(0, kCell);
    double size = random.range(0.8, 1.6);
    double bend[6];
    const double spans[6][2] = {{-4, 4}, {3, 6}, {-6, 6}, {6, 10}, {-8, 8}, {10, 16}};
    for (int k = 0; k < 6; k++) bend[k] = random.range(spans[k][0], spans[k][1]);
    double angle = random.range(0, kPi);
    wrapped(x, y, 18, [&](double px, double py) {
      if (w.kind == kJungle) {
        // Rootlets, too fine to be seen repeating from cell to cell.
        if (i < 3) root(cr, px, py, bend, mix(w.soil, w.soilGrain, 0.4), size * 0.5);
        return;
      }
      cairo_save(cr);
      cairo_translate(cr, px, py);
      cairo_rotate(cr, angle);
      switch (w.kind) {
      case kMetal:
        // Flakes of rust, thin and flat.
        cairo_rectangle(cr, -size * 2.2, -size * 0.45, size * 4.4, size * 0.9);
        setColor(cr, i % 2 ? darker(w.soil, 0.18) : lighter(w.soil, 0.1), 0.55);
        cairo_fill(cr);
        break;
      case kMaya:
        cairo_move_to(cr, -size * 1.6, 0);
        cairo_line_to(cr, size * 1.2, -size * 1.1);
        cairo_line_to(cr, size, size * 0.9);
        cairo_close_path(cr);
        setColor(cr, mix(w.soil, w.soilBit, 0.45), 0.75);
        cairo_fill(cr);
        break;
      case kCircus:
        // Wood shavings of the sawdust, in its own warm tones.
        setColor(cr, i % 3 ? lighter(w.soil, 0.22) : darker(w.soil, 0.2), 0.7);
        cairo_rectangle(cr, -size * 2, -0.5, size * 4, 1);
        cairo_fill(cr);
        break;
      case kSpace:
        setColor(cr, lighter(w.soil, 0.14), 0.45);
        cairo_set_line_width(cr, 0.9);
        cairo_arc(cr, 0, 0, size * 3, kPi * 1.1, kPi * 1.7);
        cairo_stroke(cr);
        break;
      case kIce:
        ellipse(cr, 0, 0, size * 4, size * 2);
        setColor(cr, w.soilGrain, 0.3);
        cairo_fill(cr);
        break;
      default:
        break;
      }
      cairo_restore(cr);
    });
  }
}

// A variant's feature is half sunk into the soil and drawn faint, so that it
// reads as part of the ground, never as a thing to pick up or a rock.
static void feature(cairo_t *cr, const sWorld &w, EEarthFeature kind, CRandom &random) {
  double x = random.range(17, 31), y = random.range(18, 30);
  cairo_push_group(cr);
  switch (kind) {
  case kEarthStone: {
    // A patch of packed, darker soil with a crack or two.
    cairo_pattern_t *patch = cairo_pattern_create_radial(x, y, 0, x, y, 12);
    addStop(patch, 0, darker(w.soil, 0.3), 0.8);
    addStop(patch, 1, darker(w.soil, 0.3), 0);
    cairo_set_source(cr, patch);
    cairo_arc(cr, x, y, 12, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(patch);
    setColor(cr, darker(w.soil, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x - 6, y - 2);
    cairo_line_to(cr, x - 1, y + 1);
    cairo_line_to(cr, x + 5, y - 1);
    cairo_move_to(cr, x - 1, y + 1);
    cairo_line_to(cr, x + 1, y + 6);
    cairo_stroke(cr);
    break;
  }
  case kEarthRoots: {
    const double a[6] = {-6, 4, 6, 8, -2, 18};
    const double b[6] = {5, 2, 10, 9, 14, 6};
    root(cr, x - 10, y - 14, a, w.soilGrain, 2.2);
    root(cr, x - 6, y - 2, b, w.soilGrain, 1.6);
    break;
  }
  case kEarthBone: {
    const sShades bone = {rgb(176, 164, 136), rgb(228, 218, 192), rgb(252, 248, 236),
                          rgb(120, 106, 80)};
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.5);
    cairo_rectangle(cr, -8, -1.6, 16, 3.2);
    for (int side = -1; side <= 1; side += 2) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, side * 8.5, -1.8, 2.4, 0, 2 * kPi);
      cairo_new_sub_path(cr);
      cairo_arc(cr, side * 8.5, 1.8, 2.4, 0, 2 * kPi);
    }
    shadeVolume(cr, bone, -11, -4, 22, 8, 0.8);
    cairo_restore(cr);
    break;
  }
  case kEarthTrinket: {
    // A buried thing of the world: a gear, a fossil shell, a pot shard, a fish...
    sShades s = shadesOf(w.soilBit);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (w.kind == kMetal || w.kind == kSpace) {
      for (int t = 0; t < 8; t++) {
        cairo_save(cr);
        cairo_rotate(cr, t * kPi / 4);
        cairo_rectangle(cr, -1.8, -7.5, 3.6, 4);
        cairo_restore(cr);
      }
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 5.5, 0, 2 * kPi);
      shadeVolume(cr, s, -7, -7, 14, 14, 0.7);
      cairo_arc(cr, 0, 0, 2, 0, 2 * kPi);
      setColor(cr, darker(w.soil, 0.4));
      cairo_fill(cr);
    } else if (w.kind == kJungle || w.kind == kIce) {
      // A fossil shell, or a fish caught in the frozen ground.
      if (w.kind == kJungle) {
        cairo_arc(cr, 0, 0, 6.5, 0, 2 * kPi);
        shadeVolume(cr, s, -6.5, -6.5, 13, 13, 0.7);
        cairo_new_path(cr);
        for (double t = 0; t < 4 * kPi; t += 0.25)
          cairo_line_to(cr, std::cos(t) * t * 0.5, std::sin(t) * t * 0.5);
        setColor(cr, darker(w.soilBit, 0.45));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      } else {
        ellipse(cr, 0, 0, 7, 3.5);
        cairo_move_to(cr, 6, 0);
        cairo_line_to(cr, 11, -4);
        cairo_line_to(cr, 11, 4);
        cairo_close_path(cr);
        shadeVolume(cr, shadesOf(rgb(236, 150, 90)), -7, -4, 18, 8, 0.7);
        cairo_arc(cr, -4, -0.8, 1, 0, 2 * kPi);
        setColor(cr, rgb(30, 30, 40));
        cairo_fill(cr);
      }
    } else {
      cairo_move_to(cr, -8, -3);
      cairo_curve_to(cr, -4, -7, 4, -7, 8, -3);
      cairo_line_to(cr, 5, 5);
      cairo_line_to(cr, -6, 4);
      cairo_close_path(cr);
      shadeVolume(cr, s, -8, -7, 16, 12, 0.7);
      setColor(cr, w.accent, 0.8);
      cairo_set_line_width(cr, 1.2);
      cairo_move_to(cr, -6, -2);
      cairo_curve_to(cr, -2, -4.5, 2, -4.5, 6, -2);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    break;
  }
  default:
    break;
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.4);
}

void drawWorldEarth(cairo_t *cr, const sWorld &world, uint32_t seed, EEarthFeature kind) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kCell, kCell);
  cairo_clip(cr);
  setColor(cr, world.soil);
  cairo_paint(cr);
  // Every cell shares the same base texture, so any two earth cells join.
  CRandom base(7 + world.kind);
  grains(cr, world, base);
  details(cr, world, base);
  CRandom random(seed);
  feature(cr, world, kind, random);
  cairo_restore(cr);
}

// The rim line of an exposed side: a gentle wave inset from the cell edge.
static double rimDepth(double u, uint32_t seed) {
  return 5 + 1.6 * std::sin(u * 0.37 + seed) + 0.9 * std::sin(u * 0.91 + seed * 2.0);
}

void drawEarthPatch(cairo_t *cr, const sWorld &world, uint32_t seed, int edges) {
  // The soil's outline: a square whose exposed sides are pulled in along the rim.
  const int steps = 24;
  cairo_new_path(cr);
  for (int side = 0; side < 4; side++) {
    for (int i = 0; i < steps; i++) {
      double u = kCell * i / steps, x, y;
      // Walk clockwise: top left to right, right top to bottom, bottom, left.
      int bit = side == 0 ? kEdgeTop : side == 1 ? kEdgeRight : side == 2 ? kEdgeBottom : kEdgeLeft;
      double d = (edges & bit) ? rimDepth(u, seed + side) : -2;
      if (side == 0)
        x = u, y = d;
      else if (side == 1)
        x = kCell - d, y = u;
      else if (side == 2)
        x = kCell - u, y = kCell - d;
      else
        x = d, y = kCell - u;
      // Round the corner between two exposed sides.
      int prevBit = side == 0   ? kEdgeLeft
                    : side == 1 ? kEdgeTop
                    : side == 2 ? kEdgeRight
                                : kEdgeBottom;
      if ((edges & bit) && (edges & prevBit) && i < 4) continue;
      if (i == 0) {
        if (side == 0)
          cairo_move_to(cr, x, y);
        else
          cairo_line_to(cr, x, y);
      } else {
        cairo_line_to(cr, x, y);
      }
    }
  }
  cairo_close_path(cr);
  cairo_path_t *shape = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_append_path(cr, shape);
  cairo_clip(cr);
  drawWorldEarth(cr, world, seed, kEarthPlain);
  // A dark rim all round, and grass, frost or a lighter crust along the top.
  cairo_restore(cr);
  cairo_append_path(cr, shape);
  setColor(cr, darker(world.soil, 0.5));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  if (edges & kEdgeTop) {
    cairo_save(cr);
    cairo_append_path(cr, shape);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, kCell, 14);
    cairo_clip(cr);
    sColor rim = world.kind == kJungle   ? rgb(86, 160, 54)
                 : world.kind == kIce    ? rgb(240, 248, 255)
                 : world.kind == kCircus ? rgb(236, 206, 120)
                                         : lighter(world.soil, 0.35);
    cairo_append_path(cr, shape);
    setColor(cr, rim);
    cairo_set_line_width(cr, world.kind == kJungle || world.kind == kIce ? 6 : 3);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_path_destroy(shape);
}
