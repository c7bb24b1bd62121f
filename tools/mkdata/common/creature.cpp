/*
 * Builds tapering shapes, lights them and reworks finished frames pixel by pixel. One group of
 * functions works on a Cairo context: ribbon and limb leave a path behind, which shadeLit can
 * outline and fill. The other group works on a whole layer, either by painting through Cairo or by
 * editing its pixels between a flush and a mark_dirty. Nothing is kept between calls except what
 * the context or layer itself holds, so the order of calls decides the picture.
 */
#include "common/creature.h"

#include <cmath>
#include <vector>

// Measures the path's box on the page, strokes the outline, then fills with a gradient placed in
// page coordinates. The box is measured first because the final fill consumes the path.
void shadeLit(cairo_t *cr, const sShades &s, double lineWidth) {
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  // All four corners are transformed because a mirror or rotation changes which one is leftmost.
  // Mirrored in a 48-wide frame, x from 10 to 20 becomes 38 to 28, and the min and max put the
  // edges back in order.
  double xs[4] = {x1, x2, x1, x2}, ys[4] = {y1, y1, y2, y2};
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (int i = 0; i < 4; i++) {
    cairo_user_to_device(cr, &xs[i], &ys[i]);
    left = std::fmin(left, xs[i]), right = std::fmax(right, xs[i]);
    top = std::fmin(top, ys[i]), bottom = std::fmax(bottom, ys[i]);
  }
  if (lineWidth > 0) {
    setColor(cr, s.line);
    // The stroke is centred on the path and the fill then hides its inner half, so twice the width
    // leaves lineWidth showing outside.
    cairo_set_line_width(cr, lineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  // The path is kept in page coordinates, so the gradient can be laid out
  // there with the shape's own transform set aside.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  double w = right - left, h = bottom - top, size = std::fmax(w, h);
  // For a 100 x 100 box at the origin the light starts in a circle of radius 5 at (32, 28) and
  // ends in one of radius 72 at (42, 42). Corners beyond the outer circle keep the dark tone.
  cairo_pattern_t *gradient = cairo_pattern_create_radial(
      left + w * 0.32, top + h * 0.28, size * 0.05, left + w * 0.42, top + h * 0.42, size * 0.72);
  addStop(gradient, 0, s.light);
  addStop(gradient, 0.45, s.base);
  addStop(gradient, 1, s.dark);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
  cairo_restore(cr);
}

// The context should have no current path, since the arc would be joined to it and filled with it.
// The radius must not be zero because it is a divisor below.
void glint(cairo_t *cr, double x, double y, double dx, double dy, double radius, double alpha) {
  cairo_user_to_device(cr, &x, &y);
  double ux = radius, uy = 0;
  cairo_user_to_device_distance(cr, &ux, &uy);
  // The length of the transformed radius is the same whether or not the shape is mirrored, so the
  // spot stays a true circle on the page.
  double r = std::hypot(ux, uy);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  // The offset grows with the drawing's scale but keeps its page direction: at scale 2 a dx of 1.5
  // moves the spot 3 pixels right, even on a mirrored shape.
  double scale = r / radius;
  x += dx * scale, y += dy * scale;
  cairo_pattern_t *shine = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(shine, 0.55, 1, 1, 1, alpha * 0.8);
  cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0);
  cairo_set_source(cr, shine);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
  cairo_restore(cr);
}

double pageSide(cairo_t *cr) {
  double dx = 1, dy = 0;
  cairo_user_to_device_distance(cr, &dx, &dy);
  return dx < 0 ? -1 : 1;
}

static sPoint bezier(sPoint p0, sPoint p1, sPoint p2, sPoint p3, double t) {
  double u = 1 - t;
  double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

// Samples 15 points along the curve, finds the heading at each, then walks up one side, round the
// end cap, back down the other side and round the start cap. The width changes evenly with t, not
// with the distance travelled.
void ribbon(cairo_t *cr, sPoint p0, sPoint p1, sPoint p2, sPoint p3, double w0, double w1) {
  const int kSteps = 14;
  sPoint centre[kSteps + 1];
  double angle[kSteps + 1], half[kSteps + 1];
  for (int i = 0; i <= kSteps; i++) {
    double t = double(i) / kSteps;
    centre[i] = bezier(p0, p1, p2, p3, t);
    half[i] = (w0 + (w1 - w0) * t) / 2;
  }
  for (int i = 0; i <= kSteps; i++) {
    // Inner points take their heading from both neighbours; the two ends have only one neighbour
    // and use themselves as the other.
    sPoint a = centre[i > 0 ? i - 1 : 0], b = centre[i < kSteps ? i + 1 : kSteps];
    angle[i] = std::atan2(b.y - a.y, b.x - a.x);
  }
  cairo_new_sub_path(cr);
  for (int i = 0; i <= kSteps; i++)
    cairo_line_to(cr, centre[i].x + std::sin(angle[i]) * half[i],
                  centre[i].y - std::cos(angle[i]) * half[i]);
  // The half circle starts exactly where the first side stopped and passes in front of the end
  // point, so no extra edge appears.
  cairo_arc(cr, centre[kSteps].x, centre[kSteps].y, half[kSteps], angle[kSteps] - kPi / 2,
            angle[kSteps] + kPi / 2);
  for (int i = kSteps; i >= 0; i--)
    cairo_line_to(cr, centre[i].x - std::sin(angle[i]) * half[i],
                  centre[i].y + std::cos(angle[i]) * half[i]);
  cairo_arc(cr, centre[0].x, centre[0].y, half[0], angle[0] + kPi / 2, angle[0] + 3 * kPi / 2);
  cairo_close_path(cr);
}

// Control points at the thirds make the cubic a straight line covered at constant speed, so the
// taper is even along the limb. Radii are doubled because ribbon takes full widths.
void limb(cairo_t *cr, sPoint a, double ra, sPoint b, double rb) {
  sPoint m1 = {a.x + (b.x - a.x) / 3, a.y + (b.y - a.y) / 3};
  sPoint m2 = {a.x + (b.x - a.x) * 2 / 3, a.y + (b.y - a.y) * 2 / 3};
  ribbon(cr, a, m1, m2, b, ra * 2, rb * 2);
}

cairo_surface_t *newLayer(int32_t size) {
  return newCanvas(size, size);
}

void tintLayer(cairo_surface_t *layer, sColor colour, double strength) {
  if (strength <= 0) return;
  cairo_t *cr = cairo_create(layer);
  // ATOP keeps the layer's own alpha, so empty pixels stay empty and soft edges stay soft.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  setColor(cr, colour, strength);
  cairo_paint(cr);
  cairo_destroy(cr);
}

void ditherLayer(cairo_surface_t *layer, double strength) {
  static const int kBayer[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
  cairo_surface_flush(layer);
  unsigned char *data = cairo_image_surface_get_data(layer);
  int32_t width = cairo_image_surface_get_width(layer);
  int32_t height = cairo_image_surface_get_height(layer);
  int32_t stride = cairo_image_surface_get_stride(layer);
  for (int32_t y = 0; y < height; y++) {
    uint32_t *row = reinterpret_cast<uint32_t *>(data + y * stride);
    for (int32_t x = 0; x < width; x++) {
      uint32_t p = row[x], a = p >> 24;
      // Thresholds run from 0.5 / 16 to 15.5 / 16. An opaque pixel at strength 1 therefore always
      // survives, and at strength 0.5 eight of every sixteen do. The pattern is fixed to the
      // layer, not to the shape.
      double threshold = (kBayer[(y & 3) * 4 + (x & 3)] + 0.5) / 16;
      if (a == 0 || a / 255.0 * strength <= threshold) {
        row[x] = 0;
        continue;
      }
      uint32_t out = 0xff000000u;
      for (int shift = 0; shift < 24; shift += 8) {
        // Pixels that stay become opaque, so their premultiplied colour is first brought back to
        // full strength.
        uint32_t c = ((p >> shift) & 255) * 255 / a;
        out |= (c > 255 ? 255 : c) << shift;
      }
      row[x] = out;
    }
  }
  cairo_surface_mark_dirty(layer);
}

void rimLayer(cairo_surface_t *layer, sColor colour) {
  cairo_surface_flush(layer);
  unsigned char *data = cairo_image_surface_get_data(layer);
  int32_t width = cairo_image_surface_get_width(layer);
  int32_t height = cairo_image_surface_get_height(layer);
  int32_t stride = cairo_image_surface_get_stride(layer);
  // Uses the same half-coverage limit as flattenKeyed. Positions off the layer count as empty, so
  // a shape touching the border gets no rim on that side.
  auto solid = [&](int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    return (reinterpret_cast<uint32_t *>(data + y * stride)[x] >> 24) >= 128;
  };
  // Rim pixels are collected before any is written; painted during the scan, they would count as
  // solid and the rim would spread across the layer.
  std::vector<int32_t> rim;
  for (int32_t y = 0; y < height; y++)
    for (int32_t x = 0; x < width; x++)
      if (!solid(x, y) &&
          (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
        rim.push_back(y * width + x);
  uint32_t pixel = 0xff000000u | uint32_t(colour.r * 255 + 0.5) << 16 |
                   uint32_t(colour.g * 255 + 0.5) << 8 | uint32_t(colour.b * 255 + 0.5);
  for (int32_t at : rim)
    reinterpret_cast<uint32_t *>(data + (at / width) * stride)[at % width] = pixel;
  cairo_surface_mark_dirty(layer);
}

void placeLayer(cairo_t *sheet, cairo_surface_t *layer, double x, double y) {
  cairo_save(sheet);
  cairo_set_source_surface(sheet, layer, x, y);
  cairo_paint(sheet);
  cairo_restore(sheet);
}

// Points are negated first and then shifted: with size 48, x = 10 lands on 38. The change stays on
// the context until the caller restores it, and a second call cancels the first.
void mirrorLeft(cairo_t *cr, double size) {
  cairo_translate(cr, size, 0);
  cairo_scale(cr, -1, 1);
}

void clearLayer(cairo_surface_t *layer) {
  cairo_t *cr = cairo_create(layer);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_destroy(cr);
}

double wave(double t) {
  return 0.5 - 0.5 * std::cos(2 * kPi * t);
}

double ease(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return t * t * (3 - 2 * t);
}
