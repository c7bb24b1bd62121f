// The far backgrounds: data/niveaux/<world>back.bmp, one seamless 256 x 256
// picture cut into 64 tiles of 32 x 32, and data/maps/bk<world>.mapd, a 64 x 64
// map that repeats it (tile (y mod 8) x 8 + (x mod 8)). The game copies them
// opaquely behind the level at two thirds of its scroll speed, so they are
// darker and duller than the blocks and hold no pure blue.
#include "steps.h"

#include "common/mapfile.h"
#include "common/random.h"
#include "world/seamless.h"
#include "world/worlds.h"

#include <cmath>
#include <string>

// 256 / 32 gives 8 tiles per row. The map's side of 64 is a multiple of 8, so the picture repeats
// exactly 8 times each way and the map ends on a complete copy.
static const int kMapSize = 64, kTilesPerRow = kBackSize / 32;

// The leaf grows from its stem at (x, y) along the turned x axis and never gets farther from the
// stem than its length. That is why jungle passes the length as the reach to drawWrapped.
static void leaf(cairo_t *cr, double x, double y, double length, double angle, sColor c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -length * 0.3, length * 0.7, -length * 0.28, length, 0);
  cairo_curve_to(cr, length * 0.7, length * 0.28, length * 0.3, length * 0.3, 0, 0);
  cairo_close_path(cr);
  setColor(cr, c);
  // The fill also clears the path, so the midrib that follows is stroked alone, without an outline
  // round the leaf.
  cairo_fill(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, length * 0.9, 0);
  setColor(cr, darker(c, 0.3), 0.8);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Layers go from far to near: each pass is lighter and has fewer, longer leaves, so the dark crowd
// stays visible between the bright ones. All draws come from one sequence, so adding or moving one
// changes everything placed after it.
static void jungle(cairo_t *cr, cairo_surface_t *canvas, const sWorld &w) {
  paintPixels(canvas, [&](int x, int y) {
    return mix(w.backDeep, w.backMid, periodicNoise(x, y, 8, 4, 1) * 0.9);
  });
  CRandom random(41);
  const int counts[3] = {70, 50, 34};
  for (int layer = 0; layer < 3; layer++) {
    sColor base = layer == 0   ? mix(w.backDeep, w.backMid, 0.6)
                  : layer == 1 ? w.backMid
                               : w.backLight;
    if (layer == 1) {
      // Vines hang between the leaf layers, winding a whole number of times.
      for (int v = 0; v < 5; v++) {
        // Initialisers in one declaration run from left to right, so these two draws keep their
        // order. As arguments of a single call they could be taken in either order.
        double x0 = random.range(0, kBackSize), wobble = random.range(4, 9);
        // Cutting 0 to 2.99 down to an integer gives 0, 1 or 2, hence 1 to 3 turns. A whole number
        // makes the vine reach y = 256 at the same x as it left y = 0.
        int turns = 1 + static_cast<int>(random.range(0, 2.99));
        double phase = random.range(0, 2 * kPi);
        // The vine already runs the full height, so the callback ignores its y and needs wrapping
        // sideways alone. The reach of 20 covers the widest wobble of 9 plus half the line width.
        drawWrapped(x0, 128, 20, [&](double px, double) {
          cairo_move_to(cr, px + wobble * std::sin(phase), 0);
          for (int y = 4; y <= kBackSize; y += 4)
            cairo_line_to(cr, px + wobble * std::sin(2 * kPi * turns * y / kBackSize + phase), y);
          setColor(cr, darker(w.backLight, 0.2));
          cairo_set_line_width(cr, 2.4);
          cairo_stroke(cr);
        });
      }
    }
    for (int i = 0; i < counts[layer]; i++) {
      double x = random.range(0, kBackSize), y = random.range(0, kBackSize);
      // The nearest layer's leaves are 6 pixels longer than the farthest's: 20 to 32 instead of 14
      // to 26.
      double length = random.range(14, 26) + layer * 3, angle = random.range(0, 2 * kPi);
      sColor c = mix(base, w.backLight, random.range(0, 0.3));
      // The random values are drawn before the callback, so a leaf repeated across an edge looks
      // the same in each copy and the sequence does not depend on how often the callback runs.
      drawWrapped(x, y, length, [&](double px, double py) { leaf(cr, px, py, length, angle, c); });
    }
  }
}

