// Key chords of the game that no screen uses for anything else: letters are
// also the high-score name's input, so a chord is three letters held at once.
#pragma once

#include "KInput.h"

// H, R and D held together during play: hard mode, from the next level on.
const EKeyboardLayout kHardModeChord[3] = {K_VK_H, K_VK_R, K_VK_D};
// F9 in the main menu: cheat mode for the rest of the run (the window title
// names a level's key and special doors).
const EKeyboardLayout kCheatKey = K_VK_F9;
// A, L and V held together in the main menu: every level can be chosen, for good.
const EKeyboardLayout kAllLevelsChord[3] = {K_VK_A, K_VK_L, K_VK_V};

// True while every key of a three-key chord is held.
inline bool isChordHeld(const EKeyboardLayout (&chord)[3]) {
  return KInput::isPressed(chord[0]) && KInput::isPressed(chord[1]) && KInput::isPressed(chord[2]);
}
