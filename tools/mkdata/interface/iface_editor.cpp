// The level editor's pictures. editorpanel.bmp (640 x 96, opaque) lies under
// the level: a strip of seven palette sprites in a well at (8, 6), 344 x 56,
// the chosen item's name and the cursor's place in a well at (358, 6),
// 274 x 56, and a line of messages across the foot at (8, 66), 624 x 24.
// editorcursor.bmp, editormark.bmp and editorfault.bmp (48 x 48, keyed) frame
// a cell: the cursor, the cells of a marked rectangle and a cell at fault,
// each with a dark rim round a light line so that it shows on every world.
// editorsettings.bmp (440 x 250, keyed) is the panel of the level's
// settings: its title, and seven wells 26 pixels high from (16, 50), 28
// apart, where the game writes the rows; editorrow.bmp (408 x 26, keyed) is
// the chosen row's light, laid over its well.
// editorproof.bmp and editorquestion.bmp (440 x 130, keyed) are the boxes
// over the level while the solver proves it and when it asks whether to watch
// the solution: a title, and two wells 400 x 26 at (20, 54) and (20, 90) for
// the bar and for lines of text; editorbar.bmp (396 x 22, opaque) is the
// bar's fill, drawn as far as the search has gone.
// editorfont.bmp is the editor's lettering: capitals, digits and the
// punctuation of its messages in 11 x 15 boxes side by side, the order of the
// game's editor glyph table.
#include "interface/iface_parts.h"

#include "interface/iface_glyphs.h"
#include "interface/iface_look.h"

#include <cstring>
#include <vector>

