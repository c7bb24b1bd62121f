// editorkeys: which keys went down at this step, and a held arrow's repeat,
// read from the kit's key state once a step so that a press acts once.
#pragma once

#include "KInput.h"

#include <cstdint>

class CEditorKeys {
public:
  // Reads the keys of this step.
  void update();
  // The key went down at this step.
  bool pressed(EKeyboardLayout key) const { return _heldFor[key] == 1; }
  // The key went down, or has been held long enough to repeat at this step.
  bool repeating(EKeyboardLayout key) const;
  // The key is down at this step.
  bool held(EKeyboardLayout key) const { return _heldFor[key] > 0; }
  // Either Shift key, or either Control key, is down.
  bool shift() const { return held(K_VK_L_SHIFT) || held(K_VK_R_SHIFT); }
  bool control() const { return held(K_VK_L_CONTROL) || held(K_VK_R_CONTROL); }
  // Some key went down at this step.
  bool anyPressed() const;
  // The keys down now went down in play (a try, a watch): at the next step
  // they count as held, not as pressed.
  void settle();

private:
  int32_t _heldFor[K_VK_COUNT] = {};
};
