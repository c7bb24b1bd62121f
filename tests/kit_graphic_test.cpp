// Pictures and copies: screen clipping, the cut to source and destination
// pictures, colour keys, mask stamping, the screen picture's state.
#include "KGraphic.h"
#include "KMiscTools.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A value for every source pixel, never 0 (the screen's black) nor 31 (the key).
uint16_t patternAt(int32_t x, int32_t y) {
  // Pixel (3, 2) holds 1203. Values are unique in pictures up to 100 pixels wide; on a full 640 x
  // 480 screen they repeat, but the largest, 49539, still fits in 16 bits.
  return static_cast<uint16_t>(1000 + y * 100 + x);
}

// Rows lie one after another without padding, which pixel() relies on as well.
void fill(KGraphic *pic, uint16_t value) {
  uint16_t *p = pic->getPixels();
  for (int32_t i = 0; i < pic->_imageWidth * pic->_imageHeight; ++i) p[i] = value;
}

uint16_t pixel(KGraphic *pic, int32_t x, int32_t y) {
  return pic->getPixels()[y * pic->_imageWidth + x];
}

// A picture of w x h pixels holding patternAt.
KGraphic *patternPicture(int32_t w, int32_t h) {
  // The caller owns the picture and deletes it.
  KGraphic *pic = new KGraphic;
  pic->createDxSurface(w, h, 16);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) pic->getPixels()[y * w + x] = patternAt(x, y);
  return pic;
}

// Checks that dest holds source pixel (sx + i, sy + j) at (dx + i, dy + j) for
// i < w, j < h, and untouched (0) everywhere else.
void expectCopied(KGraphic *dest, int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t w,
                  int32_t h) {
  // Every wrong pixel is counted but only the first three are printed, as a misplaced copy could
  // otherwise print thousands of lines.
  int32_t wrong = 0;
  for (int32_t y = 0; y < dest->_imageHeight; ++y)
    for (int32_t x = 0; x < dest->_imageWidth; ++x) {
      // With w = 0 no pixel is inside, so the whole picture must be 0; that is how the cases state
      // that nothing was drawn. The destination has to be cleared before the copy under test.
      const bool inside = x >= dx && x < dx + w && y >= dy && y < dy + h;
      const uint16_t want = inside ? patternAt(x - dx + sx, y - dy + sy) : 0;
      if (pixel(dest, x, y) != want && wrong++ < 3)
        ADD_FAILURE() << "at (" << x << ", " << y << "): " << pixel(dest, x, y) << ", want "
                      << want;
    }
  EXPECT_EQ(wrong, 0);
}

// Gives each test a black 640 x 480 screen, set as the shared back buffer that blitRect and
// blitAlphaRect draw to.
class KitGraphic : public testing::Test {
protected:
  void SetUp() override {
    KMiscTools::setHeadless(true);
    KGraphic::setScreenSize(640, 480, 16);
    screen = new KGraphic;
    ASSERT_TRUE(screen->createPrimarySurface(640, 480, 16, false));
    KGraphic::setBackBuffer(screen);
  }
  void TearDown() override {
    // Cleared before the delete, so the shared pointer never refers to a freed screen.
    KGraphic::setBackBuffer(nullptr);
    delete screen;
    screen = nullptr;
  }
  KGraphic *screen = nullptr;
};

// The right and bottom ends x2 and y2 are exclusive: 0 to 48 copies 48 columns.
struct sScreenCase {
  const char *what;
  int32_t x1, y1, x2, y2, destX, destY; // the call
  int32_t sx, sy, dx, dy, w, h;         // what reaches the screen (w = 0: nothing)
};

