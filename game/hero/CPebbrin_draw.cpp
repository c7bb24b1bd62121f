// Drawing the hero: his pose and frame, the blinking and the shield of his
// invincibility, the heart of a won life, and his sprite sheet.
#include "CPebbrin.h"

#include "CLevel.h"
#include "KGraphic.h"
#include "KMiscTools.h"

namespace {

// Rows of the sprite sheet after the 16 poses.
const int32_t kFlyingLifeRow = 16;
const int32_t kShieldRow = 17;

void drawSprite(KGraphic *sheet, int32_t frame, int32_t row, float x, float y) {
  if (!sheet) return;
  sheet->blitAlphaRect(frame * kCell, row * kCell, frame * kCell + kCell, row * kCell + kCell,
                       static_cast<int32_t>(x), static_cast<int32_t>(y));
}

// The poses at rest play at half the speed of the others.
int32_t frameDelay(int32_t pose) {
  switch (pose) {
  case POSE_STANDING:
  case POSE_BORED:
  case POSE_UNDER_BLOCK:
  case POSE_EATING_IN_PLACE:
    return 4;
  default:
    return 2;
  }
}

} // namespace

bool CPebbrin::displayPebbrin() {
  sHeroModuleState &m = heroModuleState;
  if (_lifeCount < 1 || !levelPtr) return false;
  if (_isDead) {
    // Out of a secret or puzzle level, a death leads on to the next level.
    if (!levelPtr->isSecretLevel()) return false;
    m.waitTimer++;
    if (m.waitTimer <= 100) return false;
    m.waitTimer = 0;
    return true;
  }

  m.bouclierTimer++;
  if (m.bouclierTimer > 2) {
    m.bouclierTimer = 0;
    m.bouclier++;
    if (m.bouclier > 32) m.bouclier = 0;
  }
  // The shield turns around the hero: half its turn behind him, half in front.
  if (isPebbrinInvincible() && m.bouclier > 15)
    drawSprite(surf_pebbrin, m.bouclier - 16, kShieldRow, displayX, displayY);
  if (isPebbrinInvincible()) {
    // Each blink is one frame shorter than the last.
    _blinkingTimer++;
    if (_blinkingTimer > _blinkingSpeed) {
      _blinkingSpeed--;
      _blinkingTimer = 0;
      _blinking++;
    }
    if (_blinking % 2 != 0) drawSprite(surf_pebbrin, animCount, animIndex, displayX, displayY);
  } else {
    drawSprite(surf_pebbrin, animCount, animIndex, displayX, displayY);
  }
  if (isPebbrinInvincible() && m.bouclier < 16)
    drawSprite(surf_pebbrin, m.bouclier, kShieldRow, displayX, displayY);

  const int32_t tempo = frameDelay(animIndex);
  isOnSecretDoor();
  isOnEnigmoDoor(false);
  if (animIndex == POSE_DOOR && animCount == 15) return true;
  // A pose with a shorter delay than the last one takes over at once.
  animTimer++;
  if (animTimer >= tempo) {
    animTimer = 0;
    animCount++;
    if (animCount > 15) animCount = 0;
  }
  return false;
}

void CPebbrin::displayFlyingLife() {
  sHeroModuleState &m = heroModuleState;
  if (!_isFlyingLife) return;
  m.flyingTimer++;
  if (m.flyingTimer > 2) {
    m.flyingTimer = 0;
    m.flyingFrame++;
    if (m.flyingFrame > 15) m.flyingFrame = 0;
  }
  _flyingProgress++;
  // The last frame of the flight is still drawn.
  if (_flyingProgress >= 50) _isFlyingLife = false;
  _flyingLifeX -= _flyingLifeSpeedX;
  _flyingLifeY -= _flyingLifeSpeedY;
  drawSprite(surf_pebbrin, m.flyingFrame, kFlyingLifeRow, _flyingLifeX, _flyingLifeY);
}

void CPebbrin::loadSurfaces() {
  freeSurfaces();
  // A missing sheet leaves a picture without pixels: the hero is then not drawn.
  surf_pebbrin = new KGraphic;
  surf_pebbrin->loadPicture(KMiscTools::makeFilePath("data\\perso\\belette.bmp"), true, false, 31,
                            31);
}

void CPebbrin::freeSurfaces() {
  delete surf_pebbrin;
  surf_pebbrin = nullptr;
  delete surf_bomb;
  surf_bomb = nullptr;
}
