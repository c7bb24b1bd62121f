// The player's preferences and the high-score table, kept between runs.
#pragma once

#include <cstdint>

struct sPreferences {
  int16_t volumeZik;   // music volume, 0 to 80
  int16_t volumeSFX;   // effects volume, 0 to 80
  bool detail;         // high graphic detail
  int32_t lastlevel;   // stored and read back; nothing else uses it
  int32_t lastPlayed;  // the level the level selection starts with
};

struct sHighscore {
  signed char name[3];
  int32_t score;
};

extern sPreferences prefs;
extern sHighscore highscores[5];

void loadHighscores();
void saveHighscores();
void loadPrefs();
void savePrefs();
