// The main menu: its two halves slide in from the edges, then the animation
// runs and the lit entry answers the arrows; left alone long enough, the menu
// shows the high scores by itself. The options and controls screens are
// sections of the same loop. Two hidden keys live here: the cheat key and the
// all-levels chord (keys.h).
#include "menus.h"
#include "pictures.h"

#include "CLevel.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "KText.h"
#include "KWindow.h"
#include "LevelSelect.h"
#include "assisted_highscores.h"
#include "glyphtables.h"
#include "highscore_screen.h"
#include "keys.h"
#include "progress.h"
#include "sounds.h"

#include <cstdint>

namespace {

const int32_t kPlayEntry = 0;
const int32_t kOptionsEntry = 1;
const int32_t kQuitEntry = 2;
const int32_t kEntryX = 49;
const int32_t kEntryY[3] = {176, 245, 314};

// The idle main menu gives way to the high scores, which stay until the count
// reaches the second limit (400 frames); then the helped games' table shows
// as long.
const int32_t kIdleUntilHighScores = 800;
const int32_t kIdleUntilHelpedScores = 1200;
const int32_t kIdleUntilMainMenu = 1600;

// The animation strip: 19 frames of 201 pixels at a pitch of 202, each shown
// for 4 frames. Only the frame shown is held, read from the strip's file as
// it comes up: the whole strip would be 1.5 MB kept for one frame's 80 KB.
const char *const kAnimFile = "data\\intro\\introanim.bmp";
const int32_t kAnimFrames = 19;
const int32_t kAnimFrameWidth = 202;
const int32_t kAnimShownWidth = 201;
const int32_t kAnimHold = 3;
const int32_t kAnimX = 425;
const int32_t kAnimY = 115;

const int32_t kScreenWidth = 640;

KGraphic *surf_leftPanel = nullptr;
KGraphic *surf_rightPanel = nullptr;
KGraphic *surf_Anim = nullptr;
KGraphic *surf_play[3] = {nullptr, nullptr, nullptr};
KGraphic *surf_highscores = nullptr;
KGraphic *surf_helpedHighscores = nullptr;
KText *text_highscoresFont = nullptr;
KText *text_highscoresNum = nullptr;
KFont s_highFontsTable[56];

// The opening slide and the animation; both start over whenever the menu is loaded.
struct sMenuSlide {
  float pcent;       // how far the halves are in, 0 to 100
  float speed;       // what pcent gains per frame
  int32_t animX;      // the animation frame shown
  int32_t animTimer;  // frames the animation frame has been shown
  int32_t animLoaded; // the frame surf_Anim holds, -1 for none
  bool animMissing;   // the strip could not be read: it is named once, not every frame
};

void startSlide(sMenuSlide *slide) {
  slide->pcent = 0.0f;
  slide->speed = 1.0f;
  slide->animX = 0;
  slide->animTimer = 0;
  slide->animLoaded = -1;
  slide->animMissing = false;
}

void freeText(KText **text) {
  if (*text) {
    delete *text;
    *text = nullptr;
  }
}

// Read in every frame, also while the halves slide in.
void readHiddenKeys() {
  if (KInput::isPressed(kCheatKey)) isCheatMode = true;
  if (isChordHeld(kAllLevelsChord)) {
    if (snd_eatDiamond) {
      snd_eatDiamond->playSample();
      snd_eatDiamond->setVolume(100);
    }
    saveMaxLevel(100);
  }
}

// Positions are truncated toward zero.
void slideHalves(sMenuSlide *slide) {
  slide->pcent += slide->speed;
  if (slide->pcent >= 100) slide->pcent = 100;
  const float leftWidth = surf_leftPanel->fimageWidth;
  const float rightWidth = surf_rightPanel->fimageWidth;
  int32_t x1 = static_cast<int32_t>(slide->pcent * leftWidth / 100 - leftWidth);
  if (x1 >= 0) x1 = 0;
  int32_t x2 = static_cast<int32_t>(kScreenWidth - slide->pcent * rightWidth / 100);
  if (x2 <= kScreenWidth - rightWidth) x2 = static_cast<int32_t>(kScreenWidth - rightWidth);
  slide->speed += 0.05f;
  if (slide->speed >= 2.0f) slide->speed = 2.0f;
  drawWhole(surf_rightPanel, x2, 0);
  drawWhole(surf_leftPanel, x1, 0);
}

void animate(sMenuSlide *slide) {
  if (slide->animLoaded != slide->animX && !slide->animMissing) {
    slide->animMissing = !surf_Anim->loadPictureColumns(KMiscTools::makeFilePath(kAnimFile),
                                                        kAnimFrameWidth * slide->animX,
                                                        kAnimShownWidth, 31, 31);
    slide->animLoaded = slide->animX;
  }
  surf_Anim->blitRect(0, 0, kAnimShownWidth, surf_Anim->_imageHeight, kAnimX, kAnimY);
  slide->animTimer++;
  if (slide->animTimer > kAnimHold) {
    slide->animX++;
    if (slide->animX >= kAnimFrames) slide->animX = 0;
    slide->animTimer = 0;
  }
}

// One arrow moves the lit entry one step per press, within the entries; a
// step at a limit is taken back in silence.
void readEntryArrow(EKeyboardLayout key, int32_t step, bool *released) {
  sMenuModuleState &m = menuModuleState;
  if (!KInput::isPressed(key)) {
    *released = true;
    return;
  }
  m.doNothingTimer = 0;
  if (*released) {
    m.currentMenu += step;
    if (m.currentMenu < kPlayEntry)
      m.currentMenu = kPlayEntry;
    else if (m.currentMenu > kQuitEntry)
      m.currentMenu = kQuitEntry;
    else
      playMenuBip();
  }
  *released = false;
}

void runMainMenu(sMenuSlide *slide) {
  sMenuModuleState &m = menuModuleState;
  m.doNothingTimer++;
  // The main menu still answers in the frame the high scores are called up.
  if (m.doNothingTimer > kIdleUntilHighScores) m.currentSection = MENU_SECTION_HIGHSCORES;
  if (DisplayMenus() != 1) return;
  freeMenu();
  ShowLevelSelection();
  loadMenu();
  startSlide(slide);
  m.doNothingTimer = 0;
}

// The table's pictures are held only while it shows.
void loadHighScoreTable() {
  surf_highscores = loadDataPicture("data\\interface\\hiscore.bmp");
  surf_helpedHighscores = loadDataPicture("data\\interface\\hiscoreHelped.bmp");
  fillHighScoreLetters(s_highFontsTable);
  text_highscoresFont =
      new KText(KMiscTools::makeFilePath("data\\interface\\alphab.bmp"), s_highFontsTable);
  text_highscoresNum =
      new KText(KMiscTools::makeFilePath("data\\interface\\hiscorenum.bmp"), highScoreDigits);
}

void freeHighScoreTable() {
  freeDataPicture(&surf_highscores);
  freeDataPicture(&surf_helpedHighscores);
  freeText(&text_highscoresFont);
  freeText(&text_highscoresNum);
}

void leaveHighScores() {
  sMenuModuleState &m = menuModuleState;
  m.currentSection = MENU_SECTION_MAIN;
  m.doNothingTimer = 0;
  freeHighScoreTable();
}

void runHighScores() {
  sMenuModuleState &m = menuModuleState;
  if (!surf_highscores) loadHighScoreTable();
  const bool helped = m.doNothingTimer >= kIdleUntilHelpedScores;
  if (displayHighScores(helped ? surf_helpedHighscores : surf_highscores, text_highscoresFont,
                        text_highscoresNum, helped ? helpedHighscores : highscores)) {
    leaveHighScores();
    // Space leaves the table only: held on into the main menu, it would
    // choose the lit entry, and quit the program if that is Quit.
    KInput::waitForKeyRelease(K_VK_SPACE);
  }
  m.doNothingTimer++;
  if (m.doNothingTimer > kIdleUntilMainMenu) leaveHighScores();
}

void runSection(sMenuSlide *slide) {
  switch (menuModuleState.currentSection) {
  case MENU_SECTION_MAIN:
    runMainMenu(slide);
    break;
  case MENU_SECTION_OPTIONS:
    DisplayOptions();
    break;
  case MENU_SECTION_CONTROLS:
    displayControls();
    break;
  case MENU_SECTION_HIGHSCORES:
    runHighScores();
    break;
  }
}

// The animation and the entries show once the halves are in: loaded then,
// they keep nothing from the menu's first frame.
void loadWhatShowsWhenIn() {
  if (surf_Anim) return;
  surf_play[0] = loadDataPicture("data\\intro\\IntroPlay.bmp");
  surf_play[1] = loadDataPicture("data\\intro\\IntroOption.bmp");
  surf_play[2] = loadDataPicture("data\\intro\\IntroQuit.bmp");
  surf_Anim = new KGraphic;
}

void clearAndShow() {
  KGraphic::setWorldView(0, 0, 0, 0, true);
  KWindow::flipBackBuffer(true);
}

} // namespace

