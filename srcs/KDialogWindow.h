// KDialogWindow: a small window of its own, before the game window exists,
// showing a picture drawn by the game and reporting mouse and key events in
// the picture's coordinates. The welcome dialog is drawn with it.
#pragma once

#include "KPresenter.h"

class KGraphic;

enum EDialogEventType {
  DIALOG_EVENT_NONE,
  DIALOG_EVENT_MOUSE_MOVE,
  DIALOG_EVENT_MOUSE_DOWN,
  DIALOG_EVENT_MOUSE_UP,
  DIALOG_EVENT_KEY_DOWN,
  DIALOG_EVENT_CLOSE,   // the window manager's close request
  DIALOG_EVENT_EXPOSED, // the picture must be shown again
};

struct sDialogEvent {
  EDialogEventType type;
  int x, y;   // picture coordinates of the pointer
  int key;    // an EKeyboardLayout id for key events, -1 for other keys
  bool shift; // a shift key is held
};

class KDialogWindow {
public:
  KDialogWindow();
  ~KDialogWindow();

  // Opens a centred window showing width x height pixels, scaled by a whole
  // factor that suits the display; false when no window can be shown.
  bool open(const char *title, int width, int height);
  void close();
  void present(const KGraphic *picture);
  // Waits up to timeoutMs for the next event; false when none came.
  bool waitEvent(sDialogEvent *event, int timeoutMs);

private:
  SDL_Window *_window;
  bool _padsStarted; // the pads the dialog started, given back when it closes
  KPresenter _presenter;
};
