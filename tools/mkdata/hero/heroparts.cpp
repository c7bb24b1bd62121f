/*
 * Draws the body parts that the poses share: heads from the front, back and side, eyes with their
 * expressions, limb colours and scarf ends. Colours come mostly from the look passed in, and its
 * two flags switch in burning eyes with a grin and torn scarf ends. The front and back heads use
 * one outline and one scaled frame, so they keep the same silhouette, while the side head has its
 * own coordinates around the skull. Each head is placed by its neck point and tilted about it, and
 * restores the context when done. Inside a head the order is ears, skull, clipped fur markings,
 * then eyes, nose, mouth and whiskers on top.
 */
#include "hero/heroparts.h"

#include <cmath>

static const sColor kEyeDark = rgb(40, 22, 14);

// Limbs take tones in between those of the fur, so they stand out against the body while keeping
// its outline colour, for either look.
sShades limbShades(const sHeroLook &look) {
  return {mix(look.fur.dark, look.fur.line, 0.35), mix(look.fur.base, look.fur.dark, 0.5),
          mix(look.fur.base, look.fur.light, 0.3), look.fur.line};
}

// Strokes the current path and empties it. Colour, width and round caps and joins stay set on the
// context, so code that strokes directly afterwards inherits what it does not set itself.
static void stroke(cairo_t *cr, sColor c, double width) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

static void glowingEye(cairo_t *cr, const sHeroLook &look, const sHeroFace &face, double cx,
                       double cy, double rx, double ry, bool left) {
  // The opening never falls below 0.18, so a blink leaves a thin slit of fire instead of a shut
  // eye. Of the face, only eyeOpen and lookX count here; squint, happyShut, brow and lookY have no
  // effect.
  double open = std::fmax(face.eyeOpen, 0.18);
  double side = left ? 1 : -1;
  // A slanted, burning slit: angry whatever he does.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The sign turns the two slits in opposite directions, so in the front view both slope down
  // towards the nose.
  cairo_rotate(cr, side * 0.28);
  // The dark socket is larger than the fire painted over it and remains as a rim.
  ellipse(cr, 0, 0, rx * 1.08, ry * open * 0.78);
  setColor(cr, rgb(20, 6, 10));
  cairo_fill(cr);
  ellipse(cr, face.lookX * rx * 0.15, 0, rx * 0.92, ry * open * 0.62);
  // The glow is centred on the eye, not on the shifted fire, and its middle stop is the look's
  // eyeWhite.
  cairo_pattern_t *fire = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
  addStop(fire, 0, rgb(255, 250, 190));
  addStop(fire, 0.35, look.eyeWhite);
  addStop(fire, 1, look.iris);
  cairo_set_source(cr, fire);
  cairo_fill(cr);
  cairo_pattern_destroy(fire);
  cairo_restore(cr);
  // The brow cuts down over it.
  cairo_move_to(cr, cx - side * rx * 1.1, cy - ry * 0.95);
  // The brow is drawn after the restore, so its slope comes from these two points alone and not
  // from the slit's rotation.
  cairo_line_to(cr, cx + side * rx * 1.0, cy - ry * 0.35);
  stroke(cr, rgb(16, 8, 12), rx * 0.45);
}

// Both kinds are one curve between the eye's corners. The happy one arches up to about 0.36 of ry
// above the centre; the plain one sags to about 0.35 below it.
static void shutEye(cairo_t *cr, const sHeroFace &face, double cx, double cy, double rx,
                    double ry) {
  if (face.happyShut) {
    cairo_move_to(cr, cx - rx * 0.85, cy + ry * 0.2);
    cairo_curve_to(cr, cx - rx * 0.5, cy - ry * 0.55, cx + rx * 0.5, cy - ry * 0.55, cx + rx * 0.85,
                   cy + ry * 0.2);
  } else {
    cairo_move_to(cr, cx - rx * 0.9, cy + ry * 0.05);
    cairo_curve_to(cr, cx - rx * 0.4, cy + ry * 0.45, cx + rx * 0.4, cy + ry * 0.45, cx + rx * 0.9,
                   cy + ry * 0.05);
  }
  stroke(cr, kEyeDark, rx * 0.42);
}

// The tip points to the nose in the front view, giving ">" on the page's left and "<" on its
// right.
static void squintEye(cairo_t *cr, double cx, double cy, double rx, double ry, bool left) {
  double side = left ? 1 : -1;
  cairo_move_to(cr, cx - side * rx * 0.8, cy - ry * 0.55);
  cairo_line_to(cr, cx + side * rx * 0.6, cy);
  cairo_line_to(cr, cx - side * rx * 0.8, cy + ry * 0.55);
  stroke(cr, kEyeDark, rx * 0.42);
}

