// The main menu's high-score screen: the table of the five best scores,
// drawn in the menu's frame; the helped games' table shows the same way.
#pragma once

#include "highscores.h"

class KGraphic;
class KText;

// One frame of the menu's high-score screen, drawn with the menu's frame and
// fonts (any may be null). True when the player asks to go back to the main
// menu (Up, Down or Space); the menu then resets its idle count.
bool displayHighScores(KGraphic *frame, KText *letters, KText *digits,
                       const sHighscore *table = highscores);
