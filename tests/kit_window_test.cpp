// The window and its frame: headless frames and screenshots, pacing, close
// requests, the suspension while the window is inactive, presenting into
// windows of other sizes, and the dialog window's share of the video.
#include "KDialogWindow.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KPresenter.h"
#include "KWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void pushWindowEvent(uint8_t what) {
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.windowID = SDL_GetWindowID((SDL_Window *)KWindow::getWindowHandle());
  SDL_PushEvent(&e);
}

TEST(KWindowTest, HeadlessFramesScreenshotsAndFrameLimit) {
  KMiscTools::setHeadless(true);
  char path[] = "/tmp/pebbrin-shot-XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  remove(path);
  KWindow::addScreenshot(4, path);
  KWindow::setFrameLimit(6);
  KWindow window;
  ASSERT_TRUE(window.createGameWindow(640, 480, 16, true, "Pebbrin"));
  EXPECT_EQ(KWindow::getWindowHandle(), nullptr) << "headless runs open no window";
  KGraphic *screen = KGraphic::getBackBuffer();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->_imageWidth, 640);
  ASSERT_EQ(screen->_imageHeight, 480);
  for (int i = 0; i < 640 * 480; i++) ASSERT_EQ(screen->getPixels()[i], 0) << "starts black";
  EXPECT_EQ(KWindow::getFrameCount(), 3) << "the window's creation shows three black frames";

  screen->getPixels()[0] = 0xF800;
  KWindow::flipBackBuffer(true); // frame 3
  EXPECT_FALSE(KWindow::isQuit());
  EXPECT_NE(access(path, F_OK), 0);
  KWindow::flipBackBuffer(true); // frame 4: the screenshot
  FILE *png = fopen(path, "rb");
  ASSERT_NE(png, nullptr) << "frame 4 was written";
  unsigned char header[8];
  EXPECT_EQ(fread(header, 1, 8, png), 8u);
  EXPECT_EQ(header[1], 'P');
  fclose(png);
  remove(path);
  EXPECT_FALSE(KWindow::isQuit());
  KWindow::flipBackBuffer(true); // frame 5, the sixth
  EXPECT_TRUE(KWindow::isQuit());
}

// Black frames before the first picture go by unpaced (a paced frame takes
// 14 ms at least, so the quickest of ten black ones is under that however
// busy the machine); from the first picture on, frames are paced.
TEST(KWindowTest, PacedFramesAreAtLeast14MillisecondsApart) {
  KMiscTools::setHeadless(true);
  KWindow window;
  ASSERT_TRUE(window.createGameWindow(640, 480, 16, true, "Pebbrin"));
  KWindow::setPaced(true);
  int64_t quickest = INT64_MAX;
  for (int i = 0; i < 10; i++) {
    const auto start = std::chrono::steady_clock::now();
    KWindow::flipBackBuffer(true);
    const auto took = std::chrono::steady_clock::now() - start;
    quickest = std::min<int64_t>(
        quickest, std::chrono::duration_cast<std::chrono::microseconds>(took).count());
  }
  EXPECT_LT(quickest, 14000);
  KGraphic::getBackBuffer()->getPixels()[640 * 479] = 1;
  KWindow::flipBackBuffer(true);
  for (int i = 0; i < 5; i++) {
    auto start = std::chrono::steady_clock::now();
    KWindow::flipBackBuffer(true);
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count(), 14000);
  }
}

TEST(KWindowTest, DeletingTheWindowGivesBackTheSubsystemsItStarted) {
  for (bool headless : {true, false}) {
    SCOPED_TRACE(headless ? "headless" : "dummy display");
    KMiscTools::setHeadless(headless);
    {
      KWindow window;
      ASSERT_TRUE(window.createGameWindow(640, 480, 16, true, "Pebbrin"));
      EXPECT_NE(SDL_WasInit(SDL_INIT_EVENTS), 0u);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0u);
  }
}

