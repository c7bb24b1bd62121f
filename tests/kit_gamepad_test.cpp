// Gamepads, through SDL's virtual game controller: the fixed mapping onto the
// game's keys, pads plugged in and pulled out while the game runs, and a whole
// level played with the pad alone, which ends as its key replay does.
#include "KDialogWindow.h"
#include "KGamepad.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KReplay.h"
#include "KWindow.h"
#include "gamestate.h"
#include "main.h"

#include "scratch_dir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string kBuild = PEBBRIN_BUILD_DIR;
const std::string kSolutions = std::string(PEBBRIN_SOURCE_DIR) + "/levels/solutions";

// The game's keys a replay may hold, and the pad button that gives each.
const struct {
  int key;
  SDL_GameControllerButton button;
} kPadOf[] = {
    {K_VK_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT}, {K_VK_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {K_VK_UP, SDL_CONTROLLER_BUTTON_DPAD_UP},     {K_VK_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {K_VK_SPACE, SDL_CONTROLLER_BUTTON_A},        {K_VK_L_CONTROL, SDL_CONTROLLER_BUTTON_B},
    {K_VK_RETURN, SDL_CONTROLLER_BUTTON_START},   {K_VK_ESCAPE, SDL_CONTROLLER_BUTTON_BACK},
    {K_VK_P, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
};

class KGamepadTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    KMiscTools::setHeadless(true);
  }
  void TearDown() override {
    KInput::setStepListener(nullptr);
    if (stick) SDL_JoystickClose(stick);
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  void plugIn() {
    index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
  }
  void press(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(stick, button, down ? 1 : 0);
  }
  // One step of the game, with the window's event pump.
  KKeySet stepAndRead() {
    KInput::step();
    KKeySet held;
    for (int i = 0; i < K_VK_COUNT; i++)
      if (KInput::isPressed(static_cast<EKeyboardLayout>(i))) held.set(i);
    return held;
  }

  int index = -1;
  SDL_Joystick *stick = nullptr;
};

TEST_F(KGamepadTest, ButtonsAndTheStickBecomeTheGamesKeysAndAPadPluggedInLateWorks) {
  KWindow window;
  ASSERT_TRUE(window.createGameWindow(640, 480, 16, true, "Pebbrin"));
  EXPECT_EQ(KGamepad::openCount(), 0);
  plugIn();
  stepAndRead();
  EXPECT_EQ(KGamepad::openCount(), 1) << "a pad plugged in while the game runs";

  const struct {
    SDL_GameControllerButton button;
    std::vector<int> keys;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {K_VK_LEFT}},
      {SDL_CONTROLLER_BUTTON_A, {K_VK_SPACE}},
      {SDL_CONTROLLER_BUTTON_B, {K_VK_L_CONTROL}},
      {SDL_CONTROLLER_BUTTON_X, {K_VK_F2}},
      {SDL_CONTROLLER_BUTTON_Y, {K_VK_BACK}},
      {SDL_CONTROLLER_BUTTON_START, {K_VK_RETURN}},
      {SDL_CONTROLLER_BUTTON_BACK, {K_VK_ESCAPE}},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {K_VK_P}},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {K_VK_TAB, K_VK_L_SHIFT}},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, {K_VK_W}},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, {K_VK_E}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
    press(c.button, true);
    KKeySet expected;
    for (int key : c.keys) expected.set(key);
    // The two shifts are one key to the game, and so are the two controls.
    if (expected.test(K_VK_L_SHIFT)) expected.set(K_VK_R_SHIFT);
    if (expected.test(K_VK_L_CONTROL)) expected.set(K_VK_R_CONTROL);
    EXPECT_EQ(stepAndRead(), expected);
    press(c.button, false);
    EXPECT_TRUE(stepAndRead().none());
  }

  // The left stick past half its travel is an arrow; a small tilt is nothing.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 8000);
  EXPECT_TRUE(stepAndRead().none());
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -30000);
  KKeySet diagonal;
  diagonal.set(K_VK_RIGHT).set(K_VK_UP);
  EXPECT_EQ(stepAndRead(), diagonal);

  // Pulled out with the stick held: nothing stays held.
  SDL_JoystickClose(stick);
  stick = nullptr;
  SDL_JoystickDetachVirtual(index);
  index = -1;
  EXPECT_TRUE(stepAndRead().none());
  EXPECT_EQ(KGamepad::openCount(), 0);
}

