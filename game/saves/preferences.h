// The player's preferences, kept between runs in "preferences.raw".
#pragma once

#include <cstdint>

// In the file, 16 bytes in this order (numbers little-endian, detail 0 or 1).
struct sPreferences {
  int16_t volumeZik;     // music volume, 0 to 80
  int16_t volumeSFX;     // effects volume, 0 to 80
  bool detail;           // high graphic detail
  uint8_t _alignment[3]; // the bytes before lastlevel, kept as the file had them
  int32_t lastlevel;     // stored and read back; nothing else uses it
  int32_t lastPlayed;    // the level the level selection starts with
};

extern sPreferences prefs;

// Reads "preferences.raw" over the preferences; a shorter file replaces only
// the bytes it has.
void loadPrefs();
// Records the level shown by the level selection, then writes "preferences.raw";
// a save that fails keeps the old file.
void savePrefs();
