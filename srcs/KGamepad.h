// KGamepad: game controllers and joysticks, through SDL's game controller
// support, with one fixed mapping onto the game's keys. A pad's buttons reach
// the game as those keys, in the key state of KInput, so a pad game records
// and replays like a keyboard one. Pads plugged in while the game runs work
// at once.
#pragma once

#include "KReplay.h"

#include <cstdint>

union SDL_Event;

class KGamepad {
public:
  // Starts the controller subsystem and opens the pads already there; each
  // start is given back by one stop.
  static bool start();
  static void stop();
  // The event pump reports pads plugged in (a device index) and pulled out
  // (an instance id).
  static void onDeviceAdded(int deviceIndex);
  static void onDeviceRemoved(int instanceId);
  // Either of those from an event of any event pump; false for other events.
  static bool onDeviceEvent(const SDL_Event &e);
  // The keys held now on every open pad together.
  static KKeySet heldKeys();
  // The key a pad button gives first (-1 for none): the dialog window's
  // buttons and focus follow it.
  static int keyOfButton(int button);
  // Every key a pad button gives (an SDL game controller button).
  static KKeySet keysOfButton(int button);
  // How many pads are open.
  static int32_t openCount();
};
