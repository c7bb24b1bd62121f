// data/perso/bombe.bmp: 40 frames of 48 x 48 in a row. Frame 0 is the unlit
// bomb of the status line (the same as the pick-up); frames 1 to 38 burn the
// fuse down, flashing red ever faster at the end; frame 39 is never shown.
#include "steps.h"

#include "world/items.h"

static const int kFrames = 40;

// The warning flashes: further apart at first, then every frame.
static double flashAt(int frame) {
  static const int kFlashes[] = {28, 29, 32, 33, 35, 36, 37, 38};
  for (int f : kFlashes)
    if (f == frame) return 0.35 + 0.65 * (frame - 28) / 10.0;
  return 0;
}

bool makeBombFrames(COutput &out, const CFonts &) {
  cairo_surface_t *canvas = newCanvas(kFrames * 48, 48);
  cairo_t *cr = cairo_create(canvas);
  drawBomb(cr, 22, 27, 15, 1, false, 0);
  for (int frame = 1; frame < kFrames - 1; frame++) {
    cairo_save(cr);
    cairo_translate(cr, frame * 48, 0);
    cairo_rectangle(cr, 0, 0, 48, 48);
    cairo_clip(cr);
    double fuse = 1 - (frame - 1) / 37.0 * 0.96;
    // The shell swells a little as the fuse nears its end.
    double swell = frame > 30 ? (frame - 30) * 0.18 : 0;
    drawBomb(cr, 22, 27, 15 + swell, fuse, true, flashAt(frame));
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  bool written = out.writeKeyed("data/perso/bombe.bmp", canvas);
  cairo_surface_destroy(canvas);
  return written;
}
