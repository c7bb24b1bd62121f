// The high-score table, its file "highs.raw" and the insertion of a new score.
#include "highscores.h"

#include "KSaveFile.h"

#include <cstddef>
#include <cstring>

// Holds the straight games' table, turns a table of five into 40 bytes and back, and inserts new
// scores in falling order. Loading lays the bytes read over the encoded current table and decodes
// the result; saving encodes and writes. The conversion and insertHighScore take the table as a
// parameter, so the helped games' table shares them. addHighScore changes memory only:
// saveHighscores must follow for the score to outlast the run.
sHighscore highscores[5] = {
    {{'c', 'a', 'n'}, 0, 50}, {{'g', 'e', 'r'}, 0, 40}, {{'u', 's', 'a'}, 0, 30},
    {{'i', 't', 'a'}, 0, 20}, {{'f', 'r', 'a'}, 0, 10},
};

namespace {

const char *const kHighscoresFile = "highs.raw";
const size_t kEntryBytes = 8;

} // namespace

void encodeHighscoreTable(const sHighscore *table, uint8_t *bytes) {
  for (size_t i = 0; i < 5; i++) {
    uint8_t *entry = bytes + kEntryBytes * i;
    const sHighscore &h = table[i];
    for (size_t c = 0; c < 3; c++) entry[c] = static_cast<uint8_t>(h.name[c]);
    entry[3] = h._alignment;
    const uint32_t score = static_cast<uint32_t>(h.score);
    // Lowest byte first on any machine: a score of 300 becomes 44, 1, 0, 0.
    for (size_t b = 0; b < 4; b++) entry[4 + b] = static_cast<uint8_t>(score >> (8 * b));
  }
}

void decodeHighscoreTable(const uint8_t *bytes, sHighscore *table) {
  for (size_t i = 0; i < 5; i++) {
    const uint8_t *entry = bytes + kEntryBytes * i;
    sHighscore &h = table[i];
    for (size_t c = 0; c < 3; c++) h.name[c] = static_cast<signed char>(entry[c]);
    h._alignment = entry[3];
    uint32_t score = 0;
    for (size_t b = 0; b < 4; b++) score |= static_cast<uint32_t>(entry[4 + b]) << (8 * b);
    h.score = static_cast<int32_t>(score);
  }
}

void loadHighscores() {
  uint8_t file[kHighscoreTableBytes];
  const long got = KSaveFile::read(kHighscoresFile, file, sizeof(file));
  if (got <= 0) return;
  uint8_t bytes[kHighscoreTableBytes];
  encodeHighscoreTable(highscores, bytes);
  memcpy(bytes, file, static_cast<size_t>(got));
  decodeHighscoreTable(bytes, highscores);
}

void saveHighscores() {
  uint8_t bytes[kHighscoreTableBytes];
  encodeHighscoreTable(highscores, bytes);
  KSaveFile::write(kHighscoresFile, bytes, sizeof(bytes));
}

void addHighScore(char c1, char c2, char c3, int32_t score) {
  insertHighScore(highscores, c1, c2, c3, score);
}

void insertHighScore(sHighscore *table, char c1, char c2, char c3, int32_t score) {
  // Relies on falling order. A score of 30 into 50, 40, 30, 20, 10 stops at index 2, and the old
  // 30 moves to index 3.
  int insertAt = 0;
  while (insertAt < 5 && table[insertAt].score > score) insertAt++;
  if (insertAt == 5) return;
  // Runs from the bottom up, so each entry is copied before it is overwritten.
  for (int i = 4; i > insertAt; i--) table[i] = table[i - 1];
  // The slot keeps its alignment byte.
  sHighscore &entry = table[insertAt];
  entry.name[0] = static_cast<signed char>(c1);
  entry.name[1] = static_cast<signed char>(c2);
  entry.name[2] = static_cast<signed char>(c3);
  entry.score = score;
}
