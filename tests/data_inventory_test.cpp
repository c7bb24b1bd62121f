// The generated data folder against the inventory the game relies on: every
// picture loads through the kit at the size the game's coordinates need, every
// glyph has ink on its rectangle and none lies outside, the masks hold only
// their colours and bite from the right side, no visible pixel turns into the
// transparent colour, every sound loads and every tune is long enough.
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "glyphtables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Checks the generated data in two ways: KGraphic and KSound load the files as the game would,
// while readRgb and wavSeconds parse the raw bytes, which keeps the full 24-bit colours and the
// tune lengths within reach. Tables of expected facts drive the loops, and the glyph rectangles
// come from the game's own font tables. A bad picture or sound is reported by name and the loop
// goes on, so one run lists the faults of the whole set. The fixture's SetUp prepares the kit
// before each test, or skips the test when no data has been generated.
const std::string kData = std::string(PEBBRIN_BUILD_DIR) + "/data/";

// Keyed pictures may use pure blue for transparency; opaque ones are copied
// as they are (or never cleared under), so blue would show; masks are stamped.
enum EUse { kKeyed, kOpaque, kMask };

// The size must match exactly. The use matters only to the transparent colour test, where kKeyed
// and kMask both let pure blue pass and kOpaque does not.
struct sPicture {
  const char *path; // below data/
  int32_t width, height;
  EUse use;
};

