// Key and mouse state on SDL. The window's event pump reports physical keys
// and the pointer; the state the game sees changes only at a step (a frame flip or a pass of a
// wait loop), from the keyboard or from a replay, so that a recorded game
// plays back exactly.
#include "KInput.h"

#include "KGamepad.h"
#include "KMiscTools.h"
#include "KReplay.h"
#include "KWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {

bool s_physical[SDL_NUM_SCANCODES];
KKeySet s_held;
SDL_Scancode s_scancode[K_VK_COUNT];
sMouseState s_pointer; // as the event pump last reported it
sMouseState s_mouse;   // as the current step has it
int32_t s_steps = 0;
bool s_tableReady = false;
void (*s_stepListener)() = nullptr;
void (*s_keysObserver)(const std::bitset<K_VK_COUNT> &keys) = nullptr;

// Physical keys for every id but the letters, which follow the layout.
void buildScancodeTable() {
  static const SDL_Scancode fixed[] = {
      SDL_SCANCODE_LEFT,  SDL_SCANCODE_UP,     SDL_SCANCODE_DOWN,      SDL_SCANCODE_RIGHT,
      SDL_SCANCODE_SPACE, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT,    SDL_SCANCODE_RETURN,
      SDL_SCANCODE_RCTRL, SDL_SCANCODE_LCTRL,  SDL_SCANCODE_F1,        SDL_SCANCODE_F2,
      SDL_SCANCODE_F3,    SDL_SCANCODE_F4,     SDL_SCANCODE_F5,        SDL_SCANCODE_F6,
      SDL_SCANCODE_F7,    SDL_SCANCODE_F8,     SDL_SCANCODE_F9,        SDL_SCANCODE_F10,
      SDL_SCANCODE_F11,   SDL_SCANCODE_F12,    SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_TAB,
      SDL_SCANCODE_ESCAPE};
  for (int i = 0; i <= K_VK_ESCAPE; i++) s_scancode[i] = fixed[i];
  for (int i = 0; i < 26; i++) {
    SDL_Scancode sc = SDL_GetScancodeFromKey((SDL_Keycode)(SDLK_a + i));
    s_scancode[K_VK_A + i] = sc != SDL_SCANCODE_UNKNOWN ? sc : (SDL_Scancode)(SDL_SCANCODE_A + i);
  }
  s_scancode[K_VK_0] = SDL_SCANCODE_0;
  for (int i = 1; i <= 9; i++) s_scancode[K_VK_0 + i] = (SDL_Scancode)(SDL_SCANCODE_1 + i - 1);
  s_scancode[K_VK_NUM0] = SDL_SCANCODE_KP_0;
  for (int i = 1; i <= 9; i++)
    s_scancode[K_VK_NUM0 + i] = (SDL_Scancode)(SDL_SCANCODE_KP_1 + i - 1);
  static const SDL_Scancode rest[] = {
      SDL_SCANCODE_KP_MULTIPLY,  SDL_SCANCODE_KP_PLUS,    SDL_SCANCODE_KP_MINUS,
      SDL_SCANCODE_KP_PERIOD,    SDL_SCANCODE_KP_DIVIDE,  SDL_SCANCODE_KP_CLEAR,
      SDL_SCANCODE_LALT,         SDL_SCANCODE_LGUI,       SDL_SCANCODE_RGUI,
      SDL_SCANCODE_NUMLOCKCLEAR, SDL_SCANCODE_SCROLLLOCK, SDL_SCANCODE_SEMICOLON,
      SDL_SCANCODE_EQUALS,       SDL_SCANCODE_COMMA,      SDL_SCANCODE_MINUS,
      SDL_SCANCODE_PERIOD,       SDL_SCANCODE_SLASH,      SDL_SCANCODE_GRAVE,
      SDL_SCANCODE_LEFTBRACKET,  SDL_SCANCODE_BACKSLASH,  SDL_SCANCODE_RIGHTBRACKET,
      SDL_SCANCODE_APOSTROPHE};
  for (int i = 0; i <= K_VK_OEM_7 - K_VK_MULTIPLY; i++) s_scancode[K_VK_MULTIPLY + i] = rest[i];
  s_tableReady = true;
}

// The two shift keys answer for each other, and so do the two control keys.
int foldedPartner(int id) {
  switch (id) {
  case K_VK_L_SHIFT:
    return K_VK_R_SHIFT;
  case K_VK_R_SHIFT:
    return K_VK_L_SHIFT;
  case K_VK_L_CONTROL:
    return K_VK_R_CONTROL;
  case K_VK_R_CONTROL:
    return K_VK_L_CONTROL;
  default:
    return id;
  }
}

