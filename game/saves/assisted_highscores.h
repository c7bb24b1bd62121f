// The high scores of helped games (retry, rewind or a take-over used): five
// names with their scores, best first, kept in "helpedhighs.raw" in the same
// 40 bytes as "highs.raw", which only ever holds games played straight. The
// idle high-score screen shows this table after the straight one.
#pragma once

#include "highscores.h"

extern sHighscore helpedHighscores[5];
// The game in play was helped: its name entry fills this table. The loop sets
// it before the name entry.
extern bool gGameWasHelped;

// Reads "helpedhighs.raw" over the table; a shorter file replaces only the bytes it has.
void loadHelpedHighscores();
// Writes the table; a save that fails keeps the old file.
void saveHelpedHighscores();
// The table the name entry of the game in play fills.
sHighscore *highscoresOfThisGame();
// Adds the name and score to the table of the game in play and saves it.
void recordScoreOfThisGame(char c1, char c2, char c3, int32_t score);