// Picks one way to draw the eye, in order of precedence: a glowing look overrides every
// expression, a squint overrides how far the eye is open, and a nearly shut eye becomes a line.
// Only the normal open eye gets as far as the iris, the lid and the brow.
void heroEye(cairo_t *cr, const sHeroLook &look, const sHeroFace &face, double cx, double cy,
             double rx, double ry, bool left) {
  if (look.glowingEyes) return glowingEye(cr, look, face, cx, cy, rx, ry, left);
  if (face.squint) return squintEye(cr, cx, cy, rx, ry, left);
  // At this limit an eye with ry 5.7 is open by 1.37 units, less than the 1.5 of the lash line
  // drawn for rx 5, so a single curve replaces the lid.
  if (face.eyeOpen <= 0.12) return shutEye(cr, face, cx, cy, rx, ry);
  // Enters only the sideways offsets of the glints: at 1 the large one sits left of the iris's
  // centre, at -1 right of it.
  double page = pageSide(cr);
  ellipse(cr, cx, cy, rx, ry);
  setColor(cr, kEyeDark);
  cairo_set_line_width(cr, rx * 0.28);
  cairo_stroke_preserve(cr);
  setColor(cr, look.eyeWhite);
  // The path is kept because the white's outline becomes the clip for the iris and the lid.
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // With rx 5 the iris radius is 3.2 and a full look moves it 1.6, so it ends at 4.8, just inside
  // the white. A full look up or down may pass the edge, where the clip cuts it.
  double ir = rx * 0.64, ix = cx + face.lookX * rx * 0.32,
         iy = cy + ry * 0.08 + face.lookY * ry * 0.3;
  ellipse(cr, ix, iy, ir, ir * 1.12);
  cairo_pattern_t *iris = cairo_pattern_create_radial(ix, iy + ir * 0.4, 0, ix, iy, ir * 1.3);
  addStop(iris, 0, look.iris);
  addStop(iris, 0.6, kEyeDark);
  addStop(iris, 1, rgb(14, 8, 6));
  cairo_set_source(cr, iris);
  cairo_fill(cr);
  cairo_pattern_destroy(iris);
  setColor(cr, rgb(255, 255, 255));
  cairo_arc(cr, ix - page * ir * 0.32, iy - ir * 0.42, ir * 0.42, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, ix + page * ir * 0.4, iy + ir * 0.38, ir * 0.18, 0, 2 * kPi);
  cairo_fill(cr);
  if (face.eyeOpen < 1) {
    // The lid comes down in fur colour with a dark lash line.
    double edge = cy - ry + 2 * ry * (1 - face.eyeOpen);
    // The edge moves from the eye's top to its bottom as eyeOpen goes from 1 to 0: with ry 5.7 and
    // eyeOpen 0.75 it lies 2.85 above the centre. The rectangle starts one unit outside the eye
    // and relies on the clip for its round shape.
    cairo_rectangle(cr, cx - rx - 1, cy - ry - 1, rx * 2 + 2, edge - (cy - ry - 1));
    setColor(cr, look.fur.base);
    cairo_fill(cr);
    cairo_move_to(cr, cx - rx - 1, edge);
    cairo_line_to(cr, cx + rx + 1, edge);
    stroke(cr, kEyeDark, rx * 0.3);
  }
  // Drops the clip, without which the brow above the eye would not show.
  cairo_restore(cr);
  // No brow at all is drawn for 0. For 1, the outer end lies 1.5 ry above the centre and the inner
  // end 1.0 ry, a frown; negative values lift the inner end instead.
  if (face.brow != 0) {
    double side = left ? 1 : -1, tilt = face.brow * 0.5;
    cairo_move_to(cr, cx - rx * 0.9, cy - ry * 1.25 - side * tilt * ry * 0.5);
    cairo_line_to(cr, cx + rx * 0.9, cy - ry * 1.25 + side * tilt * ry * 0.5);
    stroke(cr, look.fur.line, rx * 0.36);
  }
}

static void nose(cairo_t *cr, const sHeroLook &look, double cx, double cy, double r) {
  ellipse(cr, cx, cy, r * 1.25, r);
  setColor(cr, look.nose);
  cairo_fill(cr);
  glint(cr, cx, cy, -r * 0.4, -r * 0.4, r * 0.45, 0.75);
}

