// KGraphic: RGB565 pictures in memory, the screen picture, and the copies
// between them. Copies onto the screen are clipped to the screen first, the way
// every screen of the game places its pictures; every copy is then cut to its
// source and destination pictures so that none reads or writes outside them.
#include "KGraphic.h"

#include "KMiscTools.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

short s_screenWidth;
short s_screenHeight;
short s_screenDepth;
bool s_graphicQuality;
KGraphic *s_backBuffer;
bool s_drawing = true;

// White in RGB565: the union of the three colour masks.
const int32_t kWhiteColor = 0xFFFF;

// A copy already cut to both pictures: w x h pixels from (sx, sy) to (dx, dy).
struct sSpan {
  int32_t sx, sy, dx, dy, w, h;
};

int32_t clampTo32(int64_t v) {
  return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(v, INT32_MIN), INT32_MAX));
}

// Keeps the part of the copy of (x1, y1)-(x2, y2) to (dx, dy) whose source
// lies in srcW x srcH and whose destination lies in dstW x dstH.
bool cutToPictures(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t dx, int64_t dy,
                   int32_t srcW, int32_t srcH, int32_t dstW, int32_t dstH, sSpan *out) {
  if (x1 < 0) {
    dx -= x1;
    x1 = 0;
  }
  if (y1 < 0) {
    dy -= y1;
    y1 = 0;
  }
  if (dx < 0) {
    x1 -= dx;
    dx = 0;
  }
  if (dy < 0) {
    y1 -= dy;
    dy = 0;
  }
  const int64_t w = std::min<int64_t>(std::min<int64_t>(x2, srcW) - x1, dstW - dx);
  const int64_t h = std::min<int64_t>(std::min<int64_t>(y2, srcH) - y1, dstH - dy);
  if (w <= 0 || h <= 0) return false;
  *out = {static_cast<int32_t>(x1), static_cast<int32_t>(y1), static_cast<int32_t>(dx),
          static_cast<int32_t>(dy), static_cast<int32_t>(w),  static_cast<int32_t>(h)};
  return true;
}

// The transparent range as its low end and its width; false when the picture
// has no key, and its copies are then opaque.
bool keyRange(int32_t low, int32_t high, uint16_t *lo, uint16_t *span) {
  if (low == 0) return false;
  low = std::max<int32_t>(low, 0);
  high = std::min<int32_t>(high, 0xFFFF);
  if (low > high) return false;
  *lo = static_cast<uint16_t>(low);
  *span = static_cast<uint16_t>(high - low);
  return true;
}

uint16_t keyedPixel(uint16_t dst, uint16_t src, uint16_t lo, uint16_t span) {
  // src - lo wraps below lo, so one unsigned compare tests both ends of the range.
  return static_cast<uint16_t>(src - lo) <= span ? dst : src;
}

// The hot loop of every sprite: a select with no branch, in blocks of a fixed
// length so that the compiler turns each block into vector compares even at -O2.
inline void keyedRow(uint16_t *__restrict dst, const uint16_t *__restrict src, int32_t n,
                     uint16_t lo, uint16_t span) {
  const int32_t kBlock = 16;
  int32_t i = 0;
  for (; i + kBlock <= n; i += kBlock)
    for (int32_t k = 0; k < kBlock; ++k) dst[i + k] = keyedPixel(dst[i + k], src[i + k], lo, span);
  for (; i < n; ++i) dst[i] = keyedPixel(dst[i], src[i], lo, span);
}

// Copies rows of a width known at compile time, which the compiler inlines.
template <int32_t W>
inline void copyFixedRows(const uint16_t *s, int32_t srcPitch, uint16_t *d, int32_t dstPitch,
                          int32_t h) {
  for (int32_t y = 0; y < h; ++y, s += srcPitch, d += dstPitch) memcpy(d, s, W * sizeof(uint16_t));
}

