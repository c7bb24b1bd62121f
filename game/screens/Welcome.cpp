// The welcome dialog, drawn from a face sheet in a small window of its own.
#include "Welcome.h"

#include "KDialogWindow.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "fullscreen.h"

namespace {

const int kDialogWidth = 400;
const int kDialogHeight = 250;
const int kPictureX = 12, kPictureY = 12;

// Where each control sits in the dialog, and its size.
struct sControlRect {
  int x, y, w, h;
};
const sControlRect kControls[WELCOME_CONTROL_COUNT] = {
    {186, 150, 200, 24}, // check box
    {12, 200, 96, 32},   // Help
    {186, 200, 96, 32},  // Quit
    {292, 200, 96, 32},  // Ok
};

// The face sheet: the background, then rows of button and check box states.
const int kButtonRowNormal = 250, kButtonRowFocused = 282, kButtonRowPressed = 314;
const int kCheckRowUnchecked = 346, kCheckRowChecked = 370;
const int kCheckFocusedX = 200;

// The mouse and the keyboard both end up here, so a control does the same thing either way. The
// check box changes only the dialog's own state; isWindowed is written on "Ok" alone, which is why
// quitting discards a changed tick.
EWelcomeAction activate(sWelcomeDialog *dialog, int control) {
  switch (control) {
  case WELCOME_CHECKBOX:
    dialog->fullScreenChecked = !dialog->fullScreenChecked;
    break;
  case WELCOME_HELP:
    return WELCOME_ACTION_HELP;
  case WELCOME_QUIT:
    return WELCOME_ACTION_QUIT;
  case WELCOME_OK:
    isWindowed = !dialog->fullScreenChecked;
    return WELCOME_ACTION_OK;
  default:
    break;
  }
  return WELCOME_ACTION_NONE;
}

void moveFocus(sWelcomeDialog *dialog, int by) {
  // Adding the count keeps the sum from going negative, since % in C++ keeps the sign. Stepping
  // back from the check box gives (0 - 1 + 4) % 4 = 3, "Ok"; without the addition it would give
  // -1, which is WELCOME_NO_CONTROL.
  dialog->focus = (dialog->focus + by + WELCOME_CONTROL_COUNT) % WELCOME_CONTROL_COUNT;
}

EWelcomeAction handleKey(sWelcomeDialog *dialog, int key, bool shift) {
  switch (key) {
  case K_VK_TAB:
    moveFocus(dialog, shift ? -1 : 1);
    break;
  case K_VK_LEFT:
  case K_VK_UP:
    moveFocus(dialog, -1);
    break;
  case K_VK_RIGHT:
  case K_VK_DOWN:
    moveFocus(dialog, 1);
    break;
  case K_VK_SPACE:
    return activate(dialog, dialog->focus);
  case K_VK_RETURN:
    // Return presses the focused button; on the check box it means "Ok".
    return activate(dialog, dialog->focus == WELCOME_CHECKBOX ? WELCOME_OK : dialog->focus);
  default:
    break; // Escape does not close the dialog
  }
  return WELCOME_ACTION_NONE;
}

} // namespace

// Reads isWindowed, so loadFullScreenState has to run first, as ShowWelcomeDialog does.
void welcomeInit(sWelcomeDialog *dialog) {
  dialog->focus = WELCOME_OK;
  dialog->hover = WELCOME_NO_CONTROL;
  dialog->pressed = WELCOME_NO_CONTROL;
  dialog->fullScreenChecked = !isWindowed;
}

int welcomeControlAt(int x, int y) {
  for (int i = 0; i < WELCOME_CONTROL_COUNT; i++) {
    const sControlRect &r = kControls[i];
    // The right and bottom edges are exclusive: Help answers for x 12 to 107 and y 200 to 231. No
    // two rectangles overlap, so the order of the search does not matter.
    if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return i;
  }
  return WELCOME_NO_CONTROL;
}

