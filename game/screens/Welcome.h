// The welcome dialog: before the game window opens, the player chooses to
// play in a window or full screen, reads the help, or quits. The full-screen
// choice is remembered in "fullscreen.stt" (fullscreen.h).
#pragma once

struct sDialogEvent;
class KGraphic;

// The dialog's controls, in keyboard focus order.
enum EWelcomeControl {
  WELCOME_CHECKBOX,
  WELCOME_HELP,
  WELCOME_QUIT,
  WELCOME_OK,
  WELCOME_CONTROL_COUNT,
  WELCOME_NO_CONTROL = -1
};

// What an event asks of the dialog.
enum EWelcomeAction {
  WELCOME_ACTION_NONE,
  WELCOME_ACTION_HELP,
  WELCOME_ACTION_QUIT,
  WELCOME_ACTION_OK
};

struct sWelcomeDialog {
  int focus;   // the control with the keyboard focus
  int hover;   // the control under the pointer, or WELCOME_NO_CONTROL
  int pressed; // the control the mouse button went down on, or WELCOME_NO_CONTROL
  bool fullScreenChecked;
};

// Runs the dialog; false when the player chose "Quit".
bool ShowWelcomeDialog();
// Opens the help page in the browser.
void ShowHelp();

// The dialog's behaviour, apart from the window: a fresh state shows the
// stored choice; an event moves focus, hover and the check box, and may ask
// for an action ("Ok" also sets isWindowed from the check box).
void welcomeInit(sWelcomeDialog *dialog);
EWelcomeAction welcomeHandleEvent(sWelcomeDialog *dialog, const sDialogEvent &event);
// The control at a point of the dialog, or WELCOME_NO_CONTROL.
int welcomeControlAt(int x, int y);
// Draws the dialog into the screen picture from its face sheet and picture.
void welcomeDraw(const sWelcomeDialog &dialog, KGraphic *face, KGraphic *picture);
