// iface_look: the materials every interface picture shares, so the score bar,
// the game-over and high-score panels and the tally read as one set with the
// level panels: a gold frame with a bevel around a deep blue inside lit from
// the top left, dark recessed wells where the game writes its numbers, and
// the lettering looks of titles and labels.
#pragma once

#include "common/output.h"
#include "common/text.h"

// The frame's gold and the inside's blue, from its top to its foot.
extern const sColor kIfaceGold, kIfaceInsideTop, kIfaceInsideFoot;
// The cream of labels and running text.
extern const sColor kIfaceInk;

// A rounded panel filling (x, y, w, h): dark rim, bevelled gold frame, the lit
// blue inside with a gloss across its top. radius 0 gives square corners.
void drawIfacePanel(cairo_t *cr, double x, double y, double w, double h, double radius);
// A dark rounded recess whose lower edge catches the light.
void drawIfaceWell(cairo_t *cr, double x, double y, double w, double h, double radius);
// An engraved line from (x0, y) to (x1, y): a dark groove over a lit one.
void drawIfaceRule(cairo_t *cr, double x0, double x1, double y);

// The big lettering: light at the top, a darker outline, shadow and gloss.
sTextLook ifaceTitleLook(double size, sColor top, sColor foot);
// Labels and running text: cream to pale gold with a dark outline and shadow.
sTextLook ifaceLabelLook(EFontStyle font, double size);
// Draws one line, made smaller first if it would be wider than maxWidth.
void drawIfaceText(cairo_t *cr, const CFonts &fonts, sTextLook look, const char *text, double x,
                   double baseline, ETextAlign align, double maxWidth);

// A new canvas holding the part (x, y, w, h) of a drawing; the caller destroys it.
cairo_surface_t *cutCanvas(cairo_surface_t *from, int32_t x, int32_t y, int32_t w, int32_t h);
// Writes the canvas keyed and destroys it.
bool writeKeyedCanvas(COutput &out, const char *name, cairo_surface_t *canvas);
// Writes the canvas flattened onto the inside's foot colour and destroys it.
bool writeOpaqueCanvas(COutput &out, const char *name, cairo_surface_t *canvas);
