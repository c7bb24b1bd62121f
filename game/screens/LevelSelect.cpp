// The level-selection screen: left and right change the level number (by ten
// with Shift, repeating while held), up and down light the start or the back
// button, Return or Space presses the lit one. The miniature of the shown
// level is drawn beside it. 1, 2 and 3 show the level, its secret level or
// its puzzle level, and W watches the shown one's solution; the records of
// the shown level lie over its miniature. E opens the level editor on the
// shown level, C or Backspace the player's own levels.
#include "LevelSelect.h"
#include "glyphtables.h"

#include "CLevel.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "KText.h"
#include "KWindow.h"
#include "editorscreen.h"
#include "game.h"
#include "levelrecords_panel.h"
#include "main.h"
#include "playerlevels.h"
#include "preferences.h"
#include "progress.h"
#include "sounds.h"
#include "watch.h"

#include <cstdio>
#include <string>

namespace {

// A lit part of the focus picture, copied to the same place on the screen.
struct sLitRect {
  int32_t x1, y1, x2, y2;
};
const sLitRect kRightArrow = {268, 418, 355, 476};
const sLitRect kLeftArrow = {12, 415, 98, 478};
const sLitRect kButtons[2] = {{384, 300, 631, 367},  // start
                              {379, 369, 631, 437}}; // back
const int kStartButton = 0;
const int kBackButton = 1;

const int32_t kLastLevel = 100;
// A held arrow steps again after this many frames, a little sooner each time.
const int32_t kFirstRepeat = 50;
const int32_t kRepeatSpeedUp = 5;
const int32_t kFastestRepeat = 2;

KGraphic *s_selection = nullptr;
KGraphic *s_selectionOn = nullptr;
KText *s_digits = nullptr;
int32_t s_currentlyDisplayed = -1; // the level whose miniature is loaded; -1: none
char s_displayedType = 'L';        // and its type
char s_shownType = 'L';            // the type 1, 2 or 3 chose for watching
int32_t s_pressTimer = 0;          // frames an arrow has been held since its last step

void freeGraphics() {
  freeRecordsPanel();
  delete s_selection;
  s_selection = nullptr;
  delete s_selectionOn;
  s_selectionOn = nullptr;
  delete s_digits;
  s_digits = nullptr;
}

void loadGraphics() {
  freeGraphics();
  s_selection = new KGraphic;
  s_selectionOn = new KGraphic;
  s_selection->loadPicture(KMiscTools::makeFilePath("data\\intro\\levelselect.bmp"), true, false,
                           31, 31);
  s_selectionOn->loadPicture(KMiscTools::makeFilePath("data\\intro\\levelselectfocus.bmp"), true,
                             false, 31, 31);
  s_digits = new KText(KMiscTools::makeFilePath("data\\intro\\levelselectnum.bmp"), kftable);
  loadRecordsPanel();
}

// A level file is read only when the shown level changes.
void displayTheMiniLevel(int32_t levelIndex, char type) {
  if (!levelPtr) levelPtr = new CLevel;
  if (s_currentlyDisplayed != levelIndex || s_displayedType != type) {
    levelPtr->FreeLevel();
    levelPtr->LoadLevel(levelIndex, type, false);
    levelPtr->freeMiniLevel();
    levelPtr->LoadMiniLevel();
    s_currentlyDisplayed = levelIndex;
    s_displayedType = type;
  }
  levelPtr->displayMiniLevel();
  drawRecordsPanel(levelIndex, type);
}

void beep() {
  if (!snd_menuBip || snd_menuBip->isPlaying()) return;
  snd_menuBip->playSample();
  snd_menuBip->setVolume(prefs.volumeZik / 2);
}

// 1, 2 or 3: the level, its secret or its puzzle level, where it has one.
void readShownType() {
  const struct {
    EKeyboardLayout key;
    char type;
  } kinds[] = {{K_VK_1, 'L'}, {K_VK_2, 'S'}, {K_VK_3, 'E'}};
  for (const auto &kind : kinds)
    if (KInput::isPressed(kind.key) && s_shownType != kind.type &&
        levelOfTypeExists(gCurrentLevel, kind.type)) {
      s_shownType = kind.type;
      beep();
    }
}

void drawLit(const sLitRect &r) {
  s_selectionOn->blitRect(r.x1, r.y1, r.x2, r.y2, r.x1, r.y1);
}

// Held, the beep repeats each time it ends.
void waitForEnterRelease() {
  KInput::waitForKeyRelease(K_VK_RETURN);
  KInput::waitForKeyRelease(K_VK_SPACE);
}

// One arrow: a press steps at once, a held arrow when its repeat comes.
void readArrow(EKeyboardLayout key, int32_t step, bool wasDown, const sLitRect &lit) {
  if (!KInput::isPressed(key)) return;
  if (!wasDown) {
    const bool shift = KInput::isPressed(K_VK_R_SHIFT) || KInput::isPressed(K_VK_L_SHIFT);
    gCurrentLevel += shift ? 10 * step : step;
  }
  drawLit(lit);
  s_pressTimer++;
}

void boundLevel() {
  if (gCurrentLevel >= availLevel) gCurrentLevel = availLevel;
  if (gCurrentLevel <= 1) gCurrentLevel = 1;
  if (gCurrentLevel >= kLastLevel) gCurrentLevel = kLastLevel;
}

// The installed source of a level of the set, beside its map: data\maps\L012.mapd
// comes from data\levels\L012.txt. Empty when the level has no map.
std::string installedSource(int32_t levelIndex, char type) {
  char key[32];
  snprintf(key, sizeof(key), "L%d", static_cast<int>(levelIndex));
  const int32_t mapNumber = iniIndexTable.getValue("INDEX", key);
  snprintf(key, sizeof(key), "%c%d", type, static_cast<int>(mapNumber));
  char map[260] = "";
  if (!iniReader.getString("LEVELS", key, map, sizeof(map))) return "";
  std::string name(map);
  const size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return KMiscTools::makeFilePath(("data\\levels\\" + name + ".txt").c_str());
}

// Another screen takes the window: the selection's pictures give way, and
// come back with its tune once it is left.
void leaveFor(void (*screen)()) {
  freeGraphics();
  if (levelPtr) levelPtr->freeMiniLevel();
  screen();
  loadGraphics();
  playTune("data\\musiques\\decompte.wav");
  s_currentlyDisplayed = -1;
}

void editShownLevel() {
  runLevelEditor(installedSource(gCurrentLevel, s_shownType));
  KInput::waitForKeyRelease(K_VK_ESCAPE);
  KInput::hidePointer();
}

void drawLevelNumber() {
  char buffer[100];
  snprintf(buffer, sizeof(buffer), "%d", static_cast<int>(gCurrentLevel));
  s_digits->drawStringCentered(buffer, 79, 179, 430, 0);
  s_digits->drawStringFromLeft("100", 208, 430, 0);
}

} // namespace

