// The welcome dialog in one picture: its face on top, then the sheet of its
// controls. The game draws the face, the welcome picture into the slot, and
// the controls over the plain areas left for them, all with opaque copies; so
// each control's corners are painted with the face's own background at the
// place where the control sits, and nothing shows a seam.
#include "steps.h"

#include "common/text.h"
#include "screens/welcome.h"
#include "texts/site.h"

#include <cstdio>

static const int32_t kWidth = 400, kHeight = 394;
static const int32_t kFaceHeight = 250;
static const double kBorder = 7;                  // frame width around the face
static const double kSlotX = 12, kSlotY = 12;     // the welcome picture, 160 x 120
static const double kCheckX = 186, kCheckY = 150; // the check box on the face
static const double kButtonY = 200;               // the buttons' row on the face
static const double kButtonW = 96, kButtonH = 32;
static const double kCheckW = 200, kCheckH = 24;
static const double kButtonRows = 250, kCheckRows = 346; // where the sheet's rows begin

enum EControlState { kStateNormal, kStateFocused, kStatePressed };

static const sColor kInsideTop = rgb(96, 62, 36), kInsideBottom = rgb(50, 31, 20);
static const sColor kFrame = rgb(158, 104, 58), kFrameLight = rgb(222, 174, 112),
                    kFrameDark = rgb(82, 48, 24);
static const sColor kInk = rgb(242, 228, 198), kGold = rgb(255, 212, 92);

// The face's inside, whose colour depends on the height only; shiftY moves it
// so that a control cell drawn elsewhere gets the colours of its place.
static void paintInside(cairo_t *cr, double x, double y, double w, double h, double shiftY) {
  cairo_rectangle(cr, x, y, w, h);
  fillVertical(cr, kBorder + shiftY, kInsideTop, kFaceHeight - kBorder + shiftY, kInsideBottom);
  cairo_new_path(cr);
}

// Key hints under the picture, each key on a small cap; a row ends at a null key.
// False when a row would run under the check box.
static bool keyHints(cairo_t *cr, const CFonts &fonts) {
  const char *rows[2][4] = {{"Arrows", "move, dig, push", nullptr}, {"Ctrl", "bomb", "P", "pause"}};
  sTextLook keyLook = plainLook(kFontCondensedBold, 10, rgb(60, 34, 16));
  sTextLook hint = plainLook(kFontRegular, 10.5, rgb(214, 190, 150));
  for (int row = 0; row < 2; row++) {
    double x = kSlotX + 0.5, y = 147.5 + row * 18;
    for (int i = 0; i < 4 && rows[row][i]; i += 2) {
      double w = textWidth(cr, fonts, keyLook, rows[row][i]) + 8;
      roundedRect(cr, x, y, w, 14, 3);
      setColor(cr, rgb(30, 16, 8));
      cairo_set_line_width(cr, 1);
      cairo_stroke_preserve(cr);
      fillVertical(cr, y, rgb(246, 226, 186), y + 14, rgb(190, 152, 104));
      cairo_new_path(cr);
      drawText(cr, fonts, keyLook, rows[row][i], x + w / 2, y + 10.5, kAlignCentre);
      x += w + 4;
      drawText(cr, fonts, hint, rows[row][i + 1], x, y + 11, kAlignLeft);
      x += textWidth(cr, fonts, hint, rows[row][i + 1]);
      if (x > kCheckX - 4) {
        fprintf(stderr, "mkdata: the welcome dialog's key hints run under the check box\n");
        return false;
      }
      x += 8;
    }
  }
  return true;
}

