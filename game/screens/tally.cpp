// The level-end tally: over the frozen last frame of the level, the two
// halves of the panel slide in from the sides, then the time left, the
// diamonds beyond the quota and the monsters killed are counted into the score.
#include "tally.h"
#include "glyphtables.h"
#include "pictures.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CPebbrin.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "KText.h"
#include "KWindow.h"
#include "preferences.h"
#include "sounds.h"

#include <cstdio>

namespace {

const int32_t kScreenWidth = 640;
const int32_t kScreenHeight = 480;
const int32_t kPanelY = 75;
const int32_t kNumbersX = 260;
// The rows of the three bonuses, their sum and the new score.
const int32_t kBonusRows[3] = {165, 215, 265};
const int32_t kSumRow = 315;
const int32_t kScoreRow = 415;
const int32_t kPointsPerFrame = 10;

// One bonus: its points, and how many of them have been counted so far.
struct sBonus {
  int32_t points;
  int32_t counted;
};

// The left half tells what kind of level was left.
const char *leftHalfName(CLevel *level) {
  if (level->getLevelType() == 'E')
    return level->gotSolved() ? "data\\niveaux\\clever.bmp" : "data\\niveaux\\oops.bmp";
  if (level->getLevelType() == 'S') return "data\\niveaux\\scgauchesec.bmp";
  return "data\\niveaux\\scgauche.bmp";
}

// The halves slide in, slowing down, until they meet or Space cuts it short;
// then both are drawn in place on two frames.
void slidePanelIn(KGraphic *backscreen, KGraphic *left, KGraphic *right) {
  float pc = 0;
  float speedPanel = 2.5f;
  const float leftWidth = static_cast<float>(left->_imageWidth);
  const float rightWidth = static_cast<float>(right->_imageWidth);
  do {
    // A keyed copy: blue pixels of the frozen frame keep what was drawn there.
    backscreen->blitAlphaRect(0, 0, kScreenWidth, kScreenHeight, 0, 0);
    const float x1 = (100 - pc) * leftWidth / -100;
    const float x2 = kScreenWidth - rightWidth * pc / 100;
    pc += speedPanel;
    speedPanel -= 0.02f;
    if (speedPanel <= 1.0f) speedPanel = 1.0f;
    drawWhole(left, static_cast<int32_t>(x1), kPanelY);
    drawWhole(right, static_cast<int32_t>(x2), kPanelY);
    cmiscObjects->displayBar();
    KWindow::flipBackBuffer(true);
  } while (!KInput::isPressed(K_VK_SPACE) && pc < 100);
  for (int i = 0; i < 2; i++) {
    drawWhole(left, 0, kPanelY);
    drawWhole(right, kScreenWidth - right->_imageWidth, kPanelY);
    KWindow::flipBackBuffer(true);
  }
}

// Each count starts in the frame in which the one before it is complete.
void countOn(sBonus *bonuses, int count) {
  for (int i = 0; i < count; i++) {
    bonuses[i].counted += kPointsPerFrame;
    if (bonuses[i].counted < bonuses[i].points) return;
    bonuses[i].counted = bonuses[i].points;
  }
}

void drawNumber(KText *text, int32_t value, int32_t y) {
  char buffer[200];
  snprintf(buffer, sizeof(buffer), "%d", static_cast<int>(value));
  text->drawStringFromLeft(buffer, kNumbersX, y, 0);
}

// Counts the bonuses on the panel in place, storing the score as it grows,
// until Space or Return once all is counted, Escape, or the window closes.
void countBonuses(KGraphic *backscreen, KText *digits) {
  const int32_t diamondsLeft = levelPtr->getDiamondLeftToOpenDoor();
  sBonus bonuses[3] = {{10 * levelPtr->getTimeLeft(), 0},
                       {diamondsLeft < 0 ? -10 * diamondsLeft : 0, 0},
                       {50 * monsters->getKillCount(), 0}};
  const int32_t bestioleScore = bestiole->getScore();
  for (;;) {
    if (KInput::isPressed(K_VK_ESCAPE)) return;
    backscreen->blitRect(0, 0, kScreenWidth, kScreenHeight, 0, 0);
    cmiscObjects->displayBar();
    countOn(bonuses, 3);
    int32_t sum = 0;
    bool finished = true;
    for (int i = 0; i < 3; i++) {
      sum += bonuses[i].counted;
      if (bonuses[i].counted < bonuses[i].points) finished = false;
    }
    if (snd_decompte && !finished && !snd_decompte->isPlaying()) {
      snd_decompte->playSample();
      snd_decompte->setVolume(prefs.volumeSFX / 2);
    }
    for (int i = 0; i < 3; i++) drawNumber(digits, bonuses[i].counted, kBonusRows[i]);
    drawNumber(digits, sum, kSumRow);
    drawNumber(digits, bestioleScore + sum, kScoreRow);
    bestiole->setScore(bestioleScore + sum);
    if (KInput::isPressed(K_VK_SPACE) || KInput::isPressed(K_VK_RETURN)) {
      if (finished) return;
      // The next frame shows and stores the full result.
      for (sBonus &bonus : bonuses) bonus.counted = bonus.points;
      KInput::waitForKeyRelease(K_VK_SPACE);
      KInput::waitForKeyRelease(K_VK_RETURN);
    } else if (!finished) {
      KMiscTools::pause(5, true);
    }
    KWindow::flipBackBuffer(true);
    if (KWindow::isQuit()) return;
  }
}

} // namespace

void ShowDecomptePanel(int32_t) {
  if (!levelPtr || !bestiole || !monsters || !cmiscObjects) return;
  // The level's sheet is already freed: no pop-up may draw from it.
  cmiscObjects->resetFifty();
  cmiscObjects->display();
  KGraphic *backscreen = new KGraphic;
  backscreen->grabBackBuffer();
  KWindow::flipBackBuffer(true);
  backscreen->blitRect(0, 0, kScreenWidth, kScreenHeight, 0, 0);
  KText *digits = new KText(KMiscTools::makeFilePath("data\\niveaux\\fontejaune.bmp"), kTableJaune);
  KGraphic *right = loadDataPicture("data\\niveaux\\scdroite.bmp");
  KGraphic *left = loadDataPicture(leftHalfName(levelPtr));
  slidePanelIn(backscreen, left, right);
  // From here on the frozen frame is the screen with the panel in place.
  delete backscreen;
  backscreen = new KGraphic;
  backscreen->grabBackBuffer();
  countBonuses(backscreen, digits);
  delete digits;
  delete left;
  delete right;
  delete backscreen;
  // The Escape that left the tally must not also end the game in the next
  // level's first frame.
  KInput::waitForKeyRelease(K_VK_ESCAPE);
}