// The two posts start at x and x + 20, and the braces run between their middles, x + 2 and x + 22.
// Four crosses of 64 pixels fill the height of 256, so the pattern carries on across the top and
// bottom edges.
static void girder(cairo_t *cr, double x, sColor c) {
  for (int side = 0; side < 2; side++) {
    cairo_rectangle(cr, x + side * 20, 0, 4, kBackSize);
    setColor(cr, side ? darker(c, 0.2) : lighter(c, 0.1));
    cairo_fill(cr);
  }
  setColor(cr, darker(c, 0.1));
  cairo_set_line_width(cr, 2.5);
  for (int y = 0; y < kBackSize; y += 64) {
    cairo_move_to(cr, x + 2, y);
    cairo_line_to(cr, x + 22, y + 64);
    cairo_move_to(cr, x + 22, y);
    cairo_line_to(cr, x + 2, y + 64);
  }
  cairo_stroke(cr);
}

static void pipe(cairo_t *cr, double y, double thick, sColor c) {
  cairo_rectangle(cr, 0, y, kBackSize, thick);
  fillVertical(cr, y, lighter(c, 0.25), y + thick, darker(c, 0.4));
  cairo_new_path(cr);
  // Collars sit at 16, 80, 144 and 208. The next would be at 272, which is 16 in the following
  // copy, so the spacing holds across the seam.
  for (int x = 16; x < kBackSize; x += 64) {
    cairo_rectangle(cr, x, y - 2, 6, thick + 4);
    fillVertical(cr, y - 2, lighter(c, 0.35), y + thick + 2, darker(c, 0.5));
    cairo_new_path(cr);
  }
}

// Girders and pipes stand far back: close in value to the wall behind them,
// with no lamp or bright part that could pass for a thing in the level.
static void metal(cairo_t *cr, cairo_surface_t *canvas, const sWorld &w) {
  paintPixels(canvas, [&](int x, int y) {
    double n = periodicNoise(x, y, 16, 3, 2);
    sColor c = mix(w.backDeep, w.backMid, 0.3 + n * 0.3);
    // Plate joints fall on multiples of 64. The one at 0 also serves as the joint at 256, so no
    // plate is cut short where the picture repeats.
    if (x % 64 == 0 || y % 64 == 0) c = darker(c, 0.18);
    return c;
  });
  const sColor far = mix(w.backLight, w.backDeep, 0.6);
  // The girders stand 128 apart, half the picture, so they stay evenly spaced when it repeats. The
  // pipes come after them and therefore pass in front.
  girder(cr, 36, far);
  girder(cr, 164, far);
  pipe(cr, 92, 10, mix(far, rgb(90, 80, 74), 0.25));
  pipe(cr, 204, 6, far);
  // A valve wheel on the pipe, in the pipe's own dull colour.
  cairo_arc(cr, 112, 97, 8, 0, 2 * kPi);
  setColor(cr, darker(far, 0.15));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Three lines through the centre at 0, 60 and 120 degrees make six spokes. The centre's y of 97
  // is the middle of the pipe, 92 + 10 / 2, and has to move with it.
  for (int i = 0; i < 3; i++) {
    double a = i * kPi / 3;
    cairo_move_to(cr, 112 - std::cos(a) * 8, 97 - std::sin(a) * 8);
    cairo_line_to(cr, 112 + std::cos(a) * 8, 97 + std::sin(a) * 8);
  }
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// The warm light of torches out of sight, falling on the far wall: a glow
// with no flame or stick that could poke out from under a block.
static void torchLight(cairo_t *cr, double x, double y) {
  // The reach of 70 covers the glow's radius of 66. It matters for the torch at x = 248, whose
  // light runs 58 pixels past the right edge and must return on the left.
  drawWrapped(x, y, 70, [&](double px, double py) {
    cairo_pattern_t *glow = cairo_pattern_create_radial(px, py, 0, px, py, 66);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.6, 0.3, 0.22);
    // Full transparency at the rim lets the glow fade out with no visible circle.
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.5, 0.2, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, px, py, 66, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
  });
}

