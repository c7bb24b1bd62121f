// The main menu: the hub from which every other screen is reached.
#pragma once

// Runs the menu until the game window is closing.
void doMenu();
// Releases the menu's pictures.
int freeMenu();
// The ending screen after the last level.
void showTheEnd();
