// The Bat: a small furry body with pointed ears, yellow eyes and fangs on
// wide leathery wings with scalloped edges, beating fast: two wing beats in
// every loop of 16 frames.
#include "monsters/monsters.h"

#include "common/creature.h"

#include <cmath>

static const sShades kBody = {rgb(52, 28, 72), rgb(104, 60, 136), rgb(164, 122, 196),
                              rgb(34, 16, 48)};
static const sShades kWing = {rgb(80, 44, 104), rgb(148, 92, 176), rgb(206, 162, 226),
                              rgb(40, 18, 56)};
static const sColor kEye = rgb(255, 228, 70);

// A wing given in its own frame (shoulder at the origin, spreading towards +x),
// turned by angle and squeezed in height by lift as it beats.
struct sWingFrame {
  double x, y, angle, spread, lift, side;
  sPoint at(double u, double v) const {
    double px = u * spread * side, py = v * lift;
    double c = std::cos(angle * side), s = std::sin(angle * side);
    return {x + c * px - s * py, y + s * px + c * py};
  }
};

static void wing(cairo_t *cr, const sWingFrame &w, const sShades &shades) {
  // Wrist at the top, three finger tips along the bottom joined by scallops.
  const double edge[][2] = {{0, -2}, {6, -8}, {12, -10}, {17, -6}, {19, 2}};
  const double tips[][2] = {{19, 2}, {15, 9}, {8, 11}, {1, 7}};
  sPoint p = w.at(edge[0][0], edge[0][1]);
  cairo_move_to(cr, p.x, p.y);
  for (int i = 1; i < 5; i++) {
    sPoint q = w.at(edge[i][0], edge[i][1]);
    cairo_line_to(cr, q.x, q.y);
  }
  for (int i = 1; i < 4; i++) {
    sPoint b = w.at(tips[i][0], tips[i][1]);
    sPoint m =
        w.at((tips[i - 1][0] + tips[i][0]) / 2 - 1.2, (tips[i - 1][1] + tips[i][1]) / 2 - 2.8);
    cairo_curve_to(cr, m.x, m.y, m.x, m.y, b.x, b.y);
  }
  cairo_close_path(cr);
  shadeLit(cr, shades, 1.1);
  // The finger bones from the wrist.
  sPoint wrist = w.at(12, -10);
  for (int i = 0; i < 3; i++) {
    sPoint tip = w.at(tips[i][0], tips[i][1]);
    cairo_move_to(cr, wrist.x, wrist.y);
    cairo_line_to(cr, tip.x, tip.y);
  }
  sPoint root = w.at(0, -2);
  cairo_move_to(cr, root.x, root.y);
  cairo_line_to(cr, wrist.x, wrist.y);
  setColor(cr, shades.line, 0.85);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
}

static void batEye(cairo_t *cr, double x, double y, double r) {
  ellipse(cr, x, y, r, r * 0.9);
  setColor(cr, rgb(30, 10, 30));
  cairo_fill(cr);
  ellipse(cr, x, y, r * 0.75, r * 0.65);
  setColor(cr, kEye);
  cairo_fill(cr);
  ellipse(cr, x, y + r * 0.05, r * 0.22, r * 0.5);
  setColor(cr, rgb(30, 10, 30));
  cairo_fill(cr);
}

static void fang(cairo_t *cr, double x, double y) {
  cairo_move_to(cr, x - 0.9, y);
  cairo_line_to(cr, x + 0.9, y);
  cairo_line_to(cr, x, y + 2.2);
  cairo_close_path(cr);
  setColor(cr, rgb(255, 255, 245));
  cairo_fill(cr);
}

static void ears(cairo_t *cr, double cx, double y, double gap) {
  for (int i = -1; i <= 1; i += 2) {
    cairo_move_to(cr, cx + i * (gap - 3), y + 4);
    cairo_line_to(cr, cx + i * (gap + 0.5), y - 4.5);
    cairo_line_to(cr, cx + i * (gap + 2.5), y + 3);
    cairo_close_path(cr);
  }
  shadeLit(cr, kBody, 1);
}

// Wings beat from high (1) to low (-1).
static double beat(int frame) {
  return std::cos(2 * kPi * 2 * frame / 16.0);
}

static void front(cairo_t *cr, int frame, bool back) {
  double f = beat(frame), bob = f * 1.6;
  for (double side = -1; side <= 1; side += 2) {
    sWingFrame w = {24 + side * 4, 24 + bob, -0.85 * f, 1, 1 - 0.3 * std::fabs(f), side};
    wing(cr, w,
         back ? sShades{kWing.dark, darker(kWing.base, 0.15), kWing.base, kWing.line} : kWing);
  }
  double y = 24 - bob * 0.4;
  ears(cr, 24, y - 7, 4);
  ellipse(cr, 24, y, 6.5, 7.8);
  shadeLit(cr, kBody, 1.1);
  // Little clawed feet tucked under.
  for (int i = -1; i <= 1; i += 2) {
    cairo_move_to(cr, 24 + i * 2, y + 7);
    cairo_line_to(cr, 24 + i * 2.8, y + 10);
  }
  setColor(cr, kBody.line);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  if (back) {
    glint(cr, 24, y, -2, -3, 2.5, 0.35);
    return;
  }
  ellipse(cr, 24, y + 1.5, 4, 4.2);
  setColor(cr, kBody.light, 0.5);
  cairo_fill(cr);
  batEye(cr, 21.3, y - 2, 2.2);
  batEye(cr, 26.7, y - 2, 2.2);
  fang(cr, 22.6, y + 2.6);
  fang(cr, 25.4, y + 2.6);
  cairo_move_to(cr, 22, y + 2.5);
  cairo_curve_to(cr, 23, y + 3.4, 25, y + 3.4, 26, y + 2.5);
  setColor(cr, kBody.line);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// Flying to the right: the wings spread as from the front, the far one
// foreshortened and in shade, the body and the head in profile before them.
static void side(cairo_t *cr, int frame) {
  double f = beat(frame), bob = f * 1.6;
  const sShades farWing = {darker(kWing.dark, 0.25), darker(kWing.base, 0.3), kWing.base,
                           kWing.line};
  sWingFrame far = {21, 23 + bob, -0.85 * f, 0.78, 1 - 0.3 * std::fabs(f), -1};
  wing(cr, far, farWing);
  sWingFrame near = {25, 24 + bob, -0.85 * f, 1.05, 1 - 0.3 * std::fabs(f), 1};
  double y = 24 - bob * 0.4;
  wing(cr, near, kWing);
  ears(cr, 25.5, y - 7, 2.6);
  ellipse(cr, 22.5, y + 1, 6.5, 7.4);
  shadeLit(cr, kBody, 1.1);
  ellipse(cr, 25.5, y - 2.5, 5.2, 4.8);
  shadeLit(cr, kBody, 1.1);
  ellipse(cr, 30, y - 1.2, 2.6, 2);
  shadeLit(cr, kBody, 0.8);
  batEye(cr, 27.6, y - 3.6, 2.1);
  fang(cr, 29.3, y + 0.4);
  for (int i = 0; i < 2; i++) {
    cairo_move_to(cr, 21 + i * 3, y + 7.5);
    cairo_line_to(cr, 20 + i * 3, y + 10.5);
  }
  setColor(cr, kBody.line);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void drawBat(cairo_t *cr, EFacing facing, int frame) {
  if (facing == kFacingRight) return side(cr, frame);
  front(cr, frame, facing == kFacingUp);
}
