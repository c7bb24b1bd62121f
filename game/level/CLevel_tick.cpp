// The world tick: one frame of the level clock, falling, slipping and sliding
// blocks, cell animations, spreading lava and the animations that end. Cells
// are taken column by column from the left, each column from the bottom row
// up, so a block falling into the cell below is not met again this frame but
// a block sliding into the next column is. Outside the grid every neighbour is
// occupied and never written.
#include "CLevel.h"

#include "CMiscObjects.h"
#include "CMonster.h"
#include "CPebbrin.h"
#include "preferences.h"
#include "sounds.h"

#include <cmath>

namespace {

const float kFallSpeed = 3.0f;
const float kCellTravel = 48.0f;
const float kKillDepth = 5.0f;
const int32_t kFramesPerClockTick = 76;
const int32_t kLavaStepsToSpread = 16;
const int32_t kGraceFrames = 24;

// Vertical hop of a slipping rock for each value of its slipping counter.
const int32_t rndTable[10] = {0, -10, -4, -2, -6, -3, -7, -2, -4, -1};

int32_t signOf(float v) {
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

void clearCell(sSuperBloc *cell) {
  *cell = sSuperBloc();
  cell->passable = true;
}

bool isFreeForLava(const sSuperBloc *cell) {
  return cell && cell->id == 0 && cell->type == 0 && cell->beingEatenTimer <= 0;
}

int32_t wrapLavaSprite(int32_t sprite) {
  if (sprite < 80) return 95;
  if (sprite > 95) return 80;
  return sprite;
}

} // namespace

void CLevel::AnimateLevel() {
  if (!superBlocsPtr) return;
  openEnigmoDoor();

  if (++levelModuleState.subtimer >= kFramesPerClockTick) {
    levelModuleState.subtimer = 0;
    if (bestiole && bestiole->getLifeCount() > 0) _timeLeft--;
    if (_timeLeft <= 0) {
      if (bestiole) bestiole->killPebbrin();
      _timeLeft = 0;
    }
  }

  for (int32_t x = 0; x < _blocXCount; x++)
    for (int32_t y = _blocYCount - 1; y >= 0; y--) animateCell(x, y);
}

void CLevel::animateCell(int32_t x, int32_t y) {
  sSuperBloc *p = cellAt(x, y);

  if (p->beingEaten && ++p->beingEatenStepTime == 2) {
    p->beingEatenStepTime = 0;
    if (++p->beingEatenStep > 15) {
      p->beingEatenStep = 0;
      p->beingEaten = false;
      p->id = 0;
    }
  }
  if (p->beingEatenTimer >= 1 && ++p->beingEatenTimer == kGraceFrames) p->beingEatenTimer = 0;

  if (p->id == 0) return;

  if (p->type == BLOC_ROCK && p->speedx == 0) {
    fallRock(x, y, p);
    if (p->id == 0) return;
  }
  if (p->type == BLOC_DIAMOND && p->speedx == 0) {
    fallDiamond(x, y, p);
    if (p->id == 0) return;
  }
  slideBlock(x, y, p);
  stepAnimation(x, y, p);
}

// Kills the hero when the block falling out of (x, y) has gone deep enough
// into the cell below while he is there.
static void crushHero(CLevel *level, int32_t x, int32_t y, const sSuperBloc *p) {
  if (!bestiole) return;
  if (level->isOverlappingBloc(x, y + 1, bestiole->getX(), bestiole->getY()) &&
      p->depy > kKillDepth)
    bestiole->killPebbrin();
}

void CLevel::fallRock(int32_t x, int32_t y, sSuperBloc *p) {
  sSuperBloc *below = cellAt(x, y + 1);
  if (p->speedy != 0) {
    p->depy += p->speedy;
    if (monsters)
      monsters->thereIsArockHere(48 * x,
                                 static_cast<int32_t>(static_cast<float>(48 * (y + 1)) + p->depy));
    if (std::fabs(p->depy) == kCellTravel && below) {
      p->depy = 0;
      p->speedy = 0;
      *below = *p;
      // The old cell keeps the rest of the rock's fields; nothing reads them.
      p->passable = true;
      p->id = 0;
      p->type = 0;
      p->animated = false;
      below->type = BLOC_ROCK;
      below->animated = false;
      const sSuperBloc *twoBelow = cellAt(x, y + 2);
      if (!twoBelow || twoBelow->id != 0)
        playSound(snd_FallRock, prefs.volumeSFX, false);
      else if (twoBelow->isPebbrin)
        below->speedy = kFallSpeed; // straight on onto the hero, without a start frame
    } else {
      crushHero(this, x, y, p);
    }
  } else if (below && below->id == 0 && below->type != BLOC_RESERVED &&
             below->beingEatenTimer == 0) {
    p->speedy = kFallSpeed;
    p->anim = p->id;
    p->startAnim = 32;
    p->maxAnim = 47;
    p->maxTimer = 3;
    p->animated = true;
    p->loopAnim = true;
    below->type = BLOC_RESERVED;
  }
}

void CLevel::fallDiamond(int32_t x, int32_t y, sSuperBloc *p) {
  sSuperBloc *below = cellAt(x, y + 1);
  if (p->speedy != 0) {
    p->depy += p->speedy;
    if (monsters)
      monsters->thereIsArockHere(48 * x,
                                 static_cast<int32_t>(static_cast<float>(48 * (y + 1)) + p->depy));
    if (std::fabs(p->depy) == kCellTravel && below) {
      p->depy = 0;
      p->speedy = 0;
      *below = *p;
      clearCell(p);
      below->type = BLOC_DIAMOND;
      sSuperBloc *twoBelow = cellAt(x, y + 2);
      if (twoBelow) {
        if (twoBelow->isPebbrin && twoBelow->id == 0) below->speedy = kFallSpeed;
        // Releases a reservation there even if a sliding block holds it.
        if (twoBelow->type == BLOC_RESERVED && twoBelow->id == 0) {
          twoBelow->type = 0;
          twoBelow->beingEatenTimer = 1;
        }
      }
    } else {
      crushHero(this, x, y, p);
    }
  } else if (below && below->id == 0 && below->type != BLOC_RESERVED &&
             below->beingEatenTimer <= 0) {
    p->speedy = kFallSpeed;
    p->anim = p->id;
    p->startAnim = 48;
    p->maxAnim = 63;
    p->maxTimer = 7;
    p->animated = true;
    p->loopAnim = true;
    p->edible = true;
    p->eatWhat = EAT_DIAMOND;
    below->type = BLOC_RESERVED;
  }
}

void CLevel::slideBlock(int32_t x, int32_t y, sSuperBloc *p) {
  const int32_t type = p->type;
  if (type != BLOC_DIAMOND && type != BLOC_ROCK) return;
  if (p->speedx == 0) {
    if (type == BLOC_DIAMOND)
      CanDiamondSlip(x, y);
    else
      CanRockSlip(x, y);
    return;
  }
  sSuperBloc *target = cellAt(x + signOf(p->speedx), y + signOf(p->speedy));
  if (type == BLOC_ROCK && p->slipping >= 1) {
    if (++p->slipping > 9) p->slipping = 0;
    p->depy = static_cast<float>(rndTable[p->slipping]);
  }
  p->depx += p->speedx;
  if (std::fabs(p->depx) != kCellTravel || !target) return;
  p->depx = 0;
  p->speedx = 0;
  if (type == BLOC_DIAMOND) {
    p->depy = 0;
    p->speedy = 0;
  }
  *target = *p;
  clearCell(p);
  target->type = type;
  target->slipping = 0;
}

void CLevel::stepAnimation(int32_t x, int32_t y, sSuperBloc *p) {
  if (!p->animated) return;
  p->id = p->anim;
  if (++p->timer < p->maxTimer) return;
  p->timer = 0;
  p->anim++;
  setSpriteRect(p, p->anim);
  if (p->type == BLOC_LAVA) spreadLava(x, y, p);
  if (p->anim < p->maxAnim) return;
  if (p->loopAnim) {
    p->anim = p->startAnim;
  } else if (p->type == BLOC_EXITDOOR) {
    p->anim = p->maxAnim; // the door holds open on its last sprite
    setSpriteRect(p, p->anim);
  } else {
    if (p->type == BLOC_BOMB && cmiscObjects)
      cmiscObjects->addExplo(static_cast<float>(48 * x), static_cast<float>(48 * y));
    clearCell(p);
    p->beingEatenTimer = 1;
  }
}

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

bool CLevel::setPebbrinPos(int32_t x, int32_t y) {
  if (!superBlocsPtr) return false;
  for (int32_t i = 0; i < _blocTotal; i++) superBlocsPtr[i].isPebbrin = false;
  sSuperBloc *hero = cellAt(x, y);
  if (!hero) return false;
  hero->isPebbrin = true;
  hero->beingEatenTimer = 0;
  const sSuperBloc *above = cellAt(x, y - 1);
  if (!above || (above->type != BLOC_ROCK && above->type != BLOC_DIAMOND)) return false;
  if (above->depy != 0 || above->speedy != 0) {
    hero->isPebbrin = false;
    return false;
  }
  // The hero holds the block up: his cell is never free for it to fall into.
  hero->beingEatenTimer = 1;
  return true;
}

void CLevel::OpenDoor() {
  for (int32_t x = 0; x < _blocXCount; x++)
    for (int32_t y = _blocYCount - 1; y >= 0; y--) {
      sSuperBloc *door = cellAt(x, y);
      if (!door || door->type != BLOC_EXITDOOR) continue;
      door->animated = true;
      if (door->anim == door->startAnim) playSound(snd_porte, prefs.volumeSFX, true);
      return;
    }
}
