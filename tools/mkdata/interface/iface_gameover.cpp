// The panels at the end of a game. gameover.bmp (300 x 240, keyed) asks
// whether to go on; the game copies gameoverYes.bmp or gameoverNo.bmp
// (264 x 46, opaque) over its answer boxes at (18, 106) and (18, 160), so the
// lit boxes are cut from the same panel drawn lit. gameoverHi.bmp (234 x 210,
// keyed) takes the three initials, which the game writes in the 29 x 32 cells
// from (72, 146), 30 pixels apart.
#include "interface/iface_parts.h"

#include "common/props.h"
#include "interface/iface_look.h"

// Paints the game-over question and the high-score entry panel and writes them as four pictures.
// The question is always drawn whole, with neither or one of its answers lit; the lit pictures are
// then cut out of such a full drawing, so their pixels line up with the unlit panel they are laid
// over. The answer rectangle is shared by the drawing and the cutting, and has to stay equal to
// the places the game copies to. Writing stops at the first failure.
static const int32_t kOverW = 300, kOverH = 240;
static const int32_t kAnswerX = 18, kYesY = 106, kNoY = 160, kAnswerW = 264, kAnswerH = 46;
static const int32_t kHiW = 234, kHiH = 210;
// The pitch is one more than the cell's width, leaving a one-pixel gap: the cells start at x = 72,
// 102 and 132.
static const int32_t kCellX = 72, kCellY = 146, kCellW = 29, kCellH = 32, kCellPitch = 30;

// Names the one answer to light; kLitNone leaves both blue for the base panel.
enum ELit { kLitNone, kLitYes, kLitNo };