// A window on SDL's dummy video driver, which never reports focus by itself.
class KWindowDisplayTest : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    KMiscTools::setHeadless(false);
    ASSERT_TRUE(window.createGameWindow(640, 480, 16, true, "Pebbrin"));
    ASSERT_NE(KWindow::getWindowHandle(), nullptr);
    KWindow::setPaced(false);
  }
  KWindow window;
};

TEST_F(KWindowDisplayTest, CloseRequestSetsQuitAndKeepsTheWindow) {
  KWindow::flipBackBuffer(true);
  EXPECT_FALSE(KWindow::isQuit()) << "counted as focused until told otherwise";
  pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  KWindow::flipBackBuffer(true);
  EXPECT_TRUE(KWindow::isQuit());
  EXPECT_NE(KWindow::getWindowHandle(), nullptr);
}

uint32_t pushLater(uint32_t, void *what) {
  pushWindowEvent((uint8_t)(uintptr_t)what);
  return 0;
}

TEST_F(KWindowDisplayTest, InactiveWindowWaitsUntilFocusOrQuit) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
  int32_t frames = KWindow::getFrameCount();
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  SDL_AddTimer(150, pushLater, (void *)(uintptr_t)SDL_WINDOWEVENT_FOCUS_GAINED);
  auto start = std::chrono::steady_clock::now();
  KWindow::flipBackBuffer(true);
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count(), 140)
      << "the game stands still until the window is active again";
  EXPECT_EQ(KWindow::getFrameCount(), frames + 1);
  EXPECT_FALSE(KWindow::isQuit());

  pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  KWindow::flipBackBuffer(true); // a close request ends the wait
  EXPECT_TRUE(KWindow::isQuit());
}

// The red of the window surface's pixel at (x, y).
uint8_t redAt(SDL_Surface *surface, int x, int y) {
  uint32_t v = 0;
  memcpy(&v,
         static_cast<uint8_t *>(surface->pixels) + y * surface->pitch +
             x * surface->format->BytesPerPixel,
         surface->format->BytesPerPixel);
  uint8_t r = 0, g = 0, b = 0;
  SDL_GetRGB(v, surface->format, &r, &g, &b);
  return r;
}

