// Lava: a lava cell grows into the free cells beside it each time its
// spreading count comes round; a new try removes the lava that has spread.
#include "CLevel.h"

#include "preferences.h"
#include "sounds.h"

namespace {

// Every lava cell counts its own calls of spreadLava and on the sixteenth writes new lava straight
// into the free neighbours, while resetLava clears the lava cells not marked isSourceLava.
const int32_t kLavaStepsToSpread = 16;

// A cell reserved by a falling block still has id 0, so the type test is what keeps lava out of
// it.
bool isFreeForLava(const sSuperBloc *cell) {
  return cell && cell->id == 0 && cell->type == 0 && cell->beingEatenTimer <= 0;
}

// Frames run from 80 to 95 in a ring: a parent at 80 gives its left neighbour 79, which becomes
// 95.
int32_t wrapLavaSprite(int32_t sprite) {
  if (sprite < 80) return 95;
  if (sprite > 95) return 80;
  return sprite;
}

} // namespace

void CLevel::spreadLava(int32_t x, int32_t y, sSuperBloc *lava) {
  if (++lava->lavaTimer != kLavaStepsToSpread) return;
  lava->lavaMask = LAVA_GROWN;
  lava->lavaTimer = 0;
  struct sSpread {
    int32_t dx, dy, spriteStep, mask;
  };
  const sSpread order[] = {{-1, 0, -1, LAVA_GROWING_LEFT},
                           {1, 0, 1, LAVA_GROWING_RIGHT},
                           {0, -1, 1, LAVA_GROWING_UP},
                           {0, 1, -1, LAVA_GROWING_DOWN}};
  for (const sSpread &s : order) {
    sSuperBloc *n = cellAt(x + s.dx, y + s.dy);
    if (!isFreeForLava(n)) continue;
    clearCell(n);
    n->id = 80;
    n->type = BLOC_LAVA;
    n->passable = false;
    // One frame off the parent's, so neighbouring cells do not animate in step.
    n->anim = wrapLavaSprite(lava->anim + s.spriteStep);
    n->startAnim = 80;
    n->maxAnim = 95;
    n->animated = true;
    n->loopAnim = true;
    n->maxTimer = 11;
    setSpriteRect(n, 80);
    n->lavaMask = s.mask;
    playSound(snd_lava, prefs.volumeSFX, true);
  }
}

void CLevel::resetLava() {
  for (int32_t x = 0; x < _blocXCount; x++)
    for (int32_t y = 0; y < _blocYCount; y++) {
      sSuperBloc *cell = cellAt(x, y);
      if (cell && cell->type == BLOC_LAVA && !cell->isSourceLava) {
        clearCell(cell);
      }
    }
}
