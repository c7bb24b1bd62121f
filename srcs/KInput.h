// KInput: whether a key or a mouse button is held now, the pointer's
// position, and replays. Keys are the kit's logical ids (EKeyboardLayout); the
// state is kept here, fed by the window's event pump, and changes only at a
// step: each frame flip and each pass of a wait loop. A replay gives the keys
// held and the pointer at every step instead of the keyboard and the mouse; a
// recording writes them.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>

enum EKeyboardLayout {
  K_VK_LEFT,
  K_VK_UP,
  K_VK_DOWN,
  K_VK_RIGHT,
  K_VK_SPACE,
  K_VK_L_SHIFT,
  K_VK_R_SHIFT,
  K_VK_RETURN,
  K_VK_R_CONTROL,
  K_VK_L_CONTROL,
  K_VK_F1,
  K_VK_F2,
  K_VK_F3,
  K_VK_F4,
  K_VK_F5,
  K_VK_F6,
  K_VK_F7,
  K_VK_F8,
  K_VK_F9,
  K_VK_F10,
  K_VK_F11,
  K_VK_F12,
  K_VK_BACK,
  K_VK_TAB,
  K_VK_ESCAPE,
  K_VK_A,
  K_VK_B,
  K_VK_C,
  K_VK_D,
  K_VK_E,
  K_VK_F,
  K_VK_G,
  K_VK_H,
  K_VK_I,
  K_VK_J,
  K_VK_K,
  K_VK_L,
  K_VK_M,
  K_VK_N,
  K_VK_O,
  K_VK_P,
  K_VK_Q,
  K_VK_R,
  K_VK_S,
  K_VK_T,
  K_VK_U,
  K_VK_V,
  K_VK_W,
  K_VK_X,
  K_VK_Y,
  K_VK_Z,
  K_VK_0,
  K_VK_1,
  K_VK_2,
  K_VK_3,
  K_VK_4,
  K_VK_5,
  K_VK_6,
  K_VK_7,
  K_VK_8,
  K_VK_9,
  K_VK_NUM0,
  K_VK_NUM1,
  K_VK_NUM2,
  K_VK_NUM3,
  K_VK_NUM4,
  K_VK_NUM5,
  K_VK_NUM6,
  K_VK_NUM7,
  K_VK_NUM8,
  K_VK_NUM9,
  K_VK_MULTIPLY,
  K_VK_ADD,
  K_VK_SUBTRACT,
  K_VK_DECIMAL,
  K_VK_DIVIDE,
  K_VK_CLEAR,
  K_VK_MENU,
  K_VK_LWIN,
  K_VK_RWIN,
  K_VK_NUMLOCK,
  K_VK_SCROLL,
  K_VK_OEM_1,
  K_VK_OEM_PLUS,
  K_VK_OEM_COMMA,
  K_VK_OEM_MINUS,
  K_VK_OEM_PERIOD,
  K_VK_OEM_2,
  K_VK_OEM_3,
  K_VK_OEM_4,
  K_VK_OEM_5,
  K_VK_OEM_6,
  K_VK_OEM_7,
  K_VK_COUNT
};

// One row of the logical key table: the id and the key's classic virtual-key code.
struct KeyStroke {
  uint16_t toucheID;
  uint16_t KeyCode;
};
extern const KeyStroke KeyboardLayout[K_VK_COUNT];

// The pointer as one step sees it: its position in the screen's pixels and
// its two buttons.
struct sMouseState {
  int32_t x = 0, y = 0;
  bool left = false, right = false;
  bool operator==(const sMouseState &other) const {
    return x == other.x && y == other.y && left == other.left && right == other.right;
  }
  bool operator!=(const sMouseState &other) const { return !(*this == other); }
};
// The pointer's coordinates a replay can hold: those of a short.
const int32_t kMouseMin = -32768, kMouseMax = 32767;

// The id's name in replay files ("LEFT", "F1", "A", "NUM0", "OEM_PLUS"), and back (-1: unknown).
const char *keyName(int keyCode);
int keyFromName(const char *name);

class KInput {
public:
  // Clears the key state and reads the keyboard layout for the letters.
  static void initInput(void *hwnd);
  static bool isPressed(EKeyboardLayout keyCode);
  // Returns once the key is up, or when the game is closing; each pass is a step.
  static void waitForKeyRelease(EKeyboardLayout keyCode);
  // One pass of a wait loop: a short sleep (none headless), then a step.
  static void waitPass();
  // The pointer of the current step: the mouse's, or the replay's while one
  // plays. A recording keeps the pointer only from the steps it was asked at.
  static short getMouseX();
  static short getMouseY();
  static bool getLeftButtonState();
  static bool getRightButtonState();
  // The system's pointer over the window, shown or not.
  static void showPointer();
  static void hidePointer();

  // The event pump reports physical keys here (SDL scancodes) and the pointer
  // (taken at the next step, its position kept within kMouseMin..kMouseMax).
  static void onKeyEvent(int scancode, bool down);
  static void onMouse(int x, int y, bool leftDown, bool rightDown = false);
  static void onFocusLost();
  // The id of a physical key (an SDL scancode), -1 for keys without one.
  static int keyFromScancode(int scancode);

  // Ends a step: pumps events, takes the state of the next step (from the
  // keyboard or the replay) and records it. At the end of a replay the game
  // is asked to quit.
  static void step();

  // A tool driving the game (a virtual pad, say) is called at the start of
  // every step, before the keys are read; null for none.
  static void setStepListener(void (*listener)());
  // A tool driving the game holds these keys until the next step, whatever
  // the keyboard or a replay say.
  static void setHeldKeys(const std::bitset<K_VK_COUNT> &keys);
  // The keys held for the current step.
  static std::bitset<K_VK_COUNT> getHeldKeys();
  // Told the keys of every step once they are taken (the game records its
  // levels with it); null for none.
  static void setKeysObserver(void (*observer)(const std::bitset<K_VK_COUNT> &keys));
  // Replay and record files; false with a message naming the bad line.
  static bool startReplay(const char *filename, std::string *error);
  static bool startRecord(const char *filename, std::string *error);
  // Ends the recording; false when it could not all be written (said on stderr).
  static bool stopRecord();
  // The replay has given all its steps.
  static bool isReplayUsedUp();
  static bool isReplaying();
  // Steps taken so far; it stops growing at INT32_MAX.
  static int32_t getStepCount();
};
