/*
 * Renders a blast as a row of 23 square cells and writes it out as one keyed bitmap. Nothing is
 * carried from frame to frame: each part works out its state from the frame number, and fixed
 * seeds give the same puffs, sparks and chunks each time. Smoke and fire are clouds evaluated
 * pixel by pixel from a density field, while flash, ring, sparks and debris are cairo paths. Each
 * frame is built on two reused layers, then placed on the sheet with the smoke underneath.
 */
#include "world/explosion.h"

#include "common/creature.h"
#include "common/random.h"
#include "steps.h"

#include <algorithm>
#include <cmath>
#include <vector>

static const int kFrames = 23;
static const int kSize = 144;
// The middle of the 143 pixels in use: the last row and column of a cell stay empty.
static const double kCentre = 71.5;

// The blaze's radius: a fast swell, a hold while things burn, then a collapse.
static double fireRadius(int f) {
  // Gives 12 at frame 0, 54 at frame 3 and 68 from frame 6 on. Without the cap at 1 the square
  // would rise again and shrink the blaze too early.
  double grow = 1 - std::pow(1 - std::fmin(f / 6.0, 1), 2);
  double r = 12 + 56 * grow;
  if (f > 11) r *= 1 - ease((f - 11) / 7.0);
  return r;
}

// How hot the blaze still burns, 1 white-hot to 0 out.
static double heat(int f) {
  // Stays at 1 up to frame 2, is 0.55 at frame 9 and reaches 0 at frame 17.
  return std::clamp(1.05 - (f - 2) / 14.0, 0.0, 1.0);
}

static sColor fireColour(double t) {
  static const double kAt[] = {0, 0.12, 0.28, 0.48, 0.68, 0.88};
  static const sColor kRamp[] = {{0.30, 0.24, 0.24}, {0.45, 0.13, 0.08}, {0.80, 0.22, 0.06},
                                 {1.00, 0.55, 0.10}, {1.00, 0.86, 0.30}, {1.00, 1.00, 0.86}};
  if (t <= 0) return kRamp[0];
  // Finds the first stop at or above t and blends from the one before: 0.38 lies halfway between
  // the stops at 0.28 and 0.48. kAt and kRamp must stay paired and kAt ascending.
  for (int i = 1; i < 6; i++)
    if (t <= kAt[i]) return mix(kRamp[i - 1], kRamp[i], (t - kAt[i - 1]) / (kAt[i] - kAt[i - 1]));
  return kRamp[5];
}

// Distance is a fraction of the cloud's spread and size a scale factor, not pixels, so one list
// serves all frames while the cloud grows and shrinks around it.
struct sPuff {
  double angle, distance, size, rise, warmth;
};

static std::vector<sPuff> makePuffs(int count, uint32_t seed) {
  CRandom random(seed);
  std::vector<sPuff> puffs(count);
  for (sPuff &p : puffs) {
    p.angle = random.range(0, 2 * kPi);
    // The square root spreads the puffs evenly over the disc's area; a plain random radius would
    // crowd them at the centre.
    p.distance = std::sqrt(random.unit());
    p.size = random.range(0.26, 0.42);
    p.rise = random.range(0.6, 1.6);
    p.warmth = random.range(-0.08, 0.08);
  }
  return puffs;
}

// Value noise: smooth, the same for the same coordinates, about -1..1.
static double lattice(int32_t x, int32_t y) {
  // Unsigned arithmetic, so overflow wraps in a defined way and negative coordinates hash as well
  // as positive ones.
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xffff) / 32767.5 - 1;
}

static double noise(double x, double y) {
  // Floor, not a plain cast: a cast rounds towards zero and would break the pattern at negative
  // coordinates, which the relief samples reach at the cell's edge.
  double fx = std::floor(x), fy = std::floor(y);
  double tx = ease(x - fx), ty = ease(y - fy);
  int32_t ix = int32_t(fx), iy = int32_t(fy);
  double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * tx;
  double bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}