static const char kEditorGlyphs[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,:;'()-+/?!=*#<>_\"&";
static const int16_t kGlyphW = 11, kGlyphH = 15;
static const int32_t kPanelW = 640, kPanelH = 96, kCellSide = 48;

static const sGlyphLook kEditorLook = {kFontBold,
                                       rgb(255, 255, 255),
                                       rgb(255, 246, 214),
                                       rgb(255, 206, 110),
                                       rgb(14, 12, 36),
                                       1,
                                       0.15,
                                       true,
                                       0,
                                       0};

static bool editorFont(COutput &out, const CFonts &fonts) {
  const int32_t count = static_cast<int32_t>(strlen(kEditorGlyphs));
  std::vector<sGlyphBox> boxes;
  for (int32_t i = 0; i < count; i++) {
    const int16_t x = static_cast<int16_t>(i * kGlyphW);
    boxes.push_back({kEditorGlyphs[i], x, 0, static_cast<int16_t>(x + kGlyphW), kGlyphH});
  }
  return writeGlyphSheet(out, fonts, "data/interface/editorfont.bmp", kEditorLook, boxes.data(),
                         count, count * kGlyphW, kGlyphH);
}

static const int32_t kSettingsW = 440, kSettingsH = 250, kRowX = 16, kRowY = 50, kRowPitch = 28;
static const int32_t kRowW = 408, kRowH = 26, kRows = 7;

static bool editorSettings(COutput &out, const CFonts &fonts) {
  cairo_surface_t *canvas = newCanvas(kSettingsW, kSettingsH);
  cairo_t *cr = cairo_create(canvas);
  drawIfacePanel(cr, 0, 0, kSettingsW, kSettingsH, 12);
  sTextLook title = ifaceTitleLook(26, rgb(255, 244, 200), rgb(236, 150, 40));
  drawIfaceText(cr, fonts, title, "LEVEL SETTINGS", kSettingsW / 2.0, 36, kAlignCentre,
                kSettingsW - 32);
  for (int32_t row = 0; row < kRows; row++)
    drawIfaceWell(cr, kRowX, kRowY + row * kRowPitch, kRowW, kRowH, 5);
  cairo_destroy(cr);
  if (!writeKeyedCanvas(out, "data/interface/editorsettings.bmp", canvas)) return false;

  // The chosen row: the lit orange of the game-over panel's answer.
  canvas = newCanvas(kRowW, kRowH);
  cr = cairo_create(canvas);
  roundedRect(cr, 0.5, 0.5, kRowW - 1, kRowH - 1, 5);
  setColor(cr, rgb(92, 52, 10));
  cairo_fill(cr);
  roundedRect(cr, 1.5, 1.5, kRowW - 3, kRowH - 3, 4);
  fillVertical(cr, 1.5, rgb(232, 150, 52), kRowH - 1.5, rgb(150, 70, 14));
  cairo_new_path(cr);
  roundedRect(cr, 1.5, 1.5, kRowW - 3, (kRowH - 3) * 0.48, 4);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_fill(cr);
  cairo_destroy(cr);
  return writeKeyedCanvas(out, "data/interface/editorrow.bmp", canvas);
}

static bool editorPanel(COutput &out) {
  cairo_surface_t *canvas = newCanvas(kPanelW, kPanelH);
  cairo_t *cr = cairo_create(canvas);
  drawIfacePanel(cr, 0, 0, kPanelW, kPanelH, 0);
  drawIfaceWell(cr, 8, 6, 344, 56, 6);
  drawIfaceWell(cr, 358, 6, 274, 56, 6);
  drawIfaceWell(cr, 8, 66, 624, 24, 5);
  cairo_destroy(cr);
  return writeOpaqueCanvas(out, "data/interface/editorpanel.bmp", canvas);
}

// A square frame inset by inset, a dark rim on both sides of a light line.
static void cellFrame(cairo_t *cr, double inset, double width, sColor light) {
  const double side = kCellSide - 2 * inset;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  roundedRect(cr, inset, inset, side, side, 4);
  setColor(cr, rgb(8, 8, 20));
  cairo_set_line_width(cr, width + 2);
  cairo_stroke_preserve(cr);
  setColor(cr, light);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

static bool cellPicture(COutput &out, const char *name, int kind) {
  cairo_surface_t *canvas = newCanvas(kCellSide, kCellSide);
  cairo_t *cr = cairo_create(canvas);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  if (kind == 0) {
    // The cursor: a thick white frame with golden corners.
    cellFrame(cr, 2.5, 3, rgb(255, 255, 255));
    setColor(cr, rgb(255, 200, 60));
    for (int corner = 0; corner < 4; corner++) {
      const double x = corner % 2 ? kCellSide - 11 : 3, y = corner / 2 ? kCellSide - 11 : 3;
      cairo_rectangle(cr, x, y, 8, 8);
    }
    cairo_fill(cr);
  } else if (kind == 1) {
    // A marked cell: a thin sky-blue frame inside the cursor's.
    cellFrame(cr, 6.5, 1, rgb(150, 220, 255));
  } else {
    // A fault: a red frame and a warning badge in its top-right corner.
    cellFrame(cr, 1.5, 2, rgb(255, 70, 50));
    cairo_arc(cr, kCellSide - 12, 12, 8, 0, 6.2832);
    setColor(cr, rgb(8, 8, 20));
    cairo_fill(cr);
    cairo_arc(cr, kCellSide - 12, 12, 6.5, 0, 6.2832);
    setColor(cr, rgb(255, 70, 50));
    cairo_fill(cr);
    setColor(cr, rgb(255, 255, 255));
    cairo_rectangle(cr, kCellSide - 13, 7, 2, 6);
    cairo_rectangle(cr, kCellSide - 13, 15, 2, 2);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  return writeKeyedCanvas(out, name, canvas);
}

static const int32_t kBoxW = 440, kBoxH = 130, kBoxWellX = 20, kBoxWellW = 400, kBoxWellH = 26;
static const int32_t kBoxWellY[2] = {54, 90};
static const int32_t kBarW = 396, kBarH = 22;

static bool editorBox(COutput &out, const CFonts &fonts, const char *name, const char *words) {
  cairo_surface_t *canvas = newCanvas(kBoxW, kBoxH);
  cairo_t *cr = cairo_create(canvas);
  drawIfacePanel(cr, 0, 0, kBoxW, kBoxH, 12);
  sTextLook title = ifaceTitleLook(24, rgb(255, 244, 200), rgb(236, 150, 40));
  drawIfaceText(cr, fonts, title, words, kBoxW / 2.0, 36, kAlignCentre, kBoxW - 32);
  for (int32_t well : kBoxWellY) drawIfaceWell(cr, kBoxWellX, well, kBoxWellW, kBoxWellH, 5);
  cairo_destroy(cr);
  return writeKeyedCanvas(out, name, canvas);
}

// The bar's fill: the lit orange of the chosen settings row, with a gloss.
static bool editorBar(COutput &out) {
  cairo_surface_t *canvas = newCanvas(kBarW, kBarH);
  cairo_t *cr = cairo_create(canvas);
  cairo_rectangle(cr, 0, 0, kBarW, kBarH);
  setColor(cr, rgb(92, 52, 10));
  cairo_fill(cr);
  cairo_rectangle(cr, 1, 1, kBarW - 2, kBarH - 2);
  fillVertical(cr, 1, rgb(248, 176, 64), kBarH - 1, rgb(150, 70, 14));
  cairo_new_path(cr);
  cairo_rectangle(cr, 1, 1, kBarW - 2, (kBarH - 2) * 0.45);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
  cairo_fill(cr);
  cairo_destroy(cr);
  return writeOpaqueCanvas(out, "data/interface/editorbar.bmp", canvas);
}

bool makeEditorPictures(COutput &out, const CFonts &fonts) {
  return editorFont(out, fonts) && editorPanel(out) && editorSettings(out, fonts) &&
         editorBox(out, fonts, "data/interface/editorproof.bmp", "PROVING THE LEVEL") &&
         editorBox(out, fonts, "data/interface/editorquestion.bmp", "WATCH THE SOLUTION?") &&
         editorBar(out) && cellPicture(out, "data/interface/editorcursor.bmp", 0) &&
         cellPicture(out, "data/interface/editormark.bmp", 1) &&
         cellPicture(out, "data/interface/editorfault.bmp", 2);
}
