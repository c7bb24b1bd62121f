// The digit tables of the fonts, and the high-score letters' table.
#include "glyphtables.h"

// A record holds a character, its left, top, right and bottom in the picture, its advance and a
// height: '2' spans x 38 to 58 and advances 20. The record with character 0 marks the end and must
// stay last.
KFont kPanelNumbers[] = {
    {'0', 0, 0, 19, 27, 19, 27},    {'1', 19, 0, 38, 27, 19, 27},   {'2', 38, 0, 58, 27, 20, 27},
    {'3', 60, 0, 78, 27, 18, 27},   {'4', 79, 0, 98, 27, 19, 27},   {'5', 99, 0, 117, 27, 18, 27},
    {'6', 119, 0, 138, 27, 19, 27}, {'7', 139, 0, 158, 27, 19, 27}, {'8', 160, 0, 177, 27, 17, 27},
    {'9', 179, 0, 196, 27, 17, 27}, {0, 0, 0, 0, 0, 0, 0}};

// The digits are not evenly spaced: '0' ends at 9 but '1' starts at 14, so positions come from the
// records and cannot be computed.
KFont ksmlnb[] = {
    {'0', 0, 0, 9, 16, 9, 0},    {'1', 14, 0, 19, 16, 5, 0},  {'2', 19, 0, 29, 16, 10, 0},
    {'3', 29, 0, 39, 16, 10, 0}, {'4', 39, 0, 49, 16, 10, 0}, {'5', 49, 0, 59, 16, 10, 0},
    {'6', 59, 0, 69, 16, 10, 0}, {'7', 69, 0, 79, 16, 10, 0}, {'8', 79, 0, 89, 16, 10, 0},
    {'9', 89, 0, 99, 16, 10, 0}, {0, 0, 0, 0, 0, 0, 0}};

KFont kbignb[] = {
    {'0', 0, 0, 19, 30, 19, 30},    {'1', 26, 0, 36, 30, 10, 30},   {'2', 40, 0, 58, 30, 18, 30},
    {'3', 61, 0, 79, 30, 18, 30},   {'4', 81, 0, 100, 30, 19, 30},  {'5', 101, 0, 121, 30, 20, 30},
    {'6', 122, 0, 141, 30, 19, 30}, {'7', 142, 0, 160, 30, 18, 30}, {'8', 162, 0, 182, 30, 20, 30},
    {'9', 183, 0, 203, 30, 20, 30}, {0, 0, 0, 0, 0, 0, 0}};

// The level-end tally draws its numbers with this table; '1' advances 9 where most digits advance
// 18, so a number's width changes as it counts.
KFont kTableJaune[] = {
    {'0', 0, 0, 17, 26, 17, 26},    {'1', 26, 0, 35, 26, 9, 26},    {'2', 35, 0, 53, 26, 18, 26},
    {'3', 53, 0, 71, 26, 18, 26},   {'4', 71, 0, 89, 26, 18, 26},   {'5', 89, 0, 107, 26, 18, 26},
    {'6', 107, 0, 125, 26, 18, 26}, {'7', 126, 0, 143, 26, 17, 26}, {'8', 143, 0, 161, 26, 18, 26},
    {'9', 161, 0, 179, 26, 18, 26}, {0, 0, 0, 0, 0, 0, 0}};

// The two records after the end mark are never read.
KFont kftable[13] = {
    {'0', 0, 0, 32, 32, 32, 32},    {'1', 33, 0, 50, 32, 17, 32},   {'2', 55, 0, 86, 32, 31, 32},
    {'3', 88, 0, 120, 32, 32, 32},  {'4', 120, 0, 154, 32, 34, 32}, {'5', 154, 0, 187, 32, 33, 32},
    {'6', 188, 0, 221, 32, 33, 32}, {'7', 222, 0, 253, 32, 31, 32}, {'8', 254, 0, 286, 32, 32, 32},
    {'9', 288, 0, 320, 32, 32, 32}, {0, 0, 0, 0, 0, 0, 0},          {0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0}};

// The advance is not the rectangle's width here: '3' is 18 pixels wide and '0' is 21, yet both
// advance 20; only '1' differs, with 14.
KFont highScoreDigits[11] = {
    {'0', 0, 0, 21, 31, 20, 0},    {'1', 23, 0, 37, 31, 14, 0},   {'2', 40, 0, 61, 31, 20, 0},
    {'3', 62, 0, 80, 31, 20, 0},   {'4', 81, 0, 101, 31, 20, 0},  {'5', 101, 0, 120, 31, 20, 0},
    {'6', 120, 0, 140, 31, 20, 0}, {'7', 141, 0, 161, 31, 20, 0}, {'8', 162, 0, 181, 31, 20, 0},
    {'9', 183, 0, 200, 31, 20, 0}, {0, 0, 0, 0, 0, 0, 0}};

// The coordinates fit only the picture named beside them, so a redrawn picture needs its table
// changed too.
const sGlyphTable kDigitTables[] = {
    {"data\\niveaux\\panelnum.bmp", kPanelNumbers},
    {"data\\interface\\smallfont.bmp", ksmlnb},
    {"data\\interface\\bigfont.bmp", kbignb},
    {"data\\niveaux\\fontejaune.bmp", kTableJaune},
    {"data\\intro\\levelselectnum.bmp", kftable},
    {"data\\interface\\hiscorenum.bmp", highScoreDigits},
};
const int kDigitTableCount = sizeof(kDigitTables) / sizeof(kDigitTables[0]);

// The caller's table must have room for 53 records: 26 capitals, 26 small letters and the end
// mark.
void fillHighScoreLetters(KFont *table) {
  // The alphabet's letters lie 30 pixels apart, 29 by 32 pixels each.
  for (int n = 0; n < 26; n++) {
    // For 'C', n is 2: x is 60 and the right edge 89, which leaves one pixel before 'D' at 90.
    const short x = static_cast<short>(30 * n);
    table[n] =
        KFont{static_cast<signed char>('A' + n), x, 0, static_cast<short>(x + 29), 32, 29, 32};
    // Small letters reuse the capitals' rectangles: 'c' goes to record 28 with the place of 'C',
    // and only its character is changed.
    table[26 + n] = table[n];
    table[26 + n]._c = static_cast<signed char>('a' + n);
  }
  table[52] = KFont{0, 0, 0, 0, 0, 0, 0};
}

// A character's position here is its cell in the picture: 'A' is 0, '0' is 26, '.' is 36.
// Reordering the string would draw the wrong glyphs.
const char kEditorGlyphs[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,:;'()-+/?!=*#<>_\"&";

// Needs room for kEditorGlyphCount + 1 records, the last being the end mark.
void fillEditorGlyphs(KFont *table) {
  for (int n = 0; n < kEditorGlyphCount; n++) {
    // The casts are required, since brace initialisation refuses to narrow an int to a short.
    const short x = static_cast<short>(kEditorGlyphWidth * n);
    table[n] = KFont{static_cast<signed char>(kEditorGlyphs[n]),
                     x,
                     0,
                     static_cast<short>(x + kEditorGlyphWidth),
                     kEditorGlyphHeight,
                     kEditorGlyphAdvance,
                     kEditorGlyphHeight};
  }
  table[kEditorGlyphCount] = KFont{0, 0, 0, 0, 0, 0, 0};
}
