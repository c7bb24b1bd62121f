// iface_icons: the small pictures beside the interface's labels, lit from the
// top left like the sprites; each fits a square of the given size around its
// centre.
#pragma once

#include <cairo.h>

// A brass stopwatch-like clock with a white face.
void drawIfaceClock(cairo_t *cr, double cx, double cy, double size);
// A round horned little monster, purple, showing its fangs.
void drawIfaceMonster(cairo_t *cr, double cx, double cy, double size);
// A five-pointed golden star.
void drawIfaceStar(cairo_t *cr, double cx, double cy, double size);
// A golden cup on a foot.
void drawIfaceTrophy(cairo_t *cr, double cx, double cy, double size);
