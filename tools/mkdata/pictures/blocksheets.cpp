// The six block sheets, data/niveaux/<world>.bmp, keyed on pure blue.
#include "steps.h"

#include "world/blocksheet.h"

#include <string>

// Each sheet is destroyed before the result is tested, so a failed write does not leak it; that
// failure also skips the remaining worlds.
bool makeBlockSheets(COutput &out, const CFonts &fonts) {
  for (const sWorld &world : kWorlds) {
    cairo_surface_t *sheet = newBlockSheet(world, fonts);
    std::string name = std::string("data/niveaux/") + world.name + ".bmp";
    bool written = out.writeKeyed(name.c_str(), sheet);
    cairo_surface_destroy(sheet);
    if (!written) return false;
  }
  return true;
}
