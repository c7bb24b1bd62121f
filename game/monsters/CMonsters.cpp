// The monster pool: its pictures, filling it, the frame's moves with the
// Darkers' return and the hero's contact, falling blocks crushing monsters,
// and the drawing.
#include "CMonster.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CPebbrin.h"
#include "GameRandom.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "grid.h"

// Null means no game is in play to the snapshot code. Inside CMonster's methods the same name
// means the member array instead.
CMonster *monsters = nullptr;

sMonsterModuleState monsterModuleState = {0};

// Separate from CMonster::reset, which empties the pool but leaves this clock running.
void resetMonsterModuleState() {
  monsterModuleState = sMonsterModuleState{0};
}

namespace {

// Frames a dead Darker waits, counted on the one shared clock.
const int32_t kDarkerReturnFrames = 350;

} // namespace

// The picture pointers must be null before loadGraphics, which begins by deleting what they point
// to.
CMonster::CMonster()
    : pebbrX(0), pebbrY(0), monsters(), surf_Sly(nullptr), surf_Walker(nullptr), surf_Bird(nullptr),
      surf_Bat(nullptr), surf_Rat(nullptr), surf_Darker(nullptr) {
  loadGraphics();
  reset();
}

CMonster::~CMonster() {
  freeGraphics();
}

// Frees the old sheets first, so it can be called again without leaking them.
bool CMonster::loadGraphics() {
  freeGraphics();
  const struct {
    KGraphic **picture;
    const char *name;
  } sheets[] = {
      {&surf_Sly, "data\\perso\\slymon.bmp"},  {&surf_Walker, "data\\perso\\guarder.bmp"},
      {&surf_Bird, "data\\perso\\flyber.bmp"}, {&surf_Bat, "data\\perso\\bat.bmp"},
      {&surf_Rat, "data\\perso\\rat.bmp"},     {&surf_Darker, "data\\perso\\pebbrinnoir.bmp"}};
  for (const auto &sheet : sheets) {
    *sheet.picture = new KGraphic;
    (*sheet.picture)->loadPicture(KMiscTools::makeFilePath(sheet.name), true, false, 31, 31);
  }
  return true;
}

// Deleting null does nothing and each pointer is nulled after, so repeated calls are harmless.
bool CMonster::freeGraphics() {
  KGraphic **pictures[] = {&surf_Sly, &surf_Walker, &surf_Bird, &surf_Bat, &surf_Rat, &surf_Darker};
  for (KGraphic **picture : pictures) {
    delete *picture;
    *picture = nullptr;
  }
  return true;
}

// Only the two flags are cleared; add fills the other fields. Clearing killed keeps a dead Darker
// from returning in an emptied pool.
void CMonster::reset() {
  for (sMonster &m : monsters) {
    m.alive = false;
    m.killed = false;
  }
}

// Takes the first slot without a living monster. If a killed one lay there, it no longer counts in
// getKillCount, and a Darker there no longer returns.
void CMonster::add(int32_t type, int32_t x, int32_t y) {
  for (sMonster &m : monsters) {
    if (m.alive) continue;
    m.alive = true;
    m.type = static_cast<int16_t>(type);
    m.posX = m.startX = static_cast<float>(x);
    m.posY = m.startY = static_cast<float>(y);
    // Starts to the left, matching the facing of 1 set below.
    m.speedx = -1;
    m.speedy = 0;
    m.timer = 0;
    m.maxTimer = (type == MONSTER_BAT || type == MONSTER_RAT) ? 1 : 2;
    m.startAnim = 0;
    m.maxAnim = 15;
    // A frame from 0 to 14, so that monsters do not step in unison. It draws from the game's
    // random generator, so adding monsters in another order changes what follows.
    m.animIndex = gameRand() % 15;
    m.demarche = 1;
    m.destX = 0;
    m.destY = 0;
    m.killed = false;
    return;
  }
}

