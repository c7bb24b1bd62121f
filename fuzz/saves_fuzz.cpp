// Fuzzes the save files: every input is written as each save file, read,
// used (the level selection's start is taken from the progress and the
// preferences, the window opens at the size kept, a run joins the records),
// written again and read back, which must give what was read.
#include "KMiscTools.h"
#include "KSaveFile.h"
#include "KWindow.h"
#include "assisted_highscores.h"
#include "fullscreen.h"
#include "game.h"
#include "help_notice.h"
#include "highscores.h"
#include "preferences.h"
#include "progress.h"
#include "records.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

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
  for (const char *name : {"highs.raw", "helpedhighs.raw", "helpnotice.raw", "preferences.raw",
                           "availvl.raw", "fullscreen.stt", "windowsize.stt", "records.raw"})
    if (!KSaveFile::write(name, data, size)) abort();
}

// Every level's records, in a fixed order.
std::vector<sLevelRecord> allRecords() {
  std::vector<sLevelRecord> all;
  for (char type : {'L', 'S', 'E'})
    for (int32_t level = 1; level <= 100; level++) all.push_back(levelRecord(level, type));
  return all;
}

bool sameRecords(const std::vector<sLevelRecord> &a, const std::vector<sLevelRecord> &b) {
  for (size_t i = 0; i < a.size(); i++)
    if (a[i].points != b[i].points || a[i].timeLeft != b[i].timeLeft || a[i].frames != b[i].frames)
      return false;
  return true;
}

// Back to the state of a program just started.
void resetState() {
  for (sHighscore &h : highscores) h = {{'a', 'a', 'a'}, 0, 10};
  for (sHighscore &h : helpedHighscores) h = {{'b', 'b', 'b'}, 0, 10};
  prefs = {50, 50, true, {0, 0, 0}, 5, 1};
  availLevel = 1;
  gCurrentLevel = 0;
  isWindowed = true;
}

// The kit keeps a size between a quarter and 16 times the game's screen. The
// game's 640 x 480 would open windows of up to 10240 x 7680, each drawn
// pixel by pixel; a screen this narrow keeps every window small, and it is
// tall enough that SDL's dummy display (1024 x 768) fits it only once.
const int kScreenW = 8;
const int kScreenH = 400;

struct sSize {
  int w;
  int h;
};

// The size kept in windowsize.stt when it is one to keep, else none.
bool keptSize(const uint8_t *data, size_t size, sSize *kept) {
  if (size < 8) return false;
  auto number = [&](int at) {
    return (int32_t)((uint32_t)data[at] | (uint32_t)data[at + 1] << 8 |
                     (uint32_t)data[at + 2] << 16 | (uint32_t)data[at + 3] << 24);
  };
  *kept = {number(0), number(4)};
  return kept->w >= kScreenW / 4 && kept->h >= kScreenH / 4 && kept->w <= 16 * kScreenW &&
         kept->h <= 16 * kScreenH;
}

// Opens the window (SDL's dummy video driver) and gives its size; the
// player's resize, when asked for, reaches the kit as the window system's
// event and is saved when the window closes.
sSize openWindow(const sSize *resizeTo) {
  KWindow window;
  KWindow::setPaced(false);
  if (!window.createGameWindow(kScreenW, kScreenH, 16, true, "Pebbrin")) abort();
  SDL_Window *sdl = static_cast<SDL_Window *>(KWindow::getWindowHandle());
  sSize shown;
  SDL_GetWindowSize(sdl, &shown.w, &shown.h);
  if (resizeTo) {
    SDL_SetWindowSize(sdl, resizeTo->w, resizeTo->h);
    KWindow::processEvents();
  }
  return shown;
}

// The window's size: read when the window opens, used for it, written when
// the player resized it, and read back at the next opening. A window costs
// tens of milliseconds, so only two sizes of input open one: the file's own
// 8 bytes, and 12, whose last 4 are the player's resize.
void checkWindowSize(const uint8_t *data, size_t size) {
  if (size != 8 && size != 12) return;
  KMiscTools::setHeadless(false);
  sSize kept;
  const sSize fitting = {kScreenW, kScreenH};
  const sSize expected = keptSize(data, size, &kept) ? kept : fitting;
  uint8_t written[8];
  if (size == 8) {
    const sSize shown = openWindow(nullptr);
    if (shown.w != expected.w || shown.h != expected.h) abort();
    // An untouched window writes nothing.
    if (KSaveFile::read("windowsize.stt", written, sizeof written) != sizeof written ||
        memcmp(written, data, sizeof written) != 0)
      abort();
    return;
  }
  // On both sides of the limits.
  const sSize resized = {1 + (data[8] | data[9] << 8) % (16 * kScreenW + 64),
                         1 + (data[10] | data[11] << 8) % (16 * kScreenH + 64)};
  const sSize first = openWindow(&resized);
  if (first.w != expected.w || first.h != expected.h) abort();
  if (KSaveFile::read("windowsize.stt", written, sizeof written) != sizeof written) abort();
  sSize back;
  const sSize expectedBack = keptSize(written, sizeof written, &back) ? back : fitting;
  if (back.w != resized.w || back.h != resized.h) abort();
  const sSize second = openWindow(nullptr);
  if (second.w != expectedBack.w || second.h != expectedBack.h) abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (s_folder.empty()) setUpOnce();
  resetState();
  writeAll(data, size);
  loadHighscores();
  loadHelpedHighscores();
  loadPrefs();
  loadMaxLevel();
  loadFullScreenState();
  loadRecords();
  // The notice counts as shown only for a file of the one byte 1.
  if (wasHelpNoticeShown() != (size == 1 && data[0] == 1)) abort();
  if (availLevel < 1 || availLevel > 100) abort();
  if (gCurrentLevel < 0 || gCurrentLevel > availLevel) abort();

  sHighscore table[5];
  memcpy(table, highscores, sizeof table);
  addHighScore('Z', 'Z', 'Z', 0);
  memcpy(highscores, table, sizeof table);
  sHighscore helped[5];
  memcpy(helped, helpedHighscores, sizeof helped);
  const sPreferences read = prefs;
  const int32_t level = availLevel;
  const bool windowed = isWindowed;
  saveHighscores();
  saveHelpedHighscores();
  savePrefs();
  saveFullScreenState();
  // A run on the first level, made of the input's first bytes, is kept with
  // what was read.
  int32_t run[3] = {1, 0, 1};
  memcpy(run, data, size < sizeof run ? size : sizeof run);
  addLevelRun(1, 'L', {run[0], run[1], run[2] > 0 ? run[2] : 1});
  const std::vector<sLevelRecord> records = allRecords();

  resetState();
  loadHighscores();
  loadHelpedHighscores();
  loadPrefs();
  loadMaxLevel();
  loadFullScreenState();
  loadRecords();
  if (!sameRecords(records, allRecords())) abort();
  if (memcmp(table, highscores, sizeof table) != 0) abort();
  if (memcmp(helped, helpedHighscores, sizeof helped) != 0) abort();
  if (prefs.volumeZik != read.volumeZik || prefs.volumeSFX != read.volumeSFX ||
      prefs.detail != read.detail || prefs.lastlevel != read.lastlevel)
    abort();
  if (isWindowed != windowed) abort();
  // The progress is only ever written by a level reached; what was read stays.
  if (availLevel != level) abort();
  checkWindowSize(data, size);
  return 0;
}
