// The options screen, a section of the main menu: five rows chosen with the
// up and down arrows (the music and effects volumes, moved with left and
// right; the graphic detail; the controls screen; back). Settings change at
// once in the preferences, and are written to their file whenever the player
// leaves the screen, so that nothing seen here is lost by a killed program.
#include "menus.h"
#include "pictures.h"

#include "KGraphic.h"
#include "KInput.h"
#include "KSound.h"
#include "preferences.h"
#include "sounds.h"

#include <cstdint>

namespace {

enum EOptionsRow { ROW_MUSIC, ROW_EFFECTS, ROW_DETAIL, ROW_CONTROLS, ROW_BACK };

const int16_t kLoudest = 80;
// The knob's x is 70 at volume 0 and 340 at the loudest.
const int32_t kKnobLeft = 70;
const int32_t kKnobTravel = 270;
const int32_t kMusicKnobY = 182;
const int32_t kEffectsKnobY = 242;
const int32_t kHighMarkX = 175;
const int32_t kLowMarkX = 281;
const int32_t kMarkY = 280;
const int32_t kScreenY = 128;
const int32_t kLitRowY[5] = {152, 212, 274, 318, 364};

KGraphic *surf_options = nullptr;
KGraphic *surf_music = nullptr;
KGraphic *surf_sound = nullptr;
KGraphic *surf_detail = nullptr;
KGraphic *surf_control = nullptr;
KGraphic *surf_back = nullptr;
KGraphic *surf_volbtn = nullptr;
KGraphic *surf_volbtnon = nullptr;
KGraphic *surf_high = nullptr;
KGraphic *surf_high1 = nullptr;
KGraphic *surf_high2 = nullptr;
KGraphic *surf_low = nullptr;
KGraphic *surf_low1 = nullptr;
KGraphic *surf_low2 = nullptr;

int32_t knobX(int16_t volume) {
  return kKnobLeft + volume * kKnobTravel / kLoudest;
}

// A volume is bounded a frame after it moved, so it may stand one step out.
void boundVolume(int16_t *volume) {
  if (*volume <= 0) *volume = 0;
  if (*volume >= kLoudest) *volume = kLoudest;
}

void moveVolume(int16_t *volume, bool leftk, bool rightk) {
  if (leftk) *volume = static_cast<int16_t>(*volume - 1);
  if (rightk) *volume = static_cast<int16_t>(*volume + 1);
}

// One row per press, as the main menu moves its lit entry.
void readRowArrow(EKeyboardLayout key, int32_t step, bool *released) {
  sMenuModuleState &m = menuModuleState;
  if (!KInput::isPressed(key)) {
    *released = true;
    return;
  }
  if (*released) {
    m.optionsPos += step;
    if (m.optionsPos < ROW_MUSIC)
      m.optionsPos = ROW_MUSIC;
    else if (m.optionsPos > ROW_BACK)
      m.optionsPos = ROW_BACK;
    else
      playMenuBip();
  }
  *released = false;
}

void waitForEnterRelease() {
  KInput::waitForKeyRelease(K_VK_RETURN);
  KInput::waitForKeyRelease(K_VK_SPACE);
}

// Back to the main menu, the settings written before the key is let go.
void leaveOptions() {
  freeMenuOptions();
  menuModuleState.currentSection = MENU_SECTION_MAIN;
  savePrefs();
}

void drawDetailMark(KGraphic *high, KGraphic *low) {
  if (prefs.detail)
    drawWhole(high, kHighMarkX, kMarkY);
  else
    drawWhole(low, kLowMarkX, kMarkY);
}

} // namespace

bool loadOptionMenu() {
  freeMenuOptions();
  surf_options = loadDataPicture("data\\intro\\intromenuoptions.bmp");
  surf_detail = loadDataPicture("data\\intro\\introdetail.bmp");
  surf_high = loadDataPicture("data\\intro\\introhigh1.bmp");
  surf_high1 = loadDataPicture("data\\intro\\introhigh2.bmp");
  surf_high2 = loadDataPicture("data\\intro\\introhigh3.bmp");
  surf_low = loadDataPicture("data\\intro\\introlow1.bmp");
  surf_low1 = loadDataPicture("data\\intro\\introlow2.bmp");
  surf_low2 = loadDataPicture("data\\intro\\introlow3.bmp");
  surf_music = loadDataPicture("data\\intro\\intromusic.bmp");
  surf_sound = loadDataPicture("data\\intro\\introsound.bmp");
  surf_volbtn = loadDataPicture("data\\intro\\introvolume1.bmp");
  surf_volbtnon = loadDataPicture("data\\intro\\introvolume2.bmp");
  surf_control = loadDataPicture("data\\intro\\introcontrol.bmp");
  surf_back = loadDataPicture("data\\intro\\introback.bmp");
  return true;
}

