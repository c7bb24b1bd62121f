// What an explosion destroys: the monsters and the hero in its 3 x 3 cells,
// rocks turned into diamonds, earth, food and breakable walls blown away, and
// the cells its falling blocks had reserved.
#include "CMiscObjects.h"

#include "CLevel.h"
#include "CMonster.h"
#include "CPebbrin.h"
#include "grid.h"

namespace {

bool inArea(int32_t cx, int32_t cy, int32_t x, int32_t y) {
  return cx >= x && cx <= x + 2 && cy >= y && cy <= y + 2;
}

} // namespace

void CMiscObjects::MorphRocks(int32_t x, int32_t y) {
  if (monsters) {
    for (int32_t i = 0; i < CMonster::kPoolSize; i++) {
      sMonster *m = monsters->getMonsterPtr(i);
      if (!m || !m->alive) continue;
      if (!inArea(static_cast<int32_t>(m->posX / kCell), static_cast<int32_t>(m->posY / kCell), x,
                  y))
        continue;
      monsters->killMonster(m);
      // Each monster's own blast reaches further.
      addExplo(m->posX, m->posY);
    }
  }

  if (!levelPtr) return;
  CLevel *level = levelPtr;
  const int32_t heroX = bestiole ? bestiole->getX() / kCell : 0;
  const int32_t heroY = bestiole ? bestiole->getY() / kCell : 0;
  for (int32_t cx = x; cx <= x + 2; cx++) {
    for (int32_t cy = y; cy <= y + 2; cy++) {
      if (bestiole && heroX == cx && heroY == cy && !bestiole->isPebbrinInvincible())
        bestiole->killPebbrin();
      // Past the grid's edge the blast reaches nothing, not the next row's cells.
      if (!level->cellAt(cx, cy)) continue;
      if (level->getBlocType(cx, cy) == BLOC_ROCK) level->setBlocType(cx, cy, BLOC_DIAMOND);
      if (level->getBlocType(cx, cy) != BLOC_DIAMOND && level->isBlocEdible(cx, cy))
        level->setBlocType(cx, cy, BLOC_NONE);
      if (level->getBlocExplosableState(cx, cy)) level->setBlocType(cx, cy, BLOC_NONE);
    }
  }

  // A block falling out of the area had reserved its landing cell, one row lower.
  for (int32_t cx = x; cx <= x + 2; cx++)
    for (int32_t cy = y; cy <= y + 3; cy++)
      if (level->cellAt(cx, cy) && level->getBlocType(cx, cy) == BLOC_RESERVED)
        level->setBlocType(cx, cy, BLOC_NONE);
}
