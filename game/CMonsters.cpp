// The monster pool: filling it, and falling blocks crushing monsters.
#include "CMonster.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "GameRandom.h"

CMonster *monsters = nullptr;

CMonster::CMonster()
    : pebbrX(0), pebbrY(0), monsters(), surf_Sly(nullptr), surf_Walker(nullptr), surf_Bird(nullptr),
      surf_Bat(nullptr), surf_Rat(nullptr), surf_Darker(nullptr) {
  reset();
}

CMonster::~CMonster() {}

void CMonster::reset() {
  for (sMonster &m : monsters) {
    m.alive = false;
    m.killed = false;
  }
}

// Fills the first slot that is not alive, so a killed monster's slot is used again. When the pool
// is full, nothing is added and gameRand is not called.
void CMonster::add(int32_t type, int32_t x, int32_t y) {
  for (sMonster &m : monsters) {
    if (m.alive) continue;
    m.alive = true;
    m.type = static_cast<int16_t>(type);
    // The start fields keep the place where the monster was put, apart from its current position.
    m.posX = m.startX = static_cast<float>(x);
    m.posY = m.startY = static_cast<float>(y);
    m.speedx = -1;
    m.speedy = 0;
    m.timer = 0;
    m.maxTimer = (type == MONSTER_BAT || type == MONSTER_RAT) ? 1 : 2;
    m.startAnim = 0;
    m.maxAnim = 15;
    // The remainder stays below maxAnim, and a random first frame keeps monsters added together
    // from all animating in step.
    m.animIndex = gameRand() % 15;
    m.demarche = 1;
    m.destX = 0;
    m.destY = 0;
    m.killed = false;
    return;
  }
}

// Birds and bats are exempt. The loop goes on after a hit, so one rock can kill several monsters
// at once.
void CMonster::thereIsArockHere(int32_t x, int32_t y) {
  if (!levelPtr) return;
  for (sMonster &m : monsters) {
    if (!m.alive || m.type == MONSTER_BIRD || m.type == MONSTER_BAT) continue;
    // Both boxes are inset, so bodies in neighbouring cells do not touch. A monster at y 96 has
    // its top at 100: a rock at y 48 ends at 94 and misses, one at y 55 ends at 101 and hits.
    if (levelPtr->RectOverlap(m.posX + 2, m.posY + 4, m.posX + 46, m.posY + 42,
                              static_cast<float>(x + 2), static_cast<float>(y + 2),
                              static_cast<float>(x + 46), static_cast<float>(y + 46))) {
      killMonster(&m);
      if (cmiscObjects) cmiscObjects->addExplo(m.posX, m.posY);
    }
  }
}

// Clearing alive frees the slot for add, while killed tells it from a slot that was never filled.
// The position stays, which is why thereIsArockHere can still place the explosion after this call.
void CMonster::killMonster(sMonster *m) {
  if (!m) return;
  m->alive = false;
  m->killed = true;
}

sMonsterModuleState monsterModuleState = {0};

void resetMonsterModuleState() { monsterModuleState = sMonsterModuleState{0}; }

// Stand-ins until the monsters' movement lands.
bool CMonster::loadGraphics() { return true; }
bool CMonster::freeGraphics() { return true; }
void CMonster::animate() {}
void CMonster::display() {}
int32_t CMonster::getKillCount() { return 0; }
void CMonster::moveMonster(sMonster *) {}
bool CMonster::isGoingToDie(sMonster *) { return false; }
bool CMonster::canMove(sMonster *, int32_t, int32_t) { return false; }
bool CMonster::canDarkerMove(sMonster *, int32_t, int32_t) { return false; }
void CMonster::MoveSly(sMonster *) {}
void CMonster::MoveWalker(sMonster *) {}
void CMonster::MoveBird(sMonster *) {}
void CMonster::MoveBat(sMonster *) {}
void CMonster::MoveRat(sMonster *) {}
void CMonster::MoveDarker(sMonster *) {}
void CMonster::darkerPickAdirection(sMonster *) {}
