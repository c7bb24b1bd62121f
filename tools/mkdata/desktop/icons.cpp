// The desktop's icons of the game: the hero's head on a tile of sky over earth,
// drawn anew at each size the desktop asks for. The small sizes get their own
// simpler, pixel-aligned drawing, since the full head's whiskers and scarf
// stripes would only blur at 16 and 24 pixels.
#include "common/draw.h"
#include "common/props.h"
#include "hero/hero.h"
#include "steps.h"

#include <cstdio>
#include <string>

namespace {

const int32_t kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

const sColor kSkyTop = rgb(32, 48, 88);
const sColor kSkyLow = rgb(75, 114, 135);
const sColor kGrass = rgb(93, 168, 67);
const sColor kSoil = rgb(120, 72, 38);
const sColor kSoilDeep = rgb(58, 36, 22);
const sColor kFrame = rgb(40, 22, 12);

// The rounded tile: night sky, a strip of grass, then earth.
void drawTile(cairo_t *cr, double size) {
  const double inset = size <= 24 ? 0.5 : size / 32;
  const double radius = size * 0.18;
  const double horizon = size <= 24 ? 6 : size * 0.42;
  roundedRect(cr, inset, inset, size - 2 * inset, size - 2 * inset, radius);
  cairo_path_t *tile = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, size, horizon);
  fillVertical(cr, 0, kSkyTop, horizon, kSkyLow);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, horizon, size, size - horizon);
  fillVertical(cr, horizon, kSoil, size, kSoilDeep);
  cairo_new_path(cr);
  const double grass = size <= 24 ? 1 : size / 24;
  cairo_rectangle(cr, 0, horizon, size, grass);
  setColor(cr, kGrass);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, tile);
  cairo_path_destroy(tile);
  setColor(cr, kFrame);
  cairo_set_line_width(cr, size <= 24 ? 1 : size / 32);
  cairo_stroke(cr);
}

// The head in flat, whole-pixel shapes for 16 to 24 pixels: fur, the dark
// mask with two bright eyes, the nose and the red scarf.
void drawSmallHead(cairo_t *cr, double size) {
  const double u = size / 16;
  cairo_save(cr);
  cairo_scale(cr, u, u);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const sColor fur = rgb(210, 124, 54), furLine = rgb(92, 44, 16);
  const sColor mask = rgb(150, 76, 30), cream = rgb(248, 228, 190);
  setColor(cr, furLine);
  cairo_rectangle(cr, 2, 2, 3, 3);
  cairo_rectangle(cr, 11, 2, 3, 3);
  cairo_rectangle(cr, 4, 3, 8, 11);
  cairo_rectangle(cr, 3, 4, 10, 9);
  cairo_rectangle(cr, 2, 6, 12, 5);
  cairo_fill(cr);
  setColor(cr, fur);
  cairo_rectangle(cr, 3, 3, 1, 1);
  cairo_rectangle(cr, 12, 3, 1, 1);
  cairo_rectangle(cr, 5, 4, 6, 9);
  cairo_rectangle(cr, 4, 5, 8, 7);
  cairo_rectangle(cr, 3, 7, 10, 3);
  cairo_fill(cr);
  setColor(cr, mask);
  cairo_rectangle(cr, 4, 6, 8, 2);
  cairo_fill(cr);
  setColor(cr, cream);
  cairo_rectangle(cr, 5, 9, 6, 3);
  cairo_fill(cr);
  setColor(cr, rgb(255, 255, 252));
  cairo_rectangle(cr, 5, 6, 2, 2);
  cairo_rectangle(cr, 9, 6, 2, 2);
  cairo_fill(cr);
  setColor(cr, rgb(40, 20, 8));
  cairo_rectangle(cr, 6, 7, 1, 1);
  cairo_rectangle(cr, 10, 7, 1, 1);
  cairo_rectangle(cr, 7, 9, 2, 1);
  cairo_fill(cr);
  setColor(cr, rgb(120, 14, 18));
  cairo_rectangle(cr, 3, 12, 10, 3);
  cairo_fill(cr);
  setColor(cr, rgb(222, 40, 36));
  cairo_rectangle(cr, 4, 12, 8, 2);
  cairo_fill(cr);
  setColor(cr, rgb(255, 200, 60));
  cairo_rectangle(cr, 6, 13, 1, 1);
  cairo_rectangle(cr, 9, 13, 1, 1);
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawIcon(cairo_t *cr, int32_t size) {
  drawTile(cr, size);
  if (size <= 24) {
    drawSmallHead(cr, size);
    return;
  }
  // The head's 48-pixel frame, a little smaller than the tile and low on it.
  const double scale = size * 0.8 / 48;
  drawHeroHead(cr, size * 0.1, size * 0.16, scale);
  if (size >= 64) drawDiamond(cr, size * 0.82, size * 0.2, size * 0.1);
}

bool writeIcon(COutput &out, int32_t size) {
  char folder[64];
  snprintf(folder, sizeof folder, "/icons/%dx%d/apps", size, size);
  const std::string dir = out.root + folder;
  if (!makeFolders(dir)) return false;
  cairo_surface_t *canvas = newCanvas(size, size);
  cairo_t *cr = cairo_create(canvas);
  drawIcon(cr, size);
  cairo_destroy(cr);
  const std::string path = dir + "/pebbrin.png";
  const cairo_status_t status = cairo_surface_write_to_png(canvas, path.c_str());
  cairo_surface_destroy(canvas);
  if (status != CAIRO_STATUS_SUCCESS) {
    fprintf(stderr, "mkdata: cannot write %s: %s\n", path.c_str(), cairo_status_to_string(status));
    return false;
  }
  return true;
}

} // namespace

bool makeDesktopIcons(COutput &out, const CFonts &) {
  for (int32_t size : kSizes)
    if (!writeIcon(out, size)) return false;
  return true;
}
