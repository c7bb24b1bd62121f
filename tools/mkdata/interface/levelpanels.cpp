// The panels that slide in when a level starts, 264 x 220, keyed: the six
// world panels (data/niveaux/<world>panel.bmp) and the secret and puzzle
// panels (hidden.bmp, puzzle.bmp). On a world panel the game writes the
// diamonds still needed ending at x 118 on rows 122-148, and the time centred
// in x 100-164 on rows 162-188, so those places are plain dark wells.
#include "steps.h"

#include "common/props.h"
#include "common/text.h"
#include "world/boulders.h"
#include "world/walls.h"

#include <cmath>
#include <string>

// Draws each start panel on its own canvas and writes it out as a keyed picture. makePanels runs
// the whole job: one panel for each entry of kWorlds, then the secret and the puzzle panel,
// stopping at the first one that cannot be written. An sPanelLook carries the colours through the
// shared helpers, which paint in layers: the frame goes down first because it fills the
// background, then pictures, wells and text on top. Positions are fixed pixels on the canvas, so
// moving one item means checking its neighbours.
static const int32_t kWidth = 264, kHeight = 220;

// The looks below are filled by position, so a reordered field would silently swap colours. The
// title runs from title at the top to titleFoot at the bottom.
struct sPanelLook {
  sColor inside, frame, title, titleFoot, ink;
};

// The frame is the world's second accent pulled halfway to a brass tone, so the panels share a
// family look while each keeps its own tint.
static sPanelLook worldLook(const sWorld &w) {
  return {w.panel, mix(w.accent2, rgb(200, 160, 80), 0.5), lighter(w.accent, 0.55), w.accent,
          rgb(242, 232, 210)};
}

// Three rounded rectangles, each inset further than the last, leave a thin dark rim and a metal
// border about 2.5 pixels wide around the inside. The path is cleared after each gradient so that
// the next fill covers only its own shape.
static void frame(cairo_t *cr, const sPanelLook &look) {
  roundedRect(cr, 0.5, 0.5, kWidth - 1, kHeight - 1, 10);
  setColor(cr, darker(look.frame, 0.6));
  cairo_fill(cr);
  roundedRect(cr, 1.5, 1.5, kWidth - 3, kHeight - 3, 9);
  fillVertical(cr, 0, lighter(look.frame, 0.4), kHeight, darker(look.frame, 0.3));
  cairo_new_path(cr);
  roundedRect(cr, 4, 4, kWidth - 8, kHeight - 8, 7);
  fillVertical(cr, 4, lighter(look.inside, 0.12), kHeight - 4, darker(look.inside, 0.3));
  cairo_new_path(cr);
  // A soft light from the top left across the inside.
  cairo_pattern_t *light = cairo_pattern_create_radial(40, 20, 0, 40, 20, 200);
  // The light has faded to nothing 200 pixels from its centre, so the bottom right corner, about
  // 294 away, gets none.
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.12);
  cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
  cairo_set_source(cr, light);
  roundedRect(cr, 4, 4, kWidth - 8, kHeight - 8, 7);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
}

// The inner fill is inset by the same 1.5 given to bevel, so the bevelled edge stays visible
// around it.
static void well(cairo_t *cr, double x, double y, double w, double h) {
  roundedRect(cr, x, y, w, h, 5);
  setColor(cr, rgb(14, 10, 12));
  cairo_fill(cr);
  bevel(cr, x, y, w, h, 1.5, rgb(0, 0, 0), rgb(255, 255, 255), true);
  roundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 4);
  setColor(cr, rgb(24, 18, 22));
  cairo_fill(cr);
}

static void title(cairo_t *cr, const CFonts &fonts, const sPanelLook &look, const char *text,
                  double centre, double maxWidth) {
  sTextLook t = goldTitleLook(30);
  t.top = look.title;
  t.bottom = look.titleFoot;
  t.outline = darker(look.titleFoot, 0.7);
  double width = textWidth(cr, fonts, t, text);
  // The text is measured at size 30 and shrunk in proportion: 168 wide with 126 allowed gives size
  // 22.5. The new look starts from goldTitleLook again, so the panel's colours have to be set a
  // second time.
  if (width > maxWidth)
    t = goldTitleLook(30 * maxWidth / width), t.top = look.title, t.bottom = look.titleFoot,
    t.outline = darker(look.titleFoot, 0.7);
  drawText(cr, fonts, t, text, centre, 52, kAlignCentre);
}

