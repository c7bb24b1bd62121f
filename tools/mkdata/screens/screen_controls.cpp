// The controls screen, laid on the main menu's board: control.bmp at
// (0, 125) shows the keys of play and the pad's buttons, from the key table,
// and controlback.bmp, drawn from its second column at (0, 378), makes the
// prompt to go back blink. Both are cut from the same screen, with and without
// the prompt, so only the words blink. control2.bmp and control3.bmp are the
// pages Left and Right turn to: the level selection's keys and watching, and
// the level editor's.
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
static const double kKeysX = 18, kBoardRight = 398;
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

static double keys(cairo_t *cr, const CFonts &fonts, const sKeyRow &row, double x, double y) {
  for (const std::string &k : row.keys) {
    EArrow direction;
    if (k == "+" || k == "or")
      x = word(cr, fonts, x, y, k.c_str());
    else if (arrowOf(k, &direction))
      x = arrow(cr, x, y, direction);
    else
      x = key(cr, fonts, x, y, k.c_str());
  }
  return x;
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

static double padButtons(cairo_t *cr, const CFonts &fonts, const sKeyRow &row, double x, double y) {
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
  return x;
}

// How far a row's keys, or its pad buttons, reach from x: drawn into a group
// that is thrown away.
static double reach(cairo_t *cr, const CFonts &fonts, const sKeyRow &row, bool pad, double x) {
  cairo_push_group(cr);
  const double end = pad ? padButtons(cr, fonts, row, x, 0) : keys(cr, fonts, row, x, 0);
  cairo_pattern_destroy(cairo_pop_group(cr));
  return end;
}

// One page: its heading, its number among the pages with the arrows that turn
// them, and the rows of the key table kept for it. The first page keeps the
// columns it always had; the others are laid out after their widest keys.
static bool page(cairo_t *cr, const CFonts &fonts, const std::vector<sKeyRow> &table,
                 const char *where, const char *heading, int number, int pages) {
  drawText(cr, fonts, headingLook(22), heading, 199, 150, kAlignCentre);
  char counter[16];
  snprintf(counter, sizeof counter, "%d/%d", number, pages);
  sTextLook look = labelLook(12);
  drawText(cr, fonts, look, counter, kBoardRight - 24, 146, kAlignCentre);
  if (number > 1) drawArrowKey(cr, kBoardRight - 58, 131, 16, kArrowLeft);
  if (number < pages) drawArrowKey(cr, kBoardRight - 8, 131, 16, kArrowRight);
  std::vector<const sKeyRow *> rows;
  for (const sKeyRow &row : table)
    if (row.where == where) rows.push_back(&row);
  s_keyH = kKeyH;
  s_rowPitch = kRowPitch;
  const int n = static_cast<int>(rows.size());
  if (n > 1 && kRowTop + (n - 1) * kRowPitch + kKeyH > kPromptY) {
    s_rowPitch = floor((kPromptY - kRowTop + 2) / n);
    s_keyH = s_rowPitch - 2;
  }
  if (s_keyH < kLowestKeyH) {
    fprintf(stderr, "mkdata: the controls screen's %s page has no room for %d rows\n", where, n);
    return false;
  }
  double padX = kPadX, textX = kTextX;
  if (number > 1) {
    padX = kKeysX;
    for (const sKeyRow *row : rows) padX = fmax(padX, reach(cr, fonts, *row, false, kKeysX) + 6);
    textX = padX;
    for (const sKeyRow *row : rows)
      if (!row->pad.empty()) textX = fmax(textX, reach(cr, fonts, *row, true, padX) + 6);
  }
  for (int i = 0; i < n; i++) {
    const double y = kRowTop + i * s_rowPitch;
    if (i % 2 == 0) {
      roundedRect(cr, 13, y - 2, 385, s_keyH + 4, 8);
      setColor(cr, rgb(120, 150, 255), 0.08);
      cairo_fill(cr);
    }
    keys(cr, fonts, *rows[i], kKeysX, y);
    padButtons(cr, fonts, *rows[i], padX, y);
    drawText(cr, fonts, labelLook(13), rows[i]->shortText.c_str(), textX, y + s_keyH - 6.5,
             kAlignLeft);
    if (textX + textWidth(cr, fonts, labelLook(13), rows[i]->shortText.c_str()) > kBoardRight) {
      fprintf(stderr, "mkdata: the controls screen's row \"%s\" is wider than the board\n",
              rows[i]->shortText.c_str());
      return false;
    }
  }
  return true;
}

static void prompt(cairo_t *cr, const CFonts &fonts) {
  drawText(cr, fonts, litLook(17), "RETURN / SPACE / ESC: back", 199, kPromptY + 26, kAlignCentre);
}

bool makeControlsPictures(COutput &out, const CFonts &fonts, cairo_surface_t *backdrop) {
  std::vector<sKeyRow> table;
  if (!readKeyTable(MKDATA_KEYTABLE, &table)) return false;
  static const struct {
    const char *where, *heading, *file;
  } kPages[] = {
      {"play", "CONTROLS", "data/controls/control.bmp"},
      {"select", "LEVEL SELECTION", "data/controls/control2.bmp"},
      {"editor", "LEVEL EDITOR", "data/controls/control3.bmp"},
  };
  const int pages = static_cast<int>(sizeof kPages / sizeof kPages[0]);
  bool written = true;
  for (int i = 0; i < pages && written; i++) {
    cairo_surface_t *screen = copyCanvas(backdrop);
    cairo_t *cr = cairo_create(screen);
    written = page(cr, fonts, table, kPages[i].where, kPages[i].heading, i + 1, pages);
    cairo_destroy(cr);
    written = written && out.writePicture(kPages[i].file,
                                          cutOpaque(screen, 0, kPictureY, kPictureW, kPictureH));
    if (written && i == 0) {
      cr = cairo_create(screen);
      prompt(cr, fonts);
      cairo_destroy(cr);
      // The game skips the picture's first column, so it starts one pixel
      // left of the screen.
      written = out.writePicture("data/controls/controlback.bmp",
                                 cutOpaque(screen, -1, kPromptY, kPromptW, kPromptH));
    }
    cairo_surface_destroy(screen);
  }
  return written;
}