static double turbulence(double x, double y) {
  // The weights add up to 1, which keeps the range of noise. The shift by 17 stops both layers
  // from reading the same lattice points near the origin.
  return noise(x, y) * 0.65 + noise(x * 2.1 + 17, y * 2.1) * 0.35;
}

struct sBlob {
  double x, y, r;
};

// A billowing mass: a heap of soft round puffs, each keeping its own bulge,
// their edges broken up by turbulence that drifts upwards frame by frame.
class CCloud {
public:
  std::vector<sBlob> blobs;
  // Drift is added to the noise's y, so raising it moves the pattern up: a step of 0.45 at a scale
  // of 0.07 is about 6.4 pixels.
  double drift = 0, roughness = 0.3;

  double density(double x, double y) const {
    double d = 0;
    for (const sBlob &b : blobs) {
      double dx = x - b.x, dy = y - b.y;
      // The strongest puff wins instead of a sum, which would melt them into one lump. A lone puff
      // falls to kEdge at about 0.83 of its r; r must not be 0.
      d = std::fmax(d, std::exp(-(dx * dx + dy * dy) / (b.r * b.r)));
    }
    return d + roughness * turbulence(x * 0.07, y * 0.07 + drift);
  }
};

// Density below kEdge is left unpainted, and the band from 0.5 to 0.59 gets the dark rim.
static const double kEdge = 0.5, kRim = 0.09;

