// The options screen, laid on the main menu's board at (0, 128): its picture
// intromenuoptions.bmp; the lit rows intromusic, introsound, introdetail,
// introcontrol and introback.bmp; the slider knobs introvolume1 and 2; and
// the marks round HIGH and LOW, introhigh1-3 and introlow1-3. Each state is
// drawn as a whole screen, and the keyed pictures keep only the pixels that
// differ from the screen they are laid on, so glows and edges blend exactly.
#include "screens/screen_parts.h"

#include "common/props.h"
#include "screens/screen_cut.h"
#include "screens/screen_look.h"

#include <string>

struct sRow {
  const char *label;
  const char *file; // the lit row
  int32_t y, h;     // the lit row's place on the screen
  double baseline;  // the label's
};

static const sRow kRows[5] = {
    {"MUSIC VOLUME", "data/intro/intromusic.bmp", 152, 58, 175},
    {"EFFECTS VOLUME", "data/intro/introsound.bmp", 212, 60, 235},
    {"DETAIL", "data/intro/introdetail.bmp", 274, 44, 303},
    {"CONTROLS", "data/intro/introcontrol.bmp", 318, 46, 348},
    {"BACK", "data/intro/introback.bmp", 364, 46, 394},
};
static const int32_t kPictureY = 128, kPictureW = 420, kPictureH = 290;
static const double kLabelX = 46;
// The sliders' grooves and the knobs that ride them.
static const double kTrackLeft = 67, kTrackRight = 363;
static const double kTrackY[2] = {186, 246};
// The knobs are cut from the music slider, where a knob sits 4 pixels above
// its groove as on the effects slider, at a place clear of the groove's ends.
static const int32_t kKnobW = 20, kKnobH = 24, kKnobSampleX = 200, kKnobSampleY = 182;
// The detail words and the marks drawn round them.
static const double kHighX = 179, kLowX = 285, kWordW = 92, kWordY = 284, kWordH = 24;
static const int32_t kMarkW = 96, kMarkH = 32, kMarkY = 280, kHighMarkX = 175, kLowMarkX = 281;

static void groove(cairo_t *cr, const CFonts &fonts, double y, bool lit) {
  double h = 16;
  roundedRect(cr, kTrackLeft, y, kTrackRight - kTrackLeft, h, h / 2);
  setColor(cr, rgb(8, 10, 30));
  cairo_fill(cr);
  roundedRect(cr, kTrackLeft + 1, y + 1, kTrackRight - kTrackLeft - 2, h - 2, h / 2 - 1);
  fillVertical(cr, y, rgb(14, 16, 44), y + h, lit ? rgb(130, 96, 40) : rgb(74, 86, 150));
  cairo_new_path(cr);
  roundedRect(cr, kTrackLeft + 4, y + h / 2 - 1.5, kTrackRight - kTrackLeft - 8, 3, 1.5);
  setColor(cr, lit ? rgb(255, 214, 110) : rgb(120, 140, 210), lit ? 0.9 : 0.6);
  cairo_fill(cr);
  sTextLook look = lit ? litLook(16) : labelLook(16);
  drawText(cr, fonts, look, "-", kTrackLeft - 9, y + 13, kAlignCentre);
  drawText(cr, fonts, look, "+", kTrackRight + 10, y + 14, kAlignCentre);
}

static void bullet(cairo_t *cr, double baseline, bool lit) {
  if (lit) {
    drawDiamond(cr, 26, baseline - 7, 10);
    sparkle(cr, 21, baseline - 12, 7, 0.95);
  } else {
    drawDiamond(cr, 26, baseline - 7, 7);
  }
}

static void detailWord(cairo_t *cr, const CFonts &fonts, const char *word, double x, bool lit) {
  sTextLook look = lit ? litLook(18) : labelLook(18);
  drawText(cr, fonts, look, word, x + kWordW / 2, kWordY + kWordH / 2 + 7, kAlignCentre);
}

static void arrowHint(cairo_t *cr, double y) {
  drawArrowKey(cr, 336, y, 20, kArrowLeft);
  drawArrowKey(cr, 360, y, 20, kArrowRight);
}

// The options on the board; row lit is chosen (-1: none).
static void options(cairo_t *cr, const CFonts &fonts, int lit) {
  drawText(cr, fonts, headingLook(22), "OPTIONS", 199, 150, kAlignCentre);
  for (int i = 0; i < 5; i++) {
    const sRow &row = kRows[i];
    bool on = i == lit;
    if (on) {
      drawGlow(cr, 12, row.y + 2, 390, row.h - 4, rgb(255, 200, 90), 0.42);
      roundedRect(cr, 14.5, row.y + 2.5, 385, row.h - 5, 10);
      setColor(cr, rgb(255, 220, 130), 0.7);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
    bullet(cr, row.baseline, on);
    drawText(cr, fonts, on ? litLook(20) : labelLook(20), row.label, kLabelX, row.baseline,
             kAlignLeft);
    if (i < 2) {
      groove(cr, fonts, kTrackY[i], on);
      if (on) arrowHint(cr, row.baseline - 18);
    }
    if (on && i >= 3) drawKeyCap(cr, fonts, 320, row.baseline - 18, 64, 22, "RETURN");
  }
  detailWord(cr, fonts, "HIGH", kHighX, lit == 2);
  detailWord(cr, fonts, "LOW", kLowX, lit == 2);
}

// A fader cap: a rounded slab with grip lines; lit, it glows gold.
static void knob(cairo_t *cr, double x, double y, bool lit) {
  sColor body = lit ? rgb(255, 200, 70) : rgb(200, 208, 228);
  roundedRect(cr, x + 1.5, y + 1, kKnobW - 3, kKnobH - 2, 5);
  shadeVolume(cr, shadesOf(body), x + 1.5, y + 1, kKnobW - 3, kKnobH - 2, 1);
  setColor(cr, darker(body, 0.5));
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < 3; i++) {
    cairo_move_to(cr, x + 6, y + 8.5 + i * 3.5);
    cairo_line_to(cr, x + kKnobW - 6, y + 8.5 + i * 3.5);
  }
  cairo_stroke(cr);
  setColor(cr, rgb(255, 255, 255), 0.8);
  cairo_move_to(cr, x + 6, y + 4);
  cairo_line_to(cr, x + kKnobW - 7, y + 4);
  cairo_stroke(cr);
}

