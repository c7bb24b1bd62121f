// The banner over a watched game: what is played is the level's solution,
// Tab fast-forwards, an arrow, Space or Control takes over. Its picture,
// data\interface\watchbanner.bmp, holds the banner twice, the second with
// fast-forward lit.
#pragma once

void loadWatchBanner();
// Drawn over the frame just played, at the bottom of the screen.
void drawWatchBanner(bool fastForward);
void freeWatchBanner();
