/*
 * Picks one small drawing by the world's kind and paints it over a block that is already there, in
 * that block's 48 x 48 coordinates. A kind with no case leaves the block as it was. Colours come
 * mostly from the world's wall and accent fields, so a new palette recolours the signs, while
 * large adds parts or stretches the same shape.
 */
#include "world/emblems.h"

#include <cmath>

void drawWallEmblem(cairo_t *cr, const sWorld &w, bool large) {
  switch (w.kind) {
  case kJungle: {
    setColor(cr, rgb(50, 110, 40));
    cairo_set_line_width(cr, 1.6);
    double x = large ? 30 : 16;
    cairo_move_to(cr, x, 0);
    cairo_curve_to(cr, x - 4, 14, x + 5, 24, x - 1, 40);
    cairo_stroke(cr);
    for (int i = 0; i < 5; i++) {
      // Leaves alternate sides of the stem, 7.5 apart, from y 6 to 36, so they end before the vine
      // does at 40.
      double ly = 6 + i * 7.5, lx = x + (i % 2 ? 3 : -3);
      cairo_save(cr);
      cairo_translate(cr, lx, ly);
      // The half turn belongs to the even leaves only: they point left and the odd ones right,
      // both tilted 0.6 radians downwards.
      cairo_rotate(cr, i % 2 ? 0.6 : -0.6 + kPi);
      ellipse(cr, 3, 0, 4, 2);
      shadeVolume(cr, shadesOf(w.wallAccent), -1, -2, 8, 4, 0.5);
      cairo_restore(cr);
    }
    if (large) {
      cairo_arc(cr, 12, 32, 3, 0, 2 * kPi);
      shadeVolume(cr, shadesOf(w.accent2), 9, 29, 6, 6, 0.6);
      cairo_arc(cr, 12, 32, 1.2, 0, 2 * kPi);
      setColor(cr, rgb(255, 230, 90));
      cairo_fill(cr);
    }
    break;
  }
  case kMetal:
    for (int i = 0; i < (large ? 5 : 3); i++) {
      roundedRect(cr, 12, 11 + i * 6, 24, 3, 1.5);
      setColor(cr, darker(w.wall, 0.65));
      cairo_fill(cr);
      cairo_rectangle(cr, 12, 14 + i * 6, 24, 0.8);
      setColor(cr, lighter(w.wall, 0.5));
      cairo_fill(cr);
    }
    break;
  case kMaya: {
    // A carved glyph: a framed square spiral with turquoise inlay.
    roundedRect(cr, 10, 10, 28, 28, 4);
    setColor(cr, darker(w.wall, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // One open line winding inwards from the lower left to (27, 27), which leaves the middle for
    // the inlay.
    cairo_move_to(cr, 16, 32);
    cairo_line_to(cr, 16, 16);
    cairo_line_to(cr, 32, 16);
    cairo_line_to(cr, 32, 32);
    cairo_line_to(cr, 21, 32);
    cairo_line_to(cr, 21, 21);
    cairo_line_to(cr, 27, 21);
    cairo_line_to(cr, 27, 27);
    setColor(cr, darker(w.wall, 0.45));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    cairo_arc(cr, 24, 24, large ? 2.4 : 1.6, 0, 2 * kPi);
    setColor(cr, w.wallAccent);
    cairo_fill(cr);
    if (large) {
      for (int i = 0; i < 4; i++) {
        // The low bit of i picks the column and i < 2 the row, which gives the four corners of the
        // frame.
        cairo_arc(cr, i % 2 ? 34 : 14, i < 2 ? 14 : 34, 1.4, 0, 2 * kPi);
        setColor(cr, w.accent2);
        cairo_fill(cr);
      }
    }
    break;
  }
  case kCircus: {
    double cx = 24, cy = 24, r = large ? 13 : 9;
    cairo_new_path(cr);
    for (int i = 0; i < 10; i++) {
      // Ten points 36 degrees apart, the first straight up; odd ones sit at 0.45 of the radius, so
      // 13 alternates with 5.85.
      double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
      cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    shadeVolume(cr, shadesOf(w.accent2), cx - r, cy - r, 2 * r, 2 * r, 1);
    break;
  }
  case kSpace: {
    double r = large ? 11 : 8;
    // The mount is 2.5 wider than the glass drawn over it, and that margin stays visible as the
    // ring.
    cairo_arc(cr, 24, 24, r + 2.5, 0, 2 * kPi);
    shadeVolume(cr, shadesOf(darker(w.wall, 0.2)), 24 - r, 24 - r, 2 * r, 2 * r, 0.8);
    cairo_arc(cr, 24, 24, r, 0, 2 * kPi);
    // The inner circle is off centre at (21, 21), which moves the highlight to the upper left.
    cairo_pattern_t *glass = cairo_pattern_create_radial(21, 21, 0, 24, 24, r);
    addStop(glass, 0, lighter(w.wallAccent, 0.6));
    addStop(glass, 0.5, w.wallAccent);
    addStop(glass, 1, darker(w.wallAccent, 0.6));
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    break;
  }
  case kIce:
    setColor(cr, rgb(255, 255, 255), 0.9);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 6; i++) {
      double a = i * kPi / 3;
      cairo_move_to(cr, 24, 24);
      cairo_line_to(cr, 24 + std::cos(a) * (large ? 12 : 8), 24 + std::sin(a) * (large ? 12 : 8));
    }
    cairo_stroke(cr);
    sparkle(cr, 24, 24, large ? 8 : 6, 0.9);
    break;
  default:
    break;
  }
}
