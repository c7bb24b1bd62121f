// Back buffer, synthetic sheets and masks for the level drawing tests.
#include "draw_fixture.h"

#include "CPebbrin.h"
#include "KGraphic.h"
#include "KText.h"
#include "preferences.h"

#include <cstdio>

// Digit d covers columns 10 d to 10 d + 9, matching makeDigitsPicture; the right and bottom edges
// are exclusive. The entry with character 0 ends the table.
KFont kTestDigits[] = {
    {'0', 0, 0, 10, 12, 10, 12},   {'1', 10, 0, 20, 12, 10, 12}, {'2', 20, 0, 30, 12, 10, 12},
    {'3', 30, 0, 40, 12, 10, 12},  {'4', 40, 0, 50, 12, 10, 12}, {'5', 50, 0, 60, 12, 10, 12},
    {'6', 60, 0, 70, 12, 10, 12},  {'7', 70, 0, 80, 12, 10, 12}, {'8', 80, 0, 90, 12, 10, 12},
    {'9', 90, 0, 100, 12, 10, 12}, {0, 0, 0, 0, 0, 0, 0}};

// The caller owns the picture. Pixels are written as y * w + x, so rows follow each other without
// padding.
KGraphic *makePicture(int32_t w, int32_t h,
                      const std::function<uint16_t(int32_t, int32_t)> &colour) {
  KGraphic *picture = new KGraphic;
  picture->createDxSurface(w, h, 16);
  picture->fimageWidth = static_cast<float>(w);
  picture->fimageHeight = static_cast<float>(h);
  uint16_t *pixels = picture->getPixels();
  for (int32_t y = 0; y < h; y++)
    for (int32_t x = 0; x < w; x++) pixels[y * w + x] = colour(x, y);
  return picture;
}

// Sprites are numbered row by row: on a sheet 768 wide, 16 to a row, pixel (50, 100) is in column
// 1 of row 2, sprite 33.
KGraphic *makeBlocSheet(int32_t w, int32_t h) {
  return makePicture(
      w, h, [w](int32_t x, int32_t y) { return blocColour((y / 48) * (w / 48) + x / 48); });
}

// The same numbering with 32-pixel tiles: a sheet 256 wide has 8 to a row, so pixel (40, 70)
// belongs to tile 17.
KGraphic *makeTileSheet(int32_t w, int32_t h) {
  return makePicture(
      w, h, [w](int32_t x, int32_t y) { return tileColour((y / 32) * (w / 32) + x / 32); });
}

// x and y count from the corner of the 48-pixel cell. At step 0 the band is 3 pixels deep, so row
// 0 takes x from 45 on; at step 15 it is 48 deep and fills the cell, leaving nothing of an eaten
// block.
bool maskKeeps(bool lava, int32_t step, int32_t row, int32_t x, int32_t y) {
  const int32_t depth = 3 * (step + 1);
  bool band = false;
  switch (row) {
  case 0:
    band = x >= 48 - depth;
    break;
  case 1:
    band = x < depth;
    break;
  case 2:
    band = y < depth;
    break;
  default:
    band = y >= 48 - depth;
    break;
  }
  return lava ? band : !band;
}

namespace {

// 16 steps across and 4 directions down, in cells of 48 pixels. White marks what is kept and the
// transparent blue what is cut.
KGraphic *makeMask(bool lava) {
  return makePicture(768, 192, [lava](int32_t x, int32_t y) {
    return maskKeeps(lava, x / 48, y / 48, x % 48, y % 48) ? kWhite : kBlue;
  });
}

void putLE(FILE *file, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; i++) fputc(static_cast<int>((value >> (8 * i)) & 0xFF), file);
}

} // namespace

// The assertion returns from this function only, so a caller goes on after a file that could not
// be opened, with the failure recorded.
void writeBmp(const std::string &path, int32_t w, int32_t h,
              const std::function<uint16_t(int32_t, int32_t)> &colour) {
  FILE *file = fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  // BMP rows are padded to a multiple of 4 bytes: 10 pixels take 30 bytes and are stored as 32.
  const uint32_t rowBytes = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
  const uint32_t dataBytes = rowBytes * static_cast<uint32_t>(h);
  fputc('B', file);
  fputc('M', file);
  // 54 is the size of the two headers, 14 and 40 bytes, and so also the offset of the pixels
  // written below.
  putLE(file, 54 + dataBytes, 4);
  putLE(file, 0, 4);
  putLE(file, 54, 4);
  putLE(file, 40, 4);
  putLE(file, static_cast<uint32_t>(w), 4);
  putLE(file, static_cast<uint32_t>(h), 4);
  putLE(file, 1, 2);
  putLE(file, 24, 2);
  putLE(file, 0, 4);
  putLE(file, dataBytes, 4);
  putLE(file, 2835, 4);
  putLE(file, 2835, 4);
  putLE(file, 0, 4);
  putLE(file, 0, 4);
  // A positive height in the header means that the bottom row comes first.
  for (int32_t y = h - 1; y >= 0; y--) {
    for (int32_t x = 0; x < w; x++) {
      const uint16_t c = colour(x, y);
      // Stored as blue, green, red. The shifts leave the low bits 0, so dropping them again gives
      // back the same RGB565 value: blue 31 becomes 248 and then 31.
      fputc((c & 0x1F) << 3, file);
      fputc(((c >> 5) & 0x3F) << 2, file);
      fputc(((c >> 11) & 0x1F) << 3, file);
    }
    for (uint32_t pad = static_cast<uint32_t>(w) * 3; pad < rowBytes; pad++) fputc(0, file);
  }
  fclose(file);
}