// Every copy between pictures ends here; built twice, and the wider vectors
// are taken where the processor has them.
__attribute__((target_clones("avx2", "default"))) void
copyRows(const uint16_t *src, int32_t srcPitch, uint16_t *dst, int32_t dstPitch, const sSpan &c,
         bool keyed, uint16_t lo, uint16_t span) {
  const uint16_t *s = src + static_cast<size_t>(c.sy) * srcPitch + c.sx;
  uint16_t *d = dst + static_cast<size_t>(c.dy) * dstPitch + c.dx;
  const int32_t w = c.w, h = c.h;
  if (keyed) {
    for (int32_t y = 0; y < h; ++y, s += srcPitch, d += dstPitch) keyedRow(d, s, w, lo, span);
    return;
  }
  // Whole cells and background tiles are most of a frame.
  switch (w) {
  case 48:
    copyFixedRows<48>(s, srcPitch, d, dstPitch, h);
    break;
  case 32:
    copyFixedRows<32>(s, srcPitch, d, dstPitch, h);
    break;
  default: {
    const size_t rowBytes = static_cast<size_t>(w) * sizeof(uint16_t);
    for (int32_t y = 0; y < h; ++y, s += srcPitch, d += dstPitch) memcpy(d, s, rowBytes);
  }
  }
}

} // namespace

KGraphic::KGraphic()
    : _lowColorValue(31), _highColorValue(31), _imageWidth(0), _imageHeight(0), _imageDepth(0),
      _filename(), fimageWidth(0), fimageHeight(0), _pixels(nullptr), _surfaceWidth(0),
      _surfaceHeight(0) {
  if (s_screenWidth == 0)
    KMiscTools::messageBox("Screen Dimensions not specified, you will not see anything",
                           "KGraphic::SetScreenSize Not Called!");
}

KGraphic::~KGraphic() {
  freeTexture();
  // A screen picture deleted before it is unregistered must not be drawn into.
  if (s_backBuffer == this) s_backBuffer = nullptr;
}

void KGraphic::setScreenSize(short swidth, short sheight, short sdepth) {
  s_screenWidth = swidth;
  s_screenHeight = sheight;
  s_screenDepth = sdepth;
  setGraphicQuality(false);
}

void KGraphic::setGraphicQuality(bool quality) {
  s_graphicQuality = quality;
}

void KGraphic::setBackBuffer(KGraphic *bakbuffer) {
  s_backBuffer = bakbuffer;
}

KGraphic *KGraphic::getBackBuffer() {
  return s_backBuffer;
}

void KGraphic::setDefaultWorldView() {
  if (!s_backBuffer) KMiscTools::messageBox("No BackBuffer initialiased", "Error");
}

void KGraphic::setWorldView(float, float, float, float, bool clearworld) {
  if (!s_backBuffer) {
    KMiscTools::messageBox("No BackBuffer initialiased", "Error");
    return;
  }
  if (clearworld) s_backBuffer->clearSurface();
}

short KGraphic::getScreenWidth() {
  return s_screenWidth;
}

short KGraphic::getScreenHeight() {
  return s_screenHeight;
}

bool KGraphic::doClipping(int32_t *x1, int32_t *y1, int32_t *x2, int32_t *y2, int32_t *destX,
                          int32_t *destY) {
  // Wide arithmetic so that far-off positions cannot overflow.
  int64_t sx1 = *x1, sy1 = *y1, sx2 = *x2, sy2 = *y2, dx = *destX, dy = *destY;
  if (sx2 > _imageWidth) sx2 = _imageWidth;
  if (sy2 > _imageHeight) sy2 = _imageHeight;
  const int64_t w = sx2 - sx1;
  const int64_t h = sy2 - sy1;
  if (dx > s_screenWidth || dy > s_screenHeight) return false;
  const int64_t dx2 = dx + w;
  const int64_t dy2 = dy + h;
  if (dx2 < 0 || dy2 < 0) return false;
  if (dx < 0) {
    sx1 -= dx;
    dx = 0;
  }
  if (dy < 0) {
    sy1 -= dy;
    dy = 0;
  }
  if (dx2 >= s_screenWidth) sx2 -= dx2 - s_screenWidth;
  if (dy2 >= s_screenHeight) sy2 -= dy2 - s_screenHeight;
  *x1 = clampTo32(sx1);
  *y1 = clampTo32(sy1);
  *x2 = clampTo32(sx2);
  *y2 = clampTo32(sy2);
  *destX = clampTo32(dx);
  *destY = clampTo32(dy);
  return true;
}

