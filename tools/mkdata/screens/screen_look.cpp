// Boards, buttons, key caps and lettering shared by the screens.
#include "screens/screen_look.h"

#include <cmath>
#include <cstring>

static const sColor kGold = rgb(232, 178, 72);
static const sColor kInsideTop = rgb(50, 62, 136), kInsideFoot = rgb(22, 26, 72);
static const sColor kInk = rgb(24, 20, 56);

// Three layers over one rounded shape: the vertical gradient, the light, then the shade. The shape
// is built again for each because cairo_fill uses up the path.
static void boardInside(cairo_t *cr, double x, double y, double w, double h, double radius) {
  roundedRect(cr, x, y, w, h, radius);
  fillVertical(cr, y, kInsideTop, y + h, kInsideFoot);
  cairo_new_path(cr);
  // A soft light from the top left, and a shade under the frame's top edge.
  cairo_pattern_t *light = cairo_pattern_create_radial(x + 30, y + 10, 0, x + 30, y + 10, 340);
  cairo_pattern_add_color_stop_rgba(light, 0, 0.6, 0.75, 1, 0.16);
  cairo_pattern_add_color_stop_rgba(light, 1, 0.6, 0.75, 1, 0);
  cairo_set_source(cr, light);
  roundedRect(cr, x, y, w, h, radius);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
  // The shade runs out after 8 pixels. Below that the gradient keeps its last stop, which is fully
  // transparent, so filling the whole inside darkens just the top strip.
  cairo_pattern_t *shade = cairo_pattern_create_linear(0, y, 0, y + 8);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0.1, 0.45);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0.1, 0);
  cairo_set_source(cr, shade);
  roundedRect(cr, x, y, w, h, radius);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
}

// A round brass stud set in the frame.
static void stud(cairo_t *cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  shadeVolume(cr, shadesOf(rgb(250, 214, 120)), cx - r, cy - r, 2 * r, 2 * r, 0.8);
}

// Painted from back to front, each layer covering most of the one before, so what stays visible of
// a layer is its rim. The shadow reaches 3 pixels right of the rectangle and 4 below it. With a
// frame of 7 the corner radius is 11 and the inside starts 7 pixels in.
void drawBoard(cairo_t *cr, double x, double y, double w, double h, double frame) {
  double radius = frame + 4;
  // A drop shadow on whatever the board stands on.
  roundedRect(cr, x + 3, y + 4, w, h, radius);
  setColor(cr, rgb(0, 0, 0), 0.35);
  cairo_fill(cr);
  roundedRect(cr, x, y, w, h, radius);
  setColor(cr, darker(kGold, 0.65));
  cairo_fill(cr);
  roundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, radius - 1.5);
  cairo_pattern_t *metal = cairo_pattern_create_linear(x, y, x + w * 0.3, y + h);
  addStop(metal, 0, lighter(kGold, 0.45));
  addStop(metal, 0.5, kGold);
  addStop(metal, 1, darker(kGold, 0.3));
  cairo_set_source(cr, metal);
  cairo_fill(cr);
  cairo_pattern_destroy(metal);
  // The frame's inner lip: shadow above and left, light below and right.
  double ix = x + frame, iy = y + frame, iw = w - 2 * frame, ih = h - 2 * frame;
  roundedRect(cr, ix - 2, iy - 2, iw + 4, ih + 4, 6);
  setColor(cr, darker(kGold, 0.45));
  cairo_fill(cr);
  // The dark lip stands out 2 pixels on all sides. This light one stands out 0.5 above and left
  // but 2 below and right, so 1.5 pixels of dark remain at the top left and none along the other
  // two edges.
  roundedRect(cr, ix - 0.5, iy - 0.5, iw + 2.5, ih + 2.5, 5);
  setColor(cr, lighter(kGold, 0.5));
  cairo_fill(cr);
  boardInside(cr, ix, iy, iw, ih, 4);
  // Half the frame's width in from both edges puts each stud in the middle of its corner.
  double s = frame / 2;
  stud(cr, x + s, y + s, frame * 0.28);
  stud(cr, x + w - s, y + s, frame * 0.28);
  stud(cr, x + s, y + h - s, frame * 0.28);
  stud(cr, x + w - s, y + h - s, frame * 0.28);
}