static bool face(cairo_t *cr, const CFonts &fonts) {
  cairo_rectangle(cr, 0, 0, kWidth, kFaceHeight);
  fillVertical(cr, 0, lighter(kFrame, 0.1), kFaceHeight, darker(kFrame, 0.15));
  cairo_new_path(cr);
  bevel(cr, 0, 0, kWidth, kFaceHeight, 2, kFrameLight, kFrameDark, false);
  bevel(cr, kBorder - 2, kBorder - 2, kWidth - 2 * kBorder + 4, kFaceHeight - 2 * kBorder + 4, 2,
        kFrameLight, kFrameDark, true);
  paintInside(cr, kBorder, kBorder, kWidth - 2 * kBorder, kFaceHeight - 2 * kBorder, 0);

  bevel(cr, kSlotX - 2, kSlotY - 2, 164, 124, 2, rgb(170, 118, 70), rgb(22, 13, 8), true);
  cairo_save(cr);
  cairo_translate(cr, kSlotX, kSlotY);
  drawWelcomeScene(cr, fonts);
  cairo_restore(cr);

  // The caption fills x 186..390, outline included.
  double size = 20 * 200 / textWidth(cr, fonts, goldTitleLook(20), "Welcome to Pebbrin !");
  sTextLook caption = goldTitleLook(size < 20 ? size : 20);
  drawText(cr, fonts, caption, "Welcome to Pebbrin !", 288, 33, kAlignCentre);

  const char *lines[] = {"Dig through the earth, push", "rocks, collect diamonds and",
                         "find the exit door before", "the clock runs out!"};
  sTextLook body = plainLook(kFontRegular, 12, kInk);
  body.shadowOffset = 1, body.shadowAlpha = 0.7, body.outline = kInsideBottom;
  for (int i = 0; i < 4; i++) drawText(cr, fonts, body, lines[i], 188, 58 + i * 15, kAlignLeft);

  if (kSiteAddress[0]) {
    sTextLook site = plainLook(kFontRegular, 10.5, rgb(240, 196, 112));
    drawText(cr, fonts, site, kSiteAddress, 188, 128, kAlignLeft);
  }

  bool hintsFit = keyHints(cr, fonts);

  // An engraved line between the check box and the buttons.
  cairo_rectangle(cr, 14, 187, kWidth - 28, 1);
  setColor(cr, rgb(30, 18, 11), 0.7);
  cairo_fill(cr);
  cairo_rectangle(cr, 14, 188, kWidth - 28, 1);
  setColor(cr, rgb(150, 100, 60), 0.5);
  cairo_fill(cr);
  return hintsFit;
}