void ShowLevelSelection() {
  int currentSelection = kStartButton;
  // An arrow held on entry does not step until its repeat comes.
  bool rightWasDown = true, leftWasDown = true;
  int32_t maxPressTimer = kFirstRepeat;
  s_pressTimer = 0;
  loadGraphics();
  playTune("data\\musiques\\decompte.wav");
  // The key that chose Play in the menu does not act here.
  waitForEnterRelease();
  s_currentlyDisplayed = -1;
  s_shownType = 'L';
  for (;;) {
    const int32_t shownLevel = gCurrentLevel;
    readHardModeChord();
    KGraphic::setDefaultWorldView();
    s_selection->blitRect(0, 0, -1, -1, 0, 0);
    const bool enter = KInput::isPressed(K_VK_RETURN) || KInput::isPressed(K_VK_SPACE);
    if (!KInput::isPressed(K_VK_RIGHT) && !KInput::isPressed(K_VK_LEFT)) {
      s_pressTimer = 0;
      maxPressTimer = kFirstRepeat;
    }
    readArrow(K_VK_RIGHT, 1, rightWasDown, kRightArrow);
    if (KInput::isPressed(K_VK_UP)) {
      currentSelection = kStartButton;
      beep();
    }
    if (KInput::isPressed(K_VK_DOWN)) {
      currentSelection = kBackButton;
      beep();
    }
    readArrow(K_VK_LEFT, -1, leftWasDown, kLeftArrow);
    boundLevel();
    rightWasDown = KInput::isPressed(K_VK_RIGHT);
    leftWasDown = KInput::isPressed(K_VK_LEFT);
    if (s_pressTimer > maxPressTimer) {
      maxPressTimer -= kRepeatSpeedUp;
      if (maxPressTimer < kFastestRepeat) maxPressTimer = kFastestRepeat;
      // A held arrow steps again in the next frame.
      rightWasDown = leftWasDown = false;
      s_pressTimer = 0;
    }
    if (gCurrentLevel != shownLevel) s_shownType = 'L';
    readShownType();
    drawLevelNumber();
    drawLit(kButtons[currentSelection]);
    if (KInput::isPressed(K_VK_W)) {
      KInput::waitForKeyRelease(K_VK_W);
      freeGraphics();
      if (levelPtr) levelPtr->freeMiniLevel();
      // A game taken over ends as a game started here does; a watch alone
      // comes back to the selection.
      if (watchLevel(gCurrentLevel, s_shownType)) return;
      loadGraphics();
      playTune("data\\musiques\\decompte.wav");
      s_currentlyDisplayed = -1;
      continue;
    }
    if (KInput::isPressed(K_VK_E)) {
      KInput::waitForKeyRelease(K_VK_E);
      leaveFor(editShownLevel);
      continue;
    }
    if (KInput::isPressed(K_VK_C) || KInput::isPressed(K_VK_BACK)) {
      KInput::waitForKeyRelease(K_VK_C);
      KInput::waitForKeyRelease(K_VK_BACK);
      leaveFor(ShowPlayerLevels);
      continue;
    }
    if (enter) {
      if (currentSelection == kStartButton) {
        waitForEnterRelease();
        freeGraphics();
        if (levelPtr) levelPtr->freeMiniLevel();
        startGame(gCurrentLevel);
      } else {
        if (levelPtr) levelPtr->freeMiniLevel();
        freeGraphics();
        waitForEnterRelease();
      }
      return;
    }
    displayTheMiniLevel(gCurrentLevel, s_shownType);
    KWindow::flipBackBuffer(true);
    if (KWindow::isQuit()) {
      freeGraphics();
      return;
    }
  }
}
