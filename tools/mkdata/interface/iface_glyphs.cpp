#include "interface/iface_glyphs.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Glyph outlines are measured at this size and then scaled into their boxes.
static const double kReference = 100;

static cairo_text_extents_t inkOf(cairo_t *cr, char c) {
  char text[2] = {c, 0};
  cairo_text_extents_t ink;
  cairo_text_extents(cr, text, &ink);
  return ink;
}

struct sPlacement {
  double originX, baseline, sx, sy;
  bool plainOne;          // the box is too slim for the font's footed 1
  double left, top, w, h; // the plain 1's ink
};

// The 1 of a box too slim for the font's own: a stem right of centre, a long
// flag down to the box's left edge and a foot across the whole box, so that it
// never reads as an I or an l, even a few pixels wide.
static void plainOnePath(cairo_t *cr, const sPlacement &at, double shift) {
  double l = at.left + shift, t = at.top + shift, r = l + at.w, b = t + at.h;
  double stemLeft = l + at.w * 0.42, stemRight = l + at.w * 0.86;
  double foot = std::fmax(1.2, at.h * 0.12);
  cairo_move_to(cr, stemLeft, t);
  cairo_line_to(cr, stemRight, t);
  cairo_line_to(cr, stemRight, b - foot);
  cairo_line_to(cr, r, b - foot);
  cairo_line_to(cr, r, b);
  cairo_line_to(cr, l, b);
  cairo_line_to(cr, l, b - foot);
  cairo_line_to(cr, stemLeft, b - foot);
  cairo_line_to(cr, stemLeft, t + at.h * 0.32);
  cairo_line_to(cr, l, t + at.h * 0.42);
  cairo_line_to(cr, l, t + at.h * 0.2);
  cairo_close_path(cr);
}

static void glyphPath(cairo_t *cr, char c, const sPlacement &at, double shift) {
  if (at.plainOne) {
    plainOnePath(cr, at, shift);
    return;
  }
  char text[2] = {c, 0};
  cairo_save(cr);
  cairo_translate(cr, at.originX + shift, at.baseline + shift);
  cairo_scale(cr, at.sx, at.sy);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, text);
  cairo_restore(cr);
}