void DisplayOptions() {
  sMenuModuleState &m = menuModuleState;
  if (!surf_options) loadOptionMenu();
  const bool enterDown = KInput::isPressed(K_VK_RETURN) || KInput::isPressed(K_VK_SPACE);
  if (KInput::isPressed(K_VK_ESCAPE)) {
    leaveOptions();
    KInput::waitForKeyRelease(K_VK_ESCAPE);
    return;
  }
  surf_options->blitRect(0, 0, -1, -1, 0, kScreenY);

  const bool leftk = KInput::isPressed(K_VK_LEFT);
  const bool rightk = KInput::isPressed(K_VK_RIGHT);
  // Held, the blip repeats each time it ends, on every row.
  if ((leftk || rightk) && snd_menuBip && !snd_menuBip->isPlaying()) playMenuBip();
  readRowArrow(K_VK_UP, -1, &m.optionsKeyUp);
  readRowArrow(K_VK_DOWN, 1, &m.optionsKeyDown);
  boundVolume(&prefs.volumeZik);
  boundVolume(&prefs.volumeSFX);
  if (snd_Music) snd_Music->setVolume(prefs.volumeZik);

  if (m.optionsPos != ROW_MUSIC) drawWhole(surf_volbtn, knobX(prefs.volumeZik), kMusicKnobY);
  if (m.optionsPos != ROW_EFFECTS) drawWhole(surf_volbtn, knobX(prefs.volumeSFX), kEffectsKnobY);
  switch (m.optionsPos) {
  case ROW_MUSIC:
    drawWhole(surf_music, 0, kLitRowY[ROW_MUSIC]);
    drawWhole(surf_volbtnon, knobX(prefs.volumeZik), kMusicKnobY);
    moveVolume(&prefs.volumeZik, leftk, rightk);
    break;
  case ROW_EFFECTS:
    drawWhole(surf_sound, 0, kLitRowY[ROW_EFFECTS]);
    drawWhole(surf_volbtnon, knobX(prefs.volumeSFX), kEffectsKnobY);
    moveVolume(&prefs.volumeSFX, leftk, rightk);
    break;
  case ROW_DETAIL:
    drawWhole(surf_detail, 0, kLitRowY[ROW_DETAIL]);
    if (leftk) prefs.detail = true;
    if (rightk) prefs.detail = false;
    drawDetailMark(surf_high1, surf_low1);
    break;
  case ROW_CONTROLS:
    drawWhole(surf_control, 0, kLitRowY[ROW_CONTROLS]);
    if (enterDown) {
      // The options pictures stay for the way back.
      loadControls();
      m.currentSection = MENU_SECTION_CONTROLS;
      waitForEnterRelease();
      return;
    }
    break;
  case ROW_BACK:
    drawWhole(surf_back, 0, kLitRowY[ROW_BACK]);
    if (enterDown) {
      leaveOptions();
      waitForEnterRelease();
      return;
    }
    break;
  }
  if (m.optionsPos == ROW_CONTROLS)
    drawDetailMark(surf_high2, surf_low2);
  else if (m.optionsPos != ROW_DETAIL)
    drawDetailMark(surf_high, surf_low);
}

void freeMenuOptions() {
  freeDataPicture(&surf_options);
  freeDataPicture(&surf_music);
  freeDataPicture(&surf_sound);
  freeDataPicture(&surf_detail);
  freeDataPicture(&surf_control);
  freeDataPicture(&surf_back);
  freeDataPicture(&surf_volbtn);
  freeDataPicture(&surf_volbtnon);
  freeDataPicture(&surf_high);
  freeDataPicture(&surf_high1);
  freeDataPicture(&surf_high2);
  freeDataPicture(&surf_low);
  freeDataPicture(&surf_low1);
  freeDataPicture(&surf_low2);
}
