// Window and full screen as players expect: Alt+Return switches at any moment
// and never reaches the game, the picture keeps whole pixels in a resized
// window, and the window's size is kept for the next start. CTest also runs
// these in a real X window under Xvfb (window_mode_x11). The picture in a
// resized window is KPresenterTest's, in kit_window_test.cpp.
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KSaveFile.h"
#include "KWindow.h"

#include "scratch_dir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<bool> s_heard; // the modes the listener was told, true for a window

void hear(bool windowed) {
  s_heard.push_back(windowed);
}

void pushKey(SDL_Scancode key, bool down, uint16_t mod) {
  SDL_Event e;
  SDL_zero(e);
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = key;
  e.key.keysym.mod = mod;
  e.key.windowID = SDL_GetWindowID(static_cast<SDL_Window *>(KWindow::getWindowHandle()));
  SDL_PushEvent(&e);
}

// Lets the window system answer (a real display takes a moment).
void settle() {
  for (int i = 0; i < 20; i++) {
    SDL_Delay(10);
    KWindow::flipBackBuffer(true);
  }
}

class KWindowModeTest : public ::testing::Test {
protected:
  void SetUp() override {
    KMiscTools::setHeadless(false);
    KSaveFile::setSaveFolder(scratch.path.c_str());
    s_heard.clear();
  }
  void TearDown() override {
    KWindow::setDisplayModeListener(nullptr);
    KSaveFile::setSaveFolder("");
  }
  ScratchDir scratch;
};

TEST_F(KWindowModeTest, AltReturnSwitchesBothWaysAndNeverReachesTheGame) {
  KWindow window;
  ASSERT_TRUE(window.createGameWindow(640, 480, 16, true, "Pebbrin"));
  KWindow::setPaced(false);
  KWindow::setDisplayModeListener(hear);
  std::string error;
  ASSERT_TRUE(KInput::startRecord(scratch.file("keys.replay").c_str(), &error)) << error;

  pushKey(SDL_SCANCODE_LALT, true, KMOD_LALT);
  pushKey(SDL_SCANCODE_RETURN, true, KMOD_LALT);
  settle();
  EXPECT_TRUE(KWindow::isFullScreen());
  EXPECT_FALSE(KInput::isPressed(K_VK_RETURN)) << "the switch's Return is the kit's";
  // Let go of Alt before Return: the Return's release is the switch's too.
  pushKey(SDL_SCANCODE_LALT, false, KMOD_NONE);
  pushKey(SDL_SCANCODE_RETURN, false, KMOD_NONE);
  settle();
  EXPECT_FALSE(KInput::isPressed(K_VK_RETURN));

  pushKey(SDL_SCANCODE_RETURN, true, KMOD_RALT);
  pushKey(SDL_SCANCODE_RETURN, false, KMOD_RALT);
  settle();
  EXPECT_FALSE(KWindow::isFullScreen());
  EXPECT_EQ(s_heard, (std::vector<bool>{false, true}));

  // A Return without Alt is the game's as ever.
  pushKey(SDL_SCANCODE_RETURN, true, KMOD_NONE);
  KWindow::flipBackBuffer(true);
  EXPECT_TRUE(KInput::isPressed(K_VK_RETURN));
  pushKey(SDL_SCANCODE_RETURN, false, KMOD_NONE);
  KWindow::flipBackBuffer(true);
  KInput::stopRecord();
  const std::string recorded = scratch.read("keys.replay");
  EXPECT_EQ(recorded.find("RETURN"), recorded.rfind("RETURN")) << "only the game's Return:\n"
                                                               << recorded;
}

TEST_F(KWindowModeTest, AResizedWindowIsKeptForTheNextStart) {
  {
    KWindow window;
    ASSERT_TRUE(window.createGameWindow(640, 480, 16, true, "Pebbrin"));
    KWindow::setPaced(false);
    SDL_Window *sdl = static_cast<SDL_Window *>(KWindow::getWindowHandle());
    EXPECT_NE(SDL_GetWindowFlags(sdl) & SDL_WINDOW_RESIZABLE, 0u);
    SDL_SetWindowSize(sdl, 1000, 800);
    settle();
  }
  const std::string kept = scratch.read("windowsize.stt");
  ASSERT_EQ(kept.size(), 8u);
  EXPECT_EQ(kept, std::string("\xe8\x03\0\0\x20\x03\0\0", 8));
  KWindow window;
  ASSERT_TRUE(window.createGameWindow(640, 480, 16, true, "Pebbrin"));
  int w = 0, h = 0;
  SDL_GetWindowSize(static_cast<SDL_Window *>(KWindow::getWindowHandle()), &w, &h);
  EXPECT_EQ(w, 1000);
  EXPECT_EQ(h, 800);
}

} // namespace