// A temple hall seen in the dusk: far pillars in the haze and the warm light
// of torches out of sight. No joint or block edge, so that the open space
// never reads as a wall; the carved blocks of the level are the only stone.
static void maya(cairo_t *cr, cairo_surface_t *canvas, const sWorld &w) {
  const double pillars[2] = {40, 168}, pillarWidth = 40;
  paintPixels(canvas, [&](int x, int y) {
    double n = periodicNoise(x, y, 4, 4, 3);
    sColor c = mix(w.backDeep, w.backMid, 0.35 + 0.3 * n);
    for (double p : pillars) {
      double u = (x - p) / pillarWidth;
      if (u < 0 || u > 1) continue;
      // Rounded: lit on its left, in shadow on its right.
      double lit = std::sin(kPi * u) * (1.2 - u);
      // A quarter of the way in, lit is 0.71 x 0.95 = 0.67; at three quarters it is 0.71 x 0.45 =
      // 0.32. It is 0 at both sides, where the fixed 0.25 still sets the pillar apart from the
      // haze.
      c = mix(c, w.backMid, 0.25 + 0.35 * lit);
    }
    return c;
  });
  // Glyph reliefs on the pillars, faint.
  const double glyphs[2][2] = {{60, 56}, {188, 184}};
  // The centres 60 and 188 are the pillars' middles (40 + 20 and 168 + 20), so moving a pillar
  // means moving its glyph. Each is a square frame round an open line that winds inwards.
  for (const auto &g : glyphs) {
    double x = g[0], y = g[1];
    setColor(cr, darker(w.backMid, 0.25), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, x - 14, y - 14, 28, 28);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 8, y + 8);
    cairo_line_to(cr, x - 8, y - 8);
    cairo_line_to(cr, x + 8, y - 8);
    cairo_line_to(cr, x + 8, y + 8);
    cairo_line_to(cr, x - 3, y + 8);
    cairo_line_to(cr, x - 3, y);
    cairo_line_to(cr, x + 3, y);
    cairo_stroke(cr);
  }
  // The light comes last, so that it falls over the pillars and glyphs as well as the wall.
  torchLight(cr, 120, 70);
  torchLight(cr, 248, 190);
}

static void swag(cairo_t *cr, double y0, double sag, const sWorld &w, bool lamps) {
  // The squared sine repeats every 128 pixels and never goes negative, so the rope hangs from y0
  // at x = 0, 128 and 256 and is lowest at 64 and 192. With y0 = 40 and sag = 22 it dips to 62.
  // Equal heights at 0 and 256 close the seam.
  auto curve = [&](double x) { return y0 + sag * std::pow(std::sin(kPi * x / 128), 2); };
  cairo_move_to(cr, 0, curve(0));
  for (int x = 4; x <= kBackSize; x += 4) cairo_line_to(cr, x, curve(x));
  setColor(cr, rgb(40, 24, 24));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const sColor flags[3] = {darker(w.accent, 0.4), darker(w.accent2, 0.4), rgb(60, 110, 120)};
  for (int i = 0; i < 16; i++) {
    // Sixteen places 16 pixels apart run from 8 to 248; the next, 264, is 8 in the following copy.
    double x = 8 + i * 16, y = curve(x);
    if (lamps) {
      cairo_pattern_t *glow = cairo_pattern_create_radial(x, y + 3, 0, x, y + 3, 9);
      cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.85, 0.5, 0.25);
      cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.4, 0);
      cairo_set_source(cr, glow);
      cairo_arc(cr, x, y + 3, 9, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_pattern_destroy(glow);
      cairo_arc(cr, x, y + 3, 2.2, 0, 2 * kPi);
      setColor(cr, mix(rgb(220, 190, 120), w.backMid, 0.5));
      cairo_fill(cr);
    } else {
      cairo_move_to(cr, x - 6, y);
      cairo_line_to(cr, x + 6, curve(x + 6));
      cairo_line_to(cr, x, y + 13);
      cairo_close_path(cr);
      setColor(cr, flags[i % 3]);
      cairo_fill(cr);
    }
  }
}