// With inner false only the furred disc is drawn, without the pink.
static void ear(cairo_t *cr, const sHeroLook &look, double cx, double cy, double r, double line,
                bool inner) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  shadeLit(cr, look.fur, line);
  if (!inner) return;
  setColor(cr, look.pink);
  cairo_arc(cr, cx + r * 0.05, cy + r * 0.15, r * 0.55, 0, 2 * kPi);
  cairo_fill(cr);
}

// The front head is drawn in the welcome icon's 48-unit frame and scaled down.
static const double kHeadScale = 0.64;
// Divided by the scale so that the outline comes out 1.25 units wide once headFrame has shrunk the
// drawing.
static const double kHeadLine = 1.25 / kHeadScale;
// Twelve x, y pairs, mirrored about x = 24. The count given to smoothClosed in both the front and
// the back head has to match.
static const double kOutline[] = {24, 6,  34, 7.5, 41, 13, 43.5, 21, 42, 28, 36, 33,
                                  24, 36, 12, 33,  6,  28, 4.5,  21, 7,  13, 14, 7.5};

// Puts the frame's point (24, 35), at the neck, on (cx, cy) and turns about it; the crown at y 6
// then lies 29 * 0.64, or 18.56 units, above. It changes the context for good, so the caller has
// to save before and restore after.
static void headFrame(cairo_t *cr, double cx, double cy, double tilt) {
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  cairo_scale(cr, kHeadScale, kHeadScale);
  cairo_translate(cr, -24, -35);
}

// The Darker's smile: wide, with two fangs.
static void wickedGrin(cairo_t *cr, double x0, double x1, double y) {
  // All sizes follow from the width, so one grin serves both views. From 18 to 30 at y 30 the
  // width is 12, the corners lie at 28.56 and the fangs hang at x 21.6 and 26.4 with their tips at
  // 33.12.
  double w = x1 - x0;
  cairo_move_to(cr, x0, y - w * 0.12);
  cairo_curve_to(cr, x0 + w * 0.25, y + w * 0.3, x1 - w * 0.25, y + w * 0.3, x1, y - w * 0.12);
  cairo_curve_to(cr, x1 - w * 0.3, y + w * 0.12, x0 + w * 0.3, y + w * 0.12, x0, y - w * 0.12);
  cairo_close_path(cr);
  setColor(cr, rgb(120, 10, 24));
  cairo_fill_preserve(cr);
  stroke(cr, rgb(10, 4, 8), w * 0.08);
  for (int i = 0; i < 2; i++) {
    double fx = x0 + w * (0.3 + i * 0.4);
    cairo_move_to(cr, fx - w * 0.07, y + w * 0.08);
    cairo_line_to(cr, fx + w * 0.07, y + w * 0.08);
    cairo_line_to(cr, fx, y + w * 0.26);
    cairo_close_path(cr);
  }
  setColor(cr, rgb(255, 250, 240));
  cairo_fill(cr);
}