// Outline and shadow grow with the letters but never drop below 1.2, so small print keeps its
// edge: size 12 would give 0.84 and gets 1.2, size 22 gets 1.54.
sTextLook labelLook(double size) {
  sTextLook look = plainLook(kFontBold, size, rgb(255, 250, 236));
  look.bottom = rgb(206, 198, 184);
  look.outline = kInk;
  look.outlineWidth = std::fmax(1.2, size * 0.07);
  look.shadowOffset = std::fmax(1.2, size * 0.07);
  look.shadowAlpha = 0.6;
  return look;
}

sTextLook litLook(double size) {
  sTextLook look = goldTitleLook(size);
  look.top = rgb(255, 255, 226);
  look.bottom = rgb(255, 184, 40);
  look.outline = rgb(96, 34, 6);
  look.outlineWidth = look.shadowOffset = std::fmax(1.4, size * 0.08);
  return look;
}

sTextLook headingLook(double size) {
  sTextLook look = goldTitleLook(size);
  look.outline = rgb(70, 26, 8);
  return look;
}

// Draws the text twice at the same place: first a dark copy with a wide outline, which also casts
// the shadow, then the gold letters on top. The second pass has its shadow turned off, or it would
// fall on the rim. At size 44 the rim's outline is 4.84 wide.
void drawSkyTitle(cairo_t *cr, const CFonts &fonts, const char *text, double centre,
                  double baseline, double size, double arch) {
  sTextLook look = goldTitleLook(size);
  look.arch = arch;
  sTextLook rim = look;
  rim.top = rim.bottom = rim.outline = rgb(72, 26, 8);
  rim.outlineWidth = size * 0.11;
  rim.gloss = 0;
  rim.shadowOffset = size * 0.1;
  rim.shadowAlpha = 0.45;
  drawText(cr, fonts, rim, text, centre, baseline, kAlignCentre);
  look.shadowOffset = 0;
  drawText(cr, fonts, look, text, centre, baseline, kAlignCentre);
}

// The light stays inside the rectangle, since the clip is set before the scaling. The unit circle
// is then stretched to an ellipse that touches all four sides and is transparent from there
// outwards, so the corners get no light.
void drawGlow(cairo_t *cr, double x, double y, double w, double h, sColor color, double strength) {
  double cx = x + w / 2, cy = y + h / 2;
  cairo_save(cr);
  roundedRect(cr, x, y, w, h, std::fmin(w, h) / 2);
  cairo_clip(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, w / 2, h / 2);
  cairo_pattern_t *glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  addStop(glow, 0, color, strength);
  addStop(glow, 0.6, color, strength * 0.45);
  addStop(glow, 1, color, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  cairo_restore(cr);
}

// A glossy capsule face: a gradient body, a darker rim and a shine on top.
static void buttonFace(cairo_t *cr, double x, double y, double w, double h, sColor top, sColor foot,
                       sColor rim) {
  // The inner shapes take 2 and 4 off this radius to follow the rim's curve, so the face must be
  // more than 8 high.
  double r = std::fmin(12, h / 2);
  roundedRect(cr, x, y, w, h, r);
  setColor(cr, rim);
  cairo_fill(cr);
  roundedRect(cr, x + 2, y + 2, w - 4, h - 4, r - 2);
  fillVertical(cr, y + 2, top, y + h - 2, foot);
  cairo_new_path(cr);
  roundedRect(cr, x + 5, y + 4, w - 10, (h - 8) * 0.45, r - 4);
  cairo_pattern_t *shine = cairo_pattern_create_linear(0, y + 4, 0, y + 4 + (h - 8) * 0.45);
  cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0.05);
  cairo_set_source(cr, shine);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
}

