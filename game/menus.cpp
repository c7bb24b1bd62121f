// The main menu. Until its screens arrive, the menu plays the title tune and
// shows the welcome picture on a black screen until the window closes or
// Escape is pressed.
#include "menus.h"

#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "sounds.h"

static KGraphic *surf_welcome = nullptr;

void doMenu() {
  freeMenu();
  surf_welcome = new KGraphic();
  surf_welcome->loadPicture(KMiscTools::makeFilePath("data\\intro\\welcome.bmp"), true, false, 31,
                            31);
  playTune("data\\musiques\\intro.wav");
  while (!KWindow::isQuit()) {
    KGraphic::setWorldView(0, 0, 0, 0, true);
    surf_welcome->blitRect(0, 0, -1, -1, (640 - surf_welcome->_imageWidth) / 2,
                           (480 - surf_welcome->_imageHeight) / 2);
    if (KInput::isPressed(K_VK_ESCAPE)) KWindow::terminate();
    KWindow::flipBackBuffer(true);
  }
}

int freeMenu() {
  if (surf_welcome) {
    delete surf_welcome;
    surf_welcome = nullptr;
  }
  return 0;
}