// Draws in the 48-unit head frame. A glowing look changes only the smile; its other mouths have
// the same shapes as the hero's.
static void frontMouth(cairo_t *cr, const sHeroLook &look, const sHeroFace &face) {
  if (look.glowingEyes && face.mouth == kMouthSmile) return wickedGrin(cr, 18, 30, 30);
  switch (face.mouth) {
  case kMouthOpen: {
    double o = face.mouthOpen;
    // The mouth opens mainly downwards: as o goes from 0 to 1 its top rises from 29.3 to 26.9,
    // while its bottom drops from 31.7 to 36.5.
    ellipse(cr, 24, 30.5 + o * 1.2, 2.2 + o * 2.2, 1.2 + o * 3.6);
    setColor(cr, look.nose);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke_preserve(cr);
    setColor(cr, rgb(110, 24, 34));
    cairo_fill(cr);
    // The tongue sinks with the jaw: at o = 1 it ends at 36.3, just within the mouth.
    ellipse(cr, 24, 31.5 + o * 3.2, 1.2 + o * 1.6, 0.6 + o * 1.0);
    setColor(cr, look.pink);
    cairo_fill(cr);
    return;
  }
  case kMouthGrit:
    roundedRect(cr, 19, 28.8, 10, 4.2, 1.5);
    setColor(cr, rgb(255, 255, 250));
    cairo_fill_preserve(cr);
    setColor(cr, look.nose);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_move_to(cr, 19.5, 30.9);
    cairo_line_to(cr, 28.5, 30.9);
    cairo_move_to(cr, 22.3, 29);
    cairo_line_to(cr, 22.3, 32.8);
    cairo_move_to(cr, 25.7, 29);
    cairo_line_to(cr, 25.7, 32.8);
    stroke(cr, look.nose, 0.7);
    return;
  case kMouthFlat:
    cairo_move_to(cr, 20.5, 30.5);
    cairo_curve_to(cr, 22.5, 29.8, 25.5, 29.8, 27.5, 30.5);
    stroke(cr, look.nose, 1.2);
    return;
  case kMouthChew: {
    // Here mouthOpen is a phase, not an opening. The jaw swings sideways once per cycle and moves
    // up and down at twice that rate; the swing is equal at phases 0 and 1, so the chewing can
    // loop.
    double shift = std::sin(2 * kPi * face.mouthOpen) * 1.6;
    double drop = wave(face.mouthOpen * 2) * 1.2;
    cairo_move_to(cr, 24, 28.5);
    cairo_line_to(cr, 24 + shift * 0.3, 29.5 + drop * 0.5);
    cairo_move_to(cr, 21.5 + shift, 30 + drop);
    cairo_curve_to(cr, 22.5 + shift, 31.2 + drop, 25.5 + shift, 31.2 + drop, 26.5 + shift,
                   30 + drop);
    stroke(cr, look.nose, 1.1);
    return;
  }
  // The smile, and also the result for any value without a case of its own.
  default:
    cairo_move_to(cr, 24, 28.5);
    cairo_line_to(cr, 24, 30);
    cairo_move_to(cr, 20.5, 29.8);
    cairo_curve_to(cr, 21.8, 31.8, 23.5, 31.8, 24, 30);
    cairo_curve_to(cr, 24.5, 31.8, 26.2, 31.8, 27.5, 29.8);
    stroke(cr, look.nose, 1.1);
    return;
  }
}

void heroHeadFront(cairo_t *cr, const sHeroLook &look, const sHeroFace &face, double cx, double cy,
                   double tilt) {
  cairo_save(cr);
  headFrame(cr, cx, cy, tilt);
  ear(cr, look, 9.5, 13.5, 5.2, kHeadLine, true);
  ear(cr, look, 38.5, 13.5, 5.2, kHeadLine, true);
  smoothClosed(cr, kOutline, 12);
  // The outline is copied because it is used twice, for the shading and then as the clip for mask,
  // muzzle and cheeks.
  cairo_path_t *head = cairo_copy_path(cr);
  shadeLit(cr, look.fur, kHeadLine);

  cairo_save(cr);
  cairo_append_path(cr, head);
  cairo_clip(cr);
  // The weasel's dark mask over the eyes, and its cream muzzle and cheeks.
  ellipse(cr, 24, 19, 17, 6.5);
  setColor(cr, look.fur.dark, 0.3);
  cairo_fill(cr);
  const double muzzle[] = {24, 22, 31, 23.5, 38, 27, 36, 33, 24, 37, 12, 33, 10, 27, 17, 23.5};
  smoothClosed(cr, muzzle, 8);
  fillVertical(cr, 22, look.belly.light, 37, look.belly.dark);
  // The cheeks start from an empty path, so that their pink fill takes in nothing of the muzzle.
  cairo_new_path(cr);
  // One sine swells the cheeks in turn. At phase 0.25 the left one widens from 2.8 to 4.4 and
  // moves out by 1.2 while frontMouth pushes the jaw to the right; at 0.75 the sides swap.
  double puff = face.mouth == kMouthChew ? std::sin(2 * kPi * face.mouthOpen) : 0;
  setColor(cr, look.pink, 0.55);
  ellipse(cr, 11.5 - std::fmax(puff, 0) * 1.2, 26.5, 2.8 + std::fmax(puff, 0) * 1.6, 1.8);
  cairo_fill(cr);
  ellipse(cr, 36.5 + std::fmax(-puff, 0) * 1.2, 26.5, 2.8 + std::fmax(-puff, 0) * 1.6, 1.8);
  cairo_fill(cr);
  cairo_restore(cr);
  glint(cr, 15, 10, 0, 0, 3.2, 0.45);
  cairo_path_destroy(head);

  // The last argument says which side of the page the eye is on, and mirrors slants, squint and
  // brow accordingly.
  heroEye(cr, look, face, 16.5, 18.5, 5.0, 5.7, true);
  heroEye(cr, look, face, 31.5, 18.5, 5.0, 5.7, false);
  nose(cr, look, 24, 26, 2.6);
  frontMouth(cr, look, face);
  setColor(cr, look.fur.line, 0.8);
  cairo_set_line_width(cr, 0.9);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 24 + side * 7, 28);
    cairo_line_to(cr, 24 + side * 14, 26.5);
    cairo_move_to(cr, 24 + side * 7, 29.5);
    cairo_line_to(cr, 24 + side * 14, 30.5);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Uses the same frame and outline as the front head, so he can turn round without his head
