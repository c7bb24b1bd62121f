// Start-up and shutdown of the program, and the program-wide objects it owns.
#pragma once

#include "KIniReader.h"

class KWindow;

extern KWindow *gameWindow;
extern KIniReader iniReader;     // data\levels.ini
extern KIniReader iniIndexTable; // data\levelsorder.ini
extern char siteURL[260];

// The whole program: parses the command line, starts up, runs the menu, shuts down.
int pebbrinMain(int argc, char **argv);
// For a tool that plays the game itself (levelroute, the benchmarks): no
// window, no sound, the data folder dataFolder, the window's back buffer and
// the level index files ready. False when they could not be had.
bool startHeadlessTool(const char *dataFolder, const char *title);
