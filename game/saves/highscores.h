// The high-score table: five three-letter names with their scores, best
// first, kept between runs in "highs.raw". The main menu shows it
// (highscore_screen.h); the hero's name entry adds to it (CPebbrin.h).
#pragma once

#include <cstddef>
#include <cstdint>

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

// A table of five in its file's bytes, and back; the helped games' table
// (assisted_highscores.h) is kept the same way.
const size_t kHighscoreTableBytes = 5 * 8;
void encodeHighscoreTable(const sHighscore *table, uint8_t *bytes);
void decodeHighscoreTable(const uint8_t *bytes, sHighscore *table);
// addHighScore on any table of five.
void insertHighScore(sHighscore *table, char c1, char c2, char c3, int32_t score);
