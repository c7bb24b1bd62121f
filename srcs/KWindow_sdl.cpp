// The game window on SDL. The game draws into its own persistent 640 x 480
// RGB565 back buffer; a frame copies only the rows that changed onto the
// window's surface, scaled by a whole factor (or letterboxed in desktop full
// screen) with nearest-neighbour pixels. Pacing sleeps rather than spins, so a
// game idling in its menu costs next to nothing.
#include "KWindow.h"

#include "KGamepad.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KPresenter.h"
#include "KSaveFile.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct sScreenshot {
  int32_t frame;
  std::string file;
};

SDL_Window *s_window = nullptr;
uint32_t s_subsystems = 0; // the SDL subsystems the window started, given back with it
bool s_padsStarted = false;
KGraphic *s_backBuffer = nullptr;
KPresenter s_presenter;
bool s_quit = false;
bool s_focused = true; // until the platform says otherwise: a virtual display may never say
bool s_minimised = false;
bool s_paced = true;
int s_requestedScale = 0;
int32_t s_frames = 0;
int32_t s_frameLimit = 0;
std::vector<sScreenshot> s_screenshots;
uint64_t s_lastFrame = 0;    // performance counter when the last frame's pacing ended
uint64_t s_lastDeadline = 0; // the slot that frame was paced to
double s_periodMs = 1000.0 / 60.0;

void (*s_modeListener)(bool windowed) = nullptr;
bool s_returnSwallowed = false;   // the Return of an Alt+Return, until it is let go
int s_windowW = 0, s_windowH = 0; // the window's size in windowed mode, to keep
bool s_sizeChanged = false;

// A frame that is not all black has been presented. Until then there is no
// cadence to keep: the black frames a start flips go by at once, and the
// first picture comes up sooner.
bool s_pictureShown = false;
// For the start-up benchmark: the program ends the moment the first picture
// has been presented, with nothing saved.
bool s_exitAtFirstPicture = false;

const char *const kWindowSizeFile = "windowsize.stt";
const double kMinFramePeriodMs = 14.0;
const double kDefaultFramePeriodMs = 1000.0 / 60.0;

// The frame period: the display's refresh, never under 14 ms.
double framePeriod() {
  SDL_DisplayMode mode;
  int display = s_window ? SDL_GetWindowDisplayIndex(s_window) : 0;
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    double period = 1000.0 / mode.refresh_rate;
    return period < kMinFramePeriodMs ? kMinFramePeriodMs : period;
  }
  return kDefaultFramePeriodMs;
}

// The largest whole factor whose window fits the display's usable area.
int fittingScale(int width, int height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  const int decorations = 64;
  int scale = 1;
  while (width * (scale + 1) <= usable.w && height * (scale + 1) + decorations <= usable.h) scale++;
  return scale;
}

void setIcon() {
  SDL_Surface *icon = SDL_LoadBMP(KMiscTools::makeFilePath("data\\intro\\icon.bmp"));
  if (!icon) return;
  SDL_SetColorKey(icon, SDL_TRUE, SDL_MapRGB(icon->format, 0, 0, 255));
  SDL_SetWindowIcon(s_window, icon);
  SDL_FreeSurface(icon);
}

// "windowsize.stt": the window's width and height, two 32-bit little-endian
// numbers; false without a usable size.
bool loadWindowSize(int width, int height, int *w, int *h) {
  uint8_t bytes[8];
  if (KSaveFile::read(kWindowSizeFile, bytes, sizeof bytes) != sizeof bytes) return false;
  auto number = [&](int at) {
    return (int32_t)((uint32_t)bytes[at] | (uint32_t)bytes[at + 1] << 8 |
                     (uint32_t)bytes[at + 2] << 16 | (uint32_t)bytes[at + 3] << 24);
  };
  *w = number(0);
  *h = number(4);
  // Too small to show anything, or larger than any display: not a size to keep.
  return *w >= width / 4 && *h >= height / 4 && *w <= 16 * width && *h <= 16 * height;
}

void saveWindowSize() {
  if (!s_sizeChanged || s_windowW <= 0 || s_windowH <= 0) return;
  uint8_t bytes[8];
  for (int i = 0; i < 4; i++) {
    bytes[i] = (uint8_t)((uint32_t)s_windowW >> (8 * i));
    bytes[4 + i] = (uint8_t)((uint32_t)s_windowH >> (8 * i));
  }
  KSaveFile::write(kWindowSizeFile, bytes, sizeof bytes);
  s_sizeChanged = false;
}

// Alt+Return: true when the event was that key, handled here and kept from the game.
bool isModeSwitchKey(const SDL_KeyboardEvent &e) {
  const SDL_Scancode key = e.keysym.scancode;
  if (key != SDL_SCANCODE_RETURN && key != SDL_SCANCODE_KP_ENTER) return false;
  if (e.type == SDL_KEYUP) {
    if (!s_returnSwallowed) return false;
    s_returnSwallowed = false;
    return true;
  }
  if (!(e.keysym.mod & KMOD_ALT)) return false;
  if (!e.repeat) KWindow::toggleFullScreen();
  s_returnSwallowed = true;
  return true;
}