static void circus(cairo_t *cr, cairo_surface_t *canvas, const sWorld &w) {
  const sColor cream = mix(w.backMid, rgb(190, 170, 150), 0.32);
  paintPixels(canvas, [&](int x, int y) {
    // Eight stripes of 32 pixels fit the width. The even count lets the last, cream, meet a plain
    // one across the edge.
    int stripe = x / 32;
    double fold = std::sin(kPi * (x % 32) / 32.0); // cloth bulging between the seams
    sColor c = stripe % 2 ? cream : w.backMid;
    // At a seam fold is 0 and the cloth takes its darkest tone; in the middle of a stripe, 16
    // pixels in, it is 1 and the colour is untouched.
    c = mix(darker(c, 0.35), c, fold);
    return mix(c, w.backDeep, 0.15 + 0.2 * periodicNoise(x, y, 8, 2, 4));
  });
  swag(cr, 40, 22, w, false);
  swag(cr, 150, 16, w, true);
  CRandom random(44);
  for (int i = 0; i < 6; i++) {
    double x = random.range(0, kBackSize), y = random.range(0, kBackSize), r = random.range(4, 7);
    drawWrapped(x, y, r, [&](double px, double py) {
      cairo_new_path(cr);
      // Corners alternate between the full radius and 0.45 of it, starting straight up because y
      // grows downwards. On the empty path the first cairo_line_to acts as a move.
      for (int k = 0; k < 10; k++) {
        double a = -kPi / 2 + k * kPi / 5, rr = k % 2 ? r * 0.45 : r;
        cairo_line_to(cr, px + std::cos(a) * rr, py + std::sin(a) * rr);
      }
      cairo_close_path(cr);
      setColor(cr, mix(w.accent2, w.backMid, 0.75));
      cairo_fill(cr);
    });
  }
}

static void space(cairo_t *cr, cairo_surface_t *canvas, const sWorld &w) {
  paintPixels(canvas, [&](int x, int y) {
    double n = periodicNoise(x, y, 4, 5, 5), m = periodicNoise(x, y, 4, 4, 9);
    sColor c = mix(w.backDeep, w.backMid, std::pow(n, 1.6) * 1.6);
    // The cube holds this second cloud back to its peaks: a noise value of 0.5 gives a share of
    // 0.11, while 0.9 gives 0.66.
    return mix(c, mix(w.backLight, darker(w.accent, 0.5), 0.4), std::pow(m, 3) * 0.9);
  });
  CRandom random(45);
  for (int i = 0; i < 170; i++) {
    double x = random.range(0, kBackSize), y = random.range(0, kBackSize);
    double r = random.range(0.35, 0.9), alpha = random.range(0.35, 0.9);
    drawWrapped(x, y, 2, [&](double px, double py) {
      cairo_set_source_rgba(cr, 0.9, 0.9, 1, alpha);
      cairo_arc(cr, px, py, r, 0, 2 * kPi);
      cairo_fill(cr);
    });
  }
  for (int i = 0; i < 6; i++) {
    double x = random.range(0, kBackSize), y = random.range(0, kBackSize);
    drawWrapped(x, y, 6, [&](double px, double py) { sparkle(cr, px, py, 5, 0.55); });
  }
  // The far planet with a thin ring.
  drawWrapped(186, 76, 46, [&](double px, double py) {
    cairo_arc(cr, px, py, 26, 0, 2 * kPi);
    // The inner circle is shifted up and to the left, which puts the light there. The outer radius
    // of 28 goes past the ball's 26, so the edge stops just short of the darkest tone.
    cairo_pattern_t *ball = cairo_pattern_create_radial(px - 10, py - 10, 2, px, py, 28);
    addStop(ball, 0, rgb(150, 120, 140));
    addStop(ball, 0.6, rgb(96, 70, 100));
    addStop(ball, 1, rgb(34, 24, 44));
    cairo_set_source(cr, ball);
    cairo_fill(cr);
    cairo_pattern_destroy(ball);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, -0.35);
    ellipse(cr, 0, 0, 42, 8);
    // Restoring undoes the turn but leaves the path in place, so the tilted ring is still there to
    // be stroked.
    cairo_restore(cr);
    setColor(cr, rgb(150, 140, 170), 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  });
}

