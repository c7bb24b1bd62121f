// Explosions and score pop-ups: taking a slot for a new one.
#include "CMiscObjects.h"

#include "KSound.h"
#include "preferences.h"
#include "sounds.h"

CMiscObjects *cmiscObjects = nullptr;

CMiscObjects::CMiscObjects()
    : fifties(), explo(), surf_elements(nullptr), surf_explosion(nullptr), surf_scoreBar(nullptr),
      kSmallNumbers(nullptr), kBigNumbers(nullptr) {
  resetFifty();
}

CMiscObjects::~CMiscObjects() {}

void CMiscObjects::resetFifty() {
  for (sFifty &f : fifties) f.alive = false;
  for (sExplo &e : explo) e.alive = false;
}

// Takes the first slot that is not alive. With all seven in use the loop runs out and the request
// is dropped, sound included.
void CMiscObjects::addExplo(float x, float y) {
  for (sExplo &e : explo) {
    if (e.alive) continue;
    e.alive = true;
    // The picture starts 48 pixels up and left of the given corner: a body at (96, 144) gets an
    // explosion at (48, 96).
    e.x = x - 48;
    e.y = y - 48;
    e.timer = 0;
    e.anim = 0;
    if (snd_explode) {
      snd_explode->playSample();
      snd_explode->setVolume(prefs.volumeSFX / 2);
    }
    return;
  }
}

// Works like addExplo, but silently and with no offset. Setting timer to 0 matters because a
// reused slot still holds the rise of its last pop-up.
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

sEffectsModuleState effectsModuleState = {0};

void resetEffectsModuleState() { effectsModuleState = sEffectsModuleState{0}; }

// Stand-ins until the effects' drawing lands.
void CMiscObjects::MorphRocks(int32_t, int32_t) {}
void CMiscObjects::display() {}
void CMiscObjects::displayBar() {}
void CMiscObjects::displaySmallNumber(int32_t, int32_t, int32_t, int32_t) {}