bool loadMenu() {
  freeMenu();
  surf_leftPanel = loadDataPicture("data\\intro\\IntroGauche.bmp");
  surf_rightPanel = loadDataPicture("data\\intro\\IntroDroite.bmp");
  playTune("data\\musiques\\intro.wav");
  return true;
}

void doMenu() {
  // The menu paints every frame over the last one, from a black screen.
  clearAndShow();
  clearAndShow();
  loadMenu();
  sMenuSlide slide;
  startSlide(&slide);
  KGraphic::setWorldView(0, 0, 0, 0, true);
  menuModuleState.doNothingTimer = 0;
  for (;;) {
    KGraphic::setDefaultWorldView();
    readHiddenKeys();
    slideHalves(&slide);
    // No section answers a key before the halves are in.
    if (slide.pcent >= 100) {
      loadWhatShowsWhenIn();
      animate(&slide);
      runSection(&slide);
    }
    KWindow::flipBackBuffer(true);
    if (KWindow::isQuit()) {
      freeMenu();
      freeMenuOptions();
      freeControls();
      return;
    }
  }
}

int32_t DisplayMenus() {
  sMenuModuleState &m = menuModuleState;
  surf_play[m.currentMenu]->blitRect(0, 0, -1, -1, kEntryX, kEntryY[m.currentMenu]);
  if (KInput::isPressed(K_VK_RETURN) || KInput::isPressed(K_VK_SPACE)) {
    m.doNothingTimer = 0;
    if (m.currentMenu == kOptionsEntry) {
      m.currentSection = MENU_SECTION_OPTIONS;
      m.optionsPos = 0;
      playMenuBip();
    } else if (m.currentMenu == kPlayEntry) {
      playMenuBip();
      return 1;
    } else {
      KWindow::terminate();
    }
    return 0;
  }
  readEntryArrow(K_VK_UP, -1, &m.menuKeyUp);
  readEntryArrow(K_VK_DOWN, 1, &m.menuKeyDown);
  return 0;
}

int freeMenu() {
  freeDataPicture(&surf_leftPanel);
  freeDataPicture(&surf_rightPanel);
  freeDataPicture(&surf_Anim);
  for (KGraphic *&entry : surf_play) freeDataPicture(&entry);
  freeHighScoreTable();
  return 0;
}