// Both the size test and the colour test walk this table, so a picture added here is covered by
// the two at once. Paths use forward slashes, as they are appended to kData unchanged.
const sPicture kPictures[] = {
    {"intro/IntroGauche.bmp", 320, 480, kOpaque},
    {"intro/IntroDroite.bmp", 320, 480, kOpaque},
    {"intro/introanim.bmp", 3838, 200, kOpaque},
    {"intro/IntroPlay.bmp", 300, 60, kOpaque},
    {"intro/IntroOption.bmp", 300, 60, kOpaque},
    {"intro/IntroQuit.bmp", 300, 60, kOpaque},
    {"intro/intromenuoptions.bmp", 420, 290, kOpaque},
    {"intro/intromusic.bmp", 420, 58, kKeyed},
    {"intro/introsound.bmp", 420, 60, kKeyed},
    {"intro/introdetail.bmp", 420, 44, kKeyed},
    {"intro/introcontrol.bmp", 420, 46, kKeyed},
    {"intro/introback.bmp", 420, 46, kKeyed},
    {"intro/introvolume1.bmp", 20, 24, kKeyed},
    {"intro/introvolume2.bmp", 20, 24, kKeyed},
    {"intro/introhigh1.bmp", 96, 32, kKeyed},
    {"intro/introhigh2.bmp", 96, 32, kKeyed},
    {"intro/introhigh3.bmp", 96, 32, kKeyed},
    {"intro/introlow1.bmp", 96, 32, kKeyed},
    {"intro/introlow2.bmp", 96, 32, kKeyed},
    {"intro/introlow3.bmp", 96, 32, kKeyed},
    {"intro/levelselect.bmp", 640, 480, kOpaque},
    {"intro/levelselectfocus.bmp", 640, 480, kOpaque},
    {"intro/levelselectnum.bmp", 320, 32, kKeyed},
    {"intro/playerlevels.bmp", 640, 480, kOpaque},
    {"intro/playerlevelsfocus.bmp", 640, 480, kOpaque},
    {"intro/congratulation.bmp", 640, 380, kKeyed},
    {"intro/welcome.bmp", 160, 120, kOpaque},
    {"intro/icon.bmp", 48, 48, kKeyed},
    {"intro/welcomedlg.bmp", 400, 394, kOpaque},
    {"controls/control.bmp", 420, 300, kOpaque},
    {"controls/control2.bmp", 420, 300, kOpaque},
    {"controls/control3.bmp", 420, 300, kOpaque},
    {"controls/controlback.bmp", 421, 40, kOpaque},
    {"interface/menu.bmp", 640, 75, kOpaque},
    {"interface/smallfont.bmp", 100, 16, kKeyed},
    {"interface/bigfont.bmp", 204, 30, kKeyed},
    {"interface/gameover.bmp", 300, 240, kKeyed},
    {"interface/gameoverYes.bmp", 264, 46, kOpaque},
    {"interface/gameoverNo.bmp", 264, 46, kOpaque},
    {"interface/gameoverHi.bmp", 234, 210, kKeyed},
    {"interface/alphab.bmp", 780, 32, kKeyed},
    {"interface/hiscore.bmp", 421, 300, kOpaque},
    {"interface/hiscoreHelped.bmp", 421, 300, kOpaque},
    {"interface/helpnotice.bmp", 400, 236, kKeyed},
    {"interface/rewind.bmp", 132, 34, kKeyed},
    {"interface/hiscorenum.bmp", 200, 31, kKeyed},
    {"interface/editorpanel.bmp", 640, 96, kOpaque},
    {"interface/editorcursor.bmp", 48, 48, kKeyed},
    {"interface/editormark.bmp", 48, 48, kKeyed},
    {"interface/editorfault.bmp", 48, 48, kKeyed},
    {"interface/editorfont.bmp", 616, 15, kKeyed},
    {"interface/editorsettings.bmp", 440, 250, kKeyed},
    {"interface/editorrow.bmp", 408, 26, kKeyed},
    {"interface/editorproof.bmp", 440, 130, kKeyed},
    {"interface/editorquestion.bmp", 440, 130, kKeyed},
    {"interface/editorbar.bmp", 396, 22, kOpaque},
    {"niveaux/jungle.bmp", 768, 528, kKeyed},
    {"niveaux/metal.bmp", 768, 528, kKeyed},
    {"niveaux/maya.bmp", 768, 528, kKeyed},
    {"niveaux/circus.bmp", 768, 528, kKeyed},
    {"niveaux/space.bmp", 768, 528, kKeyed},
    {"niveaux/ice.bmp", 768, 528, kKeyed},
    {"niveaux/jungleback.bmp", 256, 256, kOpaque},
    {"niveaux/metalback.bmp", 256, 256, kOpaque},
    {"niveaux/mayaback.bmp", 256, 256, kOpaque},
    {"niveaux/circusback.bmp", 256, 256, kOpaque},
    {"niveaux/spaceback.bmp", 256, 256, kOpaque},
    {"niveaux/iceback.bmp", 256, 256, kOpaque},
    {"niveaux/minijungle.bmp", 96, 60, kOpaque},
    {"niveaux/minimetal.bmp", 96, 60, kOpaque},
    {"niveaux/minimaya.bmp", 96, 60, kOpaque},
    {"niveaux/minicircus.bmp", 96, 60, kOpaque},
    {"niveaux/minispace.bmp", 96, 60, kOpaque},
    {"niveaux/miniice.bmp", 96, 60, kOpaque},
    {"niveaux/junglepanel.bmp", 264, 220, kKeyed},
    {"niveaux/metalpanel.bmp", 264, 220, kKeyed},
    {"niveaux/mayapanel.bmp", 264, 220, kKeyed},
    {"niveaux/circuspanel.bmp", 264, 220, kKeyed},
    {"niveaux/spacepanel.bmp", 264, 220, kKeyed},
    {"niveaux/icepanel.bmp", 264, 220, kKeyed},
    {"niveaux/hidden.bmp", 264, 220, kKeyed},
    {"niveaux/puzzle.bmp", 264, 220, kKeyed},
    {"niveaux/panelnum.bmp", 196, 27, kKeyed},
    {"niveaux/fontejaune.bmp", 180, 26, kKeyed},
    {"niveaux/scdroite.bmp", 384, 405, kKeyed},
    {"niveaux/scgauche.bmp", 256, 405, kKeyed},
    {"niveaux/scgauchesec.bmp", 256, 405, kKeyed},
    {"niveaux/clever.bmp", 256, 405, kKeyed},
    {"niveaux/oops.bmp", 256, 405, kKeyed},
    {"perso/belette.bmp", 816, 864, kKeyed},
    {"perso/bombe.bmp", 1920, 48, kKeyed},
    {"perso/explosion.bmp", 3312, 144, kKeyed},
    {"perso/grignote.bmp", 768, 192, kMask},
    {"perso/lavemask.bmp", 768, 192, kMask},
    {"perso/slymon.bmp", 768, 192, kKeyed},
    {"perso/guarder.bmp", 768, 192, kKeyed},
    {"perso/flyber.bmp", 768, 192, kKeyed},
    {"perso/bat.bmp", 768, 192, kKeyed},
    {"perso/pebbrinnoir.bmp", 768, 192, kKeyed},
    {"perso/rat.bmp", 768, 192, kKeyed},
};

