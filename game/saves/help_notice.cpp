// The one-time notice of the helped games' table, remembered in "helpnotice.raw".
#include "help_notice.h"

#include "KSaveFile.h"

#include <cstdint>

namespace {

const char *const kNoticeFile = "helpnotice.raw";

} // namespace

bool wasHelpNoticeShown() {
  uint8_t shown = 0;
  return KSaveFile::read(kNoticeFile, &shown, 1) == 1 && shown == 1;
}

void rememberHelpNoticeShown() {
  const uint8_t shown = 1;
  KSaveFile::write(kNoticeFile, &shown, 1);
}
