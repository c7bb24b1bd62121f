// Picture files: bitmaps of every depth the data uses, decoded upright to
// RGB565 with pure blue as 31; the failure messages; the ".tga" rule; PNG output.
#include "KGraphic.h"
#include "KMiscTools.h"

#include <SDL.h>
#include "scratch_dir.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Writes tiny pictures to a scratch folder, loads them through KGraphic and compares the pixels
// with one table that holds each colour both as bytes and as the RGB565 word expected. The bitmaps
// come from two writers, one laying out the bytes by hand and one using SDL, so a mistake in one
// does not hide in the other. Headless mode sends messages to stderr, where the tests capture and
// count them. The PNG tests go the other way and read KGraphic's output back with libpng.
struct sColour {
  uint8_t r, g, b;
  uint16_t rgb565;
};

// A 3 x 2 picture, top row first. Low bits are dropped: (7, 3, 250) is blue too.
const sColour kPicture[2][3] = {
    {{0, 0, 255, 31}, {255, 0, 0, 0xF800}, {255, 255, 255, 0xFFFF}},
    {{0, 255, 0, 0x07E0}, {8, 4, 240, (1 << 11) | (1 << 5) | 30}, {7, 3, 250, 31}},
};

// Counts newlines, so a message without its ending newline counts as none.
size_t countLines(const std::string &s) {
  size_t n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

void writeFile(const std::string &path, const std::vector<uint8_t> &bytes) {
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  EXPECT_EQ(fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
  fclose(f);
}

// A file that cannot be opened gives an empty vector, so callers check the size before indexing.
std::vector<uint8_t> readFile(const std::string &path) {
  std::vector<uint8_t> bytes;
  FILE *f = fopen(path.c_str(), "rb");
  if (!f) return bytes;
  // An int, because EOF must stay distinct from the byte 0xFF.
  int c;
  while ((c = fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
  fclose(f);
  return bytes;
}

// Low byte first whatever the machine, as BMP headers require: 54 becomes 54, 0, 0, 0.
void put32(std::vector<uint8_t> *out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void put16(std::vector<uint8_t> *out, uint16_t v) {
  out->push_back(static_cast<uint8_t>(v));
  out->push_back(static_cast<uint8_t>(v >> 8));
}

// kPicture as a 24-bit BMP written byte by byte: rows padded to 4 bytes,
// bottom row first unless topDown (negative height).
std::vector<uint8_t> handWrittenBmp(bool topDown) {
  // Three pixels take 9 bytes, rounded up to the next multiple of 4.
  const uint32_t rowBytes = 12; // 3 pixels x 3 bytes, padded
  std::vector<uint8_t> b = {'B', 'M'};
  // The file size: a 14-byte file header, a 40-byte info header and two rows of 12, 78 bytes in
  // all.
  put32(&b, 54 + 2 * rowBytes);
  put32(&b, 0);
  // Where the pixels start, right after both headers.
  put32(&b, 54);
  put32(&b, 40);
  put32(&b, 3);
  // The height is a signed field, so -2 is stored as 0xFFFFFFFE and means that the top row comes
  // first.
  put32(&b, topDown ? static_cast<uint32_t>(-2) : 2u);
  put16(&b, 1);
  put16(&b, 24);
  put32(&b, 0);
  put32(&b, 2 * rowBytes);
  put32(&b, 2835);
  put32(&b, 2835);
  put32(&b, 0);
  put32(&b, 0);
  for (int i = 0; i < 2; ++i) {
    // Picks the picture row to write next: bottom-up, the first pass takes row 1 and the second
    // row 0.
    const int y = topDown ? i : 1 - i;
    for (int x = 0; x < 3; ++x) {
      // BMP stores blue, then green, then red.
      b.push_back(kPicture[y][x].b);
      b.push_back(kPicture[y][x].g);
      b.push_back(kPicture[y][x].r);
    }
    // Fills the 9 pixel bytes up to the 12 of rowBytes.
    b.insert(b.end(), 3, 0);
  }
  return b;
}

// kPicture saved by SDL from a surface of the given format.
void writeSdlBmp(const std::string &path, uint32_t format) {
  SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, SDL_BITSPERPIXEL(format), format);
  ASSERT_NE(s, nullptr) << SDL_GetError();
  // Of the formats used here only the 8-bit one has a palette. It must be filled before drawing,
  // because SDL_MapRGBA answers the nearest entry present. Entry i is row i / 3, column i % 3, so
  // entry 4 is the middle of the second row.
  if (s->format->palette) {
    SDL_Color colours[6];
    for (int i = 0; i < 6; ++i) {
      const sColour &c = kPicture[i / 3][i % 3];
      colours[i] = {c.r, c.g, c.b, 255};
    }
    SDL_SetPaletteColors(s->format->palette, colours, 0, 6);
  }
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const sColour &c = kPicture[y][x];
      SDL_Rect r = {x, y, 1, 1};
      // Drawing through SDL lets one loop serve packed pixels and palette indices alike.
      SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
    }
  ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(s);
}

class KitPictureLoad : public testing::Test {
protected:
  void SetUp() override {
    KMiscTools::setHeadless(true);
    KGraphic::setScreenSize(640, 480, 16);
  }

  void expectPicture(KGraphic &pic) {
    // An ASSERT, since the pixel checks below need a surface to read.
    ASSERT_TRUE(pic.hasSurface());
    EXPECT_EQ(pic._imageWidth, 3);
    EXPECT_EQ(pic._imageHeight, 2);
    EXPECT_EQ(pic.fimageWidth, 3.0f);
    EXPECT_EQ(pic.fimageHeight, 2.0f);
    EXPECT_EQ(pic._imageDepth, 16);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x)
        EXPECT_EQ(pic.getPixels()[y * 3 + x], kPicture[y][x].rgb565)
            << "(" << x << ", " << y << ")";
  }

  // Loads path and answers what it wrote on stderr.
  std::string load(KGraphic &pic, const std::string &path) {
    testing::internal::CaptureStderr();
    // The answer is true even for files that are missing or corrupt, as the failure tests also
    // load through here. Success shows in hasSurface() and in the captured text.
    EXPECT_TRUE(pic.loadPicture(path.c_str(), true, false, 31, 31));
    return testing::internal::GetCapturedStderr();
  }

  ScratchDir scratch;
  // Ends in a slash, so file names are appended directly.
  const std::string dir = scratch.path + "/";
};

TEST_F(KitPictureLoad, DecodesBitmapsOfEveryDepthUpright) {
  const struct {
    uint32_t format;
    int fileBits;
  } cases[] = {
      {SDL_PIXELFORMAT_RGB24, 24},
      {SDL_PIXELFORMAT_ARGB8888, 32},
      {SDL_PIXELFORMAT_INDEX8, 8},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.fileBits);
    const std::string path = dir + "sdl" + std::to_string(c.fileBits) + ".bmp";
    writeSdlBmp(path, c.format);
    const std::vector<uint8_t> bytes = readFile(path);
    // The depth is stored at byte 28 of a BMP, so the file must reach that far before it is read.
    ASSERT_GT(bytes.size(), 30u);
    ASSERT_EQ(bytes[28], c.fileBits); // the writer kept the depth under test
    KGraphic pic;
    EXPECT_EQ(load(pic, path), "");
    expectPicture(pic);
    EXPECT_STREQ(pic._filename, path.c_str());
  }
}

TEST_F(KitPictureLoad, HandWrittenBitmapLoadsUprightAndKeysItsBlue) {
  for (bool topDown : {false, true}) {
    SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
    const std::string path = dir + "hand.bmp";
    writeFile(path, handWrittenBmp(topDown));
    KGraphic pic;
    EXPECT_EQ(load(pic, path), "");
    // Both ends of the colour key are 31, pure blue in RGB565.
    EXPECT_EQ(pic._lowColorValue, 31);
    EXPECT_EQ(pic._highColorValue, 31);
    expectPicture(pic);

    KGraphic screen;
    screen.createPrimarySurface(640, 480, 16, false);
    KGraphic::setBackBuffer(&screen);
    // No picture pixel has the value 7, so finding it after the blit means that the pixel was left
    // alone.
    for (int i = 0; i < 640 * 480; ++i) screen.getPixels()[i] = 7;
    pic.blitAlphaRect(0, 0, 3, 2, 0, 0);
    // The second row starts one screen width, 640 pixels, further on.
    const uint16_t *row0 = screen.getPixels(), *row1 = row0 + 640;
    EXPECT_EQ(row0[0], 7);
    EXPECT_EQ(row0[1], 0xF800);
    EXPECT_EQ(row1[0], 0x07E0);
    // This pixel was (7, 3, 250) in the file. Its low bits are dropped on loading, which makes it
    // 31, so it is skipped like the pure blue at the top left.
    EXPECT_EQ(row1[2], 7);
    // The back buffer points at the local screen, so it is cleared before that object goes away.
    KGraphic::setBackBuffer(nullptr);
  }
}

// One frame of a strip: the columns asked for, cut to the file's width, from
// a plain bitmap read in place and from one SDL decodes; past the right edge
// nothing, said once.
TEST_F(KitPictureLoad, ColumnsOfAStripLoadAsTheirOwnPicture) {
  writeFile(dir + "plain.bmp", handWrittenBmp(false));
  writeSdlBmp(dir + "sdl32.bmp", SDL_PIXELFORMAT_ARGB8888);
  // The last case asks for columns 2 to 6 of a picture 3 wide and gets the single column that
  // exists.
  const struct {
    int32_t left, width, expectWidth;
  } cases[] = {{0, 3, 3}, {1, 2, 2}, {2, 5, 1}};
  for (const char *file : {"plain.bmp", "sdl32.bmp"}) {
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(file) + " from " + std::to_string(c.left));
      KGraphic pic;
      testing::internal::CaptureStderr();
      EXPECT_TRUE(pic.loadPictureColumns((dir + file).c_str(), c.left, c.width, 31, 31));
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
      // The loop below uses the width as its row stride, so a wrong width would compare the wrong
      // pixels.
      ASSERT_EQ(pic._imageWidth, c.expectWidth);
      ASSERT_EQ(pic._imageHeight, 2);
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < c.expectWidth; ++x)
          EXPECT_EQ(pic.getPixels()[y * c.expectWidth + x], kPicture[y][c.left + x].rgb565);
    }
    // Column 3 is the first one past the edge. Unlike loadPicture in the failure tests, this call
    // answers false.
    KGraphic past;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(past.loadPictureColumns((dir + file).c_str(), 3, 2, 31, 31));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(file), std::string::npos) << said;
    EXPECT_FALSE(past.hasSurface());
  }
}

