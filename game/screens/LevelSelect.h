// The level-selection screen, where every game starts: the level number
// chosen with the arrows, its miniature, and the start and back buttons.
#pragma once

// Runs the screen until a game started from it has ended, the player goes
// back, or the window closes.
void ShowLevelSelection();