KGraphic *makeDigitsPicture() {
  return makePicture(100, 12, [](int32_t x, int32_t) { return glyphColour('0' + x / 10); });
}

void DrawTest::SetUp() {
  KGraphic::setScreenSize(640, 480, 16);
  LevelTest::SetUp();
  screen = new KGraphic;
  ASSERT_TRUE(screen->createPrimarySurface(640, 480, 16, true));
  KGraphic::setBackBuffer(screen);
  resetLevelDrawState();
  prefs.detail = true;
}

// The level goes first, while the back buffer still exists. The buffer is then unregistered before
// it is deleted, so KGraphic keeps no pointer to freed memory.
void DrawTest::TearDown() {
  LevelTest::TearDown();
  KGraphic::setBackBuffer(nullptr);
  delete screen;
  screen = nullptr;
}

void DrawTest::loadDressed(const std::vector<std::string> &rows, char type) {
  addLevel(1, type, rows);
  ASSERT_TRUE(levelPtr->LoadLevel(1, type, false));
  CLevel *level = levelPtr;
  KGraphic **pictures[] = {&level->surf_blocs,       &level->surf_fond,     &level->surf_grignote,
                           &level->surf_grignbuffer, &level->surf_lavemask, &level->surf_bomb};
  // The level's pointers are about to be overwritten, so whatever they hold is released first;
  // deleting null does nothing.
  for (KGraphic **picture : pictures) delete *picture;
  level->surf_blocs = makeBlocSheet(768, 528);
  level->surf_fond = makeTileSheet(256, 256);
  level->surf_grignote = makeMask(false);
  level->surf_grignbuffer = makeMask(false);
  level->surf_lavemask = makeMask(true);
  // 40 frames numbered from 500, beyond the 176 sprites of the block sheet, so a bomb's pixel
  // cannot be taken for a block's.
  level->surf_bomb =
      makePicture(1920, 48, [](int32_t x, int32_t) { return blocColour(500 + x / 48); });
  // Runs once the synthetic sheets are in place, so that the setup works on them and not on the
  // deleted pictures.
  level->findOpaqueSprites();
  level->_levelType = type;
  level->PrecalculateLevel();
}

// Replaces the level's back map, so it needs a loaded level. The old map is freed before its
// pointers are overwritten, and the new arrays start zeroed.
void DrawTest::giveBackMap(int32_t w, int32_t h) {
  CLevel *level = levelPtr;
  level->freeBackScroll();
  level->layerBackScroll.blocs = new sBloc[w * h]();
  level->backLevelPtr = new sSuperBloc[w * h]();
  for (int32_t y = 0; y < h; y++)
    for (int32_t x = 0; x < w; x++)
      level->layerBackScroll.blocs[y * w + x].id = x % 8 + 8 * (y % 8);
  // The sizes must match the new arrays before the precalculation runs. Ids stay within the 64
  // tiles of the background sheet: tile (9, 2) gets 1 + 16 = 17.
  level->_backblocXCount = w;
  level->_backblocYCount = h;
  level->_backblocTotal = w * h;
  level->PrecalculateBackGroundLevel();
}

void DrawTest::fillScreen(uint16_t colour) {
  uint16_t *pixels = screen->getPixels();
  for (int32_t i = 0; i < 640 * 480; i++) pixels[i] = colour;
}

// No bounds are checked: x must be within 0..639 and y within 0..479. The same holds for the
// rectangle given to countColour.
uint16_t DrawTest::px(int32_t x, int32_t y) {
  return screen->getPixels()[y * 640 + x];
}

int DrawTest::countColour(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour) {
  int n = 0;
  for (int32_t j = y; j < y + h; j++)
    for (int32_t i = x; i < x + w; i++)
      if (px(i, j) == colour) n++;
  return n;
}

void DrawTest::display(float heroX, float heroY) {
  levelPtr->DisplayLevel(heroX, heroY, bestiole);
}
