// The score bar along the top of the screen: score, diamonds still needed,
// time left with its warning tick, lives and the level number.
#include "CMiscObjects.h"

#include "CLevel.h"
#include "CPebbrin.h"
#include "KGraphic.h"
#include "KSound.h"
#include "KText.h"
#include "game.h"
#include "preferences.h"
#include "sounds.h"

#include <cstdio>

sEffectsModuleState effectsModuleState = {0};

void resetEffectsModuleState() {
  effectsModuleState = sEffectsModuleState{0};
}

namespace {

// The clock starts ticking aloud below this many units.
const int32_t kTimeWarning = 30;
const int32_t kBarKerning = 3;

void drawCentred(KText *text, int32_t nb, int32_t x1, int32_t x2, int32_t y, int32_t kerning) {
  if (!text) return;
  char digits[16];
  snprintf(digits, sizeof(digits), "%d", nb);
  text->drawStringCentered(digits, x1, x2, y, kerning);
}

} // namespace

void CMiscObjects::displayBar() {
  if (surf_scoreBar) surf_scoreBar->blitRect(0, 0, -1, -1, 0, 0);
  // The warning tick is the only thing here that is not drawing.
  const bool drawing = KGraphic::isDrawing();
  if (bestiole && drawing)
    drawCentred(kSmallNumbers, bestiole->getScore(), 339, 436, 40, kBarKerning);
  if (levelPtr) {
    const int32_t left = levelPtr->getLeftDiamond();
    if (drawing) drawCentred(kSmallNumbers, left < 0 ? 0 : left, 449, 536, 40, kBarKerning);
    const int32_t t = levelPtr->getTimeLeft();
    if (t < kTimeWarning && t != effectsModuleState.oldTleft) {
      if (snd_timing) {
        snd_timing->playSample();
        snd_timing->setVolume(prefs.volumeSFX);
      }
      effectsModuleState.oldTleft = t;
    }
    if (drawing) drawCentred(kSmallNumbers, t, 544, 630, 40, kBarKerning);
  }
  if (!drawing) return;
  if (bestiole && kSmallNumbers) {
    char lives[16];
    snprintf(lives, sizeof(lives), "%d", bestiole->getLifeCount());
    kSmallNumbers->drawStringFromLeft(lives, 315, 40, kBarKerning);
  }
  drawCentred(kBigNumbers, gLevel, 185, 258, 30, kBarKerning);
}

void CMiscObjects::displaySmallNumber(int32_t nb, int32_t x, int32_t x2, int32_t y) {
  drawCentred(kSmallNumbers, nb, x, x2, y, 0);
}
