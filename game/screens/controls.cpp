// The controls screen, reached from the options: a picture of the game's
// keys and a blinking prompt; Return, Escape or Space goes back to the options.
// Left and Right turn to the pages of the keys added since: the level
// selection's and watching, and the level editor's.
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

const int32_t kPages = 3;
const char *const kPageFiles[kPages] = {
    "data\\controls\\control.bmp", "data\\controls\\control2.bmp", "data\\controls\\control3.bmp"};

KGraphic *surf_controls[kPages] = {};
KGraphic *surf_controlback = nullptr;

} // namespace

bool loadControls() {
  freeControls();
  for (int32_t i = 0; i < kPages; i++) surf_controls[i] = loadDataPicture(kPageFiles[i]);
  surf_controlback = loadDataPicture("data\\controls\\controlback.bmp");
  return true;
}

void displayControls() {
  sMenuModuleState &m = menuModuleState;
  m.controlsTimer++;
  if (KInput::isPressed(K_VK_RIGHT) && m.controlsPage < kPages - 1) {
    m.controlsPage++;
    KInput::waitForKeyRelease(K_VK_RIGHT);
  }
  if (KInput::isPressed(K_VK_LEFT) && m.controlsPage > 0) {
    m.controlsPage--;
    KInput::waitForKeyRelease(K_VK_LEFT);
  }
  KGraphic *shown = surf_controls[m.controlsPage];
  if (shown) shown->blitRect(0, 0, -1, -1, 0, kScreenY);
  if (surf_controlback && m.controlsTimer < kPromptShown)
    surf_controlback->blitRect(1, 0, surf_controlback->_imageWidth, surf_controlback->_imageHeight,
                               0, kPromptY);
  if (m.controlsTimer > kCycleEnd) m.controlsTimer = 0;
  if (KInput::isPressed(K_VK_RETURN) || KInput::isPressed(K_VK_ESCAPE) ||
      KInput::isPressed(K_VK_SPACE)) {
    // Back on the options' controls row. Escape is not waited for: still
    // held in the next frame, it leaves the options too.
    m.currentSection = MENU_SECTION_OPTIONS;
    m.controlsPage = 0;
    freeControls();
    KInput::waitForKeyRelease(K_VK_RETURN);
    KInput::waitForKeyRelease(K_VK_SPACE);
  }
}

void freeControls() {
  for (KGraphic *&page : surf_controls) freeDataPicture(&page);
  freeDataPicture(&surf_controlback);
}