// Both answers are raised buttons, as in the main menu: the other one blue
// with cream lettering, the lit one orange in a golden glow with diamonds.
static void answer(cairo_t *cr, const CFonts &fonts, double y, const char *text, bool lit) {
  // Nested rounded boxes are painted from the outside in, so each layer leaves a rim of the one
  // before.
  const double x = kAnswerX, w = kAnswerW, h = kAnswerH;
  if (lit) {
    // Three translucent boxes build the glow, widest and faintest first, with alpha 0.16, 0.32 and
    // 0.48. At i = 3 the box is the full 264 wide and runs from y + 1 to y + 45, so the glow just
    // fits the 264 x 46 cut; a fourth ring would be sliced at the sides.
    for (int i = 3; i >= 1; i--) {
      roundedRect(cr, x + 3 - i, y + 4 - i, w - 6 + 2 * i, h - 8 + 2 * i, 8 + i);
      setColor(cr, rgb(255, 214, 100), 0.16 * (4 - i));
      cairo_fill(cr);
    }
  }
  roundedRect(cr, x + 3, y + 4, w - 6, h - 8, 8);
  setColor(cr, lit ? rgb(92, 52, 10) : rgb(14, 20, 64));
  cairo_fill(cr);
  roundedRect(cr, x + 4, y + 5, w - 8, h - 10, 7);
  if (lit)
    fillVertical(cr, y + 5, rgb(255, 236, 150), y + h - 5, rgb(222, 132, 30));
  else
    fillVertical(cr, y + 5, rgb(150, 170, 240), y + h - 5, rgb(52, 66, 150));
  // Empties the path before the face is added; a rim box left in it would be filled again along
  // with the face.
  cairo_new_path(cr);
  roundedRect(cr, x + 6, y + 7, w - 12, h - 14, 5);
  if (lit)
    fillVertical(cr, y + 7, rgb(255, 186, 84), y + h - 7, rgb(214, 92, 22));
  else
    fillVertical(cr, y + 7, rgb(96, 120, 226), y + h - 7, rgb(40, 56, 156));
  cairo_new_path(cr);
  // The gloss covers the top 0.48 of the 32-pixel face, about 15 pixels, and goes on before the
  // diamonds and lettering so that it does not veil them.
  roundedRect(cr, x + 6, y + 7, (w - 12), (h - 14) * 0.48, 5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
  cairo_fill(cr);
  if (lit) {
    drawDiamond(cr, x + 26, y + h / 2, 10);
    drawDiamond(cr, x + w - 26, y + h / 2, 10);
  }
  sTextLook look = lit ? ifaceTitleLook(19, rgb(255, 255, 240), rgb(255, 230, 160))
                       : ifaceTitleLook(18, rgb(255, 255, 255), rgb(214, 224, 255));
  // These settings replace those from ifaceTitleLook, so they must come after the look is chosen.
  look.outline = lit ? rgb(110, 50, 8) : rgb(20, 26, 80);
  look.outlineWidth = 1.4;
  look.shadowOffset = 1.4;
  look.gloss = 0.3;
  drawText(cr, fonts, look, text, x + w / 2, y + 30, kAlignCentre);
}

static void gameOverPanel(cairo_t *cr, const CFonts &fonts, ELit lit) {
  drawIfacePanel(cr, 0, 0, kOverW, kOverH, 12);
  sTextLook title = ifaceTitleLook(42, rgb(255, 244, 200), rgb(236, 74, 36));
  // The last argument is the panel's width less 12 pixels on each side, 276 here.
  drawIfaceText(cr, fonts, title, "GAME OVER", kOverW / 2.0, 53, kAlignCentre, kOverW - 24);
  drawIfaceText(cr, fonts, ifaceLabelLook(kFontBold, 19), "Continue?", kOverW / 2.0, 89,
                kAlignCentre, kOverW - 24);
  answer(cr, fonts, kYesY, "YES, CONTINUE", lit == kLitYes);
  answer(cr, fonts, kNoY, "NO, QUIT", lit == kLitNo);
  drawIfaceText(cr, fonts, ifaceLabelLook(kFontRegular, 12), "\u2191 \u2193 choose, RETURN confirm",
                kOverW / 2.0, 228, kAlignCentre, kOverW - 24);
}

static cairo_surface_t *drawGameOver(const CFonts &fonts, ELit lit) {
  cairo_surface_t *canvas = newCanvas(kOverW, kOverH);
  cairo_t *cr = cairo_create(canvas);
  gameOverPanel(cr, fonts, lit);
  // The context is finished with here, while the canvas passes to the caller.
  cairo_destroy(cr);
  return canvas;
}

// lit and y are separate arguments but must name the same answer: kLitYes with kYesY, kLitNo with
// kNoY. A mismatch would cut out the blue button.
static bool writeLitAnswer(COutput &out, const CFonts &fonts, const char *name, ELit lit,
                           int32_t y) {
  cairo_surface_t *panel = drawGameOver(fonts, lit);
  cairo_surface_t *box = cutCanvas(panel, kAnswerX, y, kAnswerW, kAnswerH);
  // The whole panel is no longer needed once the box has been cut from it.
  cairo_surface_destroy(panel);
  return writeOpaqueCanvas(out, name, box);
}

static void highScorePanel(cairo_t *cr, const CFonts &fonts) {
  drawIfacePanel(cr, 0, 0, kHiW, kHiH, 12);
  sTextLook title = goldTitleLook(28);
  drawIfaceText(cr, fonts, title, "NEW HIGH SCORE!", kHiW / 2.0, 44, kAlignCentre, kHiW - 22);
  drawIfaceRule(cr, 24, kHiW - 24, 60);
  sparkle(cr, 20, 16, 8, 0.9);
  sparkle(cr, kHiW - 22, 54, 6, 0.8);
  drawIfaceText(cr, fonts, ifaceLabelLook(kFontBold, 15), "Type your initials", kHiW / 2.0, 100,
                kAlignCentre, kHiW - 24);
  // The three cells span 72 to 161, and the well 64 to 169, which leaves 8 pixels at either end; 3
  // * 30 + 15 is the cells' 89 plus those 16.
  drawIfaceWell(cr, kCellX - 8, kCellY - 8, 3 * kCellPitch + 15, kCellH + 16, 7);
  for (int i = 0; i < 3; i++) {
    double x = kCellX + i * kCellPitch;
    // The underlines sit at y = 180, two pixels below the cells' foot at 178, so initials written
    // in the cells do not cover them. Moving kCellY means moving this number as well.
    cairo_rectangle(cr, x + 1, 180, kCellW - 2, 2);
    setColor(cr, rgb(255, 214, 100));
    cairo_fill(cr);
  }
  drawDiamond(cr, 34, kCellY + kCellH / 2.0, 13);
  drawDiamond(cr, kHiW - 34, kCellY + kCellH / 2.0, 13);
  drawIfaceText(cr, fonts, ifaceLabelLook(kFontRegular, 12), "RETURN to confirm", kHiW / 2.0, 201,
                kAlignCentre, kHiW - 24);
}

bool makeGameOverPanels(COutput &out, const CFonts &fonts) {
  // The || chain stops at the first failed write, and the high-score panel is then not drawn at
  // all.
  if (!writeKeyedCanvas(out, "data/interface/gameover.bmp", drawGameOver(fonts, kLitNone)) ||
      !writeLitAnswer(out, fonts, "data/interface/gameoverYes.bmp", kLitYes, kYesY) ||
      !writeLitAnswer(out, fonts, "data/interface/gameoverNo.bmp", kLitNo, kNoY))
    return false;
  cairo_surface_t *canvas = newCanvas(kHiW, kHiH);
  cairo_t *cr = cairo_create(canvas);
  highScorePanel(cr, fonts);
  cairo_destroy(cr);
  return writeKeyedCanvas(out, "data/interface/gameoverHi.bmp", canvas);
}
