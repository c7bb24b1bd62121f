// The main menu: the hub from which every other screen is reached.
#pragma once

#include <cstdint>

class KGraphic;

// Runs the menu until the game window is closing.
void doMenu();
// Releases the menu's pictures.
int freeMenu();
// The sections the menu loop shows, one at a time.
enum EMenuSection {
  MENU_SECTION_MAIN,
  MENU_SECTION_OPTIONS,
  MENU_SECTION_CONTROLS,
  MENU_SECTION_HIGHSCORES
};

// What the menu keeps from one frame, and one visit, to the next.
struct sMenuModuleState {
  int32_t currentSection;      // an EMenuSection
  int32_t currentMenu;         // the lit main-menu entry: 0 Play, 1 Options, 2 Quit
  int32_t doNothingTimer;      // frames without a key in the main menu and the high scores
  int32_t optionsPos;          // the options row: 0 music, 1 effects, 2 detail, 3 controls, 4 back
  bool menuKeyUp, menuKeyDown; // each arrow has been up since it last moved the lit entry
  bool optionsKeyUp, optionsKeyDown; // the same for the options rows
  int32_t controlsTimer;             // frames into the controls prompt's blinking cycle
  int32_t controlsPage;              // the controls screen's page shown, from 0
};
extern sMenuModuleState menuModuleState;
// Back to the state of a program just started.
void resetMenuModuleState();

// Loads the menu's two halves and starts the intro tune; the animation, the
// entries and the high-score table load when they first show.
bool loadMenu();
// One frame of the main-menu section; 1 when Play was chosen.
int32_t DisplayMenus();
// The menu blip at half the effects volume.
void playMenuBip();

// The options screen: loads its pictures, runs one frame, frees them.
bool loadOptionMenu();
void DisplayOptions();
void freeMenuOptions();
// The controls screen: loads its pictures, runs one frame, frees them.
bool loadControls();
void displayControls();
void freeControls();
