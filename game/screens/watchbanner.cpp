// The banner over a watched game.
#include "watchbanner.h"

#include "KGraphic.h"
#include "pictures.h"

namespace {

// Each banner of the picture, and where it shows: centred above the bottom edge.
const int32_t kBannerWidth = 480, kBannerHeight = 34;
const int32_t kBannerX = (640 - kBannerWidth) / 2, kBannerY = 480 - kBannerHeight - 6;

KGraphic *s_banner = nullptr;

} // namespace

void loadWatchBanner() {
  freeWatchBanner();
  s_banner = loadDataPicture("data\\interface\\watchbanner.bmp");
}

void drawWatchBanner(bool fastForward) {
  if (!s_banner) return;
  const int32_t y = fastForward ? kBannerHeight : 0;
  s_banner->blitAlphaRect(0, y, kBannerWidth, y + kBannerHeight, kBannerX, kBannerY);
}

void freeWatchBanner() {
  freeDataPicture(&s_banner);
}
