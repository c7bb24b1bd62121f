// The controls screen, reached from the options: a picture of the game's
// keys and a blinking prompt; Right shows the second page, the keys of the
// level selection, Left the first again; Return, Escape or Space goes back to
// the options.
#include "menus.h"
#include "pictures.h"

#include "KGraphic.h"
#include "KInput.h"

#include <cstdint>

namespace {

const int32_t kScreenY = 125;
const int32_t kPromptY = 378;
// The prompt shows for 29 frames of a 61-frame cycle.
const int32_t kPromptShown = 30;
const int32_t kCycleEnd = 60;

KGraphic *surf_controls = nullptr;
KGraphic *surf_controls2 = nullptr;
KGraphic *surf_controlback = nullptr;
bool s_secondPage = false;

} // namespace

bool loadControls() {
  freeControls();
  surf_controls = loadDataPicture("data\\controls\\control.bmp");
  surf_controls2 = loadDataPicture("data\\controls\\control2.bmp");
  s_secondPage = false;
  surf_controlback = loadDataPicture("data\\controls\\controlback.bmp");
  return true;
}

void displayControls() {
  sMenuModuleState &m = menuModuleState;
  m.controlsTimer++;
  if (KInput::isPressed(K_VK_RIGHT) && surf_controls2) s_secondPage = true;
  if (KInput::isPressed(K_VK_LEFT)) s_secondPage = false;
  KGraphic *page = s_secondPage ? surf_controls2 : surf_controls;
  if (page) page->blitRect(0, 0, -1, -1, 0, kScreenY);
  if (surf_controlback && m.controlsTimer < kPromptShown)
    surf_controlback->blitRect(1, 0, surf_controlback->_imageWidth, surf_controlback->_imageHeight,
                               0, kPromptY);
  if (m.controlsTimer > kCycleEnd) m.controlsTimer = 0;
  if (KInput::isPressed(K_VK_RETURN) || KInput::isPressed(K_VK_ESCAPE) ||
      KInput::isPressed(K_VK_SPACE)) {
    // Back on the options' controls row. Escape is not waited for: still
    // held in the next frame, it leaves the options too.
    m.currentSection = MENU_SECTION_OPTIONS;
    freeControls();
    KInput::waitForKeyRelease(K_VK_RETURN);
    KInput::waitForKeyRelease(K_VK_SPACE);
  }
}

void freeControls() {
  freeDataPicture(&surf_controls);
  freeDataPicture(&surf_controls2);
  freeDataPicture(&surf_controlback);
}
