// A small dialog window on SDL.
#include "KDialogWindow.h"

#include "KGamepad.h"
#include "KGraphic.h"
#include "KInput.h"

#include <SDL.h>

KDialogWindow::KDialogWindow() : _window(nullptr), _padsStarted(false) {}

KDialogWindow::~KDialogWindow() {
  close();
}

// Closes an earlier window first, so a second call does not leak it. A pad subsystem that fails to
// start does not fail the dialog.
bool KDialogWindow::open(const char *title, int width, int height) {
  close();
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  int scale = 1;
  SDL_Rect usable;
  // Doubles the picture when the first display has at least 1000 usable rows: 400 x 300 opens as
  // 800 x 600. If the query fails, the scale stays 1.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h >= 1000) scale = 2;
  _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * scale,
                             height * scale, 0);
  if (!_window) {
    // Given back here because close() does so only when there is a window.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  _presenter.attach(_window, width, height);
  _padsStarted = KGamepad::start();
  return true;
}

void KDialogWindow::close() {
  // Let go of the window before it is destroyed below. Calling close() again is harmless, as the
  // flag and the pointer are reset.
  _presenter.release();
  // The video started by open goes with the window: the game window starts
  // its own, and deleting it then closes the display.
  if (_padsStarted) KGamepad::stop();
  _padsStarted = false;
  if (_window) {
    SDL_DestroyWindow(_window);
    _window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

void KDialogWindow::present(const KGraphic *picture) {
  if (_window && picture) _presenter.present(picture->getPixels());
}

// True means an SDL event was taken, not that it matters to the dialog: the type may still be
// DIALOG_EVENT_NONE. x and y are written for mouse events only.
bool KDialogWindow::waitEvent(sDialogEvent *event, int timeoutMs) {
  SDL_Event e;
  event->type = DIALOG_EVENT_NONE;
  event->key = -1;
  event->shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
  if (!SDL_WaitEventTimeout(&e, timeoutMs)) return false;
  switch (e.type) {
  case SDL_QUIT:
    event->type = DIALOG_EVENT_CLOSE;
    break;
  case SDL_WINDOWEVENT:
    if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
      event->type = DIALOG_EVENT_CLOSE;
    } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
               e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
               e.window.event == SDL_WINDOWEVENT_RESTORED) {
      _presenter.invalidate();
      event->type = DIALOG_EVENT_EXPOSED;
    }
    break;
  case SDL_KEYDOWN:
    // Alt+Return switches the game window's mode; the dialog has none to switch.
    if ((e.key.keysym.mod & KMOD_ALT) && (e.key.keysym.scancode == SDL_SCANCODE_RETURN ||
                                          e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER))
      break;
    event->type = DIALOG_EVENT_KEY_DOWN;
    event->key = KInput::keyFromScancode(e.key.keysym.scancode);
    break;
  case SDL_CONTROLLERDEVICEADDED:
  case SDL_CONTROLLERDEVICEREMOVED:
    // Handled here because the dialog runs its own event loop; the caller sees DIALOG_EVENT_NONE.
    KGamepad::onDeviceEvent(e);
    break;
  case SDL_CONTROLLERBUTTONDOWN:
    // The pad's buttons move the focus and press as their keys do.
    event->key = KGamepad::keyOfButton(e.cbutton.button);
    // A button without a key stays DIALOG_EVENT_NONE. The right shoulder reports K_VK_TAB alone,
    // without its second key.
    if (event->key >= 0) event->type = DIALOG_EVENT_KEY_DOWN;
    break;
  case SDL_MOUSEMOTION:
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP: {
    int x = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
    int y = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
    _presenter.windowToLogical(&x, &y);
    event->x = x;
    event->y = y;
    // Buttons other than the left one leave the type at DIALOG_EVENT_NONE, though the position is
    // filled in.
    if (e.type == SDL_MOUSEMOTION)
      event->type = DIALOG_EVENT_MOUSE_MOVE;
    else if (e.button.button == SDL_BUTTON_LEFT)
      event->type = e.type == SDL_MOUSEBUTTONDOWN ? DIALOG_EVENT_MOUSE_DOWN : DIALOG_EVENT_MOUSE_UP;
    break;
  }
  default:
    break;
  }
  return true;
}
