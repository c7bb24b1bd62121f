// The pictures of help in play. helpnotice.bmp (400 x 236, keyed) tells the
// player, the first time he asks for help, where a helped game's score goes;
// the game centres it over the frozen frame. rewind.bmp (132 x 34, keyed) is
// the mark the game shows at the top right of the view while going back.
#include "interface/iface_parts.h"

#include "common/draw.h"
#include "common/props.h"
#include "interface/iface_look.h"

static const int32_t kNoticeW = 400, kNoticeH = 236;
static const int32_t kMarkW = 132, kMarkH = 34;

static void noticePanel(cairo_t *cr, const CFonts &fonts) {
  drawIfacePanel(cr, 0, 0, kNoticeW, kNoticeH, 12);
  drawIfaceText(cr, fonts, goldTitleLook(26), "A HELPED GAME", kNoticeW / 2.0, 42, kAlignCentre,
                kNoticeW - 28);
  drawIfaceRule(cr, 28, kNoticeW - 28, 58);
  sparkle(cr, 22, 18, 8, 0.9);
  sparkle(cr, kNoticeW - 24, 50, 6, 0.8);
  static const char *const kLines[] = {
      "Retry (F2), rewind (Backspace) and taking",
      "over a solution help you through a level.",
      "A game that uses them plays on, but its score",
      "goes to the table of helped games.",
      "The high scores keep the games played straight.",
  };
  const sTextLook label = ifaceLabelLook(kFontRegular, 14);
  for (int i = 0; i < 5; i++)
    drawIfaceText(cr, fonts, label, kLines[i], kNoticeW / 2.0, 90 + 24 * i, kAlignCentre,
                  kNoticeW - 32);
  drawDiamond(cr, 40, 212, 9);
  drawDiamond(cr, kNoticeW - 40, 212, 9);
  drawIfaceText(cr, fonts, ifaceLabelLook(kFontBold, 13), "RETURN or SPACE to go on",
                kNoticeW / 2.0, 217, kAlignCentre, kNoticeW - 100);
}

// Two arrow heads pointing back, then the word.
static void rewindMark(cairo_t *cr, const CFonts &fonts) {
  drawIfacePanel(cr, 0, 0, kMarkW, kMarkH, 8);
  for (int i = 0; i < 2; i++) {
    const double tip = 11 + 12 * i;
    cairo_move_to(cr, tip, kMarkH / 2.0);
    cairo_line_to(cr, tip + 12, 9);
    cairo_line_to(cr, tip + 12, kMarkH - 9);
    cairo_close_path(cr);
  }
  fillVertical(cr, 9, rgb(255, 236, 150), kMarkH - 9, rgb(222, 132, 30));
  cairo_new_path(cr);
  sTextLook look = ifaceTitleLook(16, rgb(255, 255, 240), rgb(255, 214, 120));
  drawIfaceText(cr, fonts, look, "REWIND", 84, 23, kAlignCentre, kMarkW - 44);
}

bool makeHelpPictures(COutput &out, const CFonts &fonts) {
  cairo_surface_t *notice = newCanvas(kNoticeW, kNoticeH);
  cairo_t *cr = cairo_create(notice);
  noticePanel(cr, fonts);
  cairo_destroy(cr);
  if (!writeKeyedCanvas(out, "data/interface/helpnotice.bmp", notice)) return false;
  cairo_surface_t *mark = newCanvas(kMarkW, kMarkH);
  cr = cairo_create(mark);
  rewindMark(cr, fonts);
  cairo_destroy(cr);
  return writeKeyedCanvas(out, "data/interface/rewind.bmp", mark);
}
