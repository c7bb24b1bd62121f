// The bitmap fonts of the score bar, the high scores and the tally. The
// rectangles are the game's glyph tables; the looks follow the game's
// lettering: bold, outlined, light at the top.
#include "interface/iface_parts.h"

#include "interface/iface_glyphs.h"

// The score bar's score, diamonds, time and lives, and the bomb count over
// the level: white with a dark rim so they read on any world.
static const sGlyphBox kSmall[10] = {
    {'0', 0, 0, 9, 16},   {'1', 14, 0, 19, 16}, {'2', 19, 0, 29, 16}, {'3', 29, 0, 39, 16},
    {'4', 39, 0, 49, 16}, {'5', 49, 0, 59, 16}, {'6', 59, 0, 69, 16}, {'7', 69, 0, 79, 16},
    {'8', 79, 0, 89, 16}, {'9', 89, 0, 99, 16}};
// The level number on the score bar.
static const sGlyphBox kBig[10] = {
    {'0', 0, 0, 19, 30},    {'1', 26, 0, 36, 30},   {'2', 40, 0, 58, 30},   {'3', 61, 0, 79, 30},
    {'4', 81, 0, 100, 30},  {'5', 101, 0, 121, 30}, {'6', 122, 0, 141, 30}, {'7', 142, 0, 160, 30},
    {'8', 162, 0, 182, 30}, {'9', 183, 0, 203, 30}};
// The high-score table's scores.
static const sGlyphBox kHighScore[10] = {
    {'0', 0, 0, 21, 31},    {'1', 23, 0, 37, 31},   {'2', 40, 0, 61, 31},   {'3', 62, 0, 80, 31},
    {'4', 81, 0, 101, 31},  {'5', 101, 0, 120, 31}, {'6', 120, 0, 140, 31}, {'7', 141, 0, 161, 31},
    {'8', 162, 0, 181, 31}, {'9', 183, 0, 200, 31}};
// The tally's counting numbers.
static const sGlyphBox kYellow[10] = {
    {'0', 0, 0, 17, 26},    {'1', 26, 0, 35, 26},  {'2', 35, 0, 53, 26},   {'3', 53, 0, 71, 26},
    {'4', 71, 0, 89, 26},   {'5', 89, 0, 107, 26}, {'6', 107, 0, 125, 26}, {'7', 126, 0, 143, 26},
    {'8', 143, 0, 161, 26}, {'9', 161, 0, 179, 26}};

// Fields: font; fill top, middle, foot; outline, its width; extra weight,
// pixel rim; shadow; gloss.
static const sGlyphLook kSmallLook = {kFontBold,
                                      rgb(255, 255, 255),
                                      rgb(255, 246, 204),
                                      rgb(255, 200, 80),
                                      rgb(18, 14, 40),
                                      1,
                                      0.2,
                                      true,
                                      0,
                                      0};
static const sGlyphLook kBigLook = {kFontBold,
                                    rgb(255, 255, 232),
                                    rgb(255, 222, 96),
                                    rgb(242, 132, 30),
                                    rgb(64, 26, 8),
                                    1.5,
                                    0,
                                    false,
                                    1.5,
                                    0.45};
// Names and their scores: icy white to sky blue, apart from the gold titles.
static const sGlyphLook kNameLook = {kFontBold,
                                     rgb(255, 255, 255),
                                     rgb(206, 240, 255),
                                     rgb(86, 176, 255),
                                     rgb(10, 20, 64),
                                     1.5,
                                     0,
                                     false,
                                     1.5,
                                     0.35};
static const sGlyphLook kYellowLook = {kFontBold,
                                       rgb(255, 255, 206),
                                       rgb(255, 230, 60),
                                       rgb(250, 150, 20),
                                       rgb(124, 58, 10),
                                       1.4,
                                       0,
                                       false,
                                       1.2,
                                       0.4};

bool makeInterfaceFonts(COutput &out, const CFonts &fonts) {
  // Capital n takes x 30n to 30n + 28; the small letters share their pictures.
  sGlyphBox letters[26];
  for (int16_t n = 0; n < 26; n++)
    letters[n] = {static_cast<char>('A' + n), static_cast<int16_t>(30 * n), 0,
                  static_cast<int16_t>(30 * n + 29), 32};
  return writeGlyphSheet(out, fonts, "data/interface/smallfont.bmp", kSmallLook, kSmall, 10, 100,
                         16) &&
         writeGlyphSheet(out, fonts, "data/interface/bigfont.bmp", kBigLook, kBig, 10, 204, 30) &&
         writeGlyphSheet(out, fonts, "data/interface/hiscorenum.bmp", kNameLook, kHighScore, 10,
                         200, 31) &&
         writeGlyphSheet(out, fonts, "data/interface/alphab.bmp", kNameLook, letters, 26, 780,
                         32) &&
         writeGlyphSheet(out, fonts, "data/niveaux/fontejaune.bmp", kYellowLook, kYellow, 10, 180,
                         26);
}