void handleWindowEvent(const SDL_WindowEvent &e) {
  switch (e.event) {
  case SDL_WINDOWEVENT_CLOSE:
    s_quit = true;
    break;
  case SDL_WINDOWEVENT_FOCUS_LOST:
    s_focused = false;
    KInput::onFocusLost();
    break;
  case SDL_WINDOWEVENT_FOCUS_GAINED:
    s_focused = true;
    break;
  case SDL_WINDOWEVENT_MINIMIZED:
    s_minimised = true;
    break;
  case SDL_WINDOWEVENT_RESTORED:
  case SDL_WINDOWEVENT_MAXIMIZED:
  case SDL_WINDOWEVENT_SHOWN:
    s_minimised = false;
    s_presenter.invalidate();
    break;
  case SDL_WINDOWEVENT_SIZE_CHANGED:
    if (!KWindow::isFullScreen()) {
      s_windowW = e.data1;
      s_windowH = e.data2;
      s_sizeChanged = true;
    }
    s_presenter.invalidate();
    break;
  case SDL_WINDOWEVENT_EXPOSED:
    s_presenter.invalidate();
    break;
  default:
    break;
  }
}

void handleEvent(const SDL_Event &e) {
  switch (e.type) {
  case SDL_QUIT:
    s_quit = true;
    break;
  case SDL_WINDOWEVENT:
    handleWindowEvent(e.window);
    break;
  case SDL_KEYDOWN:
  case SDL_KEYUP:
    if (isModeSwitchKey(e.key)) break;
    if (!e.key.repeat) KInput::onKeyEvent(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
    break;
  case SDL_CONTROLLERDEVICEADDED:
  case SDL_CONTROLLERDEVICEREMOVED:
    KGamepad::onDeviceEvent(e);
    break;
  case SDL_MOUSEMOTION:
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP: {
    int x = 0, y = 0;
    uint32_t buttons = SDL_GetMouseState(&x, &y);
    s_presenter.windowToLogical(&x, &y);
    KInput::onMouse(x, y, (buttons & SDL_BUTTON_LMASK) != 0, (buttons & SDL_BUTTON_RMASK) != 0);
    break;
  }
  default:
    break;
  }
}

bool isSuspended() {
  return s_window && (!s_focused || s_minimised);
}

// Waits, handling events, while the window is inactive; nothing of the game advances.
void waitWhileInactive() {
  bool waited = false;
  while (isSuspended() && !s_quit) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, 100)) handleEvent(e);
    waited = true;
  }
  if (waited) s_lastFrame = 0;
}

// Sleeps until the frame's slot ends: the display's cadence, but never less
// than 14 ms after the previous flip. A frame that fell behind by more than a
// period restarts the cadence instead of rushing to catch up.
void pace() {
  uint64_t frequency = SDL_GetPerformanceFrequency();
  uint64_t now = SDL_GetPerformanceCounter();
  uint64_t period = (uint64_t)(s_periodMs * frequency / 1000.0);
  if (s_lastFrame != 0) {
    uint64_t deadline = s_lastDeadline + period;
    uint64_t floor = s_lastFrame + (uint64_t)(kMinFramePeriodMs * frequency / 1000.0);
    if (deadline < floor) deadline = floor;
    if (now < deadline) {
      SDL_Delay((uint32_t)((deadline - now) * 1000 / frequency + 1));
      now = SDL_GetPerformanceCounter();
    }
    s_lastDeadline = now - deadline > period ? now : deadline;
  } else {
    s_lastDeadline = now;
  }
  s_lastFrame = now;
}

bool showsAnything(const KGraphic *picture) {
  const uint16_t *pixels = picture->getPixels();
  const size_t count = static_cast<size_t>(picture->_imageWidth) * picture->_imageHeight;
  for (size_t i = 0; i < count; i++)
    if (pixels[i]) return true;
  return false;
}

void writeScreenshots() {
  for (const sScreenshot &shot : s_screenshots) {
    if (shot.frame == s_frames && s_backBuffer) {
      if (!s_backBuffer->savePNG(shot.file.c_str()))
        fprintf(stderr, "pebbrin: could not write the screenshot %s\n", shot.file.c_str());
    }
  }
}

} // namespace

KWindow::KWindow() : _sourceScreenDepth(0), _gameScreenDepth(0), _windowID(0) {
  s_quit = false;
  s_backBuffer = nullptr;
}

KWindow::~KWindow() {
  KGraphic::setBackBuffer(nullptr);
  delete s_backBuffer;
  s_backBuffer = nullptr;
  s_presenter.release();
  saveWindowSize();
  if (s_window) {
    SDL_DestroyWindow(s_window);
    s_window = nullptr;
  }
  if (s_padsStarted) KGamepad::stop();
  s_padsStarted = false;
  if (s_subsystems) SDL_QuitSubSystem(s_subsystems);
  s_subsystems = 0;
  s_quit = true;
}

