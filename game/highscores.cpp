// The high-score table and the preferences, with their defaults. Reading and
// writing their files comes with the high-score screen; until then a run
// starts from the defaults and keeps nothing.
#include "preferences.h"

sPreferences prefs = {50, 50, true, 5, 1};

sHighscore highscores[5] = {
    {{'c', 'a', 'n'}, 50}, {{'g', 'e', 'r'}, 40}, {{'u', 's', 'a'}, 30},
    {{'i', 't', 'a'}, 20}, {{'f', 'r', 'a'}, 10},
};

void loadHighscores() {}
void saveHighscores() {}
void loadPrefs() {}
void savePrefs() {}
