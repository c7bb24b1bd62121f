// libFuzzer target: arbitrary bytes loaded as a picture file, then drawn
// opaque and keyed across the screen's edges, so that neither a hostile
// bitmap nor the size it claims can make the loader or a copy leave memory.
#include "KGraphic.h"
#include "KMiscTools.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

char picturePath[] = "/tmp/pebbrin_bmp_fuzz_XXXXXX";

void removePicture() {
  unlink(picturePath);
}

KGraphic *makeScreen() {
  KMiscTools::setHeadless(true);
  KGraphic::setScreenSize(64, 48, 16);
  const int fd = mkstemp(picturePath);
  if (fd < 0) abort();
  close(fd);
  atexit(removePicture);
  KGraphic *screen = new KGraphic;
  screen->createPrimarySurface(64, 48, 16, false);
  KGraphic::setBackBuffer(screen);
  return screen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static KGraphic *screen = makeScreen();
  FILE *f = fopen(picturePath, "wb");
  if (!f) abort();
  if (size) fwrite(data, 1, size, f);
  fclose(f);

  KGraphic picture;
  picture.loadPicture(picturePath, true, false, 31, 31);
  picture.blitRect(0, 0, -1, -1, -5, -7);
  picture.blitAlphaRect(-3, -3, picture._imageWidth + 3, picture._imageHeight + 3, 40, 30);
  picture.blitRectToSurface(screen, 0, 0, picture._imageWidth, picture._imageHeight, 60, 44);
  return 0;
}
