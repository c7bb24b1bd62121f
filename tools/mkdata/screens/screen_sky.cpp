// The sky and ground behind the menu and the level selection: a bright day
// over the jungle, and the earth the hero digs through below the grass.
#include "screens/screen_look.h"

#include "common/props.h"
#include "common/random.h"

#include <cmath>

static const sColor kSoil = rgb(122, 76, 42);

static void sky(cairo_t *cr, double groundY) {
  cairo_rectangle(cr, 0, 0, kScreenWidth, groundY + 4);
  fillVertical(cr, 0, rgb(58, 132, 226), groundY, rgb(186, 228, 252));
  cairo_new_path(cr);
  // The sun's warmth from the top left.
  cairo_pattern_t *sun = cairo_pattern_create_radial(40, 10, 0, 40, 10, 300);
  cairo_pattern_add_color_stop_rgba(sun, 0, 1, 0.96, 0.75, 0.75);
  cairo_pattern_add_color_stop_rgba(sun, 0.25, 1, 0.92, 0.7, 0.25);
  cairo_pattern_add_color_stop_rgba(sun, 1, 1, 0.9, 0.7, 0);
  cairo_set_source(cr, sun);
  cairo_rectangle(cr, 0, 0, kScreenWidth, groundY + 4);
  cairo_fill(cr);
  cairo_pattern_destroy(sun);
}

// A puffy cloud: white lobes melting into one shape, shaded blue-grey below.
static void cloud(cairo_t *cr, double cx, double cy, double size) {
  const double lobes[][3] = {{-0.9, 0.1, 0.45},
                             {-0.35, -0.25, 0.6},
                             {0.3, -0.15, 0.55},
                             {0.85, 0.12, 0.4},
                             {0, 0.15, 0.5}};
  for (const auto &l : lobes)
    ellipse(cr, cx + l[0] * size, cy + l[1] * size, l[2] * size * 1.1, l[2] * size);
  cairo_path_t *shape = cairo_copy_path(cr);
  // The rim is stroked round every lobe first and the fill laid over it, so
  // that only the outer edge of the whole cloud keeps a line.
  setColor(cr, rgb(170, 198, 226));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_append_path(cr, shape);
  fillVertical(cr, cy - size * 0.8, rgb(255, 255, 255), cy + size * 0.6, rgb(206, 224, 242));
  cairo_new_path(cr);
  cairo_path_destroy(shape);
}

// Rows of rounded jungle crowns on the horizon, paler with distance.
static void hills(cairo_t *cr, double groundY) {
  const sColor rows[3] = {rgb(142, 196, 170), rgb(96, 168, 104), rgb(60, 136, 62)};
  for (int row = 0; row < 3; row++) {
    CRandom random(31 + row);
    double base = groundY - 14 + row * 6;
    cairo_move_to(cr, 0, groundY + 2);
    for (double x = -10; x < kScreenWidth + 20;) {
      double r = random.range(9, 17) - row * 2;
      cairo_arc(cr, x, base - r * 0.35, r, kPi, 2 * kPi);
      x += random.range(12, 22);
    }
    cairo_line_to(cr, kScreenWidth, groundY + 2);
    cairo_close_path(cr);
    setColor(cr, rows[row]);
    cairo_fill(cr);
  }
}

static void grass(cairo_t *cr, double groundY) {
  cairo_rectangle(cr, 0, groundY - 2, kScreenWidth, 7);
  fillVertical(cr, groundY - 2, rgb(126, 210, 70), groundY + 5, rgb(52, 118, 40));
  cairo_new_path(cr);
  CRandom random(7);
  for (double x = 0; x < kScreenWidth;) {
    double h = random.range(3, 7);
    double lean = random.range(-1.5, 2);
    bool light = random.unit() < 0.5;
    cairo_move_to(cr, x - 1.2, groundY + 1);
    cairo_line_to(cr, x + lean, groundY - h);
    cairo_line_to(cr, x + 1.2, groundY + 1);
    cairo_close_path(cr);
    setColor(cr, light ? rgb(150, 226, 84) : rgb(78, 160, 54));
    cairo_fill(cr);
    x += random.range(1.5, 3);
  }
}

void drawSkyAndGround(cairo_t *cr, double groundY) {
  sky(cr, groundY);
  cloud(cr, 560, 26, 22);
  cloud(cr, 250, 16, 14);
  cloud(cr, 410, 52, 12);
  hills(cr, groundY);
  drawEarth(cr, 0, groundY, kScreenWidth, kScreenHeight - groundY, kSoil, 41);
  // Deeper earth is darker.
  cairo_pattern_t *depth = cairo_pattern_create_linear(0, groundY, 0, kScreenHeight);
  cairo_pattern_add_color_stop_rgba(depth, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(depth, 1, 0.1, 0.04, 0.02, 0.5);
  cairo_set_source(cr, depth);
  cairo_rectangle(cr, 0, groundY, kScreenWidth, kScreenHeight - groundY);
  cairo_fill(cr);
  cairo_pattern_destroy(depth);
  grass(cr, groundY);
}