// A picture's pixels as the file holds them, three bytes (R, G, B) each, top row first.
struct sRgbPicture {
  int32_t width = 0, height = 0;
  // Holds width * height * 3 bytes without the row padding of the file, which is what lets at()
  // compute a plain offset.
  std::vector<uint8_t> rgb;
  // Does no bounds check, so callers keep x and y inside the picture. With a width of 768, pixel
  // (2, 1) starts at byte (768 + 2) * 3 = 2310.
  const uint8_t *at(int32_t x, int32_t y) const {
    return rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
  }
};

// Reads a little-endian number from its highest byte down: the bytes 00 03 give 3, then 3 << 8 | 0
// = 768. The caller makes sure that at + bytes lies within b, and at most four bytes fit the
// result.
uint32_t little(const std::vector<uint8_t> &b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; i--) v = (v << 8) | b[at + i];
  return v;
}

// A file that cannot be opened gives an empty vector, just like an empty file; readRgb and
// wavSeconds turn both away with their size checks.
std::vector<uint8_t> readFile(const std::string &path) {
  std::vector<uint8_t> bytes;
  FILE *file = fopen(path.c_str(), "rb");
  if (!file) return bytes;
  uint8_t chunk[65536];
  size_t got;
  while ((got = fread(chunk, 1, sizeof chunk, file)) > 0)
    bytes.insert(bytes.end(), chunk, chunk + got);
  fclose(file);
  return bytes;
}

// The pictures are 24-bit uncompressed bitmaps stored bottom-up; false for anything else.
bool readRgb(const std::string &path, sRgbPicture *picture) {
  std::vector<uint8_t> b = readFile(path);
  // The size test comes first because the header fields after it are read without further checks.
  // Offset 28 holds the bits per pixel and offset 30 the compression, where 0 means none.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || little(b, 28, 2) != 24 ||
      little(b, 30, 4) != 0)
    return false;
  int32_t width = static_cast<int32_t>(little(b, 18, 4));
  int32_t height = static_cast<int32_t>(little(b, 22, 4));
  // Bitmap rows are padded to a multiple of four bytes: a width of 421 needs 1263 bytes, and (1263
  // + 3) & ~3 makes that 1264.
  size_t offset = little(b, 10, 4), row = (static_cast<size_t>(width) * 3 + 3) & ~size_t(3);
  // The signs are tested before row and height are multiplied, so a negative value never reaches
  // the size sum. A top-down bitmap, which stores a negative height, is refused here too. Once
  // this passes, the copy below stays inside b.
  if (width <= 0 || height <= 0 || offset + row * height > b.size()) return false;
  picture->width = width, picture->height = height;
  picture->rgb.resize(static_cast<size_t>(width) * height * 3);
  for (int32_t y = 0; y < height; y++)
    for (int32_t x = 0; x < width; x++) {
      // The file's first row is the bottom one, so y = 0 of a picture 480 high reads stored row
      // 479.
      const uint8_t *bgr = &b[offset + (height - 1 - y) * row + x * 3];
      uint8_t *rgb = picture->rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
      // Bitmaps store blue first; swapping here lets the colour checks work in R, G, B order.
      rgb[0] = bgr[2], rgb[1] = bgr[1], rgb[2] = bgr[0];
    }
  return true;
}

// Matches the exact 24-bit blue only, the colour a keyed picture uses on purpose; reducesToKey
// also catches its near neighbours.
bool isKeyBlue(const uint8_t *p) {
  return p[0] == 0 && p[1] == 0 && p[2] == 255;
}

