// Explosions and score pop-ups: the pictures and digits they need, taking a
// slot for a new one, and drawing and advancing every live one each frame.
#include "CMiscObjects.h"
#include "glyphtables.h"
#include "pictures.h"

#include "CLevel.h"
#include "CPebbrin.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "KText.h"
#include "grid.h"
#include "preferences.h"
#include "sounds.h"

#include <string>

CMiscObjects *cmiscObjects = nullptr;

namespace {

const int32_t kScoreBarHeight = 75;
const int32_t kExploFrameSize = 144;
const int32_t kExploLastFrame = 22;
// At half a pixel per display call, a pop-up is drawn 37 times, from a rise of 0 up to 18.
const float kPopupRise = 18.0f;

KText *loadDataFont(const char *name, KFont *table) {
  const std::string path = KMiscTools::makeFilePath(name);
  return new KText(path.c_str(), table);
}

} // namespace

CMiscObjects::CMiscObjects()
    : fifties(), explo(), surf_elements(nullptr), surf_explosion(nullptr), surf_scoreBar(nullptr),
      kSmallNumbers(nullptr), kBigNumbers(nullptr) {
  surf_explosion = loadDataPicture("data\\perso\\explosion.bmp");
  surf_scoreBar = loadDataPicture("data\\interface\\menu.bmp");
  kSmallNumbers = loadDataFont("data\\interface\\smallfont.bmp", ksmlnb);
  kBigNumbers = loadDataFont("data\\interface\\bigfont.bmp", kbignb);
}

// surf_elements is left out because the level owns that sheet.
CMiscObjects::~CMiscObjects() {
  delete surf_scoreBar;
  surf_scoreBar = nullptr;
  delete kSmallNumbers;
  kSmallNumbers = nullptr;
  delete kBigNumbers;
  kBigNumbers = nullptr;
  delete surf_explosion;
  surf_explosion = nullptr;
}

// Clearing the flags is enough, as a slot's position and timer are set again when it is taken.
void CMiscObjects::resetFifty() {
  for (sFifty &f : fifties) f.alive = false;
  for (sExplo &e : explo) e.alive = false;
}

void CMiscObjects::addExplo(float x, float y) {
  for (sExplo &e : explo) {
    if (e.alive) continue;
    e.alive = true;
    // The picture covers 3 x 3 cells, so it starts one cell up and left to centre on the body. For
    // a body in column 5 it covers columns 4 to 6, and the blast uses the same corner.
    e.x = x - kCell;
    e.y = y - kCell;
    e.timer = 0;
    e.anim = 0;
    if (snd_explode) {
      snd_explode->playSample();
      snd_explode->setVolume(prefs.volumeSFX / 2);
    }
    return;
  }
}

void CMiscObjects::addFifty(float x, float y) {
  for (sFifty &f : fifties) {
    if (f.alive) continue;
    f.alive = true;
    f.x = x;
    f.y = y;
    f.timer = 0;
    return;
  }
}

// Drawing also advances the effects, so their speed depends on how often this is called.
void CMiscObjects::display() {
  const float sx = levelPtr ? static_cast<float>(levelPtr->GetScrollX()) : 0;
  const float sy = levelPtr ? static_cast<float>(levelPtr->GetScrollY()) : 0;

  for (sFifty &f : fifties) {
    if (!f.alive) continue;
    // The sheet belongs to the level, which may have freed it already.
    if (surf_elements)
      surf_elements->blitAlphaRect(8, 500, 31, 510, static_cast<int32_t>(f.x - sx),
                                   static_cast<int32_t>(f.y - f.timer - sy + kScoreBarHeight));
    // Advanced even when no sheet is set, so a pop-up still ends and frees its slot.
    f.timer += 0.5f;
    if (f.timer > kPopupRise) {
      f.timer = 0;
      f.alive = false;
    }
  }

  for (sExplo &e : explo) {
    if (!e.alive) continue;
    if (surf_explosion) {
      // The frames lie side by side: frame 3 starts at x = 432.
      const int32_t left = e.anim * kExploFrameSize;
      surf_explosion->blitAlphaRect(left, 0, left + kExploFrameSize - 1, kExploFrameSize - 1,
                                    static_cast<int32_t>(e.x - sx),
                                    static_cast<int32_t>(e.y - sy + kScoreBarHeight));
    }
    e.timer += 1;
    // Each frame stays for three calls, so all 23 take 69.
    if (e.timer <= 2) continue;
    e.timer = 0;
    e.anim++;
    // Reached once per new frame, so the blast strikes 11 times and also hits what enters the area
    // meanwhile. It may call addExplo during this loop; this slot is still alive then, so it
    // cannot be taken over.
    if (e.anim >= 5 && e.anim <= 15)
      MorphRocks(static_cast<int32_t>(e.x / kCell), static_cast<int32_t>(e.y / kCell));
    if (e.anim > kExploLastFrame) {
      e.anim = 0;
      e.alive = false;
    }
  }

  // Comes after the effects, so the bar covers any that reach the top of the screen.
  displayBar();
  if (levelPtr) {
    levelPtr->displayBombs();
    if (bestiole) levelPtr->displayKey(bestiole->getKeyCount());
  }
  if (bestiole) bestiole->displayFlyingLife();
}
