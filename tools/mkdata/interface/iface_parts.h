// iface_parts: the parts of the interface pictures, each writing its own files.
#pragma once

#include "common/fonts.h"
#include "common/output.h"

// data/interface/menu.bmp: the score bar, 640 x 75, opaque.
bool makeScoreBar(COutput &out, const CFonts &fonts);
// The digit and letter fonts: smallfont, bigfont, hiscorenum, alphab and the
// tally's fontejaune.
bool makeInterfaceFonts(COutput &out, const CFonts &fonts);
// data/interface/gameover.bmp with its two lit answers, and gameoverHi.bmp.
bool makeGameOverPanels(COutput &out, const CFonts &fonts);
// data/interface/hiscore.bmp: the high-score table's frame, 421 x 300, opaque,
// and hiscoreHelped.bmp, the helped games' one.
bool makeHighScoreTable(COutput &out, const CFonts &fonts);
// data/interface/helpnotice.bmp, the notice of the helped games' table, and
// rewind.bmp, the mark shown while going back.
bool makeHelpPictures(COutput &out, const CFonts &fonts);
// data/niveaux: the level-end tally's four left halves and its right half.
bool makeTallyPanels(COutput &out, const CFonts &fonts);
// The level editor's panel, its cell frames (cursor, mark, fault) and its lettering.
bool makeEditorPictures(COutput &out, const CFonts &fonts);
