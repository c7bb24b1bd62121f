// The hero on all fours in profile, facing right: a long low body, a tail that
// sweeps up behind, the scarf's ends streaming over his back.
#include "hero/heroparts.h"

#include <cmath>

// Draws one profile pose in paint order, where later shapes cover earlier ones. drawHeroSide turns
// the pose into a body frame, and the legs, tail, neck and knot take their anchor points from it,
// so they follow the trunk when it shifts, tilts or stretches. The paws are placed on the canvas
// instead, so a leg spans whatever gap the moving body leaves. The helpers share the cairo context
// and its current path, and each has to leave that path empty for the next.
static const double kLine = 1.1;
static const sPoint kBodyCentre = {18.5, 33.2};
// Resting paws: near fore, near hind, far fore, far hind.
static const sPoint kPawRest[4] = {{29.5, 44.6}, {11.5, 44.6}, {32, 43.8}, {14, 43.8}};
// Where each leg joins the body, in the body's own frame.
static const sPoint kJoint[4] = {{7.5, 2.5}, {-7.5, 2}, {8.5, 1.5}, {-6.5, 1.5}};

// Filled by position in drawHeroSide, so the field order matters. at() stretches along the body's
// length, then turns, then moves, the same order bodyShape uses, which keeps joints on the drawn
// trunk. As y grows downwards, a positive tilt lowers the head end.
struct sBodyFrame {
  double cx, cy, cosT, sinT, stretch;
  sPoint at(sPoint local) const {
    double lx = local.x * stretch;
    return {cx + cosT * lx - sinT * local.y, cy + sinT * lx + cosT * local.y};
  }
};

static void leg(cairo_t *cr, const sHeroLook &look, const sBodyFrame &body, const sSidePose &pose,
                int which) {
  // The index packs two choices: 0 and 1 are near, 2 and 3 far, and odd ones are hind legs,
  // matching kPawRest, kJoint and pose.paw.
  bool far = which >= 2, hind = which % 2 == 1;
  sShades fur = limbShades(look);
  if (far) fur = {darker(fur.dark, 0.3), darker(fur.base, 0.3), fur.base, fur.line};
  sPoint joint = body.at(kJoint[which]);
  sPoint paw = {kPawRest[which].x + pose.paw[which].x, kPawRest[which].y + pose.paw[which].y};
  sPoint end = {paw.x - 0.5, paw.y - 1};
  double dx = end.x - joint.x, dy = end.y - joint.y, len = std::hypot(dx, dy);
  // A long reach bends at the elbow, downwards.
  double bend = std::fmax(0, len - 11) * 0.35;
  // The offset is the normal to the joint-to-paw line, flipped if it points up. At rest the near
  // fore leg runs from (26, 35.7) to (29, 43.6), about 8.5 long, so it is under 11 and stays
  // straight.
  double nx = -dy / len * bend, ny = dx / len * bend;
  if (ny < 0) nx = -nx, ny = -ny;
  ribbon(cr, joint, {joint.x + dx / 3 + nx, joint.y + dy / 3 + ny},
         {joint.x + dx * 2 / 3 + nx, joint.y + dy * 2 / 3 + ny}, end, hind ? 7 : 5.4, 3.6);
  ellipse(cr, paw.x + 1, paw.y, 3.2, 1.9);
  shadeLit(cr, fur, kLine);
  if (far) return;
  // Little pale claws at the toe.
  setColor(cr, look.belly.light);
  cairo_set_line_width(cr, 0.7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 2; i++) {
    cairo_move_to(cr, paw.x + 3.6, paw.y - 0.6 + i * 1.3);
    cairo_line_to(cr, paw.x + 4.8, paw.y - 0.2 + i * 1.5);
  }
  cairo_stroke(cr);
}

static void tail(cairo_t *cr, const sHeroLook &look, const sBodyFrame &body, double sway) {
  // Held out behind and curling up at the end.
  sPoint root = body.at({-10, -1.5});
  // With no sway on a level body the root is (8.5, 31.7) and the tip (3.5, 21.7); sway moves the
  // tip more up and down than across.
  sPoint tip = {root.x - 5 + sway * 0.8, root.y - 10 + sway * 2};
  ribbon(cr, root, {root.x - 5, root.y + 0.5}, {tip.x - 1.5, tip.y + 5 - sway}, tip, 5.6, 4);
  shadeLit(cr, look.fur, kLine);
  ellipse(cr, tip.x, tip.y + 0.6, 1.9, 2.1);
  setColor(cr, look.fur.line);
  cairo_fill(cr);
}