EWelcomeAction welcomeHandleEvent(sWelcomeDialog *dialog, const sDialogEvent &event) {
  switch (event.type) {
  case DIALOG_EVENT_MOUSE_MOVE:
    dialog->hover = welcomeControlAt(event.x, event.y);
    break;
  case DIALOG_EVENT_MOUSE_DOWN:
    dialog->hover = dialog->pressed = welcomeControlAt(event.x, event.y);
    // A press on the bare background leaves the focus where it was, so focus always names a real
    // control.
    if (dialog->pressed != WELCOME_NO_CONTROL) dialog->focus = dialog->pressed;
    break;
  case DIALOG_EVENT_MOUSE_UP: {
    int control = welcomeControlAt(event.x, event.y);
    int pressed = dialog->pressed;
    dialog->pressed = WELCOME_NO_CONTROL;
    dialog->hover = control;
    // A click counts only when the button is released on the control it went down on: pressing
    // Help and letting go over Quit does nothing. The press is forgotten on every release, whether
    // or not it counted.
    if (control != WELCOME_NO_CONTROL && control == pressed) return activate(dialog, control);
    break;
  }
  case DIALOG_EVENT_KEY_DOWN:
    return handleKey(dialog, event.key, event.shift);
  // Closing the window is taken as "Quit", which keeps the stored choice.
  case DIALOG_EVENT_CLOSE:
    return WELCOME_ACTION_QUIT;
  default:
    break;
  }
  return WELCOME_ACTION_NONE;
}

void welcomeDraw(const sWelcomeDialog &dialog, KGraphic *face, KGraphic *picture) {
  KGraphic::setWorldView(0, 0, 0, 0, true);
  face->blitRect(0, 0, kDialogWidth, kDialogHeight, 0, 0);
  picture->blitRect(0, 0, -1, -1, kPictureX, kPictureY);

  const sControlRect &box = kControls[WELCOME_CHECKBOX];
  int boxRow = dialog.fullScreenChecked ? kCheckRowChecked : kCheckRowUnchecked;
  bool boxLit = dialog.focus == WELCOME_CHECKBOX || dialog.hover == WELCOME_CHECKBOX;
  int boxX = boxLit ? kCheckFocusedX : 0;
  // The sheet has a row for each tick state and a column for each lit state: ticked and lit is
  // copied from (200, 370) to (400, 394).
  face->blitRect(boxX, boxRow, boxX + box.w, boxRow + box.h, box.x, box.y);

  for (int i = WELCOME_HELP; i <= WELCOME_OK; i++) {
    const sControlRect &r = kControls[i];
    int row = kButtonRowNormal;
    // The pressed look needs the pointer still over the button. Dragged off, the button falls back
    // to the focused look, because the press also gave it the focus.
    if (dialog.pressed == i && dialog.hover == i)
      row = kButtonRowPressed;
    else if (dialog.focus == i || dialog.hover == i)
      row = kButtonRowFocused;
    // Buttons lie side by side in the sheet in enum order and share one width, so Quit starts at
    // (2 - 1) * 96 = 96.
    int sx = (i - WELCOME_HELP) * r.w;
    face->blitRect(sx, row, sx + r.w, row + r.h, r.x, r.y);
  }
}

void ShowHelp() {
  KMiscTools::launchURL(KMiscTools::makeFilePath("data\\help\\index.html"), true);
}

bool ShowWelcomeDialog() {
  loadFullScreenState();
  KDialogWindow window;
  // Without a window the game starts as if "Ok" had been chosen, with isWindowed as it was loaded.
  if (!window.open("Welcome to Pebbrin !", kDialogWidth, kDialogHeight)) {
    saveFullScreenState();
    return true;
  }

  KGraphic::setScreenSize(kDialogWidth, kDialogHeight, 16);
  KGraphic *canvas = new KGraphic();
  canvas->createPrimarySurface(kDialogWidth, kDialogHeight, 16, false);
  KGraphic::setBackBuffer(canvas);
  KGraphic *face = new KGraphic();
  face->loadPicture(KMiscTools::makeFilePath("data\\intro\\welcomedlg.bmp"), true, false, 31, 31);
  KGraphic *picture = new KGraphic();
  picture->loadPicture(KMiscTools::makeFilePath("data\\intro\\welcome.bmp"), true, false, 31, 31);

  sWelcomeDialog dialog;
  welcomeInit(&dialog);
  EWelcomeAction action = WELCOME_ACTION_NONE;
  while (action != WELCOME_ACTION_OK && action != WELCOME_ACTION_QUIT) {
    welcomeDraw(dialog, face, picture);
    window.present(canvas);
    sDialogEvent event;
    // With no event the loop only redraws. The action keeps its last value, and neither NONE nor
    // HELP ends the loop; help is opened only after an event, so it does not open again here.
    if (!window.waitEvent(&event, 500)) continue;
    action = welcomeHandleEvent(&dialog, event);
    if (action == WELCOME_ACTION_HELP) ShowHelp();
  }

  delete picture;
  delete face;
  // The back buffer is detached before the canvas is deleted, so KGraphic is not left pointing at
  // a freed picture.
  KGraphic::setBackBuffer(nullptr);
  delete canvas;
  window.close();
  saveFullScreenState();
  return action == WELCOME_ACTION_OK;
}
