// KGraphic: a picture held as 16-bit RGB565 pixels in memory, and the screen
// picture (the back buffer) that every screen draws into. Copies are unscaled,
// opaque or colour-keyed, clipped to the screen as the game expects and, as a
// safety net, to both the source and the destination pictures.
#pragma once

#include <cstdint>

class KGraphic {
public:
  KGraphic();
  ~KGraphic();

  // Module-wide screen settings.
  static void setScreenSize(short swidth, short sheight, short sdepth);
  static void setGraphicQuality(bool quality);
  static void setBackBuffer(KGraphic *bakbuffer);
  static KGraphic *getBackBuffer();
  static void setDefaultWorldView();
  // Clears the screen picture when clearworld is true; the four numbers are unused.
  static void setWorldView(float x1, float y1, float x2, float y2, bool clearworld);
  static short getScreenWidth();
  static short getScreenHeight();
  // With drawing off, copies onto the screen do nothing: a search plays
  // frames by the thousand and never looks at them. On by default.
  static void setDrawing(bool on);
  static bool isDrawing();

  // Opaque copy of (x1, y1)-(x2, y2) onto the screen at (destX, destY); x2 or y2
  // of -1 stands for the picture's width or height.
  void blitRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t destX, int32_t destY,
                bool unused1 = false, bool unused2 = false);
  // Keyed copy onto the screen: source pixels in the transparent range are skipped.
  void blitAlphaRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t destX, int32_t destY,
                     bool unused1 = false, bool unused2 = false);
  // Opaque copy into another picture.
  void blitRectToSurface(KGraphic *surfDest, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                         int32_t dx, int32_t dy);
  // Makes white this picture's transparent colour for good, then a keyed copy
  // into another picture (stamps a mask).
  void blitAlphaRectBlue(KGraphic *surfDest, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                         int32_t dx, int32_t dy);
  // Snapshot of the screen picture into this one (created at screen size if needed).
  bool grabBackBuffer();
  // Fills the picture (for the screen picture: the back buffer) with black.
  void clearSurface();
  // The screen picture: a persistent width x height buffer.
  bool createPrimarySurface(int32_t width, int32_t height, int32_t depth, bool doubleBuffer);
  // Gives the picture width x height black pixels; true and nothing changed if it has some.
  bool createDxSurface(int32_t width, int32_t height, int32_t depth);
  // Clips a copy of a source rectangle to the screen; false when nothing is left.
  bool doClipping(int32_t *x1, int32_t *y1, int32_t *x2, int32_t *y2, int32_t *destX,
                  int32_t *destY);
  // Releases the pixels.
  void freeTexture();

  // Decodes a BMP file into RGB565 pixels; failures are shown in a message box
  // and leave the picture without pixels. Always answers true.
  bool loadPicture(const char *filename, bool unused1, bool unused2, int32_t lowColor,
                   int32_t hiColor);
  // The same for the columns [left, left + width) of the file only (cut to
  // its width), as one frame of a strip: a plain 24-bit bitmap reads just
  // those bytes. False when no pixels were read.
  bool loadPictureColumns(const char *filename, int32_t left, int32_t width, int32_t lowColor,
                          int32_t hiColor);

  // Writes the picture as a PNG file; false when it cannot.
  bool savePNG(const char *filename) const;

  // Direct pixel access for tests and tools; null when the picture has none.
  uint16_t *getPixels() { return _pixels; }
  const uint16_t *getPixels() const { return _pixels; }
  bool hasSurface() const { return _pixels != nullptr; }

  int32_t _lowColorValue;
  int32_t _highColorValue;
  int32_t _imageWidth;
  int32_t _imageHeight;
  int32_t _imageDepth;
  char _filename[260];
  float fimageWidth;
  float fimageHeight;

private:
  // The most pixels a picture may hold, far above any screen or sheet: a
  // bigger request, or a file claiming more, is refused.
  static constexpr int64_t kMaxPixels = int64_t(1) << 24;

  // Copies (x1, y1)-(x2, y2) into dest at (dx, dy), cut to both pictures;
  // keyed skips the pixels in this picture's transparent range.
  void copyTo(KGraphic *dest, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t dx,
              int64_t dy, bool keyed) const;
  // Decodes the columns [left, left + columns) of a bitmap file (all of them
  // for columns -1) into the pixels, or shows why it cannot.
  void decodeBMP(const char *filename, int32_t left, int32_t columns);

  uint16_t *_pixels; // _imageWidth x _imageHeight, row by row; null: no surface
  // The size _pixels was made with, which copies are cut to whatever the
  // public size fields say.
  int32_t _surfaceWidth;
  int32_t _surfaceHeight;
};
