// The controls screen, laid on the main menu's board: control.bmp at
// (0, 125) shows the game's keys and the pad's buttons, from the key table's
// play rows, control2.bmp in its place the second page, the keys of the level
// selection and the player's own levels; controlback.bmp, drawn from its
// second column at (0, 378), makes the prompt to go back blink. They are cut
// from the same screen, with and without the prompt, so only the words blink.
#include "screens/screen_parts.h"

#include "screens/screen_cut.h"
#include "screens/screen_look.h"

#include "keytable.h"

#include <cmath>
#include <cstdio>
#include <cstring>

static const int32_t kPictureY = 125, kPictureW = 420, kPictureH = 300;
static const int32_t kPromptY = 378, kPromptW = 421, kPromptH = 40;
static const double kKeyH = 23, kRowTop = 157, kRowPitch = 27, kPadX = 136, kTextX = 202;
// More rows than the board holds at that pitch are drawn closer, with lower caps.
static const double kLowestKeyH = 18;
static double s_keyH = kKeyH, s_rowPitch = kRowPitch;

static double key(cairo_t *cr, const CFonts &fonts, double x, double y, const char *label) {
  // Caps as wide as their label needs, as on a keyboard.
  const size_t n = strlen(label);
  const double w = n <= 1 ? s_keyH : n <= 2 ? 30 : n <= 3 ? 38 : n <= 4 ? 44 : 60 + 2 * (n - 5);
  drawKeyCap(cr, fonts, x, y, w, s_keyH, label);
  return x + w + 4;
}

static double arrow(cairo_t *cr, double x, double y, EArrow direction) {
  drawArrowKey(cr, x, y, s_keyH, direction);
  return x + s_keyH + 3;
}

static double word(cairo_t *cr, const CFonts &fonts, double x, double y, const char *text) {
  sTextLook look = labelLook(12);
  look.top = look.bottom = rgb(190, 200, 240);
  drawText(cr, fonts, look, text, x, y + s_keyH - 7, kAlignLeft);
  return x + textWidth(cr, fonts, look, text) + 4;
}

static bool arrowOf(const std::string &name, EArrow *direction) {
  static const struct {
    const char *name;
    EArrow direction;
  } kArrows[] = {
      {"LEFT", kArrowLeft}, {"UP", kArrowUp}, {"RIGHT", kArrowRight}, {"DOWN", kArrowDown}};
  for (const auto &a : kArrows)
    if (name == a.name) {
      *direction = a.direction;
      return true;
    }
  return false;
}

static void keys(cairo_t *cr, const CFonts &fonts, const sKeyRow &row, double y) {
  double x = 18;
  for (const std::string &k : row.keys) {
    EArrow direction;
    if (k == "+" || k == "or")
      x = word(cr, fonts, x, y, k.c_str());
    else if (arrowOf(k, &direction))
      x = arrow(cr, x, y, direction);
    else
      x = key(cr, fonts, x, y, k.c_str());
  }
}

// A pad's face button: a round cap in its usual colour with its letter.
static double faceButton(cairo_t *cr, const CFonts &fonts, double x, double y, const char *letter,
                         sColor colour) {
  const double r = s_keyH / 2 - 1;
  ellipse(cr, x + r, y + s_keyH / 2, r, r);
  shadeVolume(cr, shadesOf(colour), x, y + 1, 2 * r, 2 * r, 1);
  sTextLook look = plainLook(kFontBold, 12, rgb(255, 255, 255));
  look.outline = darker(colour, 0.5);
  look.outlineWidth = 1.2;
  drawText(cr, fonts, look, letter, x + r, y + s_keyH - 7, kAlignCentre);
  return x + 2 * r + 4;
}

// The d-pad: a cross; the stick: a knob in its well.
static double dpad(cairo_t *cr, double x, double y) {
  const double c = s_keyH / 2, arm = 4;
  cairo_rectangle(cr, x + c - arm, y + 1, 2 * arm, s_keyH - 2);
  cairo_rectangle(cr, x + 1, y + c - arm, s_keyH - 2, 2 * arm);
  shadeVolume(cr, shadesOf(rgb(118, 124, 150)), x + 1, y + 1, s_keyH - 2, s_keyH - 2, 1);
  return x + s_keyH + 4;
}

static double stick(cairo_t *cr, double x, double y) {
  const double c = s_keyH / 2;
  ellipse(cr, x + c, y + c, c - 1, c - 1);
  shadeVolume(cr, shadesOf(rgb(52, 56, 72)), x + 1, y + 1, s_keyH - 2, s_keyH - 2, 1);
  ellipse(cr, x + c, y + c, c - 5, c - 5);
  shadeVolume(cr, shadesOf(rgb(110, 116, 140)), x + 5, y + 5, s_keyH - 10, s_keyH - 10, 0);
  return x + s_keyH + 4;
}

