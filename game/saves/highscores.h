// The high-score table: five three-letter names with their scores, best
// first, kept between runs in "highs.raw"; the main menu's screen that shows
// it, and the glyph tables of the fonts it is drawn with.
#pragma once

#include "KText.h"

#include <cstdint>

class KGraphic;

// One entry; in the file, 8 bytes in this order (the score little-endian).
struct sHighscore {
  signed char name[3]; // not terminated
  uint8_t _alignment;  // the byte before the score, kept as the file had it
  int32_t score;
};

extern sHighscore highscores[5];

// Reads "highs.raw" over the table; a shorter file replaces only the bytes it has.
void loadHighscores();
// Writes the table to "highs.raw"; a save that fails keeps the old file.
void saveHighscores();
// Puts a name and its score into the table, above the equal scores; the last
// entry is lost, and a score below all five changes nothing.
void addHighScore(char c1, char c2, char c3, int32_t score);

// Records filled in a letters' glyph table: A to Z, a to z and the end mark.
const int kHighScoreLetterGlyphs = 53;
// Fills a letters' table for "alphab.bmp"; a small letter uses its capital's picture.
void fillHighScoreLetters(KFont *table);

// One frame of the menu's high-score screen, drawn with the menu's frame and
// fonts (any may be null). True when the player asks to go back to the main
// menu (Up, Down or Space); the menu then resets its idle count.
bool displayHighScores(KGraphic *frame, KText *letters, KText *digits);