static void line(cairo_t *cr, const CFonts &fonts, const sPanelLook &look, const char *text,
                 double x, double baseline, double size, ETextAlign align) {
  sTextLook t = plainLook(kFontBold, size, look.ink);
  t.outline = rgb(20, 12, 8);
  t.outlineWidth = 0;
  t.shadowOffset = 1;
  t.shadowAlpha = 0.8;
  drawText(cr, fonts, t, text, x, baseline, align);
}

static void clock(cairo_t *cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  shadeVolume(cr, shadesOf(rgb(220, 170, 60)), cx - r, cy - r, 2 * r, 2 * r, 1.2);
  cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * kPi);
  fillVertical(cr, cy - r, rgb(255, 252, 240), cy + r, rgb(210, 200, 180));
  cairo_new_path(cr);
  for (int i = 0; i < 12; i++) {
    // Angles run clockwise from twelve o'clock, hence sine for x and minus cosine for y: i = 3
    // gives a quarter turn and a mark at three o'clock.
    double a = i * kPi / 6;
    cairo_move_to(cr, cx + std::sin(a) * r * 0.62, cy - std::cos(a) * r * 0.62);
    cairo_line_to(cr, cx + std::sin(a) * r * 0.72, cy - std::cos(a) * r * 0.72);
  }
  setColor(cr, rgb(80, 60, 40));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Set after the marks are stroked, so they keep the cap they had. It is not restored and stays
  // on the context for later strokes.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy - r * 0.55);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.4, cy + r * 0.1);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, 1.6, 0, 2 * kPi);
  setColor(cr, rgb(200, 40, 40));
  cairo_fill(cr);
}

static void worldPanel(cairo_t *cr, const CFonts &fonts, const sWorld &w) {
  sPanelLook look = worldLook(w);
  frame(cr, look);
  // The world's emblem and its rock beside the name.
  cairo_save(cr);
  cairo_translate(cr, 14, 14);
  drawWall(cr, w, 18);
  cairo_restore(cr);
  bevel(cr, 14, 14, 48, 48, 1.5, darker(look.inside, 0.5), lighter(look.inside, 0.4), true);
  cairo_save(cr);
  cairo_translate(cr, 202, 14);
  drawBoulder(cr, w, 0);
  cairo_restore(cr);
  // The emblem ends at x 62 and the rock's origin is at 202. A title of at most 126 centred on 132
  // spans 69 to 195, which leaves 7 pixels on either side.
  title(cr, fonts, look, w.title, kWidth / 2.0, 126);
  line(cr, fonts, look, "Collect", 132, 100, 15, kAlignCentre);
  // Row A: the count, a diamond, what it is for.
  well(cr, 56, 118, 66, 34);
  drawDiamond(cr, 146, 136, 15);
  line(cr, fonts, look, "to open", 168, 133, 12, kAlignLeft);
  line(cr, fonts, look, "the door", 168, 148, 12, kAlignLeft);
  // Row B: a clock, the time, its name.
  clock(cr, 70, 176, 17);
  // This well spans x 98-166 and y 158-192, 2 pixels beyond the time at the sides and 4 above and
  // below. Move it only together with the place where the game writes.
  well(cr, 98, 158, 68, 34);
  line(cr, fonts, look, "time", 174, 181, 13, kAlignLeft);
  line(cr, fonts, look, "move to start", 132, 211, 11.5, kAlignCentre);
}