KKeySet keyboardState() {
  KKeySet keys;
  for (int i = 0; i < K_VK_COUNT; i++) {
    if (s_physical[s_scancode[i]]) keys.set(i);
  }
  keys |= KGamepad::heldKeys();
  // Recorded once under the left name: the pair reads the same either way.
  if (keys.test(K_VK_R_SHIFT)) keys.set(K_VK_L_SHIFT).reset(K_VK_R_SHIFT);
  if (keys.test(K_VK_R_CONTROL)) keys.set(K_VK_L_CONTROL).reset(K_VK_R_CONTROL);
  // The Alt key is either Alt key.
  if (s_physical[SDL_SCANCODE_RALT]) keys.set(K_VK_MENU);
  return keys;
}

// A close request or SIGTERM (SDL turns it into a quit event) while a long
// replay loads.
bool quitRequested() {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
  SDL_PumpEvents();
  return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

} // namespace

void KInput::initInput(void *) {
  if (!s_tableReady) buildScancodeTable();
  // The state the game sees changes at the next step, as it would in a replay.
  memset(s_physical, 0, sizeof(s_physical));
}

bool KInput::isPressed(EKeyboardLayout keyCode) {
  int id = (int)keyCode & 0xFF;
  if (id >= K_VK_COUNT) return false;
  return s_held.test(id) || s_held.test(foldedPartner(id));
}

void KInput::waitForKeyRelease(EKeyboardLayout keyCode) {
  while (isPressed(keyCode) && !KWindow::isQuit()) waitPass();
}

void KInput::waitPass() {
  if (!KMiscTools::isHeadless()) SDL_Delay(5);
  step();
}

short KInput::getMouseX() {
  KReplay::mouseRead();
  return static_cast<short>(s_mouse.x);
}
short KInput::getMouseY() {
  KReplay::mouseRead();
  return static_cast<short>(s_mouse.y);
}
bool KInput::getLeftButtonState() {
  KReplay::mouseRead();
  return s_mouse.left;
}

void KInput::showPointer() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_ENABLE);
}

void KInput::hidePointer() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);
}

void KInput::onKeyEvent(int scancode, bool down) {
  if (scancode > 0 && scancode < SDL_NUM_SCANCODES) s_physical[scancode] = down;
}

bool KInput::getRightButtonState() {
  KReplay::mouseRead();
  return s_mouse.right;
}

void KInput::onMouse(int x, int y, bool leftDown, bool rightDown) {
  s_pointer.x = std::clamp(x, kMouseMin, kMouseMax);
  s_pointer.y = std::clamp(y, kMouseMin, kMouseMax);
  s_pointer.left = leftDown;
  s_pointer.right = rightDown;
}

void KInput::onFocusLost() {
  memset(s_physical, 0, sizeof(s_physical));
}

int KInput::keyFromScancode(int scancode) {
  if (!s_tableReady) buildScancodeTable();
  for (int i = 0; i < K_VK_COUNT; i++) {
    if (s_scancode[i] == scancode) return i;
  }
  return -1;
}

void KInput::step() {
  if (!s_tableReady) buildScancodeTable();
  if (s_stepListener) s_stepListener();
  KWindow::processEvents();
  if (KReplay::isLoaded()) {
    if (!KReplay::next(&s_held, &s_mouse)) KWindow::terminate();
  } else {
    s_held = keyboardState();
    s_mouse = s_pointer;
  }
  KReplay::record(s_held, s_mouse);
  if (s_keysObserver) s_keysObserver(s_held);
  if (s_steps < INT32_MAX) s_steps++;
}

std::bitset<K_VK_COUNT> KInput::getHeldKeys() {
  return s_held;
}

void KInput::setKeysObserver(void (*observer)(const std::bitset<K_VK_COUNT> &keys)) {
  s_keysObserver = observer;
}

void KInput::setStepListener(void (*listener)()) {
  s_stepListener = listener;
}

void KInput::setHeldKeys(const std::bitset<K_VK_COUNT> &keys) {
  s_held = keys;
}

bool KInput::startReplay(const char *filename, std::string *error) {
  KReplay::setCancelCheck(quitRequested);
  if (!KReplay::load(filename, error)) return false;
  // The replay's first line is the state before the first step.
  KReplay::next(&s_held, &s_mouse);
  return true;
}

bool KInput::startRecord(const char *filename, std::string *error) {
  if (!KReplay::openRecord(filename, error)) return false;
  KReplay::record(s_held, s_mouse);
  return true;
}

bool KInput::stopRecord() {
  return KReplay::closeRecord();
}

bool KInput::isReplayUsedUp() {
  return KReplay::isUsedUp();
}

bool KInput::isReplaying() {
  return KReplay::isLoaded();
}

int32_t KInput::getStepCount() {
  return s_steps;
}
