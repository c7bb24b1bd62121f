// editortry: the level being edited played at once in the real game (F5),
// as a single level from its map, written to a file of the save folder
// through the save service. The try ends when the hero leaves the level,
// has lost his lives, or the player presses Escape; it never changes the
// progress through the level set or the high scores.
#pragma once

#include "leveldraft.h"

#include <string>

// Plays the level; the words saying how the try ended, or why the level
// cannot be played (its faults, a map that could not be written).
std::string tryLevel(const CLevelDraft &draft);
