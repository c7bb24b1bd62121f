// The glyph tables of the game's bitmap fonts: where each digit, or each
// letter of the high-score names, lies in its font picture. Each table ends
// with a record whose character is 0.
#pragma once

#include "KText.h"

extern KFont kPanelNumbers[];   // data\niveaux\panelnum.bmp: the level panel
extern KFont ksmlnb[];          // data\interface\smallfont.bmp: the score bar, the bomb count
extern KFont kbignb[];          // data\interface\bigfont.bmp: the level number
extern KFont kTableJaune[];     // data\niveaux\fontejaune.bmp: the level-end tally
extern KFont kftable[];         // data\intro\levelselectnum.bmp: the level selection
extern KFont highScoreDigits[]; // data\interface\hiscorenum.bmp: the high-score table

// Each digit table with the font picture it belongs to.
struct sGlyphTable {
  const char *picture;
  const KFont *table;
};
extern const sGlyphTable kDigitTables[];
extern const int kDigitTableCount;

// Records filled in a letters' glyph table: A to Z, a to z and the end mark.
const int kHighScoreLetterGlyphs = 53;
// Fills a letters' table for "alphab.bmp"; a small letter uses its capital's picture.
void fillHighScoreLetters(KFont *table);

// data\interface\editorfont.bmp, the level editor's lettering: these
// characters in 11 x 15 boxes side by side, drawn 10 pixels apart.
extern const char kEditorGlyphs[];
const int kEditorGlyphCount = 56;
const int kEditorGlyphWidth = 11, kEditorGlyphHeight = 15, kEditorGlyphAdvance = 10;
// Fills the editor's table: kEditorGlyphCount records and the end mark.
void fillEditorGlyphs(KFont *table);