// Ice cells: each pixel takes the tone of its nearest seed, seeds repeating
// across the edges; the seams between cells catch a little light.
static void ice(cairo_t *cr, cairo_surface_t *canvas, const sWorld &w) {
  const int seeds = 28;
  double sx[seeds], sy[seeds], tone[seeds];
  CRandom random(46);
  for (int i = 0; i < seeds; i++) {
    sx[i] = random.range(0, kBackSize);
    sy[i] = random.range(0, kBackSize);
    tone[i] = random.unit();
  }
  paintPixels(canvas, [&](int x, int y) {
    double best = 1e9, second = 1e9;
    int nearest = 0;
    for (int i = 0; i < seeds; i++) {
      double dx = std::fabs(x - sx[i]), dy = std::fabs(y - sy[i]);
      // The shorter way round is taken on each axis, which makes cells continue across the edges.
      // For x = 250 and a seed at 4, the plain distance is 246 and the wrapped one 10.
      dx = std::fmin(dx, kBackSize - dx);
      dy = std::fmin(dy, kBackSize - dy);
      double d = std::sqrt(dx * dx + dy * dy);
      // The old best has to move to second before it is overwritten, or the gap tested below would
      // be wrong.
      if (d < best)
        second = best, best = d, nearest = i;
      else if (d < second)
        second = d;
    }
    sColor c = mix(w.backDeep, w.backMid, 0.3 + 0.6 * tone[nearest]);
    c = mix(c, w.backLight, 0.25 * periodicNoise(x, y, 16, 2, 6));
    // The gap is 0 on the border between two cells. Along the line joining their seeds it grows by
    // 2 per pixel, so the seam is about 1.6 pixels wide there and wider farther out.
    if (second - best < 1.6) c = lighter(c, 0.18);
    // Both waves make whole cycles over the width, so the band leaves and enters at the same
    // height. It stays between 72 and 148, far enough from the top and bottom for the glow to fade
    // before either edge.
    double band =
        110 + 26 * std::sin(2 * kPi * x / kBackSize) + 12 * std::sin(4 * kPi * x / kBackSize + 1);
    double d = (y - band) / 22;
    // The glow is 1 on the band, 0.37 at 22 pixels from it and 0.02 at 44. Six whole ripples
    // across the width vary it between a tenth and full strength.
    double aurora = std::exp(-d * d) * (0.55 + 0.45 * std::sin(2 * kPi * x * 6 / kBackSize));
    return mix(c, darker(w.accent2, 0.25), aurora * 0.45);
  });
  for (int i = 0; i < 12; i++) {
    double x = random.range(0, kBackSize), y = random.range(0, kBackSize);
    drawWrapped(x, y, 5, [&](double px, double py) { sparkle(cr, px, py, 2.5, 0.25); });
  }
}

// Ids go in row by row from the top. Cell (10, 9) gets (9 mod 8) x 8 + 10 mod 8 = 10. The picture
// is named without its folder and must match the file that makeBackgrounds writes.
static sMapFile backgroundMap(const sWorld &w) {
  sMapFile map;
  map.sourcePictureName = std::string(w.name) + "back.bmp";
  map.width = map.height = kMapSize;
  map.cellSize = 32;
  for (int y = 0; y < kMapSize; y++)
    for (int x = 0; x < kMapSize; x++)
      map.ids.push_back((y % kTilesPerRow) * kTilesPerRow + x % kTilesPerRow);
  return map;
}

bool makeBackgrounds(COutput &out, const CFonts &) {
  typedef void (*tScene)(cairo_t *, cairo_surface_t *, const sWorld &);
  // The world's kind is the index here, so the order must follow the values of kind. An entry left
  // out would be a null pointer, and calling it would crash.
  const tScene scenes[kWorldCount] = {jungle, metal, maya, circus, space, ice};
  for (const sWorld &w : kWorlds) {
    cairo_surface_t *canvas = newCanvas(kBackSize, kBackSize);
    cairo_t *cr = cairo_create(canvas);
    scenes[w.kind](cr, canvas, w);
    cairo_destroy(cr);
    std::string name = std::string("data/niveaux/") + w.name + "back.bmp";
    bool written = out.writeOpaque(name.c_str(), canvas, {0, 0, 0});
    cairo_surface_destroy(canvas);
    std::string mapName = std::string("data/maps/bk") + w.name + ".mapd";
    // The picture's result is tested first, so no map is written for a picture that failed. The
    // canvas is already released by then, whichever way the loop ends.
    if (!written || !writeMapFile(out, mapName.c_str(), backgroundMap(w))) return false;
  }
  return true;
}
