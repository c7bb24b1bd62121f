// The welcome dialog: its controls by mouse and keyboard, and the stored
// full-screen choice.
#include "KDialogWindow.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KSaveFile.h"
#include "Welcome.h"
#include "fullscreen.h"

#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

sDialogEvent keyEvent(int key, bool shift = false) {
  sDialogEvent e = {DIALOG_EVENT_KEY_DOWN, 0, 0, key, shift};
  return e;
}

sDialogEvent mouseEvent(EDialogEventType type, int x, int y) {
  sDialogEvent e = {type, x, y, -1, false};
  return e;
}

// A click in the middle of a control.
EWelcomeAction click(sWelcomeDialog *dialog, int x, int y) {
  // The press alone chooses nothing, so its result is dropped; the action comes with the release,
  // and only when that falls on the control that was pressed.
  welcomeHandleEvent(dialog, mouseEvent(DIALOG_EVENT_MOUSE_DOWN, x, y));
  return welcomeHandleEvent(dialog, mouseEvent(DIALOG_EVENT_MOUSE_UP, x, y));
}

// One point inside each control, in the pixels of the 400 by 250 dialog; the three buttons stand
// in one row, so they share a y.
const int kBoxX = 200, kBoxY = 160, kHelpX = 60, kQuitX = 234, kOkX = 340, kButtonY = 216;

class WelcomeTest : public ::testing::Test {
protected:
  void SetUp() override {
    KMiscTools::setHeadless(true);
    KSaveFile::setSaveFolder(dir.c_str());
    // isWindowed is a global that the dialog and the loading change, so each test has to begin
    // from the same value.
    isWindowed = true;
  }
  void TearDown() override {}
  // Gives 0 to 255 for a stored byte and -1 when the read did not return one byte, so that a
  // missing file can't pass for a stored 0.
  int storedByte() {
    unsigned char b = 0xAA;
    long n = KSaveFile::read("fullscreen.stt", &b, 1);
    return n == 1 ? b : -1;
  }
  ScratchDir scratch;
  const std::string dir = scratch.path;
};

TEST_F(WelcomeTest, ControlsAreWhereTheyAreDrawn) {
  EXPECT_EQ(welcomeControlAt(kBoxX, kBoxY), WELCOME_CHECKBOX);
  EXPECT_EQ(welcomeControlAt(kHelpX, kButtonY), WELCOME_HELP);
  EXPECT_EQ(welcomeControlAt(kQuitX, kButtonY), WELCOME_QUIT);
  EXPECT_EQ(welcomeControlAt(kOkX, kButtonY), WELCOME_OK);
  EXPECT_EQ(welcomeControlAt(100, 60), WELCOME_NO_CONTROL) << "the picture is no control";
}

TEST_F(WelcomeTest, MouseChoices) {
  sWelcomeDialog dialog;
  welcomeInit(&dialog);
  EXPECT_FALSE(dialog.fullScreenChecked);
  EXPECT_EQ(click(&dialog, kHelpX, kButtonY), WELCOME_ACTION_HELP);
  EXPECT_EQ(click(&dialog, kHelpX, kButtonY), WELCOME_ACTION_HELP) << "help can be asked again";
  EXPECT_EQ(click(&dialog, kBoxX, kBoxY), WELCOME_ACTION_NONE);
  EXPECT_TRUE(dialog.fullScreenChecked);
  EXPECT_TRUE(isWindowed) << "only Ok takes the box's choice";

  // Pressed on Ok but released elsewhere: nothing.
  welcomeHandleEvent(&dialog, mouseEvent(DIALOG_EVENT_MOUSE_DOWN, kOkX, kButtonY));
  // The release is on Quit, which was not pressed, so neither button acts; the whole click that
  // follows shows that Ok still works after it.
  EXPECT_EQ(welcomeHandleEvent(&dialog, mouseEvent(DIALOG_EVENT_MOUSE_UP, kQuitX, kButtonY)),
            WELCOME_ACTION_NONE);
  EXPECT_EQ(click(&dialog, kOkX, kButtonY), WELCOME_ACTION_OK);
  EXPECT_FALSE(isWindowed);
}

TEST_F(WelcomeTest, KeyboardChoices) {
  sWelcomeDialog dialog;
  welcomeInit(&dialog);
  EXPECT_EQ(dialog.focus, WELCOME_OK);
  EXPECT_EQ(welcomeHandleEvent(&dialog, keyEvent(K_VK_ESCAPE)), WELCOME_ACTION_NONE)
      << "Escape does not close the dialog";
  // The focus runs check box, Help, Quit, Ok; from Ok, the last, Tab wraps to the first.
  welcomeHandleEvent(&dialog, keyEvent(K_VK_TAB));
  EXPECT_EQ(dialog.focus, WELCOME_CHECKBOX) << "Tab goes round";
  welcomeHandleEvent(&dialog, keyEvent(K_VK_SPACE));
  EXPECT_TRUE(dialog.fullScreenChecked);
  welcomeHandleEvent(&dialog, keyEvent(K_VK_TAB, true));
  EXPECT_EQ(dialog.focus, WELCOME_OK) << "Shift+Tab goes back";
  // Left moves from Ok to Quit, and Return then acts on the focused button at once.
  welcomeHandleEvent(&dialog, keyEvent(K_VK_LEFT));
  EXPECT_EQ(welcomeHandleEvent(&dialog, keyEvent(K_VK_RETURN)), WELCOME_ACTION_QUIT);
  welcomeHandleEvent(&dialog, keyEvent(K_VK_LEFT));
  welcomeHandleEvent(&dialog, keyEvent(K_VK_LEFT));
  EXPECT_EQ(dialog.focus, WELCOME_CHECKBOX);
  EXPECT_EQ(welcomeHandleEvent(&dialog, keyEvent(K_VK_RETURN)), WELCOME_ACTION_OK)
      << "Return on the check box means Ok";
  EXPECT_FALSE(isWindowed);
}