TEST_F(KitPictureLoad, FailuresShowOneMessageWithTheFullPath) {
  std::vector<uint8_t> truncated = handWrittenBmp(false);
  // Cuts the file inside its 54 bytes of headers.
  truncated.resize(40);
  // Whole headers, and the last row short of its padding.
  std::vector<uint8_t> rowCut = handWrittenBmp(false);
  // Leaves 76 of 78 bytes. All pixels are present and only padding is lost, yet the file must
  // still be refused.
  rowCut.resize(rowCut.size() - 2);
  // The search for a title is case-sensitive, so "file is corrupt" for an empty file does not
  // match "File is corrupted" for a damaged one.
  const struct {
    const char *name;
    bool exists;
    std::vector<uint8_t> content;
    const char *title;
  } cases[] = {
      {"missing.bmp", false, {}, "file not found"},
      {"empty.bmp", true, {}, "file is corrupt"},
      {"text.bmp", true, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'}, "File is corrupted"},
      {"truncated.bmp", true, truncated, "File is corrupted"},
      {"rowcut.bmp", true, rowCut, "File is corrupted"},
      {"missing.tga", false, {}, "Could not open file"},
      {"empty.tga", true, {}, "file is 0 byte"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir + c.name;
    if (c.exists) writeFile(path, c.content);
    KGraphic pic;
    const std::string out = load(pic, path);
    EXPECT_FALSE(pic.hasSurface());
    // One newline exactly: a failure is neither silent nor reported twice.
    EXPECT_EQ(countLines(out), 1u) << out;
    EXPECT_NE(out.find(c.title), std::string::npos) << out;
    EXPECT_NE(out.find(path), std::string::npos) << out;
  }
}

TEST_F(KitPictureLoad, NamesWithTgaAreReadButNeverDecoded) {
  const struct {
    const char *name;
    bool decoded;
  } cases[] = {
      {"pic.tga.bmp", false},
      {"pic.tga", false},
      {"pic.TGA.bmp", true}, // the test is case-sensitive
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir + c.name;
    // The content is the same valid bitmap each time, so only the name decides. A ".tga" anywhere
    // in it leaves the picture without a surface and without a message.
    writeFile(path, handWrittenBmp(false));
    KGraphic pic;
    EXPECT_EQ(load(pic, path), "");
    EXPECT_EQ(pic.hasSurface(), c.decoded);
  }
}

TEST_F(KitPictureLoad, LongNamesAreCutInTheFilenameField) {
  const std::string path = dir + std::string(300, 'n') + ".bmp";
  KGraphic pic;
  const std::string out = load(pic, path);
  EXPECT_EQ(strlen(pic._filename), sizeof pic._filename - 1);
  EXPECT_EQ(path.compare(0, sizeof pic._filename - 1, pic._filename), 0);
  // The message carries the whole path, although the field holds only the part that fits.
  EXPECT_NE(out.find(path), std::string::npos) << out;
}

TEST_F(KitPictureLoad, SavePngWritesEightBitRgb) {
  KGraphic pic;
  ASSERT_TRUE(pic.createDxSurface(3, 2, 16));
  // Five or six bits widen to eight by repeating their top bits below. 0x8410 is red 16, green 32,
  // blue 16: 16 * 8 + 4 = 132 and 32 * 4 + 2 = 130.
  const uint16_t values[6] = {0xF800, 0x07E0, 31, 0x8410, 0xFFFF, 0};
  const uint8_t want[6][3] = {{255, 0, 0},     {0, 255, 0},     {0, 0, 255},
                              {132, 130, 132}, {255, 255, 255}, {0, 0, 0}};
  memcpy(pic.getPixels(), values, sizeof values);
  const std::string path = dir + "shot.png";
  ASSERT_TRUE(pic.savePNG(path.c_str()));

  png_image image;
  // libpng's simplified reader wants the structure zeroed and its version set before the first
  // call.
  memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << image.message;
  EXPECT_EQ(image.format, static_cast<png_uint_32>(PNG_FORMAT_RGB));
  ASSERT_EQ(image.width, 3u);
  ASSERT_EQ(image.height, 2u);
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, which is what the index 3 * i + k relies on.
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
  for (int i = 0; i < 6; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(rgb[3 * i + k], want[i][k]) << "pixel " << i;
}

TEST_F(KitPictureLoad, SavePngFailuresSayWhyOnOneLine) {
  // Never given a surface, so there is nothing to save; the other picture is valid and fails only
  // because its folder does not exist.
  KGraphic empty;
  KGraphic pic;
  pic.createDxSurface(2, 2, 16);
  const struct {
    KGraphic *pic;
    std::string path;
  } cases[] = {
      {&empty, dir + "empty.png"},
      {&pic, dir + "no/such/folder/shot.png"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(c.pic->savePNG(c.path.c_str()));
    const std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(out), 1u) << out;
    EXPECT_NE(out.find(c.path), std::string::npos) << out;
    // A failed save must not leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(c.path));
  }
}

} // namespace