// The word is centred in what is left after iconRoom on the left and 14 pixels on the right, and
// shrunk if it is too wide. A button 247 wide with 62 for its icon leaves 171.
void drawButton(cairo_t *cr, const CFonts &fonts, double x, double y, double w, double h,
                const char *word, bool lit, double iconRoom) {
  double size = h * 0.5;
  sTextLook look = lit ? litLook(size) : labelLook(size);
  double left = x + iconRoom, right = x + w - 14;
  double width = textWidth(cr, fonts, look, word);
  if (width > right - left) {
    size *= (right - left) / width;
    // The look is built anew rather than given a smaller size, because its outline and shadow are
    // worked out from the size.
    look = lit ? litLook(size) : labelLook(size);
  }
  if (lit) {
    // The glow fills the whole rectangle and the face is set in by 3, so the light shows as a thin
    // border around it.
    drawGlow(cr, x, y, w, h, rgb(255, 220, 120), 0.9);
    buttonFace(cr, x + 3, y + 3, w - 6, h - 6, rgb(255, 200, 84), rgb(214, 92, 20),
               rgb(110, 40, 8));
    look.outline = rgb(110, 36, 4);
  } else {
    buttonFace(cr, x + 3, y + 3, w - 6, h - 6, rgb(96, 118, 204), rgb(44, 52, 124),
               rgb(16, 16, 48));
  }
  // The baseline sits 0.36 of the final size below the middle, which brings the capitals to about
  // mid-height.
  drawText(cr, fonts, look, word, (left + right) / 2, y + h / 2 + size * 0.36, kAlignCentre);
}

// A dark edge, the grey side of the cap, and the pale top face. The face ends 4.5 above the foot,
// leaving the side visible there, so legends are centred in h - 4.5 and not in h.
static void keyBody(cairo_t *cr, double x, double y, double w, double h) {
  roundedRect(cr, x, y, w, h, 4);
  setColor(cr, rgb(40, 36, 52));
  cairo_fill(cr);
  roundedRect(cr, x + 1, y + 1, w - 2, h - 2, 3.5);
  fillVertical(cr, y, rgb(176, 170, 160), y + h, rgb(120, 114, 108));
  cairo_new_path(cr);
  roundedRect(cr, x + 3, y + 1.5, w - 6, h - 6, 3);
  fillVertical(cr, y + 1.5, rgb(255, 253, 246), y + h - 4.5, rgb(222, 216, 204));
  cairo_new_path(cr);
}

void drawKeyCap(cairo_t *cr, const CFonts &fonts, double x, double y, double w, double h,
                const char *label) {
  keyBody(cr, x, y, w, h);
  // Labels of one or two bytes get larger letters: on a cap 23 high they are 12.24, longer ones
  // 10.2.
  double size = (h - 6) * (strlen(label) <= 2 ? 0.72 : 0.6);
  sTextLook look = plainLook(kFontCondensedBold, size, kInk);
  double width = textWidth(cr, fonts, look, label);
  // Keeps 5 pixels free at either side by scaling the letters down to the cap; the cap itself
  // keeps its width.
  if (width > w - 10) look.size = size * (w - 10) / width;
  drawText(cr, fonts, look, label, x + w / 2, y + (h - 4.5) / 2 + look.size * 0.37, kAlignCentre);
}

// Adds the outline to the path and leaves painting to the caller.
void arrowPath(cairo_t *cr, double cx, double cy, double size, EArrow direction) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The direction's value counts quarter turns, clockwise on screen as y points down: 0 is left, 1
  // up, 2 right, 3 down. Reordering the enum would turn the arrows.
  cairo_rotate(cr, direction * kPi / 2);
  // Pointing left before the turn: a head and a short shaft.
  double s = size / 2;
  cairo_move_to(cr, -s, 0);
  cairo_line_to(cr, -s * 0.1, -s * 0.85);
  cairo_line_to(cr, -s * 0.1, -s * 0.35);
  cairo_line_to(cr, s, -s * 0.35);
  cairo_line_to(cr, s, s * 0.35);
  cairo_line_to(cr, -s * 0.1, s * 0.35);
  cairo_line_to(cr, -s * 0.1, s * 0.85);
  cairo_close_path(cr);
  // Restoring brings back the old axes but keeps the path, so a caller's stroke or gradient is not
  // turned with the arrow.
  cairo_restore(cr);
}

void drawArrowKey(cairo_t *cr, double x, double y, double size, EArrow direction) {
  keyBody(cr, x, y, size, size);
  // Centred on the pale face like a letter: a key of 23 has its arrow 10.54 long, centred 9.25
  // below the top.
  arrowPath(cr, x + size / 2, y + (size - 4.5) / 2, (size - 6) * 0.62, direction);
  setColor(cr, kInk);
  cairo_fill(cr);
}
