// The full-screen choice and its file "fullscreen.stt": one byte, 0 for full
// screen and anything else for a window.
#include "fullscreen.h"

#include "KSaveFile.h"

#include <cstdint>

bool isWindowed = true;

namespace {

const char *const kStateFile = "fullscreen.stt";

} // namespace

void loadFullScreenState() {
  uint8_t value = 0;
  if (KSaveFile::read(kStateFile, &value, 1) == 1) isWindowed = value != 0;
}

void saveFullScreenState() {
  uint8_t value = isWindowed ? 1 : 0;
  KSaveFile::write(kStateFile, &value, 1);
}
