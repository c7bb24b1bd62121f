/*
 * Builds the sheets of all six monsters and writes them out as bitmaps. Each cell is drawn on a
 * small reusable layer, finished there and then copied into its place on the sheet.
 */
#include "monsters/monsters.h"

#include "common/creature.h"
#include "steps.h"

typedef void (*FDraw)(cairo_t *cr, EFacing facing, int frame);

// Indexed directly by EMonster, so the order here must match the enum.
static const FDraw kDraw[] = {drawSly, drawWalker, drawBird, drawBat, drawDarker, drawRat};

cairo_surface_t *newMonsterSheet(EMonster kind) {
  cairo_surface_t *sheet = newCanvas(16 * 48, 4 * 48);
  cairo_t *out = cairo_create(sheet);
  cairo_surface_t *layer = newLayer(48);
  for (int row = 0; row < 4; row++) {
    for (int frame = 0; frame < 16; frame++) {
      clearLayer(layer);
      // A fresh context per cell keeps one frame's transforms, such as the mirroring, out of the
      // next.
      cairo_t *cr = cairo_create(layer);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      // Rows follow the order of EFacing, so reordering that enum would reorder the sheet.
      EFacing facing = EFacing(row);
      if (facing == kFacingLeft) {
        mirrorLeft(cr, 48);
        facing = kFacingRight;
      }
      kDraw[kind](cr, facing, frame);
      cairo_destroy(cr);
      // The Darker's rim of red glow keeps it visible in the darkest worlds.
      if (kind == kMonsterDarker) rimLayer(layer, rgb(150, 28, 60));
      placeLayer(out, layer, frame * 48, row * 48);
    }
  }
  cairo_surface_destroy(layer);
  cairo_destroy(out);
  return sheet;
}

bool makeMonsterSheets(COutput &out, const CFonts &) {
  static const struct {
    EMonster kind;
    const char *file;
  } kFiles[] = {
      {kMonsterSly, "data/perso/slymon.bmp"},         {kMonsterWalker, "data/perso/guarder.bmp"},
      {kMonsterBird, "data/perso/flyber.bmp"},        {kMonsterBat, "data/perso/bat.bmp"},
      {kMonsterDarker, "data/perso/pebbrinnoir.bmp"}, {kMonsterRat, "data/perso/rat.bmp"},
  };
  for (const auto &monster : kFiles) {
    cairo_surface_t *sheet = newMonsterSheet(monster.kind);
    bool written = out.writeKeyed(monster.file, sheet);
    // Freed before the result is tested, so a failed write does not leak the sheet.
    cairo_surface_destroy(sheet);
    if (!written) return false;
  }
  return true;
}
