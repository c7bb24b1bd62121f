/*
 * Paints the frames, wells, rules and lettering that interface pictures share, and passes finished
 * canvases to the output. Panels and wells are stacks of shrinking outlines, each filled over the
 * last, so that the strip left uncovered becomes a rim. Clips are set inside a save and restore,
 * but the source colour and line width stay changed on the caller's context. The lettering looks
 * start from goldTitleLook or plainLook and override some fields, and drawIfaceText fits them to
 * the room there is.
 */
#include "interface/iface_look.h"

#include <cmath>

// A namespace-level const is private to its file in C++ unless declared extern first, so these
// depend on the header's declarations to be visible elsewhere.
const sColor kIfaceGold = rgb(222, 172, 86);
const sColor kIfaceInsideTop = rgb(56, 66, 128);
const sColor kIfaceInsideFoot = rgb(20, 22, 56);
const sColor kIfaceInk = rgb(244, 236, 216);

// Only adds to the path; the caller fills or strokes it. Callers clamp a shrunken radius at 0,
// which leads to the square branch.
static void outline(cairo_t *cr, double x, double y, double w, double h, double radius) {
  if (radius > 0) {
    roundedRect(cr, x, y, w, h, radius);
  } else {
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, x, y, w, h);
  }
}

// A soft white sheen over the top of the current path, ending in a gentle
// curve, as on polished enamel.
static void gloss(cairo_t *cr, double x, double y, double w, double depth, double strength) {
  // Expects an empty path and a clip already set: the shape has square corners, and the fill would
  // also take in any path left over.
  cairo_pattern_t *shine = cairo_pattern_create_linear(0, y, 0, y + depth);
  cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, strength);
  cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, strength * 0.2);
  cairo_set_source(cr, shine);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y);
  cairo_line_to(cr, x + w, y + depth * 0.7);
  cairo_curve_to(cr, x + w * 0.65, y + depth * 1.05, x + w * 0.35, y + depth * 0.75, x, y + depth);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
}

// From the edge inwards come one pixel of dark rim, three of gold, one dark line, and the blue
// inside from pixel 5 on. Both w and h must exceed 10 for an inside to remain.
void drawIfacePanel(cairo_t *cr, double x, double y, double w, double h, double radius) {
  outline(cr, x, y, w, h, radius);
  setColor(cr, darker(kIfaceGold, 0.68));
  cairo_fill(cr);
  // The radius shrinks by the same amount as the inset, which keeps the corners concentric.
  outline(cr, x + 1, y + 1, w - 2, h - 2, std::fmax(radius - 1, 0));
  fillVertical(cr, y, lighter(kIfaceGold, 0.5), y + h, darker(kIfaceGold, 0.38));
  cairo_new_path(cr);
  // The frame's bevel: its top-left edge catches the light, the bottom-right
  // falls into shade.
  cairo_pattern_t *edge = cairo_pattern_create_linear(x, y, x + w * 0.3, y + h);
  cairo_pattern_add_color_stop_rgba(edge, 0, 1, 1, 0.92, 0.85);
  cairo_pattern_add_color_stop_rgba(edge, 0.5, 1, 1, 0.92, 0.1);
  cairo_pattern_add_color_stop_rgba(edge, 1, 0.2, 0.1, 0, 0.45);
  // A one-pixel line at this inset covers 1.25 to 2.25 pixels from the edge, within the gold band.
  outline(cr, x + 1.75, y + 1.75, w - 3.5, h - 3.5, std::fmax(radius - 1.75, 0));
  cairo_set_source(cr, edge);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_pattern_destroy(edge);

  const double b = 5;
  double inner = std::fmax(radius - b, 0);
  // One pixel larger than the inside, corner included: a radius of 12 gives 7 for the inside and 8
  // here. A square inside keeps a square line.
  outline(cr, x + b - 1, y + b - 1, w - 2 * b + 2, h - 2 * b + 2, inner > 0 ? inner + 1 : 0);
  setColor(cr, darker(kIfaceGold, 0.6));
  cairo_fill(cr);
  outline(cr, x + b, y + b, w - 2 * b, h - 2 * b, inner);
  fillVertical(cr, y + b, kIfaceInsideTop, y + h - b, kIfaceInsideFoot);
  cairo_save(cr);
  // Takes the inside's outline, still current after the fill, as the clip, so the paints below
  // stay off the frame. Clipping also empties the path, as gloss needs.
  cairo_clip(cr);
  cairo_pattern_t *light = cairo_pattern_create_radial(x + w * 0.18, y + h * 0.08, 0, x + w * 0.18,
                                                       y + h * 0.08, std::fmax(w, h) * 0.85);
  cairo_pattern_add_color_stop_rgba(light, 0, 0.7, 0.8, 1, 0.16);
  cairo_pattern_add_color_stop_rgba(light, 1, 0.7, 0.8, 1, 0);
  cairo_set_source(cr, light);
  cairo_paint(cr);
  cairo_pattern_destroy(light);
  // The sheen's depth is capped: a panel 236 high gets 44 pixels instead of 66, one 34 high gets
  // about 9.5.
  gloss(cr, x + b, y + b, w - 2 * b, std::fmin(h * 0.28, 44), 0.1);
  // A narrow shade under the frame's top edge: the inside sits lower.
  cairo_pattern_t *shade = cairo_pattern_create_linear(0, y + b, 0, y + b + 6);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0.05, 0.45);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0.05, 0);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
}

