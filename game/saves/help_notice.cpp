// The one-time notice of the helped games' table, remembered in "helpnotice.raw".
#include "help_notice.h"

#include "KSaveFile.h"

#include <cstdint>

namespace {

const char *const kNoticeFile = "helpnotice.raw";
bool s_assumed = false;

} // namespace

// Anything but the one byte 1 (a damaged file) shows the notice again.
bool wasHelpNoticeShown() {
  if (s_assumed) return true;
  uint8_t bytes[2] = {0, 0};
  return KSaveFile::read(kNoticeFile, bytes, sizeof(bytes)) == 1 && bytes[0] == 1;
}

void rememberHelpNoticeShown() {
  const uint8_t shown = 1;
  KSaveFile::write(kNoticeFile, &shown, 1);
}

void assumeHelpNoticeShown() {
  s_assumed = true;
}