// Shoulder, stick-click and the middle buttons: a small dark pill with its name.
static double pill(cairo_t *cr, const CFonts &fonts, double x, double y, const char *label) {
  sTextLook look = plainLook(kFontCondensedBold, 10, rgb(235, 238, 250));
  const double w = textWidth(cr, fonts, look, label) + 10;
  roundedRect(cr, x, y + 4, w, s_keyH - 8, (s_keyH - 8) / 2);
  shadeVolume(cr, shadesOf(rgb(64, 68, 86)), x, y + 4, w, s_keyH - 8, 1);
  drawText(cr, fonts, look, label, x + w / 2, y + s_keyH - 7.5, kAlignCentre);
  return x + w + 4;
}

static void padButtons(cairo_t *cr, const CFonts &fonts, const sKeyRow &row, double y) {
  double x = kPadX;
  for (const std::string &b : row.pad) {
    if (b == "+" || b == "or")
      x = word(cr, fonts, x, y, b.c_str());
    else if (b == "A")
      x = faceButton(cr, fonts, x, y, "A", rgb(72, 170, 72));
    else if (b == "B")
      x = faceButton(cr, fonts, x, y, "B", rgb(210, 60, 56));
    else if (b == "X")
      x = faceButton(cr, fonts, x, y, "X", rgb(64, 120, 220));
    else if (b == "Y")
      x = faceButton(cr, fonts, x, y, "Y", rgb(222, 180, 40));
    else if (b == "DPAD")
      x = dpad(cr, x, y);
    else if (b == "STICK")
      x = stick(cr, x, y);
    else
      x = pill(cr, fonts, x, y, b.c_str());
  }
}

// Left and right turn the pages: the page's number beside its arrows.
static void pageHint(cairo_t *cr, const CFonts &fonts, int page) {
  const double y = 136, size = 17;
  drawArrowKey(cr, 322, y, size, kArrowLeft);
  drawArrowKey(cr, 342, y, size, kArrowRight);
  sTextLook look = labelLook(12);
  look.top = look.bottom = rgb(190, 200, 240);
  drawText(cr, fonts, look, page == 1 ? "1/2" : "2/2", 366, y + 13, kAlignLeft);
}

static bool controls(cairo_t *cr, const CFonts &fonts, const char *where, const char *heading,
                     int page) {
  std::vector<sKeyRow> table;
  if (!readKeyTable(MKDATA_KEYTABLE, &table)) return false;
  drawText(cr, fonts, headingLook(22), heading, 199, 150, kAlignCentre);
  pageHint(cr, fonts, page);
  int rows = 0;
  for (const sKeyRow &row : table) rows += row.where == where;
  s_rowPitch = kRowPitch;
  s_keyH = kKeyH;
  if (rows > 1 && kRowTop + (rows - 1) * kRowPitch + kKeyH > kPromptY) {
    s_rowPitch = floor((kPromptY - kRowTop + 2) / rows);
    s_keyH = s_rowPitch - 2;
  }
  if (s_keyH < kLowestKeyH) {
    fprintf(stderr, "mkdata: the controls screen has no room for %d rows of %s keys\n", rows,
            where);
    return false;
  }
  int i = 0;
  for (const sKeyRow &row : table) {
    if (row.where != where) continue;
    double y = kRowTop + i * s_rowPitch;
    if (i % 2 == 0) {
      roundedRect(cr, 13, y - 2, 385, s_keyH + 4, 8);
      setColor(cr, rgb(120, 150, 255), 0.08);
      cairo_fill(cr);
    }
    keys(cr, fonts, row, y);
    padButtons(cr, fonts, row, y);
    drawText(cr, fonts, labelLook(13), row.shortText.c_str(), kTextX, y + s_keyH - 6.5, kAlignLeft);
    i++;
  }
  return true;
}

static void prompt(cairo_t *cr, const CFonts &fonts) {
  drawText(cr, fonts, litLook(17), "RETURN / SPACE / ESC: back", 199, kPromptY + 26, kAlignCentre);
}

bool makeControlsPictures(COutput &out, const CFonts &fonts, cairo_surface_t *backdrop) {
  cairo_surface_t *second = copyCanvas(backdrop);
  cairo_t *cr = cairo_create(second);
  bool written = controls(cr, fonts, "select", "LEVEL SELECTION", 2);
  cairo_destroy(cr);
  written = written && out.writePicture("data/controls/control2.bmp",
                                        cutOpaque(second, 0, kPictureY, kPictureW, kPictureH));
  cairo_surface_destroy(second);
  cairo_surface_t *screen = copyCanvas(backdrop);
  cr = cairo_create(screen);
  written = written && controls(cr, fonts, "play", "CONTROLS", 1);
  cairo_destroy(cr);
  written = written && out.writePicture("data/controls/control.bmp",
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
