// The helped games' high scores and their file "helpedhighs.raw".
#include "assisted_highscores.h"

#include "KSaveFile.h"

#include <cstring>

// Keeps a second table of five beside the straight one and sends a game's score to one or the
// other by gGameWasHelped, saving the chosen table at once. The flag must hold its final value
// before highscoresOfThisGame or recordScoreOfThisGame is called.
sHighscore helpedHighscores[5] = {
    {{'c', 'a', 'n'}, 0, 50}, {{'g', 'e', 'r'}, 0, 40}, {{'u', 's', 'a'}, 0, 30},
    {{'i', 't', 'a'}, 0, 20}, {{'f', 'r', 'a'}, 0, 10},
};
bool gGameWasHelped = false;

namespace {

const char *const kHelpedFile = "helpedhighs.raw";

} // namespace

void loadHelpedHighscores() {
  uint8_t file[kHighscoreTableBytes];
  const long got = KSaveFile::read(kHelpedFile, file, sizeof(file));
  if (got <= 0) return;
  uint8_t bytes[kHighscoreTableBytes];
  // The current table fills in what a short file lacks: 8 bytes read replace the first entry and
  // leave the other four.
  encodeHighscoreTable(helpedHighscores, bytes);
  memcpy(bytes, file, static_cast<size_t>(got));
  decodeHighscoreTable(bytes, helpedHighscores);
}

void saveHelpedHighscores() {
  uint8_t bytes[kHighscoreTableBytes];
  encodeHighscoreTable(helpedHighscores, bytes);
  KSaveFile::write(kHelpedFile, bytes, sizeof(bytes));
}

sHighscore *highscoresOfThisGame() {
  return gGameWasHelped ? helpedHighscores : highscores;
}

void recordScoreOfThisGame(char c1, char c2, char c3, int32_t score) {
  if (gGameWasHelped) {
    insertHighScore(helpedHighscores, c1, c2, c3, score);
    saveHelpedHighscores();
  } else {
    addHighScore(c1, c2, c3, score);
    saveHighscores();
  }
}