// The game works in 16-bit colour, where the transparent colour is 31.
bool reducesToKey(const uint8_t *p) {
  // RGB565 drops the low three bits of red and blue and the low two of green. So (5, 3, 250)
  // becomes 0, 0, 31, the key, although it is not pure blue, while a blue of 247 becomes 30 and
  // stays visible.
  return p[0] < 8 && p[1] < 4 && p[2] >= 248;
}

class DataInventoryTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so a build without generated data shows
    // skipped tests rather than failures.
    if (!std::filesystem::exists(kData)) GTEST_SKIP() << "no data generated in " << kData;
    KMiscTools::setHeadless(true);
    KGraphic::setScreenSize(640, 480, 16);
  }
};

TEST_F(DataInventoryTest, EveryPictureLoadsThroughTheKitAtItsSize) {
  for (const sPicture &p : kPictures) {
    KGraphic picture;
    // The same arguments as KText passes for its font picture, so the load takes the game's path,
    // transparent colour included.
    picture.loadPicture((kData + p.path).c_str(), true, false, 31, 31);
    if (!picture.hasSurface()) {
      ADD_FAILURE() << p.path << " does not load";
      // Goes on to the next picture, as the size fields mean nothing without a surface.
      continue;
    }
    EXPECT_EQ(picture._imageWidth, p.width) << p.path;
    EXPECT_EQ(picture._imageHeight, p.height) << p.path;
  }
}

TEST_F(DataInventoryTest, NoVisiblePixelTurnsIntoTheTransparentColour) {
  for (const sPicture &p : kPictures) {
    sRgbPicture picture;
    if (!readRgb(kData + p.path, &picture)) {
      ADD_FAILURE() << p.path << " is missing or not a 24-bit bitmap";
      continue;
    }
    int32_t lost = 0, firstX = -1, firstY = -1;
    for (int32_t y = 0; y < picture.height; y++)
      for (int32_t x = 0; x < picture.width; x++) {
        const uint8_t *px = picture.at(x, y);
        // In an opaque picture even pure blue counts as visible, so it is reported; in keyed
        // pictures and masks it is the intended transparency.
        bool visible = p.use == kOpaque || !isKeyBlue(px);
        // The count rises only for a pixel that passes both tests, and the old value 0 marks the
        // first one, whose position goes into the message.
        if (visible && reducesToKey(px) && lost++ == 0) firstX = x, firstY = y;
      }
    EXPECT_EQ(lost, 0) << p.path << ": " << lost << " visible pixels become 31, the first at ("
                       << firstX << ", " << firstY << ")";
  }
}

struct sMask {
  const char *path;
  uint8_t rim[3];      // the one colour painted over the cell along the front
  bool sourceSideKept; // lava shows on the side it grows from; a bite removes it
};

const sMask kMasks[] = {
    {"perso/grignote.bmp", {60, 40, 20}, false},
    {"perso/lavemask.bmp", {255, 220, 80}, true},
};

// Row r of a mask: the change comes from the right, left, top or bottom edge.
struct sMaskRow {
  int32_t sourceX, sourceY, farX, farY; // inside the cell, near the source edge and the far one
};

// The index is the mask's row of cells, so the order must follow the picture. The sample points
// lie two pixels in from opposite edges of a 48-pixel cell, on its middle line.
const sMaskRow kMaskRows[] = {
    {45, 24, 2, 24}, // 0: the eater moves left, the lava grows leftwards
    {2, 24, 45, 24}, // 1: right
    {24, 2, 24, 45}, // 2: down
    {24, 45, 24, 2}, // 3: up
};

