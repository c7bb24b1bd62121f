// The preferences, their defaults and their file "preferences.raw".
#include "preferences.h"

#include "KSaveFile.h"
#include "game.h"

#include <cstddef>
#include <cstring>

// Holds the settings with their defaults and turns them into a fixed 16-byte record and back.
// loadPrefs lays the bytes read over the encoded current values; savePrefs takes lastPlayed from
// gCurrentLevel before it writes. The offsets stand in both encodePrefs and decodePrefs, which
// have to change together.
sPreferences prefs = {50, 50, true, {0, 0, 0}, 5, 1};

namespace {

const char *const kPrefsFile = "preferences.raw";
const size_t kPrefsBytes = 16;

void putLittle(uint8_t *at, uint32_t value, size_t size) {
  for (size_t b = 0; b < size; b++) at[b] = static_cast<uint8_t>(value >> (8 * b));
}

uint32_t getLittle(const uint8_t *at, size_t size) {
  uint32_t value = 0;
  for (size_t b = 0; b < size; b++) value |= static_cast<uint32_t>(at[b]) << (8 * b);
  return value;
}

void encodePrefs(uint8_t *bytes) {
  putLittle(bytes, static_cast<uint16_t>(prefs.volumeZik), 2);
  putLittle(bytes + 2, static_cast<uint16_t>(prefs.volumeSFX), 2);
  bytes[4] = prefs.detail ? 1 : 0;
  memcpy(bytes + 5, prefs._alignment, 3);
  putLittle(bytes + 8, static_cast<uint32_t>(prefs.lastlevel), 4);
  putLittle(bytes + 12, static_cast<uint32_t>(prefs.lastPlayed), 4);
}

void decodePrefs(const uint8_t *bytes) {
  // The narrowing brings the sign back: bytes 255 and 255 read as 65535 and become -1.
  prefs.volumeZik = static_cast<int16_t>(getLittle(bytes, 2));
  prefs.volumeSFX = static_cast<int16_t>(getLittle(bytes + 2, 2));
  // Any byte but 0 means high detail.
  prefs.detail = bytes[4] != 0;
  memcpy(prefs._alignment, bytes + 5, 3);
  prefs.lastlevel = static_cast<int32_t>(getLittle(bytes + 8, 4));
  prefs.lastPlayed = static_cast<int32_t>(getLittle(bytes + 12, 4));
}

} // namespace

void loadPrefs() {
  uint8_t file[kPrefsBytes];
  const long got = KSaveFile::read(kPrefsFile, file, sizeof(file));
  if (got <= 0) return;
  uint8_t bytes[kPrefsBytes];
  // An 8-byte file sets the volumes and the detail, while lastlevel and lastPlayed keep their
  // present values.
  encodePrefs(bytes);
  memcpy(bytes, file, static_cast<size_t>(got));
  decodePrefs(bytes);
}

void savePrefs() {
  // Replaces whatever lastPlayed held, so setting that field before a save has no effect.
  prefs.lastPlayed = gCurrentLevel;
  uint8_t bytes[kPrefsBytes];
  encodePrefs(bytes);
  KSaveFile::write(kPrefsFile, bytes, sizeof(bytes));
}