// changing size. It takes no face, since nothing of one shows from here.
void heroHeadBack(cairo_t *cr, const sHeroLook &look, double cx, double cy, double tilt) {
  cairo_save(cr);
  headFrame(cr, cx, cy, tilt);
  // From behind the ears stand out a little more, their backs in shade.
  const sShades earBack = {look.fur.dark, mix(look.fur.base, look.fur.dark, 0.4), look.fur.base,
                           look.fur.line};
  for (int side = -1; side <= 1; side += 2) {
    cairo_arc(cr, 24 + side * 15, 11.5, 5.6, 0, 2 * kPi);
    shadeLit(cr, earBack, kHeadLine);
  }
  smoothClosed(cr, kOutline, 12);
  cairo_path_t *head = cairo_copy_path(cr);
  shadeLit(cr, look.fur, kHeadLine);
  cairo_save(cr);
  cairo_append_path(cr, head);
  cairo_clip(cr);
  // A darker nape where the fur meets the scarf, and a tuft on the crown.
  ellipse(cr, 24, 38, 16, 8);
  // The nape's ellipse spans y 30 to 46 while the head ends at 36, so the clip leaves only a
  // shaded strip along the bottom.
  setColor(cr, look.fur.dark, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_path_destroy(head);
  cairo_move_to(cr, 20, 9);
  cairo_curve_to(cr, 22, 12, 22, 14, 21, 17);
  cairo_move_to(cr, 27, 9);
  cairo_curve_to(cr, 26, 12, 26.5, 14, 27.5, 17);
  stroke(cr, look.fur.dark, 1.2);
  glint(cr, 16, 11, 0, 0, 3.5, 0.45);
  cairo_restore(cr);
}

// Coordinates count from the skull's centre. Smile, flat and chewing mouths share one closed line
// here, so chewing does not move the jaw in this view.
static void sideMouth(cairo_t *cr, const sHeroLook &look, const sHeroFace &face) {
  if (look.glowingEyes && face.mouth == kMouthSmile) return wickedGrin(cr, 7.5, 14.5, 4.4);
  if (face.mouth == kMouthOpen || face.mouth == kMouthGrit) {
    // Gritted teeth are the open mouth held at 0.35 and filled with white, whatever mouthOpen
    // says.
    double o = face.mouth == kMouthGrit ? 0.35 : face.mouthOpen;
    cairo_move_to(cr, 9, 3.9);
    cairo_line_to(cr, 15.8, 3.6);
    cairo_line_to(cr, 14.5, 4.6 + o * 2.6);
    cairo_curve_to(cr, 12.5, 5.2 + o * 2.6, 10.5, 5.2 + o * 1.5, 9, 3.9);
    cairo_close_path(cr);
    setColor(cr, face.mouth == kMouthGrit ? rgb(255, 255, 250) : rgb(110, 24, 34));
    cairo_fill_preserve(cr);
    stroke(cr, look.nose, 0.7);
    return;
  }
  cairo_move_to(cr, 9.5, 4.4);
  cairo_curve_to(cr, 11.5, 5.2, 13.5, 5.0, 15.5, 3.9);
  stroke(cr, look.nose, 0.8);
}

// Turns the head about the neck at (cx, cy), then moves the origin to the skull's centre, from
// which all parts are measured.
void heroHeadSide(cairo_t *cr, const sHeroLook &look, const sHeroFace &face, double cx, double cy,
                  double tilt) {
  const double line = 1.1;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  // Offsets from the neck; the skull sits above and ahead of it.
  cairo_translate(cr, 5.5, -7);
  ear(cr, look, -5.3, -6.8, 3.3, line, true);
  cairo_arc(cr, 0, 0, 8.2, 0, 2 * kPi);
  // Skull and snout are recorded one by one and appended together twice, first to be shaded as one
  // shape and then to clip the markings. Both copies have to be destroyed at the end.
  cairo_path_t *skull = cairo_copy_path(cr);
  cairo_new_path(cr);
  ellipse(cr, 6.8, 3.2, 6.3, 4.3);
  cairo_path_t *snout = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, skull);
  cairo_append_path(cr, snout);
  shadeLit(cr, look.fur, line);
  cairo_save(cr);
  cairo_append_path(cr, skull);
  cairo_append_path(cr, snout);
  cairo_clip(cr);
  // The mask, belly-coloured jaw and cheek overlap the outline freely; the clip trims them.
  ellipse(cr, 2.5, -1.5, 7, 3.2);
  setColor(cr, look.fur.dark, 0.3);
  cairo_fill(cr);
  ellipse(cr, 6, 7.2, 7.5, 3.4);
  fillVertical(cr, 4, look.belly.light, 10.5, look.belly.dark);
  cairo_new_path(cr);
  setColor(cr, look.pink, 0.5);
  ellipse(cr, 0.5, 4.6, 2.4, 1.5);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_path_destroy(skull);
  cairo_path_destroy(snout);
  glint(cr, 0, 0, -3, -4.5, 2.6, 0.4);
  heroEye(cr, look, face, 2.4, -1.6, 3.2, 3.9, false);
  nose(cr, look, 12.6, 1.8, 1.6);
  sideMouth(cr, look, face);
  setColor(cr, look.fur.line, 0.8);
  cairo_set_line_width(cr, 0.55);
  cairo_move_to(cr, 9, 2.5);
  cairo_line_to(cr, 15, 0.5);
  cairo_move_to(cr, 9, 3.5);
  cairo_line_to(cr, 15.5, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Lays stripes across the direction (dx, dy), evenly spaced with both ends left free. The
// crosswise offset is 1.6 long: for (9, 12) the length is 15 and the offset (-1.28, 0.96), so each
// stripe measures 3.2. The direction must not be zero, because its length is a divisor.
void scarfStripes(cairo_t *cr, const sHeroLook &look, double x0, double y0, double dx, double dy,
                  int count) {
  double len = std::hypot(dx, dy), nx = -dy / len * 1.6, ny = dx / len * 1.6;
  for (int i = 0; i < count; i++) {
    double t = (i + 1.0) / (count + 1);
    cairo_move_to(cr, x0 + dx * t - nx, y0 + dy * t - ny);
    cairo_line_to(cr, x0 + dx * t + nx, y0 + dy * t + ny);
  }
  stroke(cr, look.stripe, 1.1);
}

// A curved scarf end from p0 to p3, narrowing to 0.85 of its width. The points p0 and p3 must
// differ, as scarfStripes divides by their distance.
void scarfEnd(cairo_t *cr, const sHeroLook &look, sPoint p0, sPoint p1, sPoint p2, sPoint p3,
              double width) {
  ribbon(cr, p0, p1, p2, p3, width, width * 0.85);
  if (look.tattered) {
    // Two torn points hang from its end.
    double ax = p3.x - p2.x, ay = p3.y - p2.y, len = std::hypot(ax, ay) + 1e-9;
    // The direction from p2 to p3 is the one in which the curve ends, so the torn points carry on
    // from it. The tiny term added to the length avoids a division by zero when the two points
    // coincide.
    ax /= len, ay /= len;
    // Crosswise, 0.42 of the width is almost half of the ribbon's 0.85 at its end, so the torn
    // piece joins it nearly flush.
    double nx = -ay * width * 0.42, ny = ax * width * 0.42;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p3.x + nx, p3.y + ny);
    // The two points are uneven, 3.2 and 2.4 long, with the notch between them going back to p3.
    cairo_line_to(cr, p3.x + nx * 0.6 + ax * 3.2, p3.y + ny * 0.6 + ay * 3.2);
    cairo_line_to(cr, p3.x, p3.y);
    cairo_line_to(cr, p3.x - nx * 0.5 + ax * 2.4, p3.y - ny * 0.5 + ay * 2.4);
    cairo_line_to(cr, p3.x - nx, p3.y - ny);
    cairo_close_path(cr);
  }
  // Ribbon and torn points lie in one path by now and are shaded together.
  shadeLit(cr, look.scarf, 0.8);
  // The stripes follow the straight line from p0 to p3, not the curve, at one and two thirds of
  // the way.
  scarfStripes(cr, look, p0.x, p0.y, p3.x - p0.x, p3.y - p0.y, 2);
}
