// Fuzzes the save files: every input is written as each save file, read,
// used (the level selection's start is taken from the progress and the
// preferences), written again and read back, which must give what was read.
#include "KSaveFile.h"
#include "fullscreen.h"
#include "game.h"
#include "highscores.h"
#include "preferences.h"
#include "progress.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

std::string s_folder;

void setUpOnce() {
  char pattern[] = "/tmp/pebbrin-saves-fuzz-XXXXXX";
  if (!mkdtemp(pattern)) abort();
  s_folder = pattern;
  atexit([] { std::filesystem::remove_all(s_folder); });
  KSaveFile::setSaveFolder(s_folder.c_str());
}

void writeAll(const uint8_t *data, size_t size) {
  for (const char *name : {"highs.raw", "preferences.raw", "availvl.raw", "fullscreen.stt"})
    if (!KSaveFile::write(name, data, size)) abort();
}

// Back to the state of a program just started.
void resetState() {
  for (sHighscore &h : highscores) h = {{'a', 'a', 'a'}, 0, 10};
  prefs = {50, 50, true, {0, 0, 0}, 5, 1};
  availLevel = 1;
  gCurrentLevel = 0;
  isWindowed = true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (s_folder.empty()) setUpOnce();
  resetState();
  writeAll(data, size);
  loadHighscores();
  loadPrefs();
  loadMaxLevel();
  loadFullScreenState();
  if (availLevel < 1 || availLevel > 100) abort();
  if (gCurrentLevel < 0 || gCurrentLevel > availLevel) abort();

  sHighscore table[5];
  memcpy(table, highscores, sizeof table);
  addHighScore('Z', 'Z', 'Z', 0);
  memcpy(highscores, table, sizeof table);
  const sPreferences read = prefs;
  const int32_t level = availLevel;
  const bool windowed = isWindowed;
  saveHighscores();
  savePrefs();
  saveFullScreenState();

  resetState();
  loadHighscores();
  loadPrefs();
  loadMaxLevel();
  loadFullScreenState();
  if (memcmp(table, highscores, sizeof table) != 0) abort();
  if (prefs.volumeZik != read.volumeZik || prefs.volumeSFX != read.volumeSFX ||
      prefs.detail != read.detail || prefs.lastlevel != read.lastlevel)
    abort();
  if (isWindowed != windowed) abort();
  // The progress is only ever written by a level reached; what was read stays.
  if (availLevel != level) abort();
  return 0;
}