bool KWindow::createGameWindow(short width, short height, short depth, bool windowed,
                               const char *windowTitle) {
  KGraphic::setScreenSize(width, height, depth);
  KMiscTools::initMiscTools();
  const char *exitAtFirstPicture = getenv("PEBBRIN_EXIT_AT_FIRST_PICTURE");
  s_exitAtFirstPicture = exitAtFirstPicture && *exitAtFirstPicture;
  s_pictureShown = false;
  if (!KMiscTools::isHeadless()) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      KMiscTools::messageBox("Impossible to open the game window", SDL_GetError());
      return false;
    }
    s_subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    // The size the player last gave the window, unless the command line asks for a scale.
    int windowW = 0, windowH = 0;
    if (s_requestedScale > 0 || !loadWindowSize(width, height, &windowW, &windowH)) {
      int scale = s_requestedScale > 0 ? s_requestedScale : fittingScale(width, height);
      windowW = width * scale;
      windowH = height * scale;
    }
    s_windowW = windowW;
    s_windowH = windowH;
    s_sizeChanged = false;
    uint32_t flags = SDL_WINDOW_RESIZABLE | (windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    s_window = SDL_CreateWindow(windowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                windowW, windowH, flags);
    if (!s_window) {
      KMiscTools::messageBox("Impossible to open the game window", SDL_GetError());
      return false;
    }
    setIcon();
    s_periodMs = framePeriod();
  } else {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) s_subsystems = SDL_INIT_EVENTS;
    s_paced = false;
  }
  // Pads play headless too: a tool or a test can drive a virtual one.
  s_padsStarted = KGamepad::start();
  KInput::initInput(s_window);

  s_backBuffer = new KGraphic();
  s_backBuffer->createPrimarySurface(width, height, depth, !windowed);
  s_backBuffer->clearSurface();
  KGraphic::setBackBuffer(s_backBuffer);
  s_presenter.attach(s_window, width, height);

  // Start on a black screen.
  flipBackBuffer(true);
  KGraphic::setWorldView(0, 0, 0, 0, true);
  flipBackBuffer(true);
  KGraphic::setWorldView(0, 0, 0, 0, true);
  flipBackBuffer(true);
  return true;
}

void *KWindow::getWindowHandle() {
  return s_window;
}

void KWindow::setTitle(const char *title) {
  if (s_window) SDL_SetWindowTitle(s_window, title);
}

void KWindow::flipBackBuffer(bool) {
  writeScreenshots();
  if (s_backBuffer) s_presenter.present(s_backBuffer->getPixels());
  if (!s_pictureShown && s_backBuffer && showsAnything(s_backBuffer)) {
    if (s_exitAtFirstPicture) _exit(0);
    s_pictureShown = true;
  }
  if (s_paced && s_pictureShown) pace();
  if (s_frames < INT32_MAX) s_frames++;
  if (s_frameLimit > 0 && s_frames >= s_frameLimit) terminate();
  KInput::step();
  waitWhileInactive();
}

bool KWindow::isQuit() {
  return s_quit;
}

void KWindow::terminate() {
  s_quit = true;
  if (SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }
}

void KWindow::processEvents() {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event e;
  // Drains the queue whole: polling stops at the marker SDL leaves after a
  // wait, which would hold events back until the next frame.
  SDL_PumpEvents();
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    if (e.type != SDL_POLLSENTINEL) handleEvent(e);
  }
}

void KWindow::setFrameLimit(int32_t frames) {
  s_frameLimit = frames;
}

void KWindow::addScreenshot(int32_t frame, const char *pngFile) {
  s_screenshots.push_back({frame, pngFile});
}

void KWindow::setWindowScale(int scale) {
  s_requestedScale = scale;
}

void KWindow::setPaced(bool paced) {
  s_paced = paced;
}

int32_t KWindow::getFrameCount() {
  return s_frames;
}

void KWindow::setDisplayModeListener(void (*listener)(bool windowed)) {
  s_modeListener = listener;
}

bool KWindow::isFullScreen() {
  return s_window && (SDL_GetWindowFlags(s_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void KWindow::toggleFullScreen() {
  if (!s_window) return;
  const bool toWindow = isFullScreen();
  if (SDL_SetWindowFullscreen(s_window, toWindow ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    fprintf(stderr, "pebbrin: cannot switch to %s: %s\n", toWindow ? "a window" : "full screen",
            SDL_GetError());
    return;
  }
  // Back in a window, at the size it had.
  if (toWindow && s_windowW > 0 && s_windowH > 0) SDL_SetWindowSize(s_window, s_windowW, s_windowH);
  s_presenter.invalidate();
  s_periodMs = framePeriod();
  if (s_modeListener) s_modeListener(toWindow);
}
