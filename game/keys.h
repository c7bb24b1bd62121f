// Key chords of the game that no screen uses for anything else: letters are
// also the high-score name's input, so a chord is three letters held at once.
#pragma once

#include "KInput.h"

// H, R and D held together during play: hard mode, from the next level on.
const EKeyboardLayout kHardModeChord[3] = {K_VK_H, K_VK_R, K_VK_D};

// True while every key of a three-key chord is held.
inline bool isChordHeld(const EKeyboardLayout (&chord)[3]) {
  return KInput::isPressed(chord[0]) && KInput::isPressed(chord[1]) &&
         KInput::isPressed(chord[2]);
}
