// The high-score name entry after the last life: a panel slides in from the
// left, the player types three letters (or picks them with the arrows, as a
// pad does), Return records them with the score and sends the panel on to
// the right.
#include "CPebbrin.h"

#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "assisted_highscores.h"
#include "glyphtables.h"
#include "pictures.h"
#include "preferences.h"

#include <cstdio>

namespace {

const int32_t kScreenWidth = 640;
const int32_t kPanelY = 120;
const int32_t kPanelSpeed = 16;
const int32_t kLettersX = 72; // from the panel's left edge
const int32_t kLettersY = 266;
const int32_t kLetterStep = 30;
const int32_t kCursorShown = 30; // frames of a blink period with the cursor letter shown
const int32_t kCursorPeriod = 60;

// Reads a typed letter into the name. With several letters held, the latest
// in the alphabet wins; the game then waits until every letter is released.
void typeLetter(CPebbrin *hero) {
  char letter = 0;
  for (int n = 0; n < 26; n++)
    if (KInput::isPressed(static_cast<EKeyboardLayout>(K_VK_A + n)))
      letter = static_cast<char>('A' + n);
  if (!letter) return;
  for (int n = 0; n < 26; n++) KInput::waitForKeyRelease(static_cast<EKeyboardLayout>(K_VK_A + n));
  hero->highName[hero->highNameCount] = letter;
  hero->highNameCount++;
  if (hero->highNameCount > 2) hero->highNameCount = 0;
}

// The pad's way in, beside typing: Up and Down change the current letter (a
// letter not chosen yet becomes A or Z), Right or Space goes to the next
// letter and Left back, each once a press.
void stepLetter(CPebbrin *hero) {
  char &letter = hero->highName[hero->highNameCount];
  const bool chosen = letter >= 'A' && letter <= 'Z';
  if (KInput::isPressed(K_VK_UP)) {
    letter = chosen ? static_cast<char>('A' + (letter - 'A' + 1) % 26) : 'A';
    KInput::waitForKeyRelease(K_VK_UP);
  } else if (KInput::isPressed(K_VK_DOWN)) {
    letter = chosen ? static_cast<char>('A' + (letter - 'A' + 25) % 26) : 'Z';
    KInput::waitForKeyRelease(K_VK_DOWN);
  } else if (KInput::isPressed(K_VK_RIGHT) || KInput::isPressed(K_VK_SPACE)) {
    hero->highNameCount = (hero->highNameCount + 1) % 3;
    KInput::waitForKeyRelease(K_VK_RIGHT);
    KInput::waitForKeyRelease(K_VK_SPACE);
  } else if (KInput::isPressed(K_VK_LEFT)) {
    hero->highNameCount = (hero->highNameCount + 2) % 3;
    KInput::waitForKeyRelease(K_VK_LEFT);
  }
}

} // namespace

bool CPebbrin::isHighScore() {
  return score > highscoresOfThisGame()[4].score;
}

void CPebbrin::loadHighscorePanel() {
  highName[0] = highName[1] = highName[2] = 'a';
  highNameCount = 0;
  _higoAway = 0;
  _playerscore = score;
  freeHighscorePanel();
  surf_hipanel = new KGraphic();
  surf_hipanel->loadPicture(KMiscTools::makeFilePath("data\\interface\\gameoverHi.bmp"), true,
                            false, 31, 31);
  _hiposX = -surf_hipanel->_imageWidth;
  _hispeedX = kPanelSpeed;
  fillHighScoreLetters(highFontsTable);
  text_highscoresFont =
      new KText(KMiscTools::makeFilePath("data\\interface\\alphab.bmp"), highFontsTable);
  KInput::waitForKeyRelease(K_VK_SPACE);
  KInput::waitForKeyRelease(K_VK_RETURN);
}

bool CPebbrin::handleHighscorePanel() {
  const int32_t width = surf_hipanel ? surf_hipanel->_imageWidth : 0;
  const int32_t middleX = (kScreenWidth - width) / 2;
  _hiposX += _hispeedX;
  if (!_higoAway) {
    if (_hiposX >= middleX) {
      _hiposX = middleX;
      typeLetter(this);
      stepLetter(this);
    }
    // Return records the name even while the panel is still sliding in.
    if (KInput::isPressed(K_VK_RETURN)) {
      // Saved at once: a run that ends badly later keeps the new entry.
      recordScoreOfThisGame(highName[0], highName[1], highName[2], _playerscore);
      savePrefs();
      _higoAway = 1;
    }
  }
  if (_hiposX > kScreenWidth) return true;
  drawWhole(surf_hipanel, _hiposX, kPanelY);
  int32_t &blink = heroModuleState.lettertimer;
  blink++;
  const bool cursorShown = blink <= kCursorShown;
  if (blink > kCursorPeriod) blink = 0;
  for (int i = 0; i < 3; i++) {
    if (i == highNameCount && !cursorShown) continue;
    char letter[2];
    snprintf(letter, sizeof(letter), "%c", highName[i]);
    if (text_highscoresFont)
      text_highscoresFont->drawStringFromLeft(letter, _hiposX + kLettersX + kLetterStep * i,
                                              kLettersY, 0);
  }
  return false;
}

void CPebbrin::freeHighscorePanel() {
  if (surf_hipanel) {
    delete surf_hipanel;
    surf_hipanel = nullptr;
  }
  if (text_highscoresFont) {
    delete text_highscoresFont;
    text_highscoresFont = nullptr;
  }
}