// The welcome dialog has no key state of its own: its focus and buttons
// follow the pad's buttons as the keys they give.
TEST_F(KGamepadTest, TheDialogWindowTakesThePadsButtonsAsKeys) {
  KMiscTools::setHeadless(false);
  KDialogWindow dialog;
  ASSERT_TRUE(dialog.open("Pebbrin", 320, 240));
  plugIn();
  sDialogEvent event;
  for (int i = 0; i < 5; i++) dialog.waitEvent(&event, 5); // the pad arrives
  const struct {
    SDL_GameControllerButton button;
    int key;
  } cases[] = {{SDL_CONTROLLER_BUTTON_DPAD_DOWN, K_VK_DOWN},
               {SDL_CONTROLLER_BUTTON_A, K_VK_SPACE},
               {SDL_CONTROLLER_BUTTON_START, K_VK_RETURN}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.key);
    press(c.button, true);
    bool seen = false;
    for (int i = 0; i < 20 && !seen; i++)
      seen = dialog.waitEvent(&event, 10) && event.type == DIALOG_EVENT_KEY_DOWN;
    ASSERT_TRUE(seen);
    EXPECT_EQ(event.key, c.key);
    press(c.button, false);
    for (int i = 0; i < 5; i++) dialog.waitEvent(&event, 5);
  }
  dialog.close();
}

// The solution's lines, one step each, and the step the pad is at.
std::vector<KKeySet> s_steps;
size_t s_calls = 0;
SDL_Joystick *s_stick = nullptr;

// Sets the pad to the replay's keys for the step about to be read. The window
// clears the screen with three flips before the game's first frame; the
// last of them reads the state a replay's first line gives.
void holdThisStepOnThePad() {
  const size_t line = s_calls < 2 ? 0 : s_calls - 2;
  s_calls++;
  const KKeySet keys = line < s_steps.size() ? s_steps[line] : KKeySet();
  for (const auto &p : kPadOf)
    SDL_JoystickSetVirtualButton(s_stick, p.button, keys.test(p.key) ? 1 : 0);
}

std::string runGame(std::vector<std::string> args) {
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(&a[0]);
  KReplay::unload();
  // Each run as in a program just started.
  resetModuleStates();
  testing::internal::CaptureStdout();
  pebbrinMain(static_cast<int>(argv.size()), argv.data());
  return testing::internal::GetCapturedStdout();
}

TEST_F(KGamepadTest, ALevelPlayedWithThePadEndsAsItsKeyReplay) {
  const std::string replay = kSolutions + "/L001.replay";
  std::ifstream in(replay);
  ASSERT_TRUE(in) << replay;
  std::string line;
  while (std::getline(in, line)) {
    int32_t count = 0;
    KKeySet keys;
    std::string what;
    ASSERT_TRUE(KReplay::parseLine(line.c_str(), &count, &keys, &what)) << what;
    for (int32_t i = 0; i < count; i++) s_steps.push_back(keys);
  }
  ASSERT_FALSE(s_steps.empty());
  for (size_t i = 0; i < s_steps.size(); i++) {
    KKeySet others = s_steps[i];
    for (const auto &p : kPadOf) others.reset(p.key);
    ASSERT_TRUE(others.none()) << "step " << i << " holds a key no pad button gives";
  }

  ScratchDir saves;
  const std::string data = kBuild + "/data";
  const std::string byKeys = runGame({"pebbrin", "--headless", "--data", data, "--save-dir",
                                      saves.file("keys"), "--level", "1", "--replay", replay});
  ASSERT_NE(byKeys.find("finished (exit)"), std::string::npos) << byKeys;

  plugIn();
  s_stick = stick;
  s_calls = 0;
  KInput::setStepListener(holdThisStepOnThePad);
  const std::string byPad =
      runGame({"pebbrin", "--headless", "--data", data, "--save-dir", saves.file("pad"), "--level",
               "1", "--frames", "20000", "--record", saves.file("pad.replay")});
  KInput::setStepListener(nullptr);
  EXPECT_EQ(byPad, byKeys);
  // The pad's game was recorded as keys: the recording plays it back.
  EXPECT_EQ(runGame({"pebbrin", "--headless", "--data", data, "--save-dir", saves.file("again"),
                     "--level", "1", "--replay", saves.file("pad.replay")}),
            byKeys);
  s_steps.clear();
  s_stick = nullptr;
}

} // namespace