static void drawGlyph(cairo_t *cr, const sGlyphLook &look, const sGlyphBox &box,
                      const sPlacement &at, double top, double foot) {
  cairo_save(cr);
  cairo_rectangle(cr, box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, look.outlineWidth * 2);
  if (look.shadowOffset > 0) {
    glyphPath(cr, box.c, at, look.shadowOffset);
    setColor(cr, darker(look.outline, 0.5));
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  glyphPath(cr, box.c, at, 0);
  if (!look.pixelRim) {
    setColor(cr, look.outline);
    cairo_stroke_preserve(cr);
  }
  double y0 = at.baseline + top * at.sy, y1 = at.baseline + foot * at.sy;
  cairo_pattern_t *fill = cairo_pattern_create_linear(0, y0, 0, y1);
  addStop(fill, 0, look.top);
  addStop(fill, 0.5, look.middle);
  addStop(fill, 1, look.bottom);
  cairo_set_source(cr, fill);
  if (look.weight > 0) {
    cairo_set_line_width(cr, look.weight * 2);
    cairo_stroke_preserve(cr);
  }
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  if (look.gloss > 0) {
    // A hard-edged shine over the upper half, the classic lacquered look.
    cairo_clip(cr);
    double edge = y0 + (y1 - y0) * 0.47;
    cairo_pattern_t *shine = cairo_pattern_create_linear(0, y0, 0, edge);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, look.gloss);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, look.gloss * 0.25);
    cairo_set_source(cr, shine);
    cairo_rectangle(cr, box.x1, y0 - 2, box.x2 - box.x1, edge - y0 + 2);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

// Rings every glyph's snapped ink with one pixel of the outline colour
// (diagonals too), inside the glyph's own box. Antialiased rims thinner than a
// pixel would break up once the edge is snapped to the transparent colour.
static void pixelRims(cairo_surface_t *canvas, sColor color, const sGlyphBox *boxes,
                      int32_t count) {
  cairo_surface_flush(canvas);
  unsigned char *data = cairo_image_surface_get_data(canvas);
  int32_t stride = cairo_image_surface_get_stride(canvas);
  auto pixel = [&](int32_t x, int32_t y) {
    return reinterpret_cast<uint32_t *>(data + y * stride) + x;
  };
  uint32_t rim = 0xff000000u | uint32_t(color.r * 255 + 0.5) << 16 |
                 uint32_t(color.g * 255 + 0.5) << 8 | uint32_t(color.b * 255 + 0.5);
  for (int32_t i = 0; i < count; i++) {
    const sGlyphBox &b = boxes[i];
    int32_t w = b.x2 - b.x1, h = b.y2 - b.y1;
    std::vector<bool> ink(static_cast<size_t>(w * h));
    for (int32_t y = 0; y < h; y++)
      for (int32_t x = 0; x < w; x++) ink[y * w + x] = (*pixel(b.x1 + x, b.y1 + y) >> 24) >= 128;
    for (int32_t y = 0; y < h; y++) {
      for (int32_t x = 0; x < w; x++) {
        if (ink[y * w + x]) continue;
        bool near = false;
        for (int32_t dy = -1; dy <= 1; dy++)
          for (int32_t dx = -1; dx <= 1; dx++) {
            int32_t nx = x + dx, ny = y + dy;
            near = near || (nx >= 0 && ny >= 0 && nx < w && ny < h && ink[ny * w + nx]);
          }
        *pixel(b.x1 + x, b.y1 + y) = near ? rim : 0;
      }
    }
  }
  cairo_surface_mark_dirty(canvas);
}

// Where a glyph's outline goes so that its ink, with pad around it and the
// shadow below and to the right, fills its box.
static sPlacement place(const sGlyphBox &box, const cairo_text_extents_t &ink, double pad,
                        double onePad, double shadow, double top, double foot) {
  double roomW = box.x2 - box.x1 - 2 * pad - shadow;
  double roomH = box.y2 - box.y1 - 2 * pad - shadow;
  sPlacement at;
  double sy = roomH / (foot - top);
  at.sy = std::min(sy, roomH / (ink.y_bearing + ink.height - top));
  // Narrowed, never widened, when the box is slimmer than the letter.
  at.sx = std::min(sy, roomW / ink.width);
  double left = box.x1 + pad + (roomW - ink.width * at.sx) / 2;
  at.originX = left - ink.x_bearing * at.sx;
  at.baseline = box.y1 + pad - top * at.sy;
  at.plainOne = box.c == '1' && roomW < roomH * 0.3;
  // The plain 1 is drawn to its outline's edge: every pixel of width counts.
  at.left = box.x1 + onePad, at.w = box.x2 - box.x1 - 2 * onePad - shadow;
  at.top = at.baseline + ink.y_bearing * at.sy, at.h = ink.height * at.sy;
  return at;
}

bool writeGlyphSheet(COutput &out, const CFonts &fonts, const char *name, const sGlyphLook &look,
                     const sGlyphBox *boxes, int32_t count, int32_t width, int32_t height) {
  cairo_surface_t *canvas = newCanvas(width, height);
  cairo_t *cr = cairo_create(canvas);
  fonts.use(cr, look.font, kReference);
  // One top and one foot for the whole set, so that every glyph stands on the
  // same baseline and round ones keep their overshoot. Tails below the line
  // (J, Q) do not count: those letters are pressed a little instead.
  double top = 0, foot = 0;
  for (int32_t i = 0; i < count; i++) {
    cairo_text_extents_t ink = inkOf(cr, boxes[i].c);
    top = std::min(top, ink.y_bearing);
    if (ink.y_bearing + ink.height < kReference * 0.05)
      foot = std::max(foot, ink.y_bearing + ink.height);
  }
  double pad = look.pixelRim ? 1 + look.weight : look.outlineWidth + look.weight + 0.6;
  double onePad = look.pixelRim ? pad : look.outlineWidth;
  for (int32_t i = 0; i < count; i++)
    drawGlyph(cr, look, boxes[i],
              place(boxes[i], inkOf(cr, boxes[i].c), pad, onePad, look.shadowOffset, top, foot),
              top, foot);
  cairo_destroy(cr);
  if (look.pixelRim) pixelRims(canvas, look.outline, boxes, count);
  bool written = out.writeKeyed(name, canvas);
  cairo_surface_destroy(canvas);
  return written;
}
