/*
 * Turns finished cairo screens into flat pixel images and hands them to the output. Each cut
 * copies a rectangle onto a fresh canvas and flattens it over one dark colour; comparing two
 * screens cuts both the same way first, so equal drawing yields equal bytes.
 */
#include "screens/screen_cut.h"

#include "common/draw.h"
#include "screens/screen_look.h"

#include <cstddef>
#include <string>

cairo_surface_t *copyCanvas(cairo_surface_t *canvas) {
  cairo_surface_t *copy =
      newCanvas(cairo_image_surface_get_width(canvas), cairo_image_surface_get_height(canvas));
  cairo_t *cr = cairo_create(copy);
  cairo_set_source_surface(cr, canvas, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return copy;
}

sImage cutOpaque(cairo_surface_t *screen, int32_t x, int32_t y, int32_t w, int32_t h) {
  cairo_surface_t *piece = newCanvas(w, h);
  cairo_t *cr = cairo_create(piece);
  // The screen slides back by the rectangle's corner, so (x, y) lands on the piece's origin; with
  // x = -1, screen column 0 lands in column 1 and column 0 stays unpainted.
  cairo_set_source_surface(cr, screen, -x, -y);
  cairo_paint(cr);
  cairo_destroy(cr);
  sImage image = flattenOpaque(piece, {24, 20, 30});
  cairo_surface_destroy(piece);
  return image;
}

sImage cutChanges(cairo_surface_t *base, cairo_surface_t *lit, int32_t x, int32_t y, int32_t w,
                  int32_t h) {
  sImage before = cutOpaque(base, x, y, w, h);
  sImage after = cutOpaque(lit, x, y, w, h);
  for (size_t i = 0; i < after.pixels.size(); i += 3) {
    uint8_t *p = after.pixels.data() + i;
    const uint8_t *q = before.pixels.data() + i;
    if (p[0] == q[0] && p[1] == q[1] && p[2] == q[2])
      p[0] = kKeyBlue.r, p[1] = kKeyBlue.g, p[2] = kKeyBlue.b;
  }
  return after;
}

bool writeScreenAndFocus(COutput &out, const char *name, cairo_surface_t *screen,
                         cairo_surface_t *focus) {
  const std::string path = std::string("data/intro/") + name;
  bool written = out.writePicture((path + ".bmp").c_str(),
                                  cutOpaque(screen, 0, 0, kScreenWidth, kScreenHeight)) &&
                 out.writePicture((path + "focus.bmp").c_str(),
                                  cutOpaque(focus, 0, 0, kScreenWidth, kScreenHeight));
  // Both canvases go even when a write failed; a failed first write skips the second.
  cairo_surface_destroy(focus);
  cairo_surface_destroy(screen);
  return written;
}