void CMonster::animate() {
  // Copied before any monster moves, so the contact test uses one hero position for the whole
  // frame.
  if (bestiole) {
    pebbrX = bestiole->getX();
    pebbrY = bestiole->getY();
  }
  if (!levelPtr) return;
  for (sMonster &m : monsters) {
    // The clock advances once for each killed Darker, not once a frame: one alone returns on the
    // 351st frame, while with two dead since it stood at 0 the first returns on the 176th. The
    // order of the tests matters, as other monsters must not advance it.
    if (m.killed && m.type == MONSTER_DARKER &&
        ++monsterModuleState.darkerTimer > kDarkerReturnFrames) {
      monsterModuleState.darkerTimer = 0;
      // Only the place and the flags are put back; speed and facing stay as they were at death. It
      // then moves in this same frame.
      m.posX = m.startX;
      m.posY = m.startY;
      m.killed = false;
      m.alive = true;
    }
    if (!m.alive) continue;
    moveMonster(&m);
    // A monster that died in its move still kills the hero it reached.
    if (bestiole &&
        levelPtr->RectOverlap(m.posX + 5, m.posY + 5, m.posX + 43, m.posY + 43,
                              static_cast<float>(pebbrX + 4), static_cast<float>(pebbrY + 4),
                              static_cast<float>(pebbrX + 44), static_cast<float>(pebbrY + 44)) &&
        !bestiole->isPebbrinDead() && !bestiole->getTransitionState()) {
      // Contact kills the monster too, and a Darker killed here begins counting on the next frame.
      killMonster(&m);
      bestiole->killPebbrin();
    }
  }
}

void CMonster::display() {
  // Drawing changes no monster, so skipping it leaves play the same.
  if (!levelPtr || !KGraphic::isDrawing()) return;
  const int32_t scrollX = levelPtr->GetScrollX();
  const int32_t scrollY = levelPtr->GetScrollY();
  for (const sMonster &m : monsters) {
    if (!m.alive) continue;
    KGraphic *sheet = nullptr;
    switch (m.type) {
    case MONSTER_SLY:
      sheet = surf_Sly;
      break;
    case MONSTER_WALKER:
      sheet = surf_Walker;
      break;
    case MONSTER_BIRD:
      sheet = surf_Bird;
      break;
    case MONSTER_BAT:
      sheet = surf_Bat;
      break;
    case MONSTER_DARKER:
      sheet = surf_Darker;
      break;
    case MONSTER_RAT:
      sheet = surf_Rat;
      break;
    }
    // A type outside the six kinds has no sheet and is passed over.
    if (!sheet) continue;
    // The play area starts 75 pixels below the top of the screen.
    sheet->blitAlphaRect(kCell * m.animIndex, kCell * m.demarche, kCell * m.animIndex + kCell,
                         kCell * m.demarche + kCell, static_cast<int32_t>(m.posX - scrollX),
                         static_cast<int32_t>(m.posY - scrollY + 75), false, false);
  }
}

// A Darker that came back has killed cleared, so the count can go down.
int32_t CMonster::getKillCount() {
  int32_t count = 0;
  for (const sMonster &m : monsters)
    if (!m.alive && m.killed) count++;
  return count;
}

// Both boxes are drawn in a little so that neighbours do not touch: a block at x 48 spans 50 to
// 94, a monster at x 96 spans 98 to 142. One block can crush several monsters.
void CMonster::thereIsArockHere(int32_t x, int32_t y) {
  if (!levelPtr) return;
  for (sMonster &m : monsters) {
    if (!m.alive || m.type == MONSTER_BIRD || m.type == MONSTER_BAT) continue;
    if (levelPtr->RectOverlap(m.posX + 2, m.posY + 4, m.posX + 46, m.posY + 42,
                              static_cast<float>(x + 2), static_cast<float>(y + 2),
                              static_cast<float>(x + 46), static_cast<float>(y + 46))) {
      killMonster(&m);
      if (cmiscObjects) cmiscObjects->addExplo(m.posX, m.posY);
    }
  }
}

// The two flags differ: alive false frees the slot, killed true counts the death and lets a Darker
// return. Type and position stay, and thereIsArockHere uses the position for its explosion.
void CMonster::killMonster(sMonster *m) {
  if (!m) return;
  m->alive = false;
  m->killed = true;
}
