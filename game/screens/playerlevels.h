// playerlevels: the screen of the player's own levels, reached with C (or
// Backspace) from the level selection: their files listed, the chosen one's
// miniature beside the list, Return or Space to play it as a single level,
// E to edit it, N to make a new level (E too when there is none), Escape to
// go back.
#pragma once

// Runs the screen until the player goes back or the window closes.
void ShowPlayerLevels();
