// The hero, the explosion and the monsters.
#include "steps.h"

#include "hero/herosheet.h"
#include "monsters/monsters.h"
#include "world/explosion.h"

// Takes ownership of the sheet and destroys it whether or not the write succeeds, so callers can
// pass a newly made surface straight in.
static bool writeSheet(COutput &out, const char *name, cairo_surface_t *sheet) {
  bool written = out.writeKeyed(name, sheet);
  cairo_surface_destroy(sheet);
  return written;
}

// Stops at the first sheet that cannot be written, leaving the later ones unmade. A further
// monster needs just a row in the table, pairing its kind with its file.
bool makeCharacterSheets(COutput &out, const CFonts &) {
  static const struct {
    EMonster kind;
    const char *file;
  } kMonsters[] = {
      {kMonsterSly, "data/perso/slymon.bmp"},         {kMonsterWalker, "data/perso/guarder.bmp"},
      {kMonsterBird, "data/perso/flyber.bmp"},        {kMonsterBat, "data/perso/bat.bmp"},
      {kMonsterDarker, "data/perso/pebbrinnoir.bmp"}, {kMonsterRat, "data/perso/rat.bmp"},
  };
  if (!writeSheet(out, "data/perso/belette.bmp", newHeroSheet())) return false;
  if (!writeSheet(out, "data/perso/explosion.bmp", newExplosionSheet())) return false;
  for (const auto &monster : kMonsters)
    if (!writeSheet(out, monster.file, newMonsterSheet(monster.kind))) return false;
  return true;
}
