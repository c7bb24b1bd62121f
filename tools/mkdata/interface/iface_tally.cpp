// The level-end tally: one 640 x 405 panel below the score bar, cut into a
// left half (256 wide, one per kind of level: scgauche, scgauchesec, clever,
// oops) and the right half every kind shares (scdroite, 384 wide); the game
// slides them in from the edges and draws them keyed at y 75. It then writes
// the bonuses in the yellow digits from x 260 at screen y 165, 215, 265, 315
// and the score at 415, so the wells there cross the seam.
#include "interface/iface_parts.h"

#include "common/props.h"
#include "hero/hero.h"
#include "interface/iface_icons.h"
#include "interface/iface_look.h"

static const int32_t kWidth = 640, kHeight = 405, kSeam = 256;
static const double kWellX0 = 250, kWellX1 = 456, kLabelRight = 240;
// The digits' top on each row, in panel coordinates (screen y - 75).
static const double kRows[5] = {90, 140, 190, 240, 340};
static const double kDigitH = 26;

enum EIcon { kIconClock, kIconDiamond, kIconMonster, kIconStar, kIconTrophy };

struct sVariant {
  const char *file;
  const char *line1, *line2; // two title lines, or one with a caption under it
  bool caption;              // line2 is the small caption under one big word
  sColor top, foot;          // the title's colours
};

static const sVariant kVariants[4] = {
    {"data/niveaux/scgauche.bmp", "LEVEL", "COMPLETE!", false, rgb(255, 248, 192),
     rgb(244, 140, 26)},
    {"data/niveaux/scgauchesec.bmp", "SECRET LEVEL", "DONE!", false, rgb(250, 232, 255),
     rgb(196, 112, 240)},
    {"data/niveaux/clever.bmp", "CLEVER!", "puzzle solved", true, rgb(226, 255, 250),
     rgb(50, 204, 192)},
    {"data/niveaux/oops.bmp", "OOPS!", "puzzle not solved", true, rgb(255, 236, 206),
     rgb(232, 70, 40)},
};

static void icon(cairo_t *cr, EIcon kind, double cx, double cy) {
  switch (kind) {
  case kIconClock:
    drawIfaceClock(cr, cx, cy, 30);
    break;
  case kIconDiamond:
    drawDiamond(cr, cx, cy, 14);
    break;
  case kIconMonster:
    drawIfaceMonster(cr, cx, cy, 32);
    break;
  case kIconStar:
    drawIfaceStar(cr, cx, cy, 30);
    break;
  case kIconTrophy:
    drawIfaceTrophy(cr, cx, cy, 32);
    break;
  }
}

static void row(cairo_t *cr, const CFonts &fonts, int index, const char *label, EIcon kind) {
  double top = kRows[index], mid = top + kDigitH / 2;
  bool score = index == 4;
  if (score) {
    // The score row stands out: a gold rim around its well.
    roundedRect(cr, kWellX0 - 3, top - 7, kWellX1 - kWellX0 + 6, kDigitH + 14, 9);
    fillVertical(cr, top - 7, lighter(kIfaceGold, 0.45), top + kDigitH + 7,
                 darker(kIfaceGold, 0.35));
    cairo_new_path(cr);
  }
  drawIfaceWell(cr, kWellX0, top - 4, kWellX1 - kWellX0, kDigitH + 8, 7);
  icon(cr, kind, 34, mid);
  sTextLook look = score ? goldTitleLook(20) : ifaceLabelLook(kFontBold, 17);
  drawIfaceText(cr, fonts, look, label, kLabelRight, mid + (score ? 7.5 : 6.5), kAlignRight,
                kLabelRight - 58);
}

// A low rounded heap of earth with its shadow, its crest lit from the top left.
static void mound(cairo_t *cr, double cx, double foot) {
  cairo_pattern_t *shadow = cairo_pattern_create_radial(cx + 6, foot, 0, cx + 6, foot, 96);
  cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0.04, 0.55);
  cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0.04, 0);
  cairo_set_source(cr, shadow);
  ellipse(cr, cx + 6, foot, 96, 12);
  cairo_fill(cr);
  cairo_pattern_destroy(shadow);
  cairo_move_to(cr, cx - 84, foot);
  cairo_curve_to(cr, cx - 74, foot - 86, cx + 74, foot - 86, cx + 84, foot);
  cairo_close_path(cr);
  cairo_path_t *heap = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  drawEarth(cr, cx - 86, foot - 96, 172, 98, rgb(120, 78, 44), 7);
  cairo_append_path(cr, heap);
  cairo_pattern_t *crest = cairo_pattern_create_linear(cx - 84, 0, cx + 50, 0);
  cairo_pattern_add_color_stop_rgba(crest, 0, 1, 0.85, 0.6, 0.6);
  cairo_pattern_add_color_stop_rgba(crest, 1, 1, 0.85, 0.6, 0);
  cairo_set_source(cr, crest);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_pattern_destroy(crest);
  cairo_restore(cr);
  cairo_append_path(cr, heap);
  setColor(cr, rgb(60, 34, 16));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_path_destroy(heap);
}

