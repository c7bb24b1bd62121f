// The player's progress: the furthest normal level reached, kept in
// "availvl.raw" as one signed 32-bit little-endian number.
#include "progress.h"

#include "KSaveFile.h"
#include "game.h"
#include "preferences.h"

#include <cstring>

int32_t availLevel = 1;

namespace {

const char *const kProgressFile = "availvl.raw";

int32_t boundLevel(int32_t level) {
  if (level <= 0) return 1;
  if (level >= 100) return 100;
  return level;
}

} // namespace

void saveMaxLevel(int32_t level) {
  if (level <= availLevel) return;
  availLevel = level;
  const uint32_t v = static_cast<uint32_t>(level);
  const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                  static_cast<unsigned char>(v >> 16),
                                  static_cast<unsigned char>(v >> 24)};
  // A failed write keeps the new level for this run only.
  KSaveFile::write(kProgressFile, bytes, sizeof(bytes));
  availLevel = boundLevel(availLevel);
}

void loadMaxLevel() {
  unsigned char bytes[4];
  const long got = KSaveFile::read(kProgressFile, bytes, sizeof(bytes));
  if (got < 0) return;
  // A file shorter than four bytes gives no value.
  if (got == 4) {
    const uint32_t v =
        bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    availLevel = static_cast<int32_t>(v);
  }
  availLevel = boundLevel(availLevel);
  gCurrentLevel = prefs.lastPlayed < 0 ? 0 : prefs.lastPlayed;
  if (gCurrentLevel > availLevel) gCurrentLevel = availLevel;
}
