// How each kind of monster moves: straight on between cell corners, a choice
// of direction at a corner where the way on is shut, dying in a killing cell.
#include "CMonster.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "grid.h"

namespace {

// Floats become pixels and cells by dropping the fraction toward zero, so a
// monster just left of the grid's edge still counts as in column 0.
int32_t trunc32(float v) {
  return static_cast<int32_t>(v);
}

bool isAligned(const sMonster *m) {
  return trunc32(m->posX) % kCell == 0 && trunc32(m->posY) % kCell == 0;
}

void setSpeed(sMonster *m, float sx, float sy) {
  m->speedx = sx;
  m->speedy = sy;
}

// Later tests win, so a vertical speed decides the facing.
void faceItsWay(sMonster *m) {
  if (m->speedx < 0) m->demarche = 1;
  if (m->speedx > 0) m->demarche = 0;
  if (m->speedy > 0) m->demarche = 2;
  if (m->speedy < 0) m->demarche = 3;
}

// The Walker's and the Rat's choice; the Rat runs at 2 towards a hero on its
// row (or column) at the moment it chooses.
void chaseHero(CMonster *pool, sMonster *m, bool rat) {
  const float px = static_cast<float>(pool->pebbrX);
  const float py = static_cast<float>(pool->pebbrY);
  const float across = (rat && py == m->posY) ? 2 : 1;
  const float along = (rat && px == m->posX) ? 2 : 1;
  if (px < m->posX && pool->canMove(m, -1, 0))
    setSpeed(m, -across, 0);
  else if (px > m->posX && pool->canMove(m, 1, 0))
    setSpeed(m, across, 0);
  else if (py > m->posY && pool->canMove(m, 0, 1))
    setSpeed(m, 0, along);
  else if (pool->canMove(m, 0, -1))
    setSpeed(m, 0, -along);
  else if (pool->canMove(m, 0, 1))
    setSpeed(m, 0, 1);
  else if (pool->canMove(m, 1, 0))
    setSpeed(m, 1, 0);
  else if (pool->canMove(m, -1, 0))
    setSpeed(m, -1, 0);
}

} // namespace

void CMonster::moveMonster(sMonster *m) {
  if (!m || !levelPtr) return;
  m->timer++;
  if (m->speedx == 0 && m->speedy == 0) m->speedx = 1;
  if (m->timer > m->maxTimer) {
    m->timer = 0;
    if (++m->animIndex > m->maxAnim) m->animIndex = m->startAnim;
  }
  if (isGoingToDie(m)) return;
  if (m->type == MONSTER_BAT) {
    MoveBat(m);
    return;
  }
  const int32_t sx = trunc32(m->speedx);
  const int32_t sy = trunc32(m->speedy);
  if (!isAligned(m)) {
    m->posX += m->speedx;
    m->posY += m->speedy;
    return;
  }
  setSpeed(m, 0, 0);
  if (canMove(m, signOf(sx), signOf(sy))) {
    setSpeed(m, static_cast<float>(sx), static_cast<float>(sy));
    m->posX += m->speedx;
    m->posY += m->speedy;
    return;
  }
  switch (m->type) {
  case MONSTER_SLY:
    MoveSly(m);
    break;
  case MONSTER_WALKER:
    MoveWalker(m);
    break;
  case MONSTER_BIRD:
    m->speedx = static_cast<float>(sx);
    MoveBird(m);
    break;
  case MONSTER_DARKER:
    MoveDarker(m);
    break;
  case MONSTER_RAT:
    MoveRat(m);
    break;
  }
  m->posX += m->speedx;
  m->posY += m->speedy;
  faceItsWay(m);
}

bool CMonster::isGoingToDie(sMonster *m) {
  if (!levelPtr || !m || m->type == MONSTER_BIRD || m->type == MONSTER_BAT) return false;
  const int32_t cx = trunc32(m->posX) / kCell;
  const int32_t cy = trunc32(m->posY) / kCell;
  if (!levelPtr->isKillingBloc(cx, cy)) return false;
  killMonster(m);
  if (cmiscObjects)
    cmiscObjects->addExplo(static_cast<float>(kCell * cx), static_cast<float>(kCell * cy));
  return true;
}

bool CMonster::canMove(sMonster *m, int32_t dx, int32_t dy) {
  if (!levelPtr || !m || m->type == MONSTER_BIRD || m->type == MONSTER_BAT) return false;
  return levelPtr->isBlocZeroNotBusy(trunc32(m->posX / kCell + static_cast<float>(dx)),
                                     trunc32(m->posY / kCell + static_cast<float>(dy)));
}