// The hero beaming in a glow over his haul of diamonds.
static void haul(cairo_t *cr) {
  const double cx = 550;
  cairo_pattern_t *glow = cairo_pattern_create_radial(cx, 170, 0, cx, 170, 110);
  cairo_pattern_add_color_stop_rgba(glow, 0, 0.75, 0.85, 1, 0.35);
  cairo_pattern_add_color_stop_rgba(glow, 1, 0.75, 0.85, 1, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, cx, 170, 110, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  drawHeroHead(cr, cx - 70, 112, 2.9);
  mound(cr, cx, 306);
  drawRock(cr, cx + 56, 280, 16);
  const double gems[5][3] = {{cx - 40, 256, 15},
                             {cx + 2, 248, 18},
                             {cx - 14, 276, 14},
                             {cx + 26, 274, 14},
                             {cx - 58, 280, 12}};
  for (const auto &g : gems) drawDiamond(cr, g[0], g[1], g[2]);
  sparkle(cr, cx + 66, 222, 9, 0.9);
  sparkle(cr, cx - 66, 100, 7, 0.8);
}

// What every kind of level shares: the frame, the rows, the hero and the hint.
static void common(cairo_t *cr, const CFonts &fonts) {
  drawIfacePanel(cr, 0, 0, kWidth, kHeight, 14);
  row(cr, fonts, 0, "TIME BONUS", kIconClock);
  row(cr, fonts, 1, "DIAMOND BONUS", kIconDiamond);
  row(cr, fonts, 2, "MONSTER BONUS", kIconMonster);
  drawIfaceRule(cr, 20, kWellX1, 227);
  row(cr, fonts, 3, "TOTAL BONUS", kIconStar);
  row(cr, fonts, 4, "SCORE", kIconTrophy);

  haul(cr);
  drawIfaceText(cr, fonts, ifaceLabelLook(kFontBold, 14), "SPACE / RETURN: continue",
                (kSeam + kWidth) / 2.0, 395, kAlignCentre, kWidth - kSeam - 20);
}

// The title keeps clear of the panel's top 25 rows: the ending card covers
// everything below them, so nothing may be cut there.
static void title(cairo_t *cr, const CFonts &fonts, const sVariant &v) {
  const double centre = kSeam / 2.0 + 2, room = kSeam - 30;
  if (v.caption) {
    drawIfaceText(cr, fonts, ifaceTitleLook(40, v.top, v.foot), v.line1, centre, 60, kAlignCentre,
                  room);
    sTextLook small = ifaceLabelLook(kFontBold, 15);
    small.top = lighter(v.top, 0.3);
    small.bottom = v.top;
    drawIfaceText(cr, fonts, small, v.line2, centre, 80, kAlignCentre, room);
  } else {
    drawIfaceText(cr, fonts, ifaceTitleLook(26, v.top, v.foot), v.line1, centre, 50, kAlignCentre,
                  room);
    drawIfaceText(cr, fonts, ifaceTitleLook(26, v.top, v.foot), v.line2, centre, 78, kAlignCentre,
                  room);
  }
}

static cairo_surface_t *drawTally(const CFonts &fonts, const sVariant &v) {
  cairo_surface_t *canvas = newCanvas(kWidth, kHeight);
  cairo_t *cr = cairo_create(canvas);
  common(cr, fonts);
  title(cr, fonts, v);
  cairo_destroy(cr);
  return canvas;
}

bool makeTallyPanels(COutput &out, const CFonts &fonts) {
  for (const sVariant &v : kVariants) {
    cairo_surface_t *whole = drawTally(fonts, v);
    cairo_surface_t *left = cutCanvas(whole, 0, 0, kSeam, kHeight);
    bool written = writeKeyedCanvas(out, v.file, left);
    if (written && &v == kVariants)
      written = writeKeyedCanvas(out, "data/niveaux/scdroite.bmp",
                                 cutCanvas(whole, kSeam, 0, kWidth - kSeam, kHeight));
    cairo_surface_destroy(whole);
    if (!written) return false;
  }
  return true;
}