void drawIfaceWell(cairo_t *cr, double x, double y, double w, double h, double radius) {
  outline(cr, x, y, w, h, radius);
  // This fill shows only as the 1.5-pixel rim around the next one: nearly black at the top, light
  // at the foot, which makes the well look sunken.
  fillVertical(cr, y, rgb(4, 4, 12), y + h, rgb(118, 132, 190));
  cairo_new_path(cr);
  outline(cr, x + 1.5, y + 1.5, w - 3, h - 3, std::fmax(radius - 1.5, 0));
  fillVertical(cr, y, rgb(8, 8, 20), y + h, rgb(26, 28, 52));
  cairo_save(cr);
  cairo_clip(cr);
  cairo_pattern_t *shade = cairo_pattern_create_linear(0, y + 1.5, 0, y + 6);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.6);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
  cairo_new_path(cr);
}

void drawIfaceRule(cairo_t *cr, double x0, double x1, double y) {
  // Each line is a one-pixel rectangle, so a whole-number y keeps both crisp under an unscaled
  // context.
  cairo_rectangle(cr, x0, y, x1 - x0, 1);
  setColor(cr, rgb(8, 8, 24), 0.8);
  cairo_fill(cr);
  cairo_rectangle(cr, x0, y + 1, x1 - x0, 1);
  setColor(cr, rgb(130, 144, 210), 0.6);
  cairo_fill(cr);
}

sTextLook ifaceTitleLook(double size, sColor top, sColor foot) {
  sTextLook look = goldTitleLook(size);
  look.top = top;
  look.bottom = foot;
  // The outline follows the foot colour, so changing foot recolours the rim as well.
  look.outline = darker(foot, 0.72);
  return look;
}

sTextLook ifaceLabelLook(EFontStyle font, double size) {
  sTextLook look = plainLook(font, size, kIfaceInk);
  look.bottom = rgb(238, 204, 132);
  look.outline = rgb(12, 12, 34);
  // The floors hold for small lettering: at size 13 the outline is 0.91 pixels, but the shadow is
  // raised from 0.91 to 1.
  look.outlineWidth = std::fmax(0.8, size * 0.07);
  look.shadowOffset = std::fmax(1, size * 0.07);
  look.shadowAlpha = 0.8;
  return look;
}

void drawIfaceText(cairo_t *cr, const CFonts &fonts, sTextLook look, const char *text, double x,
                   double baseline, ETextAlign align, double maxWidth) {
  // Counts the outline on both sides and the shadow once, as they take up room too.
  double width = textWidth(cr, fonts, look, text) + 2 * look.outlineWidth + look.shadowOffset;
  if (width > maxWidth) {
    // One factor for all four keeps the proportions: a width of 200 in a room of 164 gives 0.82,
    // so size 40 becomes 32.8. look is a copy, so the caller's stays as it was; the baseline does
    // not move.
    double k = maxWidth / width;
    look.size *= k;
    look.outlineWidth *= k;
    look.shadowOffset *= k;
    look.arch *= k;
  }
  drawText(cr, fonts, look, text, x, baseline, align);
}

cairo_surface_t *cutCanvas(cairo_surface_t *from, int32_t x, int32_t y, int32_t w, int32_t h) {
  cairo_surface_t *part = newCanvas(w, h);
  cairo_t *cr = cairo_create(part);
  // The negative offset brings the point (x, y) of the drawing to the new canvas's corner. The
  // source is only read and stays with the caller.
  cairo_set_source_surface(cr, from, -x, -y);
  cairo_paint(cr);
  cairo_destroy(cr);
  return part;
}

bool writeKeyedCanvas(COutput &out, const char *name, cairo_surface_t *canvas) {
  bool written = out.writeKeyed(name, canvas);
  // Runs whether or not the write succeeded, so a caller must not destroy the canvas again after a
  // failure.
  cairo_surface_destroy(canvas);
  return written;
}

bool writeOpaqueCanvas(COutput &out, const char *name, cairo_surface_t *canvas) {
  // Rounds, since cutting off would turn 55.998 into 55. Channels must lie between 0 and 1 to fit
  // a byte.
  auto byte = [](double c) { return static_cast<uint8_t>(std::lround(c * 255)); };
  const sRgb foot = {byte(kIfaceInsideFoot.r), byte(kIfaceInsideFoot.g), byte(kIfaceInsideFoot.b)};
  bool written = out.writeOpaque(name, canvas, foot);
  cairo_surface_destroy(canvas);
  return written;
}