TEST_F(DataInventoryTest, MasksHoldOnlyTheirColoursAndChangeFromTheRightSide) {
  const uint8_t white[3] = {255, 255, 255}, blue[3] = {0, 0, 255};
  auto same = [](const uint8_t *a, const uint8_t *b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
  };
  for (const sMask &m : kMasks) {
    sRgbPicture mask;
    // The size check also guards the samples below: the furthest are at x = 336 + 45 = 381 and y =
    // 144 + 45 = 189, inside 768 x 192.
    if (!readRgb(kData + m.path, &mask) || mask.width < 768 || mask.height < 192) {
      ADD_FAILURE() << m.path << " is missing or too small";
      continue;
    }
    int32_t strays = 0;
    for (int32_t y = 0; y < mask.height; y++)
      for (int32_t x = 0; x < mask.width; x++) {
        const uint8_t *px = mask.at(x, y);
        // A bool adds 0 or 1, so this counts pixels that match none of the three colours exactly;
        // a single blended edge pixel is enough to fail.
        strays += !same(px, white) && !same(px, blue) && !same(px, m.rim);
      }
    EXPECT_EQ(strays, 0) << m.path << ": pixels neither white, blue nor its rim colour";
    const int32_t step = 7 * 48; // half way: the change reaches about 24 px deep
    for (int32_t row = 0; row < 4; row++) {
      const sMaskRow &r = kMaskRows[row];
      // For row 0 the source point is (336 + 45, 24) and the far one (336 + 2, 24).
      const uint8_t *source = mask.at(step + r.sourceX, row * 48 + r.sourceY);
      const uint8_t *far = mask.at(step + r.farX, row * 48 + r.farY);
      // Half way through, a bite has turned the source side blue and left the far side white; lava
      // is the reverse. Checking both points catches a mask that changes from the wrong edge, and
      // one that is all one colour.
      EXPECT_TRUE(same(source, m.sourceSideKept ? white : blue)) << m.path << " row " << row;
      EXPECT_TRUE(same(far, m.sourceSideKept ? blue : white)) << m.path << " row " << row;
    }
  }
}

// A copy of the part of KFont the ink test needs, so the glyphs can outlive the table they were
// read from.
struct sGlyph {
  char c;
  int32_t x1, y1, x2, y2; // (x2, y2) excluded
};

struct sFont {
  std::string path;
  std::vector<sGlyph> glyphs;
};

// The glyphs of a game table, until its end mark.
std::vector<sGlyph> glyphsOf(const KFont *table) {
  std::vector<sGlyph> glyphs;
  // Stops at the record whose _c is 0, as KText::getCharIndex does, so the table must have that
  // end mark.
  for (const KFont *g = table; g->_c; g++)
    glyphs.push_back({char(g->_c), g->_x1, g->_y1, g->_x2, g->_y2});
  return glyphs;
}

// The game's own tables, so that the pictures are checked against what it reads.
std::vector<sFont> gameFonts() {
  std::vector<sFont> fonts;
  for (int i = 0; i < kDigitTableCount; i++) {
    // Drops the leading "data\", five characters, since kData already ends in the data folder;
    // "data\intro\x.bmp" becomes "intro/x.bmp" once the backslashes are turned.
    std::string path = kDigitTables[i].picture + strlen("data\\");
    for (char &c : path)
      if (c == '\\') c = '/';
    fonts.push_back({path, glyphsOf(kDigitTables[i].table)});
  }
  KFont letters[kHighScoreLetterGlyphs];
  fillHighScoreLetters(letters);
  // glyphsOf copies the rectangles, so the local array may go when the function returns.
  fonts.push_back({"interface/alphab.bmp", glyphsOf(letters)});
  // One record more than the glyph count leaves room for the end mark.
  KFont editor[kEditorGlyphCount + 1];
  fillEditorGlyphs(editor);
  fonts.push_back({"interface/editorfont.bmp", glyphsOf(editor)});
  return fonts;
}