TEST_F(WelcomeTest, ClosingTheWindowIsQuit) {
  sWelcomeDialog dialog;
  welcomeInit(&dialog);
  sDialogEvent close = {DIALOG_EVENT_CLOSE, 0, 0, -1, false};
  EXPECT_EQ(welcomeHandleEvent(&dialog, close), WELCOME_ACTION_QUIT);
}

TEST_F(WelcomeTest, StoredChoice) {
  loadFullScreenState();
  EXPECT_TRUE(isWindowed) << "no file: a window";
  saveFullScreenState();
  // The byte follows isWindowed: 1 for a window, 0 for full screen.
  EXPECT_EQ(storedByte(), 1);

  // Check the box and choose Ok: 0 is stored and the next run shows the box checked.
  sWelcomeDialog dialog;
  welcomeInit(&dialog);
  click(&dialog, kBoxX, kBoxY);
  ASSERT_EQ(click(&dialog, kOkX, kButtonY), WELCOME_ACTION_OK);
  saveFullScreenState();
  EXPECT_EQ(storedByte(), 0);
  // Set to the opposite of what was stored, so that only reading the file can make the box checked
  // again.
  isWindowed = true;
  loadFullScreenState();
  welcomeInit(&dialog);
  EXPECT_TRUE(dialog.fullScreenChecked);

  // Uncheck and Quit: the choice read at the start is written back.
  click(&dialog, kBoxX, kBoxY);
  // Quit leaves isWindowed as it was loaded, false, although the box is now unchecked, so the save
  // writes 0 again.
  ASSERT_EQ(click(&dialog, kQuitX, kButtonY), WELCOME_ACTION_QUIT);
  saveFullScreenState();
  EXPECT_EQ(storedByte(), 0);

  // Any non-zero byte means a window.
  unsigned char odd = 7;
  ASSERT_TRUE(KSaveFile::write("fullscreen.stt", &odd, 1));
  isWindowed = false;
  loadFullScreenState();
  EXPECT_TRUE(isWindowed);
}

// One pixel is read per control: its colour tells which region of the sheet the control was drawn
// from.
TEST_F(WelcomeTest, DrawsEachControlInItsState) {
  // A face sheet whose regions are flat colours: the background 1, the
  // normal, focused and pressed button rows 2, 3, 4, the check box rows 5 to 8.
  KGraphic::setScreenSize(400, 250, 16);
  KGraphic screen, face, picture;
  screen.createPrimarySurface(400, 250, 16, false);
  KGraphic::setBackBuffer(&screen);
  face.createDxSurface(400, 394, 16);
  uint16_t *f = face.getPixels();
  // The sheet is 250 rows of background, three button rows of 32 (from 250, 282 and 314) and two
  // check box rows of 24 (from 346 and 370).
  for (int y = 0; y < 394; y++) {
    for (int x = 0; x < 400; x++) {
      uint16_t v = 1;
      // For the check box the right half adds 1 and the lower row 2: x 200, y 370 gives 5 + 2 + 1
      // = 8. For the buttons y 314 gives 2 + 64 / 32 = 4.
      if (y >= 346)
        v = (uint16_t)(5 + (y >= 370 ? 2 : 0) + (x >= 200 ? 1 : 0));
      else if (y >= 250)
        v = (uint16_t)(2 + (y - 250) / 32);
      f[y * 400 + x] = v;
    }
  }
  picture.createDxSurface(160, 120, 16);
  for (int i = 0; i < 160 * 120; i++) picture.getPixels()[i] = 9;

  sWelcomeDialog dialog;
  welcomeInit(&dialog); // focus on Ok
  welcomeHandleEvent(&dialog, mouseEvent(DIALOG_EVENT_MOUSE_DOWN, kQuitX, kButtonY));
  welcomeDraw(dialog, &face, &picture);
  const uint16_t *s = screen.getPixels();
  EXPECT_EQ(s[5 * 400 + 5], 1);
  EXPECT_EQ(s[60 * 400 + 90], 9);
  EXPECT_EQ(s[kButtonY * 400 + kHelpX], 2);
  EXPECT_EQ(s[kButtonY * 400 + kQuitX], 4) << "pressed";
  EXPECT_EQ(s[kButtonY * 400 + kOkX], 2) << "the focus moved to Quit on the press";
  EXPECT_EQ(s[kBoxY * 400 + kBoxX], 5);
  // The mouse stays over Quit after the release, so the button is drawn with colour 3 although the
  // focus is put on the check box.
  welcomeHandleEvent(&dialog, mouseEvent(DIALOG_EVENT_MOUSE_UP, kQuitX, kButtonY));
  dialog.fullScreenChecked = true;
  dialog.focus = WELCOME_CHECKBOX;
  welcomeDraw(dialog, &face, &picture);
  EXPECT_EQ(s[kBoxY * 400 + kBoxX], 8);
  EXPECT_EQ(s[kButtonY * 400 + kQuitX], 3) << "hovered";
  EXPECT_EQ(s[kButtonY * 400 + kOkX], 2);
  // screen is a local of this test, so the back buffer has to let go of it before it is destroyed.
  KGraphic::setBackBuffer(nullptr);
}

} // namespace
