// The ending screen, after the last level.
#pragma once

// Shows the congratulation over the frozen last frame until Space or Return.
void showTheEnd();