// A window smaller than the picture (a window manager may force that):
// only some rows are shown, and a change in a row that is not shown must not
// send the row search past the rows that are.
TEST(KPresenterTest, ShrunkWindowShowsTheSampledRowsOnly) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  SDL_Window *window = SDL_CreateWindow("t", 0, 0, 320, 240, 0);
  ASSERT_NE(window, nullptr);
  KPresenter presenter;
  presenter.attach(window, 640, 480);
  std::vector<uint16_t> pixels(640 * 480, 0);
  presenter.present(pixels.data());
  SDL_Surface *surface = SDL_GetWindowSurface(window);
  ASSERT_NE(surface, nullptr);
  auto shownAt = [&](int x, int y) { return redAt(surface, x, y); };
  for (int x = 0; x < 640; x++) pixels[479 * 640 + x] = 0xF800; // the last row: never shown
  presenter.present(pixels.data());
  EXPECT_EQ(shownAt(10, 239), 0);
  for (int x = 0; x < 640; x++) pixels[478 * 640 + x] = 0xF800; // shown as row 239
  presenter.present(pixels.data());
  EXPECT_EQ(shownAt(10, 239), 255);
  EXPECT_EQ(shownAt(10, 238), 0);
  presenter.release();
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Every RGB565 colour reaches the window, at twice the size, as SDL maps its
// 8-bit expansion, and a change of one pixel, anywhere in a row, shows that
// row again.
TEST(KPresenterTest, EveryColourIsShownAndEveryChangedPixelToo) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  SDL_Window *window = SDL_CreateWindow("t", 0, 0, 1280, 960, 0);
  ASSERT_NE(window, nullptr);
  KPresenter presenter;
  presenter.attach(window, 640, 480);
  std::vector<uint16_t> pixels(640 * 480);
  for (size_t i = 0; i < pixels.size(); i++) pixels[i] = static_cast<uint16_t>(i);
  presenter.present(pixels.data());
  SDL_Surface *surface = SDL_GetWindowSurface(window);
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(surface->format->BytesPerPixel, 4);
  // The four window pixels of picture pixel (x, y), when they agree.
  auto shown = [&](int x, int y) {
    auto at = [&](int wx, int wy) {
      return static_cast<const uint32_t *>(surface->pixels)[wy * surface->pitch / 4 + wx];
    };
    const uint32_t value = at(2 * x, 2 * y);
    const bool same = at(2 * x + 1, 2 * y) == value && at(2 * x, 2 * y + 1) == value &&
                      at(2 * x + 1, 2 * y + 1) == value;
    return same ? value : ~value;
  };
  auto mapped = [&](uint32_t c) {
    return SDL_MapRGB(surface->format, (c >> 11) * 255 / 31, ((c >> 5) & 63) * 255 / 63,
                      (c & 31) * 255 / 31);
  };
  int wrong = 0;
  for (uint32_t c = 0; c < 65536; c++) wrong += shown(c % 640, c / 640) != mapped(c);
  EXPECT_EQ(wrong, 0);

  for (const int x : {0, 1, 333, 638, 639}) {
    SCOPED_TRACE(x);
    const int y = 200 + x % 7;
    pixels[y * 640 + x] ^= 0xFFFF;
    presenter.present(pixels.data());
    EXPECT_EQ(shown(x, y), mapped(pixels[y * 640 + x])) << "the row was not shown again";
  }
  presenter.release();
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The picture in windows of several sizes: the largest whole scale that fits,
// centred between black bars; only a window smaller than the picture samples.
TEST(KPresenterTest, ResizedWindowsShowWholePixelsBetweenBlackBars) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  const struct {
    int w, h;
    int left, top, scale;
  } cases[] = {
      {1000, 800, 180, 160, 1},
      {1300, 1000, 10, 20, 2},
      {1920, 1080, 320, 60, 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.w);
    SDL_Window *window = SDL_CreateWindow("t", 0, 0, c.w, c.h, 0);
    ASSERT_NE(window, nullptr);
    KPresenter presenter;
    presenter.attach(window, 640, 480);
    std::vector<uint16_t> pixels(640 * 480, 0xFFFF);
    presenter.present(pixels.data());
    SDL_Surface *surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr);
    auto white = [&](int x, int y) { return redAt(surface, x, y) == 255; };
    EXPECT_TRUE(white(c.left, c.top));
    EXPECT_TRUE(white(c.left + 640 * c.scale - 1, c.top + 480 * c.scale - 1));
    EXPECT_FALSE(white(c.left - 1, c.top)) << "the left bar";
    EXPECT_FALSE(white(c.left, c.top - 1)) << "the top bar";
    EXPECT_FALSE(white(c.left + 640 * c.scale, c.top)) << "the right bar";
    int x = c.left + 640 * c.scale - 1, y = c.top;
    presenter.windowToLogical(&x, &y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 0);
    presenter.release();
    SDL_DestroyWindow(window);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The dialog's window gives back the video it started, so that the game
// window owns the display alone and its deletion closes it.
TEST(KDialogWindowTest, ClosingGivesBackTheVideo) {
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  {
    KDialogWindow dialog;
    ASSERT_TRUE(dialog.open("Welcome", 400, 250));
    EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    dialog.close();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    dialog.close();
    ASSERT_TRUE(dialog.open("Welcome", 400, 250));
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the destructor closes too";
  EXPECT_EQ(SDL_WasInit(SDL_INIT_EVENTS), 0u);

  setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
  KDialogWindow refused;
  EXPECT_FALSE(refused.open("Welcome", 400, 250));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
}

} // namespace
