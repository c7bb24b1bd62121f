// Game controllers on SDL. The keys a pad holds are read from its state at
// each step rather than counted from events, so a pad pulled out while a
// button is down leaves nothing held.
#include "KGamepad.h"

#include <SDL.h>

#include <vector>

namespace {

struct sButtonKeys {
  SDL_GameControllerButton button;
  int key;
  int alsoKey; // -1 for none
};

// The fixed mapping: the d-pad (and the left stick) are the arrows.
const sButtonKeys kButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, K_VK_LEFT, -1},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, K_VK_RIGHT, -1},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, K_VK_UP, -1},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, K_VK_DOWN, -1},
    {SDL_CONTROLLER_BUTTON_A, K_VK_SPACE, -1},
    {SDL_CONTROLLER_BUTTON_B, K_VK_L_CONTROL, -1},
    {SDL_CONTROLLER_BUTTON_X, K_VK_F2, -1},
    {SDL_CONTROLLER_BUTTON_Y, K_VK_BACK, -1},
    {SDL_CONTROLLER_BUTTON_START, K_VK_RETURN, -1},
    {SDL_CONTROLLER_BUTTON_BACK, K_VK_ESCAPE, -1},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, K_VK_P, -1},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, K_VK_TAB, K_VK_L_SHIFT},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, K_VK_W, -1},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, K_VK_E, -1},
};

// Half the stick's travel: a resting stick never drifts into a step.
const int kStickThreshold = 16384;

std::vector<SDL_GameController *> s_pads;
int s_starts = 0;

bool isOpen(SDL_JoystickID id) {
  for (SDL_GameController *pad : s_pads)
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) return true;
  return false;
}

} // namespace

bool KGamepad::start() {
  // An inactive game window waits anyway; the welcome dialog on a display
  // that never says it has the focus must still hear the pad.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
  s_starts++;
  for (int i = 0; i < SDL_NumJoysticks(); i++) onDeviceAdded(i);
  return true;
}

void KGamepad::stop() {
  if (s_starts == 0) return;
  if (--s_starts == 0) {
    for (SDL_GameController *pad : s_pads) SDL_GameControllerClose(pad);
    s_pads.clear();
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void KGamepad::onDeviceAdded(int deviceIndex) {
  if (s_starts == 0 || !SDL_IsGameController(deviceIndex)) return;
  if (isOpen(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  SDL_GameController *pad = SDL_GameControllerOpen(deviceIndex);
  if (pad) s_pads.push_back(pad);
}

void KGamepad::onDeviceRemoved(int instanceId) {
  for (size_t i = 0; i < s_pads.size(); i++) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(s_pads[i])) == instanceId) {
      SDL_GameControllerClose(s_pads[i]);
      s_pads.erase(s_pads.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

bool KGamepad::onDeviceEvent(const SDL_Event &e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    onDeviceAdded(e.cdevice.which);
  } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    onDeviceRemoved(e.cdevice.which);
  } else {
    return false;
  }
  return true;
}

KKeySet KGamepad::heldKeys() {
  KKeySet keys;
  for (SDL_GameController *pad : s_pads) {
    for (const sButtonKeys &b : kButtons) {
      if (!SDL_GameControllerGetButton(pad, b.button)) continue;
      keys.set(b.key);
      if (b.alsoKey >= 0) keys.set(b.alsoKey);
    }
    const int x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    const int y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    if (x <= -kStickThreshold) keys.set(K_VK_LEFT);
    if (x >= kStickThreshold) keys.set(K_VK_RIGHT);
    if (y <= -kStickThreshold) keys.set(K_VK_UP);
    if (y >= kStickThreshold) keys.set(K_VK_DOWN);
  }
  return keys;
}

int KGamepad::keyOfButton(int button) {
  for (const sButtonKeys &b : kButtons)
    if (b.button == button) return b.key;
  return -1;
}

KKeySet KGamepad::keysOfButton(int button) {
  KKeySet keys;
  for (const sButtonKeys &b : kButtons) {
    if (b.button != button) continue;
    keys.set(b.key);
    if (b.alsoKey >= 0) keys.set(b.alsoKey);
  }
  return keys;
}

int32_t KGamepad::openCount() {
  return static_cast<int32_t>(s_pads.size());
}
