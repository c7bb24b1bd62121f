// The ending after the last level: over the frozen last frame, the
// congratulation picture slides in from the left to the middle of the screen
// and stays there until Space or Return.
#include "ending.h"
#include "pictures.h"

#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "game.h"
#include "sounds.h"

namespace {

const int32_t kScreenWidth = 640;
const int32_t kScreenHeight = 480;
const int32_t kStartX = -300;
const int32_t kStepX = 10;
const int32_t kPanelY = 100;

} // namespace

void showTheEnd() {
  int32_t x = kStartX;
  // The key that left the tally does not end this screen too.
  KInput::waitForKeyRelease(K_VK_RETURN);
  KGraphic *endPanel = new KGraphic;
  endPanel->loadPicture(KMiscTools::makeFilePath("data\\intro\\congratulation.bmp"), true, false,
                        31, 31);
  KGraphic *grabby = new KGraphic;
  grabby->grabBackBuffer();
  const int32_t midlex = static_cast<int32_t>((kScreenWidth - endPanel->fimageWidth) / 2.0f);
  playTune("data\\musiques\\intro.wav");
  KInput::waitForKeyRelease(K_VK_SPACE);
  for (;;) {
    readHardModeChord();
    KGraphic::setDefaultWorldView();
    if (KInput::isPressed(K_VK_SPACE) || KInput::isPressed(K_VK_RETURN)) break;
    grabby->blitRect(0, 0, kScreenWidth, kScreenHeight, 0, 0);
    x += kStepX;
    if (x >= midlex) x = midlex;
    drawWhole(endPanel, x, kPanelY);
    KWindow::flipBackBuffer(true);
    if (KWindow::isQuit()) break;
  }
  delete grabby;
  delete endPanel;
}