// The frame round the chosen detail word; bright while the row is chosen.
static void mark(cairo_t *cr, double x, bool bright) {
  if (bright) {
    drawGlow(cr, x, kMarkY, kMarkW, kMarkH, rgb(255, 230, 140), 0.5);
    roundedRect(cr, x + 2, kMarkY + 2, kMarkW - 4, kMarkH - 4, 9);
    setColor(cr, rgb(120, 50, 10));
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    setColor(cr, rgb(255, 240, 170));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  } else {
    roundedRect(cr, x + 2, kMarkY + 2, kMarkW - 4, kMarkH - 4, 9);
    setColor(cr, rgb(16, 14, 40));
    cairo_set_line_width(cr, 3.6);
    cairo_stroke_preserve(cr);
    setColor(cr, rgb(232, 178, 72));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

static cairo_surface_t *newOptionsScreen(cairo_surface_t *backdrop, const CFonts &fonts, int lit) {
  cairo_surface_t *screen = copyCanvas(backdrop);
  cairo_t *cr = cairo_create(screen);
  options(cr, fonts, lit);
  cairo_destroy(cr);
  return screen;
}

// A copy of base with draw's drawing added: a knob or a mark.
template <typename F> static cairo_surface_t *newWith(cairo_surface_t *base, F draw) {
  cairo_surface_t *screen = copyCanvas(base);
  cairo_t *cr = cairo_create(screen);
  draw(cr);
  cairo_destroy(cr);
  return screen;
}

static bool writeChanges(COutput &out, const char *name, cairo_surface_t *under,
                         cairo_surface_t *over, int32_t x, int32_t y, int32_t w, int32_t h) {
  return out.writePicture(name, cutChanges(under, over, x, y, w, h));
}

// The knobs, each over the screen it is laid on (the lit one over the lit
// music row), and the marks, the bright ones over the lit detail row.
static bool writeOverlays(COutput &out, cairo_surface_t *base, cairo_surface_t *music,
                          cairo_surface_t *detail) {
  cairo_surface_t *knobs[2] = {
      newWith(base, [](cairo_t *cr) { knob(cr, kKnobSampleX, kKnobSampleY, false); }),
      newWith(music, [](cairo_t *cr) { knob(cr, kKnobSampleX, kKnobSampleY, true); })};
  bool written = writeChanges(out, "data/intro/introvolume1.bmp", base, knobs[0], kKnobSampleX,
                              kKnobSampleY, kKnobW, kKnobH) &&
                 writeChanges(out, "data/intro/introvolume2.bmp", music, knobs[1], kKnobSampleX,
                              kKnobSampleY, kKnobW, kKnobH);
  for (cairo_surface_t *k : knobs) cairo_surface_destroy(k);
  const struct {
    const char *word;
    int32_t x;
  } words[2] = {{"high", kHighMarkX}, {"low", kLowMarkX}};
  for (const auto &w : words) {
    double x = w.x;
    cairo_surface_t *normal = newWith(base, [x](cairo_t *cr) { mark(cr, x, false); });
    cairo_surface_t *bright = newWith(detail, [x](cairo_t *cr) { mark(cr, x, true); });
    std::string stem = std::string("data/intro/intro") + w.word;
    // The third mark shows while the controls row is lit, which leaves the
    // detail row as it is, so it is the normal one.
    written =
        written &&
        writeChanges(out, (stem + "1.bmp").c_str(), base, normal, w.x, kMarkY, kMarkW, kMarkH) &&
        writeChanges(out, (stem + "2.bmp").c_str(), detail, bright, w.x, kMarkY, kMarkW, kMarkH) &&
        writeChanges(out, (stem + "3.bmp").c_str(), base, normal, w.x, kMarkY, kMarkW, kMarkH);
    cairo_surface_destroy(normal);
    cairo_surface_destroy(bright);
  }
  return written;
}

bool makeOptionsPictures(COutput &out, const CFonts &fonts, cairo_surface_t *backdrop) {
  cairo_surface_t *base = newOptionsScreen(backdrop, fonts, -1);
  bool written = out.writePicture("data/intro/intromenuoptions.bmp",
                                  cutOpaque(base, 0, kPictureY, kPictureW, kPictureH));
  cairo_surface_t *lit[5];
  for (int i = 0; i < 5; i++) {
    lit[i] = newOptionsScreen(backdrop, fonts, i);
    written = written &&
              writeChanges(out, kRows[i].file, base, lit[i], 0, kRows[i].y, kPictureW, kRows[i].h);
  }
  written = written && writeOverlays(out, base, lit[0], lit[2]);
  for (cairo_surface_t *screen : lit) cairo_surface_destroy(screen);
  cairo_surface_destroy(base);
  return written;
}
