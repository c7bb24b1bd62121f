// editortry: the level being edited played at once in the real game (F5),
// as a single level from its map, written to a file of the save folder
// through the save service, and the solution the proof found watched on the
// same map. A try ends when the hero leaves the level, dies, or the player
// presses Escape; neither changes the progress through the level set or the
// high scores.
#pragma once

#include "KReplay.h"
#include "leveldraft.h"

#include <string>
#include <vector>

// Why the draft cannot be played, starting with what was asked ("cannot
// try it"): its faults; empty when it has none.
std::string faultRefusal(const CLevelDraft &draft, const char *asked);
// Writes the draft's map where a try plays it; false when it cannot.
bool writeTryMap(const CLevelDraft &draft, std::string *path);

// Plays the level; the words saying how the try ended, or why the level
// cannot be played (its faults, a map that could not be written).
std::string tryLevel(const CLevelDraft &draft);
// Plays the steps on the draft's map as a solution is watched; the words
// saying how it ended.
std::string watchSolution(const CLevelDraft &draft, const std::vector<KKeySet> &steps);