bool CMonster::canDarkerMove(sMonster *m, int32_t dx, int32_t dy) {
  if (!levelPtr || !m || m->type == MONSTER_BIRD || m->type == MONSTER_BAT) return false;
  return levelPtr->isBlocNotBusyDarker(trunc32(m->posX / kCell + static_cast<float>(dx)),
                                       trunc32(m->posY / kCell + static_cast<float>(dy)), dx, dy);
}

void CMonster::MoveSly(sMonster *m) {
  // Across its way first, then along it.
  static const int32_t kFromSideways[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  static const int32_t kFromUpright[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
  const bool sideways = m->demarche == 0 || m->demarche == 1;
  for (const auto &d : sideways ? kFromSideways : kFromUpright) {
    if (canMove(m, d[0], d[1])) {
      setSpeed(m, static_cast<float>(d[0]), static_cast<float>(d[1]));
      return;
    }
  }
}

void CMonster::MoveWalker(sMonster *m) {
  chaseHero(this, m, false);
}

void CMonster::MoveRat(sMonster *m) {
  chaseHero(this, m, true);
}

void CMonster::MoveBird(sMonster *m) {
  if (!levelPtr) return;
  const float width = static_cast<float>(levelPtr->getLevelWidth());
  if (m->posX >= width - kCell)
    setSpeed(m, -1, 0);
  else if (m->posX <= 0)
    setSpeed(m, 1, 0);
}

void CMonster::MoveBat(sMonster *m) {
  // Only the side the speed was just pushed to is held at 0.5.
  const float px = static_cast<float>(pebbrX);
  const float py = static_cast<float>(pebbrY);
  if (px < m->posX) {
    m->speedx -= 0.01;
    if (m->speedx <= -0.5) m->speedx = -0.5;
  }
  if (px > m->posX) {
    m->speedx += 0.01;
    if (m->speedx >= 0.5) m->speedx = 0.5;
  }
  if (py < m->posY) {
    m->speedy -= 0.01;
    if (m->speedy <= -0.5) m->speedy = -0.5;
  }
  if (py > m->posY) {
    m->speedy += 0.01;
    if (m->speedy >= 0.5) m->speedy = 0.5;
  }
  m->posX += m->speedx;
  m->posY += m->speedy;
  faceItsWay(m);
}

void CMonster::MoveDarker(sMonster *m) {
  // At a cell corner the first two tests already stop it, so it always chooses.
  if (trunc32(m->posX) % kCell == 0) m->speedx = 0;
  if (trunc32(m->posY) % kCell == 0) m->speedy = 0;
  if (trunc32(m->destX) == trunc32(m->posX)) m->speedx = 0;
  if (trunc32(m->destY) == trunc32(m->posY)) m->speedy = 0;
  if (m->speedx == 0 && m->speedy == 0) darkerPickAdirection(m);
  // moveMonster adds the speed once more: the first step of a choice is double.
  m->posX += m->speedx;
  m->posY += m->speedy;
}

void CMonster::darkerPickAdirection(sMonster *m) {
  m->destX = static_cast<float>(kCell * (pebbrX / kCell));
  m->destY = static_cast<float>(kCell * (pebbrY / kCell));
  const float px = static_cast<float>(pebbrX);
  const float py = static_cast<float>(pebbrY);
  // Each test may eat the cell it asks about, so the first success ends the
  // choice. Going up needs an empty cell: the Darker never digs upwards.
  if (px == m->posX) {
    if (py > m->posY && canDarkerMove(m, 0, 1)) {
      setSpeed(m, 0, 2);
      return;
    }
    if (canMove(m, 0, -1) && canDarkerMove(m, 0, -1)) {
      setSpeed(m, 0, -2);
      return;
    }
  }
  if (px < m->posX && canDarkerMove(m, -1, 0))
    setSpeed(m, -2, 0);
  else if (px > m->posX && canDarkerMove(m, 1, 0))
    setSpeed(m, 2, 0);
  else if (py > m->posY && canDarkerMove(m, 0, 1))
    setSpeed(m, 0, 2);
  else if (canMove(m, 0, -1) && canDarkerMove(m, 0, -1))
    setSpeed(m, 0, -2);
  else if (canDarkerMove(m, 0, 1))
    setSpeed(m, 0, 2);
  else if (canDarkerMove(m, 1, 0))
    setSpeed(m, 2, 0);
  else if (canDarkerMove(m, -1, 0))
    setSpeed(m, -2, 0);
}