// count must not exceed the entries in lines. Baselines start at 108 and step by 18, so five lines
// end at 180, clear of the hint at 211.
static void textPanel(cairo_t *cr, const CFonts &fonts, const sPanelLook &look, const char *heading,
                      const char *const *lines, int count) {
  frame(cr, look);
  title(cr, fonts, look, heading, kWidth / 2.0, 232);
  for (int i = 0; i < count; i++)
    line(cr, fonts, look, lines[i], kWidth / 2.0, 108 + i * 18, 12, kAlignCentre);
  line(cr, fonts, look, "move to start", kWidth / 2.0, 211, 11.5, kAlignCentre);
}

static void secretPanel(cairo_t *cr, const CFonts &fonts) {
  const sPanelLook look = {rgb(44, 26, 70), rgb(170, 130, 210), rgb(250, 230, 255),
                           rgb(200, 120, 240), rgb(240, 230, 250)};
  const char *const lines[] = {"Collect a few diamonds", "and find the exit.", "",
                               "Losing a life ends", "the secret level."};
  textPanel(cr, fonts, look, "SECRET LEVEL", lines, 5);
  // The middle diamond sits 4 pixels higher, making a small arch between the heading and the first
  // line.
  for (int i = 0; i < 3; i++) drawDiamond(cr, 112 + i * 20, 78 - (i == 1 ? 4 : 0), 8);
}

static void puzzlePanel(cairo_t *cr, const CFonts &fonts) {
  const sPanelLook look = {rgb(20, 58, 64), rgb(90, 190, 190), rgb(220, 255, 250),
                           rgb(60, 210, 200), rgb(230, 246, 244)};
  const char *const lines[] = {"Push a rock onto every", "target plate to open the door.",
                               "Reward: 3 lives and 3 bombs.", "Losing a life ends the puzzle."};
  frame(cr, look);
  // The title is centred on 150 rather than on the panel and kept to 150 wide, so it starts no
  // further left than x 75 and leaves the corner to the rock.
  title(cr, fonts, look, "PUZZLE", 150, 150);
  // A rock resting on a target plate.
  cairo_save(cr);
  cairo_translate(cr, 22, 56);
  cairo_scale(cr, 0.75, 0.75);
  drawTargetPlate(cr, kWorlds[kJungle]);
  // This shift is in scaled units: 48 times 0.75 lifts the rock 36 pixels, from y 56 to y 20, so
  // it stands on the plate.
  cairo_translate(cr, 0, -48);
  drawBoulder(cr, kWorlds[kJungle], 0);
  cairo_restore(cr);
  for (int i = 0; i < 4; i++)
    line(cr, fonts, look, lines[i], kWidth / 2.0, 116 + i * 19, 12, kAlignCentre);
  line(cr, fonts, look, "move to start", kWidth / 2.0, 211, 11.5, kAlignCentre);
}

// Takes over the canvas and releases it whether or not the write succeeds, so callers must not
// touch it afterwards.
static bool writePanel(COutput &out, const std::string &name, cairo_surface_t *canvas) {
  bool written = out.writeKeyed(name.c_str(), canvas);
  cairo_surface_destroy(canvas);
  return written;
}

bool makePanels(COutput &out, const CFonts &fonts) {
  for (const sWorld &w : kWorlds) {
    cairo_surface_t *canvas = newCanvas(kWidth, kHeight);
    cairo_t *cr = cairo_create(canvas);
    worldPanel(cr, fonts, w);
    cairo_destroy(cr);
    // The file name is built from the world's name field, so changing that field also changes
    // which file is written.
    if (!writePanel(out, std::string("data/niveaux/") + w.name + "panel.bmp", canvas)) return false;
  }
  cairo_surface_t *secret = newCanvas(kWidth, kHeight);
  cairo_t *cr = cairo_create(secret);
  secretPanel(cr, fonts);
  cairo_destroy(cr);
  if (!writePanel(out, "data/niveaux/hidden.bmp", secret)) return false;
  cairo_surface_t *puzzle = newCanvas(kWidth, kHeight);
  cr = cairo_create(puzzle);
  puzzlePanel(cr, fonts);
  cairo_destroy(cr);
  return writePanel(out, "data/niveaux/puzzle.bmp", puzzle);
}
