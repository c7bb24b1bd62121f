// Blocks on the move: rocks and diamonds falling into the empty cell below
// (crushing the hero or the monsters they meet), slipping off a rock or
// diamond beneath them, and carried one cell sideways by a slip or a push; and
// the hero holding up the block above him. A falling or slipping block
// reserves the cell it goes to; the tick carries it on until it arrives.
#include "CLevel.h"

#include "CMonster.h"
#include "CPebbrin.h"
#include "grid.h"
#include "preferences.h"
#include "sounds.h"

#include <cmath>

namespace {

const float kFallSpeed = 3.0f;
const float kCellTravel = static_cast<float>(kCell);
const float kKillDepth = 5.0f;

// Vertical hop of a slipping rock for each value of its slipping counter.
const int32_t rndTable[10] = {0, -10, -4, -2, -6, -3, -7, -2, -4, -1};

bool isAtRest(const sSuperBloc *cell) {
  return cell->speedx == 0 && cell->speedy == 0;
}

bool isRockOrDiamond(const sSuperBloc *cell) {
  return cell->type == BLOC_ROCK || cell->type == BLOC_DIAMOND;
}

} // namespace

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
      monsters->thereIsArockHere(
          kCell * x, static_cast<int32_t>(static_cast<float>(kCell * (y + 1)) + p->depy));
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
      monsters->thereIsArockHere(
          kCell * x, static_cast<int32_t>(static_cast<float>(kCell * (y + 1)) + p->depy));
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

// Starts the slip of the block at (x, y) towards direction when the target
// and the cell below it are free; true when it started.
bool CLevel::slipOff(int32_t x, int32_t y, int32_t direction, bool diamond) {
  sSuperBloc *block = cellAt(x, y);
  const sSuperBloc *landing = cellAt(x + direction, y + 1);
  if (!block || !landing || landing->id != 0) return false;
  if (diamond) {
    if (!isAtRest(landing) || !isPushableDiamond(x, y, direction, false)) return false;
    isPushableDiamond(x, y, direction, true);
    block->speedx *= 2;
    return true;
  }
  if (!isPushableRock(x, y, direction, false)) return false;
  isPushableRock(x, y, direction, true);
  block->speedx *= 2;
  block->slipping = 1;
  return true;
}

void CLevel::CanRockSlip(int32_t x, int32_t y) {
  const sSuperBloc *below = cellAt(x, y + 1);
  if (!below || !isRockOrDiamond(below)) return;
  if (!slipOff(x, y, -1, false)) slipOff(x, y, 1, false);
}

void CLevel::CanDiamondSlip(int32_t x, int32_t y) {
  const sSuperBloc *below = cellAt(x, y + 1);
  if (!below || !isRockOrDiamond(below) || !isAtRest(below)) return;
  if (!slipOff(x, y, -1, true)) slipOff(x, y, 1, true);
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