// A rounded bevelled button; the focus ring sits in the cell's margin.
static void button(cairo_t *cr, const CFonts &fonts, double x, double y, const char *label,
                   EControlState state) {
  paintInside(cr, x, y, kButtonW, kButtonH, y - kButtonY);
  double bx = x + 3, by = y + 3, bw = kButtonW - 6, bh = kButtonH - 6;
  if (state != kStatePressed) {
    roundedRect(cr, bx + 1, by + 1.5, bw, bh, 7);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
  }
  if (state != kStateNormal) {
    roundedRect(cr, x + 1, y + 1, kButtonW - 2, kButtonH - 2, 9);
    setColor(cr, kGold, state == kStateFocused ? 1.0 : 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  const sColor fills[3][2] = {{rgb(230, 180, 106), rgb(164, 104, 50)},
                              {rgb(255, 220, 148), rgb(206, 142, 66)},
                              {rgb(132, 82, 40), rgb(186, 128, 68)}};
  roundedRect(cr, bx, by, bw, bh, 7);
  setColor(cr, rgb(54, 30, 14));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke_preserve(cr);
  fillVertical(cr, by, fills[state][0], by + bh, fills[state][1]);
  cairo_new_path(cr);

  // Inner bevel: a lit top edge when raised, a shaded one when pressed in.
  roundedRect(cr, bx + 1.5, by + 1.5, bw - 3, bh - 3, 5.5);
  cairo_pattern_t *rim = cairo_pattern_create_linear(0, by, 0, by + bh);
  if (state == kStatePressed) {
    cairo_pattern_add_color_stop_rgba(rim, 0, 0.1, 0.05, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(rim, 0.5, 0.1, 0.05, 0, 0);
  } else {
    cairo_pattern_add_color_stop_rgba(rim, 0, 1, 1, 0.9, 0.8);
    cairo_pattern_add_color_stop_rgba(rim, 0.5, 1, 1, 0.9, 0);
    cairo_pattern_add_color_stop_rgba(rim, 1, 0.2, 0.1, 0, 0.35);
  }
  cairo_set_source(cr, rim);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);

  double shift = state == kStatePressed ? 1 : 0;
  sTextLook emboss = plainLook(kFontBold, 14, rgb(255, 240, 210));
  sTextLook ink = plainLook(kFontBold, 14, rgb(58, 30, 12));
  if (state != kStatePressed)
    drawText(cr, fonts, emboss, label, x + kButtonW / 2, y + 22, kAlignCentre);
  drawText(cr, fonts, ink, label, x + kButtonW / 2 + shift, y + 21 + shift, kAlignCentre);
}

static void checkMark(cairo_t *cr, double x, double y) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double widths[3] = {5, 3, 1};
  const sColor colors[3] = {rgb(18, 74, 22), rgb(80, 196, 64), rgb(200, 255, 170)};
  for (int i = 0; i < 3; i++) {
    cairo_move_to(cr, x + 5.5, y + 11.5 - (i == 2 ? 0.6 : 0));
    cairo_line_to(cr, x + 10, y + 16 - (i == 2 ? 0.6 : 0));
    cairo_line_to(cr, x + 19.5, y + 4.5 - (i == 2 ? 0.6 : 0));
    setColor(cr, colors[i], i == 2 ? 0.7 : 1.0);
    cairo_set_line_width(cr, widths[i]);
    cairo_stroke(cr);
  }
}

static void checkBox(cairo_t *cr, const CFonts &fonts, double x, double y, bool focused,
                     bool checked) {
  paintInside(cr, x, y, kCheckW, kCheckH, y - kCheckY);
  if (focused) {
    roundedRect(cr, x + 1, y + 1, kCheckW - 2, kCheckH - 2, 6);
    cairo_set_source_rgba(cr, 1, 0.85, 0.5, 0.16);
    cairo_fill_preserve(cr);
    setColor(cr, kGold, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  double bx = x + 3, by = y + 3;
  roundedRect(cr, bx, by, 18, 18, 3);
  setColor(cr, focused ? kGold : rgb(30, 16, 8));
  cairo_set_line_width(cr, focused ? 2 : 1.5);
  cairo_stroke_preserve(cr);
  fillVertical(cr, by, rgb(214, 190, 150), by + 18, rgb(252, 242, 220));
  cairo_new_path(cr);
  roundedRect(cr, bx + 1, by + 1, 16, 16, 2.5);
  cairo_pattern_t *inset = cairo_pattern_create_linear(0, by, 0, by + 8);
  cairo_pattern_add_color_stop_rgba(inset, 0, 0.2, 0.1, 0, 0.5);
  cairo_pattern_add_color_stop_rgba(inset, 1, 0.2, 0.1, 0, 0);
  cairo_set_source(cr, inset);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_pattern_destroy(inset);
  if (checked) checkMark(cr, bx, by);

  sTextLook label = plainLook(kFontBold, 13, focused ? rgb(255, 236, 150) : kInk);
  label.shadowOffset = 1, label.shadowAlpha = 0.8, label.outline = kInsideBottom;
  drawText(cr, fonts, label, "Play Full Screen", x + 28, y + 17, kAlignLeft);
}

static void controls(cairo_t *cr, const CFonts &fonts) {
  const char *labels[3] = {"Help", "Quit", "Ok"};
  for (int state = kStateNormal; state <= kStatePressed; state++) {
    for (int i = 0; i < 3; i++)
      button(cr, fonts, i * kButtonW, kButtonRows + state * kButtonH, labels[i],
             static_cast<EControlState>(state));
  }
  paintInside(cr, 3 * kButtonW, kButtonRows, kWidth - 3 * kButtonW, 3 * kButtonH,
              kButtonRows - kButtonY);
  for (int checked = 0; checked < 2; checked++) {
    for (int focused = 0; focused < 2; focused++)
      checkBox(cr, fonts, focused * kCheckW, kCheckRows + checked * kCheckH, focused, checked);
  }
}

bool makeWelcomeDialog(COutput &out, const CFonts &fonts) {
  cairo_surface_t *canvas = newCanvas(kWidth, kHeight);
  cairo_t *cr = cairo_create(canvas);
  bool laidOut = face(cr, fonts);
  controls(cr, fonts);
  cairo_destroy(cr);
  bool written = laidOut && out.writeOpaque("data/intro/welcomedlg.bmp", canvas, {50, 31, 20});
  cairo_surface_destroy(canvas);
  return written;
}