static void bodyShape(cairo_t *cr, const sHeroLook &look, const sBodyFrame &body, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, body.cx, body.cy);
  cairo_rotate(cr, tilt);
  cairo_scale(cr, body.stretch, 1);
  ellipse(cr, 0, 0, 12, 7.2);
  // The path outlives the restore, already transformed, so the outline is drawn with an
  // unstretched pen.
  cairo_restore(cr);
  // Kept because shading uses up the path and the same outline is needed again as the clip for the
  // belly.
  cairo_path_t *path = cairo_copy_path(cr);
  shadeLit(cr, look.fur, kLine);
  cairo_save(cr);
  cairo_append_path(cr, path);
  cairo_clip(cr);
  cairo_translate(cr, body.cx, body.cy);
  cairo_rotate(cr, tilt);
  // The belly patch reaches from 3.4 to 10.6 below the centre, but the trunk ends at 7.2, so the
  // clip trims its lower part to the body's edge.
  ellipse(cr, 2, 7, 10, 3.6);
  fillVertical(cr, 3.4, look.belly.base, 10.6, look.belly.dark);
  // cairo_restore does not bring back an earlier path, so a leftover ellipse would join the next
  // shape.
  cairo_new_path(cr);
  cairo_restore(cr);
  cairo_path_destroy(path);
  glint(cr, body.cx, body.cy, -4, -4.5, 3, 0.35);
}

static void scarfTails(cairo_t *cr, const sHeroLook &look, sPoint knot, const sSidePose &pose) {
  // One unit of pose.scarf is a full flutter, so 0 and 1 give the same picture and a cycle can
  // loop.
  double lift = pose.scarfLift, phase = 2 * kPi * pose.scarf;
  for (int i = 0; i < 2; i++) {
    double f = std::sin(phase + i * 1.9), g = std::sin(phase + 1.3 + i * 1.9);
    double len = 13 - i * 2.5;
    // Lift swings the tip from hanging to streaming: for the first end, 13 long, it goes from 5.85
    // behind and 11.05 below the knot at 0 to 13 behind and 1.3 above at 1, before the flutter.
    sPoint tip = {knot.x - len * (0.45 + 0.55 * lift), knot.y + len * (0.85 - 0.95 * lift) + f * 2};
    sPoint mid1 = {knot.x - len * 0.3, knot.y + 1 + i * 1.5 + g * 1.2};
    sPoint mid2 = {tip.x + len * 0.25, tip.y - 0.5 + g * 1.5};
    scarfEnd(cr, look, knot, mid1, mid2, tip, 3.6 - i * 0.4);
  }
}

static void scarfBand(cairo_t *cr, const sHeroLook &look, sPoint neck, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, neck.x, neck.y);
  cairo_rotate(cr, tilt);
  cairo_move_to(cr, -2.2, -8.5);
  cairo_curve_to(cr, 0.8, -5.5, 1.8, 0, 1.6, 5.6);
  cairo_line_to(cr, -2.6, 6.4);
  cairo_curve_to(cr, -2.6, 1.5, -3.8, -3, -6, -5.6);
  cairo_close_path(cr);
  shadeLit(cr, look.scarf, kLine);
  cairo_move_to(cr, -4.3, -1.8);
  cairo_line_to(cr, 0.2, -2.4);
  cairo_move_to(cr, -2.8, 2.8);
  cairo_line_to(cr, 1.2, 2.2);
  setColor(cr, look.stripe);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void drawHeroSide(cairo_t *cr, const sHeroLook &look, const sSidePose &pose) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  sBodyFrame body = {kBodyCentre.x + pose.x, kBodyCentre.y + pose.y, std::cos(pose.tilt),
                     std::sin(pose.tilt), pose.stretch};
  sPoint neck = body.at({10, -3.5});
  // The head's offset is added in canvas axes after the body's turn, and the knot below does not
  // take it.
  neck.x += pose.headX, neck.y += pose.headY;
  sPoint knot = body.at({6.5, -6.5});

  // Far legs go under the trunk, the near hind leg over it, and the near fore leg last, over the
  // scarf band.
  leg(cr, look, body, pose, 3);
  leg(cr, look, body, pose, 2);
  tail(cr, look, body, pose.tail);
  bodyShape(cr, look, body, pose.tilt);
  leg(cr, look, body, pose, 1);
  scarfTails(cr, look, knot, pose);
  heroHeadSide(cr, look, pose.face, neck.x, neck.y, pose.tilt * 0.6 + pose.headTilt);
  scarfBand(cr, look, neck, pose.tilt * 0.6 + pose.headTilt);
  leg(cr, look, body, pose, 0);
  cairo_restore(cr);
}
