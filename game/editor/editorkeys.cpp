/*
 * Counts how many steps in a row each key has been down, so update must run once a step, before
 * the queries.
 */
#include "editorkeys.h"

namespace {

// A held key repeats after a quarter of a second, then every fourth step.
const int32_t kRepeatAfter = 16, kRepeatEvery = 4;

} // namespace

void CEditorKeys::update() {
  for (int key = 0; key < K_VK_COUNT; key++) {
    if (!KInput::isPressed(static_cast<EKeyboardLayout>(key)))
      _heldFor[key] = 0;
    else if (_heldFor[key] < INT32_MAX)
      _heldFor[key]++;
  }
}

bool CEditorKeys::repeating(EKeyboardLayout key) const {
  const int32_t n = _heldFor[key];
  // True at counts 1, 20, 24, 28 and so on.
  return n == 1 || (n > kRepeatAfter && (n - kRepeatAfter) % kRepeatEvery == 0);
}

bool CEditorKeys::anyPressed() const {
  for (int key = 0; key < K_VK_COUNT; key++)
    if (_heldFor[key] == 1) return true;
  return false;
}

// A count of 1 becomes 2 at the next update, which no longer reads as a press.
void CEditorKeys::settle() {
  for (int key = 0; key < K_VK_COUNT; key++)
    _heldFor[key] = KInput::isPressed(static_cast<EKeyboardLayout>(key)) ? 1 : 0;
}
