// Whether the game runs in a window or full screen: the welcome dialog's
// choice, kept between runs in "fullscreen.stt".
#pragma once

extern bool isWindowed; // the game runs in a window (true) or full screen

// Reads the stored choice; without a file (or an empty one) the choice stays.
void loadFullScreenState();
// Writes the choice; a save that fails keeps the old file.
void saveFullScreenState();