void KGraphic::copyTo(KGraphic *dest, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t dx,
                      int64_t dy, bool keyed) const {
  if (!dest || !_pixels || !dest->_pixels) return;
  sSpan c;
  if (!cutToPictures(x1, y1, x2, y2, dx, dy, _surfaceWidth, _surfaceHeight, dest->_surfaceWidth,
                     dest->_surfaceHeight, &c))
    return;
  uint16_t lo = 0, span = 0;
  keyed = keyed && keyRange(_lowColorValue, _highColorValue, &lo, &span);
  if (dest != this) {
    copyRows(_pixels, _surfaceWidth, dest->_pixels, dest->_surfaceWidth, c, keyed, lo, span);
    return;
  }
  // Within one picture the rectangles may overlap: copy from a snapshot.
  uint16_t *snapshot = new (std::nothrow) uint16_t[static_cast<size_t>(c.w) * c.h];
  if (!snapshot) return;
  copyRows(_pixels, _surfaceWidth, snapshot, c.w, {c.sx, c.sy, 0, 0, c.w, c.h}, false, 0, 0);
  copyRows(snapshot, c.w, dest->_pixels, dest->_surfaceWidth, {0, 0, c.dx, c.dy, c.w, c.h}, keyed,
           lo, span);
  delete[] snapshot;
}

void KGraphic::setDrawing(bool on) {
  s_drawing = on;
}

bool KGraphic::isDrawing() {
  return s_drawing;
}

void KGraphic::blitRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t destX,
                        int32_t destY, bool, bool) {
  if (!_pixels || !s_drawing) return;
  if (x2 == -1) x2 = _imageWidth;
  if (y2 == -1) y2 = _imageHeight;
  if (!doClipping(&x1, &y1, &x2, &y2, &destX, &destY)) return;
  if (x2 <= x1 || y2 <= y1) return;
  copyTo(s_backBuffer, x1, y1, x2, y2, destX, destY, false);
}

void KGraphic::blitAlphaRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t destX,
                             int32_t destY, bool, bool) {
  if (!_pixels || !s_drawing) return;
  if (!doClipping(&x1, &y1, &x2, &y2, &destX, &destY)) return;
  if (x2 <= x1 || y2 <= y1) return;
  copyTo(s_backBuffer, x1, y1, x2, y2, destX, destY, true);
}

void KGraphic::blitRectToSurface(KGraphic *surfDest, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                 int32_t dx, int32_t dy) {
  copyTo(surfDest, x1, y1, x2, y2, dx, dy, false);
}

void KGraphic::blitAlphaRectBlue(KGraphic *surfDest, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                 int32_t dx, int32_t dy) {
  _lowColorValue = kWhiteColor;
  _highColorValue = kWhiteColor;
  copyTo(surfDest, x1, y1, x2, y2, dx, dy, true);
}

bool KGraphic::grabBackBuffer() {
  if (!_pixels) createDxSurface(s_screenWidth, s_screenHeight, s_screenDepth);
  if (s_backBuffer && s_backBuffer != this)
    s_backBuffer->copyTo(this, 0, 0, s_screenWidth, s_screenHeight, 0, 0, false);
  return true;
}

void KGraphic::clearSurface() {
  if (!_pixels) return;
  memset(_pixels, 0,
         static_cast<size_t>(_surfaceWidth) * static_cast<size_t>(_surfaceHeight) *
             sizeof(uint16_t));
}

bool KGraphic::createPrimarySurface(int32_t width, int32_t height, int32_t depth, bool) {
  // Windowed or full screen, the screen picture is one persistent buffer: the
  // menus paint each frame over the last one.
  return createDxSurface(width, height, depth);
}

bool KGraphic::createDxSurface(int32_t width, int32_t height, int32_t) {
  if (_pixels) return true;
  if (width > 0 && height > 0 && int64_t(width) * height <= kMaxPixels)
    _pixels = new (std::nothrow) uint16_t[static_cast<size_t>(width) * height]();
  _imageWidth = width;
  _imageHeight = height;
  if (!_pixels) {
    KMiscTools::messageBox("Impossible to create surface", "dx surface");
    return false;
  }
  _surfaceWidth = width;
  _surfaceHeight = height;
  return true;
}

void KGraphic::freeTexture() {
  delete[] _pixels;
  _pixels = nullptr;
  _surfaceWidth = 0;
  _surfaceHeight = 0;
}