static uint32_t packed(sColor c) {
  // Adding 0.5 rounds to the nearest byte. Alpha is always 255, so the colour needs no
  // premultiplying.
  auto byte = [](double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
  return 0xff000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// Paints a cloud onto the layer, each pixel coloured by colourAt from its
// density, embossed so that it is lit from the top left, with a darker rim.
// Below a solidity of 1 it breaks up into specks, its thin edges first.
template <typename FColour>
static void paintCloud(cairo_surface_t *layer, const CCloud &cloud, double solidity,
                       FColour colourAt) {
  // Cairo needs a flush before its pixels are touched directly and a mark_dirty afterwards, or it
  // may work from stale contents.
  cairo_surface_flush(layer);
  unsigned char *data = cairo_image_surface_get_data(layer);
  int32_t stride = cairo_image_surface_get_stride(layer);
  for (int32_t y = 0; y < kSize - 1; y++) {
    uint32_t *row = reinterpret_cast<uint32_t *>(data + y * stride);
    for (int32_t x = 0; x < kSize - 1; x++) {
      double d = cloud.density(x + 0.5, y + 0.5);
      if (d < kEdge) continue;
      double speck = (lattice(x * 7 + 3, y * 13 + 5) + 1) / 2;
      // At solidity 0.5 a pixel at the edge survives if its speck is at most 0.35, one at density
      // 0.9 up to 0.65. The speck depends on position alone, so the grain doesn't flicker between
      // frames.
      if (solidity < 1 && solidity * (0.7 + (d - kEdge) * 1.5) < speck) continue;
      double relief = cloud.density(x - 1, y - 1) - cloud.density(x + 2, y + 2);
      sColor c = colourAt(x + 0.5, y + 0.5, d);
      c = relief > 0 ? lighter(c, std::fmin(relief * 0.6, 0.22))
                     : darker(c, std::fmin(-relief * 0.9, 0.3));
      if (d < kEdge + kRim) c = darker(c, 0.35);
      row[x] = packed(c);
    }
  }
  cairo_surface_mark_dirty(layer);
}

static void fire(cairo_surface_t *layer, int f, const std::vector<sPuff> &puffs) {
  double r = fireRadius(f), h = heat(f);
  // Ends the fire once it has collapsed, and keeps tiny radii out of the division in density.
  if (r < 3) return;
  CCloud cloud;
  cloud.drift = f * 0.45;
  cloud.roughness = 0.16;
  // A heart that fills the gaps between the puffs.
  cloud.blobs.push_back({kCentre, kCentre - std::fmax(0, f - 5) * 1.2, r * 0.5});
  for (const sPuff &p : puffs) {
    double lift = p.rise * std::fmax(0, f - 5) * 1.2;
    cloud.blobs.push_back({kCentre + std::cos(p.angle) * p.distance * r * 0.6,
                           kCentre + std::sin(p.angle) * p.distance * r * 0.6 - lift,
                           p.size * r * (0.8 + 0.3 * (1 - p.distance))});
  }
  paintCloud(layer, cloud, 1, [&](double x, double y, double d) {
    double fromCentre = std::hypot(x - kCentre, y - kCentre) / (r + 1);
    // At frame 6 heat is about 0.76: before turbulence, t is near 0.89 in a dense centre and about
    // 0.14 at the outer edge, so the blaze runs from near white to dark red.
    double t = h * (1.12 - 0.9 * fromCentre) + 0.12 * (d - 0.75);
    return fireColour(t + 0.2 * turbulence(x * 0.09, y * 0.09 + f * 0.6));
  });
}

static void flash(cairo_t *cr, int f) {
  if (f > 2) return;
  double r = 18 + f * 10;
  cairo_pattern_t *p = cairo_pattern_create_radial(kCentre, kCentre, 0, kCentre, kCentre, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 0.75, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.4, 0);
  // Sixteen spikes, alternately long and short, with a notch at 0.3 r after each. The first
  // line_to starts the path, so the context must arrive without one.
  for (int i = 0; i < 16; i++) {
    double a = i * kPi / 8 + 0.2, len = i % 2 ? r * 0.55 : r;
    cairo_line_to(cr, kCentre + std::cos(a) * len, kCentre + std::sin(a) * len);
    cairo_line_to(cr, kCentre + std::cos(a + kPi / 16) * r * 0.3,
                  kCentre + std::sin(a + kPi / 16) * r * 0.3);
  }
  cairo_close_path(cr);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

static void shockRing(cairo_t *cr, int f) {
  // Frame 4 has radius 70, which just fits the cell; a further step would be 82 and get cut off.
  if (f > 4) return;
  double r = 22 + f * 12;
  cairo_arc(cr, kCentre, kCentre, r, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 1, 0.95, 0.75, 1 - f * 0.18);
  cairo_set_line_width(cr, 3.4 - f * 0.5);
  cairo_stroke(cr);
}

static void smoke(cairo_surface_t *layer, int f, const std::vector<sPuff> &puffs) {
  if (f < 9) return;
  double age = f - 9;
  CCloud cloud;
  cloud.drift = f * 0.3;
  cloud.roughness = 0.14 + std::fmax(0, f - 15) * 0.03;
  for (const sPuff &p : puffs) {
    double spread = 26 + age * 3 * p.distance;
    // The puffs swell as they rise, then shrink as they thin out.
    double r = (8 + age * 1.3 * p.size * 3) * (f > 17 ? 1 - (f - 17) * 0.07 : 1);
    cloud.blobs.push_back(
        {kCentre + std::cos(p.angle) * p.distance * spread,
         kCentre + 6 + std::sin(p.angle) * p.distance * spread * 0.7 - age * p.rise * 3.2, r});
  }
  // Falls from 0.89 at frame 15 to 0.11 at frame 22, so a few specks remain in the last frame.
  double solidity = f < 15 ? 1 : 1 - (f - 14) / 9.0;
  paintCloud(layer, cloud, solidity, [&](double, double, double d) {
    return mix(rgb(80, 74, 80), rgb(156, 150, 148), std::fmin((d - kEdge) / 0.45, 1));
  });
}

static void sparks(cairo_t *cr, int f, uint32_t seed) {
  CRandom random(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 26; i++) {
    // All four numbers are drawn before the skip below. Skipping first would shift the sequence,
    // and the later sparks would jump between frames.
    double a = random.range(0, 2 * kPi), v = random.range(4.5, 8.5), life = random.range(7, 14);
    double born = random.range(0, 3), age = f - born;
    if (age < 0 || age > life) continue;
    // The slowing term would turn a spark back after an age of about 14.3, just beyond the longest
    // life of 14.
    double dist = v * age * (1 - age * 0.035), fall = 0.22 * age * age;
    double x = kCentre + std::cos(a) * dist, y = kCentre + std::sin(a) * dist + fall;
    double vx = std::cos(a) * v * 0.7, vy = std::sin(a) * v * 0.7 + 0.45 * age;
    double hot = 1 - age / life;
    cairo_move_to(cr, x - vx * 0.6, y - vy * 0.6);
    cairo_line_to(cr, x, y);
    setColor(cr, mix(rgb(255, 120, 30), rgb(255, 250, 200), hot));
    cairo_set_line_width(cr, 1.2 + hot);
    cairo_stroke(cr);
  }
}

static void debris(cairo_t *cr, int f, uint32_t seed) {
  CRandom random(seed);
  for (int i = 0; i < 11; i++) {
    double a = random.range(0, 2 * kPi), v = random.range(3.2, 5.5), spin = random.range(-0.6, 0.6);
    double size = random.range(2.2, 4), born = random.range(1, 4), age = f - born;
    sColor tone = random.unit() < 0.5 ? rgb(110, 92, 80) : rgb(86, 64, 44);
    if (age < 0 || age > 13) continue;
    double x = kCentre + std::cos(a) * v * age,
           y = kCentre + std::sin(a) * v * age + 0.3 * age * age;
    // Drops a chunk before its centre reaches the cell's border at 71.5.
    if (std::hypot(x - kCentre, y - kCentre) > 69) continue;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, spin * age + a);
    cairo_move_to(cr, -size, -size * 0.4);
    cairo_line_to(cr, -size * 0.2, -size);
    cairo_line_to(cr, size, -size * 0.2);
    cairo_line_to(cr, size * 0.5, size * 0.8);
    cairo_line_to(cr, -size * 0.7, size * 0.6);
    cairo_close_path(cr);
    // The path outlives the restore, already turned, so the shading is laid in the cell's axes and
    // doesn't spin with the chunk.
    cairo_restore(cr);
    shadeLit(cr, shadesOf(tone), 0.7);
  }
}

// The caller owns the returned surface and must destroy it.
cairo_surface_t *newExplosionSheet() {
  cairo_surface_t *sheet = newCanvas(kFrames * kSize, kSize);
  cairo_t *out = cairo_create(sheet);
  cairo_surface_t *smokeLayer = newLayer(kSize), *fireLayer = newLayer(kSize);
  std::vector<sPuff> flames = makePuffs(30, 17), clouds = makePuffs(22, 29);
  for (int f = 0; f < kFrames; f++) {
    clearLayer(smokeLayer);
    clearLayer(fireLayer);
    smoke(smokeLayer, f, clouds);

    cairo_t *cr = cairo_create(fireLayer);
    shockRing(cr, f);
    cairo_destroy(cr);
    // Only the ring is on the layer at this point; dithering later would also take in debris,
    // flames and flash.
    ditherLayer(fireLayer, 1);
    cr = cairo_create(fireLayer);
    debris(cr, f, 41);
    // The context is closed before fire writes the pixels directly, and a new one is opened for
    // what goes on top.
    cairo_destroy(cr);
    fire(fireLayer, f, flames);
    cr = cairo_create(fireLayer);
    flash(cr, f);
    sparks(cr, f, 53);
    cairo_destroy(cr);

    cairo_save(out);
    // Keeps the spare column and row clear, so neighbouring frames can't touch.
    cairo_rectangle(out, f * kSize, 0, kSize - 1, kSize - 1);
    cairo_clip(out);
    placeLayer(out, smokeLayer, f * kSize, 0);
    placeLayer(out, fireLayer, f * kSize, 0);
    cairo_restore(out);
  }
  cairo_surface_destroy(smokeLayer);
  cairo_surface_destroy(fireLayer);
  cairo_destroy(out);
  return sheet;
}

bool makeExplosionSheet(COutput &out, const CFonts &) {
  cairo_surface_t *sheet = newExplosionSheet();
  bool written = out.writeKeyed("data/perso/explosion.bmp", sheet);
  cairo_surface_destroy(sheet);
  return written;
}