// Whatever is cut from one side of the source moves the other side along. At destX -10, ten source
// columns are lost, so column 10 lands at screen column 0 and 38 columns remain. With x1 = -20 and
// destX = -5, the source starts at 0, the destination at -5 + 20 = 15, and the ten columns up to
// x2 are drawn.
TEST_F(KitGraphic, BlitRectClipsToScreenAndPicture) {
  const sScreenCase cases[] = {
      {"left edge", 0, 0, 48, 48, -10, 20, 10, 0, 0, 20, 38, 48},
      {"right edge", 0, 0, 48, 48, 620, 0, 0, 0, 620, 0, 20, 48},
      {"bottom edge", 0, 0, 48, 48, 100, 460, 0, 0, 100, 460, 48, 20},
      {"at the screen width", 0, 0, 48, 48, 640, 0, 0, 0, 0, 0, 0, 0},
      {"one width off the left", 0, 0, 48, 48, -48, 0, 0, 0, 0, 0, 0, 0},
      {"-1 for the whole picture", 0, 0, -1, -1, 5, 6, 0, 0, 5, 6, 48, 48},
      {"wider than the picture", 20, 0, 100, 48, 0, 0, 20, 0, 0, 0, 28, 48},
      {"empty rectangle", 10, 10, 10, 20, 0, 0, 0, 0, 0, 0, 0, 0},
      // The source is cut on its left and top too, the destination following.
      {"source left of the picture", -10, 0, 48, 48, 100, 100, 0, 0, 110, 100, 48, 48},
      {"source above the picture", 0, -5, 48, 48, 100, 100, 0, 0, 100, 105, 48, 48},
      {"negative x1 and destX", -20, 0, 10, 48, -5, 0, 0, 0, 15, 0, 10, 48},
      {"source entirely left", -60, 0, -10, 48, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  KGraphic *pic = patternPicture(48, 48);
  for (const sScreenCase &c : cases) {
    SCOPED_TRACE(c.what);
    screen->clearSurface();
    pic->blitRect(c.x1, c.y1, c.x2, c.y2, c.destX, c.destY);
    expectCopied(screen, c.sx, c.sy, c.dx, c.dy, c.w, c.h);
  }
  delete pic;
}

// The six values are changed in place. x2 and y2 are also held to the picture's size (100 becomes
// 48), but a negative x1 is not raised to 0: -20 with destX -5 becomes -15 with destX 0. Only a
// position beyond the edge is refused, such as 641 or -49, and then all six values stay as they
// were; 640 - 20 leaves x2 = 20 for destX 620.
TEST_F(KitGraphic, DoClippingCutsToTheScreenOnly) {
  struct {
    int32_t in[6];
    bool ok;
    int32_t out[6];
  } cases[] = {
      {{0, 0, 48, 48, -10, 20}, true, {10, 0, 48, 48, 0, 20}},
      {{0, 0, 48, 48, 620, 470}, true, {0, 0, 20, 10, 620, 470}},
      {{0, 0, 100, 48, 0, 0}, true, {0, 0, 48, 48, 0, 0}},
      {{0, 0, 48, 100, 0, 0}, true, {0, 0, 48, 48, 0, 0}},
      // At the screen's edge the copy is not refused: it is cut to nothing.
      {{0, 0, 48, 48, 0, 480}, true, {0, 0, 48, 0, 0, 480}},
      {{0, 0, 48, 48, -48, 0}, true, {48, 0, 48, 48, 0, 0}},
      {{-20, 0, 10, 48, -5, 0}, true, {-15, 0, 10, 48, 0, 0}},
      {{0, 0, 48, 48, 641, 0}, false, {0, 0, 48, 48, 641, 0}},
      {{0, 0, 48, 48, 0, -49}, false, {0, 0, 48, 48, 0, -49}},
  };
  KGraphic *pic = patternPicture(48, 48);
  for (auto &c : cases) {
    int32_t v[6] = {c.in[0], c.in[1], c.in[2], c.in[3], c.in[4], c.in[5]};
    EXPECT_EQ(pic->doClipping(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), c.ok);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(v[i], c.out[i]) << "value " << i << " of " << c.in[4];
  }
  delete pic;
}

// Source is 20 x 10 and destination 8 x 8. In the negative destination case, 2 columns and 3 rows
// fall off, so copying starts at source (6, 7) and leaves 6 x 3 pixels. At destination (5, 6),
// only 8 - 5 = 3 columns and 8 - 6 = 2 rows fit.
TEST_F(KitGraphic, SurfaceCopiesAreCutToBothPictures) {
  const sScreenCase cases[] = {
      {"inside", 2, 3, 6, 7, 1, 1, 2, 3, 1, 1, 4, 4},
      {"past the destination's right and bottom", 0, 0, 20, 10, 5, 6, 0, 0, 5, 6, 3, 2},
      {"negative destination", 4, 4, 12, 10, -2, -3, 6, 7, 0, 0, 6, 3},
      {"source past the picture", 15, 5, 40, 30, 0, 0, 15, 5, 0, 0, 5, 5},
      {"negative source", -3, -2, 4, 4, 0, 0, 0, 0, 3, 2, 4, 4},
      {"outside the destination", 0, 0, 20, 10, 8, 0, 0, 0, 0, 0, 0, 0},
  };
  KGraphic *source = patternPicture(20, 10);
  KGraphic *dest = new KGraphic;
  dest->createDxSurface(8, 8, 16);
  // Both copies must cut alike. The keyed one can share the expected results because the pattern
  // holds no white here (its largest value is 1919), so no pixel is skipped.
  for (int opaque = 0; opaque < 2; ++opaque) {
    for (const sScreenCase &c : cases) {
      SCOPED_TRACE(std::string(c.what) +
                   (opaque ? " (blitRectToSurface)" : " (blitAlphaRectBlue)"));
      dest->clearSurface();
      if (opaque)
        source->blitRectToSurface(dest, c.x1, c.y1, c.x2, c.y2, c.destX, c.destY);
      else
        source->blitAlphaRectBlue(dest, c.x1, c.y1, c.x2, c.y2, c.destX, c.destY);
      expectCopied(dest, c.sx, c.sy, c.dx, c.dy, c.w, c.h);
    }
  }
  delete dest;
  delete source;
}

// A picture without a surface is tried as source and as destination, then a null destination, and
// last a missing back buffer. The final blitRect has no result to compare: it only has to return.
TEST_F(KitGraphic, CopiesWithAMissingPictureDrawNothing) {
  KGraphic empty;
  KGraphic *pic = patternPicture(4, 4);
  empty.blitRect(0, 0, 4, 4, 0, 0);
  empty.blitAlphaRect(0, 0, 4, 4, 0, 0);
  empty.blitRectToSurface(pic, 0, 0, 4, 4, 0, 0);
  pic->blitRectToSurface(&empty, 0, 0, 4, 4, 0, 0);
  pic->blitAlphaRectBlue(&empty, 0, 0, 4, 4, 0, 0);
  pic->blitRectToSurface(nullptr, 0, 0, 4, 4, 0, 0);
  expectCopied(screen, 0, 0, 0, 0, 0, 0);
  // The picture that served as destination for the empty source must still have its own pixels.
  EXPECT_EQ(pixel(pic, 3, 3), patternAt(3, 3));
  KGraphic::setBackBuffer(nullptr);
  pic->blitRect(0, 0, 4, 4, 0, 0);
  delete pic;
}

// The transparent range includes both ends: 10 to 20 skips 10, 15 and 20 but copies 9 and 21.
// Skipped pixels show the 7 the screen was filled with.
TEST_F(KitGraphic, KeyedCopySkipsTheTransparentRange) {
  KGraphic *pic = new KGraphic;
  pic->createDxSurface(6, 1, 16);
  const uint16_t values[6] = {31, 9, 10, 15, 20, 21};
  for (int i = 0; i < 6; ++i) pic->getPixels()[i] = values[i];
  struct {
    int32_t low, high;
    uint16_t want[6];
  } cases[] = {
      {31, 31, {7, 9, 10, 15, 20, 21}},
      {10, 20, {31, 9, 7, 7, 7, 21}},
      {20, 10, {31, 9, 10, 15, 20, 21}}, // an empty range keys nothing
  };
  for (auto &c : cases) {
    fill(screen, 7);
    pic->_lowColorValue = c.low;
    pic->_highColorValue = c.high;
    pic->blitAlphaRect(0, 0, 6, 1, 0, 0);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(pixel(screen, i, 0), c.want[i]) << "pixel " << i << ", range " << c.low;
    // The column just past the six-pixel picture must not be written.
    EXPECT_EQ(pixel(screen, 6, 0), 7);
  }
  delete pic;
}

TEST_F(KitGraphic, AllBlueSpriteLeavesTheScreenUnchanged) {
  KGraphic *pic = new KGraphic;
  pic->createDxSurface(100, 60, 16); // wider than one vector block, with a tail
  fill(pic, 31);
  fill(screen, 1234);
  pic->blitAlphaRect(0, 0, 100, 60, 3, 5);
  // ASSERT stops at the first difference; EXPECT could report each of the 307200 pixels.
  for (int32_t i = 0; i < 640 * 480; ++i) ASSERT_EQ(screen->getPixels()[i], 1234) << i;
  delete pic;
}

// The level drawing stamps a mask into a copy of a block, then draws the copy
// keyed: the mask's white keeps the block, other colours replace it, blue
// becomes a hole.
TEST_F(KitGraphic, MaskStampingKeepsWhiteAndPunchesBlue) {
  KGraphic *mask = new KGraphic;
  mask->createDxSurface(3, 1, 16);
  mask->getPixels()[0] = 0xFFFF;
  mask->getPixels()[1] = 0xF800;
  mask->getPixels()[2] = 31;
  KGraphic *scratch = new KGraphic;
  scratch->createDxSurface(3, 1, 16);
  fill(scratch, 500);

  // The call itself sets the mask's key range to white, as the next two checks show. Blue is
  // therefore copied into the scratch picture like any other colour.
  mask->blitAlphaRectBlue(scratch, 0, 0, 3, 1, 0, 0);
  EXPECT_EQ(mask->_lowColorValue, 0xFFFF);
  EXPECT_EQ(mask->_highColorValue, 0xFFFF);
  EXPECT_EQ(pixel(scratch, 0, 0), 500);
  EXPECT_EQ(pixel(scratch, 1, 0), 0xF800);
  EXPECT_EQ(pixel(scratch, 2, 0), 31);

  fill(screen, 7);
  // The scratch picture was only a destination, so its own key is still blue: its third pixel is
  // skipped and the 7 beneath shows through.
  scratch->blitAlphaRect(0, 0, 3, 1, 10, 0);
  EXPECT_EQ(pixel(screen, 10, 0), 500);
  EXPECT_EQ(pixel(screen, 11, 0), 0xF800);
  EXPECT_EQ(pixel(screen, 12, 0), 7);

  // The white key stays: a keyed screen copy of the mask skips white now.
  mask->blitAlphaRect(0, 0, 3, 1, 0, 0);
  EXPECT_EQ(pixel(screen, 0, 0), 7);
  // Blue is no longer the mask's key, so it is drawn as an ordinary colour.
  EXPECT_EQ(pixel(screen, 2, 0), 31);
  delete scratch;
  delete mask;
}

TEST_F(KitGraphic, GrabbedScreenRedrawsTheScreen) {
  for (int32_t y = 0; y < 480; ++y)
    for (int32_t x = 0; x < 640; ++x) screen->getPixels()[y * 640 + x] = patternAt(x, y);
  KGraphic *grab = new KGraphic;
  // The new picture has no surface yet; the grab gives it one of the screen's size.
  EXPECT_TRUE(grab->grabBackBuffer());
  EXPECT_EQ(grab->_imageWidth, 640);
  EXPECT_EQ(grab->_imageHeight, 480);
  // Clearing the screen makes sure that the redraw comes from the grabbed picture's own pixels.
  screen->clearSurface();
  grab->blitRect(0, 0, 640, 480, 0, 0);
  expectCopied(screen, 0, 0, 0, 0, 640, 480);
  delete grab;
}

TEST_F(KitGraphic, SetWorldViewClearsOnlyWhenAsked) {
  fill(screen, 99);
  KGraphic::setWorldView(1, 2, 3, 4, false);
  KGraphic::setDefaultWorldView();
  EXPECT_EQ(pixel(screen, 639, 479), 99);
  KGraphic::setWorldView(1, 2, 3, 4, true);
  // The whole screen is cleared, not just the small area passed to setWorldView.
  for (int32_t i = 0; i < 640 * 480; ++i) ASSERT_EQ(screen->getPixels()[i], 0) << i;
}

TEST_F(KitGraphic, MissingScreenPicturesAreReported) {
  KGraphic::setBackBuffer(nullptr);
  testing::internal::CaptureStderr();
  KGraphic::setDefaultWorldView();
  KGraphic::setWorldView(0, 0, 0, 0, true);
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("No BackBuffer initialiased"), std::string::npos) << out;
  EXPECT_NE(out.find("Error"), std::string::npos) << out;

  // With a screen size of zero, constructing a picture is enough to print the messages. The next
  // test's SetUp sets the size again.
  KGraphic::setScreenSize(0, 0, 16);
  testing::internal::CaptureStderr();
  KGraphic unsized;
  out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("Screen Dimensions not specified, you will not see anything"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("KGraphic::SetScreenSize Not Called!"), std::string::npos) << out;
}

TEST_F(KitGraphic, CreateDxSurfaceKeepsItsFirstPixels) {
  KGraphic pic;
  ASSERT_TRUE(pic.createDxSurface(4, 3, 16));
  for (int32_t i = 0; i < 12; ++i) EXPECT_EQ(pic.getPixels()[i], 0);
  pic.getPixels()[5] = 77;
  // A second call on a picture that has a surface returns true but changes neither size nor
  // pixels, so true does not mean the requested size was made. Here 8 x 8 is asked for and 4 x 3
  // stays.
  EXPECT_TRUE(pic.createDxSurface(8, 8, 16));
  EXPECT_EQ(pic._imageWidth, 4);
  EXPECT_EQ(pic._imageHeight, 3);
  EXPECT_EQ(pic.getPixels()[5], 77);

  KGraphic refused;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(refused.createDxSurface(0, 5, 16));
  const std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("Impossible to create surface"), std::string::npos) << out;
  EXPECT_NE(out.find("dx surface"), std::string::npos) << out;
  // A refused picture keeps the size it was asked for, here a height of 5, so hasSurface and not
  // the size fields tells whether there are pixels.
  EXPECT_FALSE(refused.hasSurface());
  EXPECT_EQ(refused._imageWidth, 0);
  EXPECT_EQ(refused._imageHeight, 5);
}

} // namespace
