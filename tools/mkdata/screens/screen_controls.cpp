// The controls screen, laid on the main menu's board: control.bmp at
// (0, 125) shows the game's keys, and controlback.bmp, drawn from its second
// column at (0, 378), makes the prompt to go back blink. Both are cut from
// the same screen, with and without the prompt, so only the words blink.
#include "screens/screen_parts.h"

#include "screens/screen_cut.h"
#include "screens/screen_look.h"

static const int32_t kPictureY = 125, kPictureW = 420, kPictureH = 300;
static const int32_t kPromptY = 378, kPromptW = 421, kPromptH = 40;
static const double kKeyH = 26, kRowTop = 160, kRowPitch = 30, kTextX = 152;

static double key(cairo_t *cr, const CFonts &fonts, double x, double y, double w,
                  const char *label) {
  drawKeyCap(cr, fonts, x, y, w, kKeyH, label);
  return x + w + 5;
}

static double arrow(cairo_t *cr, double x, double y, EArrow direction) {
  drawArrowKey(cr, x, y, kKeyH, direction);
  return x + kKeyH + 4;
}

static double word(cairo_t *cr, const CFonts &fonts, double x, double y, const char *text) {
  sTextLook look = labelLook(13);
  look.top = look.bottom = rgb(190, 200, 240);
  drawText(cr, fonts, look, text, x, y + 18, kAlignLeft);
  return x + textWidth(cr, fonts, look, text) + 5;
}

// The keys of row i, from the left edge.
static void keys(cairo_t *cr, const CFonts &fonts, int i, double y) {
  double x = 18;
  switch (i) {
  case 0:
    x = arrow(cr, x, y, kArrowLeft);
    x = arrow(cr, x, y, kArrowUp);
    x = arrow(cr, x, y, kArrowDown);
    arrow(cr, x, y, kArrowRight);
    break;
  case 1:
    x = key(cr, fonts, x, y, 70, "SPACE");
    x = word(cr, fonts, x, y, "+");
    arrow(cr, x, y, kArrowRight);
    break;
  case 2:
    key(cr, fonts, x, y, 70, "SPACE");
    break;
  case 3:
    x = key(cr, fonts, x, y, 44, "CTRL");
    x = word(cr, fonts, x, y, "or");
    key(cr, fonts, x, y, kKeyH, "B");
    break;
  case 4:
    key(cr, fonts, x, y, 32, "F1");
    break;
  case 5:
    key(cr, fonts, x, y, kKeyH, "P");
    break;
  default:
    key(cr, fonts, x, y, 40, "ESC");
    break;
  }
}

static const char *const kActions[7] = {"walk, dig and push rocks",
                                        "dig or push without moving",
                                        "meditate",
                                        "lay a bomb",
                                        "self-destruct",
                                        "pause",
                                        "leave the game"};

static void controls(cairo_t *cr, const CFonts &fonts) {
  drawText(cr, fonts, headingLook(22), "CONTROLS", 199, 150, kAlignCentre);
  for (int i = 0; i < 7; i++) {
    double y = kRowTop + i * kRowPitch;
    if (i % 2 == 0) {
      roundedRect(cr, 8, y - 2, 388, kKeyH + 4, 8);
      setColor(cr, rgb(120, 150, 255), 0.08);
      cairo_fill(cr);
    }
    keys(cr, fonts, i, y);
    drawText(cr, fonts, labelLook(15), kActions[i], kTextX, y + 18.5, kAlignLeft);
  }
}

static void prompt(cairo_t *cr, const CFonts &fonts) {
  drawText(cr, fonts, litLook(17), "RETURN / SPACE / ESC: back", 199, kPromptY + 26, kAlignCentre);
}

bool makeControlsPictures(COutput &out, const CFonts &fonts, cairo_surface_t *backdrop) {
  cairo_surface_t *screen = copyCanvas(backdrop);
  cairo_t *cr = cairo_create(screen);
  controls(cr, fonts);
  cairo_destroy(cr);
  bool written = out.writePicture("data/controls/control.bmp",
                                  cutOpaque(screen, 0, kPictureY, kPictureW, kPictureH));
  cr = cairo_create(screen);
  prompt(cr, fonts);
  cairo_destroy(cr);
  // The game skips the picture's first column, so it starts one pixel left
  // of the screen.
  written = written && out.writePicture("data/controls/controlback.bmp",
                                        cutOpaque(screen, -1, kPromptY, kPromptW, kPromptH));
  cairo_surface_destroy(screen);
  return written;
}
