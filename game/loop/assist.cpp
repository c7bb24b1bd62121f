// Where the loop meets retry and rewind, and the fair-play mark with its
// one-time notice.
#include "assist.h"

#include "KGraphic.h"
#include "KInput.h"
#include "KWindow.h"
#include "help_notice.h"
#include "pictures.h"
#include "retry.h"
#include "rewind.h"

namespace {

const int32_t kScreenWidth = 640;
const int32_t kScreenHeight = 480;

bool s_offered = false;

bool isConfirmHeld() {
  return KInput::isPressed(K_VK_RETURN) || KInput::isPressed(K_VK_SPACE);
}

// Over the frozen frame until Return or Space; the key that called it up has
// to be let go first, and the one that closes it too, so play does not see it.
// False when the game was closed before the player closed the notice.
bool showHelpNotice() {
  KGraphic *notice = loadDataPicture("data\\interface\\helpnotice.bmp");
  KGraphic *frozen = new KGraphic;
  frozen->grabBackBuffer();
  KInput::waitForKeyRelease(K_VK_RETURN);
  KInput::waitForKeyRelease(K_VK_SPACE);
  while (!KWindow::isQuit() && !isConfirmHeld()) {
    KGraphic::setDefaultWorldView();
    frozen->blitRect(0, 0, kScreenWidth, kScreenHeight, 0, 0);
    if (notice)
      drawWhole(notice, (kScreenWidth - notice->_imageWidth) / 2,
                (kScreenHeight - notice->_imageHeight) / 2);
    KWindow::flipBackBuffer(true);
  }
  const bool closed = !KWindow::isQuit();
  KInput::waitForKeyRelease(K_VK_RETURN);
  KInput::waitForKeyRelease(K_VK_SPACE);
  // The frame under the notice comes back for the next flip.
  frozen->blitRect(0, 0, kScreenWidth, kScreenHeight, 0, 0);
  delete frozen;
  freeDataPicture(&notice);
  return closed;
}

} // namespace

bool markAssisted(sGameRun *run) {
  const bool notice = !wasHelpNoticeShown();
  if (notice && showHelpNotice()) rememberHelpNoticeShown();
  run->assisted = true;
  return notice;
}

void offerHelp(const sGameRun &run) {
  s_offered = true;
  noteLevelStart(run);
  startPast(run);
}

void withdrawHelp() {
  s_offered = false;
  forgetPast();
}

bool helpTakesFrame(sGameRun *run) {
  if (!s_offered || isReplayingPast()) return false;
  if (retryIfAsked(run)) return true;
  return rewindIfAsked(run);
}

void keepPlayedFrame(const sGameRun &run) {
  if (!s_offered || isReplayingPast()) return;
  if (keepFrame(run)) noteLevelStart(run);
}
