// The level panel, which slides in when a level starts, tells the diamonds and
// time it needs, fixes the diamonds that open the exit door and leaves once the
// player acts; and the game-over question, answered with up, down and confirm.
#include "CLevel.h"
#include "pictures.h"

#include "KGraphic.h"
#include "KInput.h"
#include "KText.h"
#include "preferences.h"
#include "sounds.h"

#include <cstdio>

namespace {

const int32_t kPanelY = 120;
const float kMinSpeed = 1.0f;

// The x that centres a picture in the view.
float middlePosition(int32_t viewWidth, const KGraphic *picture) {
  return (static_cast<float>(viewWidth) - picture->fimageWidth) / 2;
}

} // namespace

void CLevel::animatePanel(bool sentAway) {
  if (!surf_panel) return;
  const float middle = middlePosition(_screenWidth, surf_panel);
  // A key held from the level before must not send the panel away at once.
  if (sentAway && _panelPosX >= middle / 2) _sentAway = true;
  if (!_sentAway) {
    if (_panelPosX >= middle) {
      _panelPosX = middle;
      return;
    }
    _panelSpeedX -= 0.025f;
  } else {
    if (_panelPosX >= static_cast<float>(_screenWidth)) return;
    _panelSpeedX += 0.1f;
  }
  if (_panelSpeedX <= kMinSpeed) _panelSpeedX = kMinSpeed;
  _panelPosX += _panelSpeedX;
}

void CLevel::displayPanel() {
  freeDataPicture(&surf_gameOver);
  freeDataPicture(&surf_yes);
  freeDataPicture(&surf_no);
  if (!surf_panel || _panelPosX >= static_cast<float>(_screenWidth)) return;
  const int32_t x = static_cast<int32_t>(_panelPosX);
  drawWhole(surf_panel, x, kPanelY, true);

  // Fixed on every frame the panel shows: diamonds eaten meanwhile do not count.
  // A puzzle solved already keeps its open door: its levels hold no diamond
  // that could bring the count back to 0.
  if (_levelType == 'E' && _gotSolved) return;
  if (_levelType == 'E')
    _diamondLeftToWin = 1;
  else if (_levelType == 'S')
    _diamondLeftToWin = _diamondCount * 5 / 100;
  else
    _diamondLeftToWin = _diamondCount * _diamondQuota / 100;
  if (_diamondLeftToWin < 1) _diamondLeftToWin = 1;

  if (_levelType != 'L' || !numbersText) return;
  char text[16];
  snprintf(text, sizeof(text), "%d", static_cast<int>(_diamondLeftToWin));
  numbersText->drawStringFromRight(text, static_cast<int32_t>(_panelPosX + 118), 242, 2);
  snprintf(text, sizeof(text), "%d", static_cast<int>(_timeLeft));
  numbersText->drawStringCentered(text, static_cast<int32_t>(_panelPosX + 100),
                                  static_cast<int32_t>(_panelPosX + 164), 282, 2);
}

int32_t CLevel::showGameOver() {
  if (!surf_gameOver) {
    surf_gameOver = loadDataPicture("data\\interface\\gameover.bmp");
    _GameOvpanelPosX = -surf_gameOver->fimageWidth;
    _gameOverspeedX = 10;
    // A key still held from play must not answer.
    KInput::waitForKeyRelease(K_VK_SPACE);
    KInput::waitForKeyRelease(K_VK_RETURN);
  }
  if (!surf_yes) {
    freeDataPicture(&surf_no);
    surf_yes = loadDataPicture("data\\interface\\gameoverYes.bmp");
    surf_no = loadDataPicture("data\\interface\\gameoverNo.bmp");
  }

  bool &yesSelected = levelDrawState.yesSelected;
  drawWhole(surf_gameOver, static_cast<int32_t>(_GameOvpanelPosX), kPanelY, true);
  const int32_t yesnoX = static_cast<int32_t>(_GameOvpanelPosX + 18);
  if (yesSelected)
    drawWhole(surf_yes, yesnoX, 226, false);
  else
    drawWhole(surf_no, yesnoX, 280, false);

  if (KInput::isPressed(K_VK_UP)) {
    if (!yesSelected) playSound(snd_menuBip, prefs.volumeSFX, false);
    yesSelected = true;
  }
  if (KInput::isPressed(K_VK_DOWN)) {
    if (yesSelected) playSound(snd_menuBip, prefs.volumeSFX, false);
    yesSelected = false;
  }

  if (!KInput::isPressed(K_VK_RETURN) && !KInput::isPressed(K_VK_SPACE)) {
    animateGameOverPanel();
    return 0;
  }
  freeDataPicture(&surf_gameOver);
  freeDataPicture(&surf_yes);
  freeDataPicture(&surf_no);
  if (yesSelected) return 5;
  KInput::waitForKeyRelease(K_VK_RETURN);
  KInput::waitForKeyRelease(K_VK_SPACE);
  return 6;
}

int32_t CLevel::animateGameOverPanel() {
  if (!surf_gameOver) return 0;
  const float middle = middlePosition(_screenWidth, surf_gameOver);
  if (_GameOvpanelPosX < middle) {
    _gameOverspeedX -= 0.025f;
    if (_gameOverspeedX <= kMinSpeed) _gameOverspeedX = kMinSpeed;
    _GameOvpanelPosX += _gameOverspeedX;
  } else {
    _GameOvpanelPosX = middle;
  }
  return 0;
}