// The game draws a glyph's rectangle keyed: ink outside every rectangle is
// never seen, and a rectangle without ink draws nothing.
TEST_F(DataInventoryTest, EveryGlyphHasInkOnItsRectangleAndNoneOutside) {
  for (const sFont &font : gameFonts()) {
    KGraphic picture;
    picture.loadPicture((kData + font.path).c_str(), true, false, 31, 31);
    if (!picture.hasSurface()) {
      ADD_FAILURE() << font.path << " does not load";
      continue;
    }
    const int32_t w = picture._imageWidth, h = picture._imageHeight;
    const uint16_t *pixels = picture.getPixels();
    // One flag per pixel, shared by the font's glyphs: the first pass marks the rectangles, the
    // second looks for ink where no flag is set. Overlapping rectangles do no harm.
    std::vector<bool> inGlyph(static_cast<size_t>(w) * h, false);
    for (const sGlyph &g : font.glyphs) {
      int32_t ink = 0;
      // The loops are cut at the picture's right and bottom edges, so a glyph lying wholly beyond
      // them finds no ink and fails the check below.
      for (int32_t y = g.y1; y < g.y2 && y < h; y++)
        for (int32_t x = g.x1; x < g.x2 && x < w; x++) {
          // The pixels are already in 16-bit colour here, so ink is whatever differs from the key
          // 31, as on the screen.
          ink += pixels[y * w + x] != 31;
          inGlyph[y * w + x] = true;
        }
      EXPECT_GT(ink, 0) << font.path << ": no ink for '" << g.c << "'";
    }
    int32_t stray = 0, firstX = -1;
    for (int32_t y = 0; y < h; y++)
      for (int32_t x = 0; x < w; x++)
        if (!inGlyph[y * w + x] && pixels[y * w + x] != 31 && stray++ == 0) firstX = x;
    EXPECT_EQ(stray, 0) << font.path << ": ink outside the glyphs, the first at x " << firstX;
  }
}

// The length of a PCM WAV file's sound in seconds, or -1.
double wavSeconds(const std::string &path) {
  std::vector<uint8_t> b = readFile(path);
  // The tags RIFF and WAVE, read as little-endian numbers. The size test before them keeps both
  // reads inside the file.
  if (b.size() < 12 || little(b, 0, 4) != 0x46464952 || little(b, 8, 4) != 0x45564157) return -1;
  uint32_t byteRate = 0;
  // Walks the chunks, each an 8-byte header and its body, so extra chunks ahead of the sound are
  // stepped over. The condition makes sure a whole header can be read.
  for (size_t at = 12; at + 8 <= b.size();) {
    uint32_t id = little(b, at, 4), size = little(b, at + 4, 4);
    // The byte rate lies 8 bytes into the format chunk's body, thus 16 past the chunk's start, and
    // needs 4 bytes.
    if (id == 0x20746d66 && at + 20 <= b.size()) byteRate = little(b, at + 16, 4);
    // The format chunk must come before the data, or the rate is still 0 and the result is -1. At
    // 176400 bytes a second, 7938000 bytes of data give 45 seconds.
    if (id == 0x61746164) return byteRate ? double(size) / byteRate : -1;
    // Chunks start on even offsets: a body of 5 bytes is followed by a pad byte, making the step 8
    // + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return -1;
}

TEST_F(DataInventoryTest, EverySoundLoadsAndEveryTuneLastsLongEnoughToLoop) {
  KSound::setEnabled(true);
  KSound device; // keeps the sound device open for the loads below
  // A fatal check, since without an open device the loads that follow would tell nothing about the
  // files.
  ASSERT_TRUE(KSound::isDeviceOpen());
  for (const char *effect :
       {"select", "pushroc", "diamant", "prisebombe", "mort", "posebombe", "mangebloc", "porte",
        "timing", "lave", "meditation", "pierre", "decompte", "fruit"}) {
    KSound sound;
    EXPECT_TRUE(sound.loadSample((kData + "bruits/" + effect + ".wav").c_str(), 200, false))
        << effect;
  }
  for (const char *tune :
       {"intro", "decompte", "jungle", "spacemain", "incamain", "circusmain", "icemain"}) {
    const std::string path = kData + "musiques/" + tune + ".wav";
    KSound music;
    EXPECT_TRUE(music.loadStream(path.c_str(), true)) << tune;
    // The -1 of an unreadable file fails this as well, so a missing tune is reported by both
    // checks.
    EXPECT_GE(wavSeconds(path), 45.0) << tune;
  }
}

} // namespace
