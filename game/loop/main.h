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
