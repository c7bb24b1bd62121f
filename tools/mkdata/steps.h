// steps: everything mkdata makes, one function per file or group of files.
// Each writes through the output and answers false, after saying why on
// stderr, when it could not.
#pragma once

#include "common/fonts.h"
#include "common/output.h"

// pebbrin.ini, the configuration file beside the executable.
bool makeConfigFile(COutput &out, const CFonts &fonts);
// data/intro/welcome.bmp: the title over the hero digging, 160 x 120, opaque.
bool makeWelcomePicture(COutput &out, const CFonts &fonts);
// data/intro/icon.bmp: the hero's head on the transparent colour, 48 x 48.
bool makeWindowIcon(COutput &out, const CFonts &fonts);
// icons/<size>x<size>/apps/pebbrin.png: the desktop's icons, 16 to 256 pixels,
// each drawn at its size (installed into the hicolor theme).
bool makeDesktopIcons(COutput &out, const CFonts &fonts);
// data/intro/welcomedlg.bmp: the welcome dialog's face, buttons and check box.
bool makeWelcomeDialog(COutput &out, const CFonts &fonts);
// data/niveaux/<world>.bmp: the six block sheets, 768 x 528, keyed.
bool makeBlockSheets(COutput &out, const CFonts &fonts);
// data/perso/grignote.bmp and lavemask.bmp: the eating and growing-lava masks.
bool makeMasks(COutput &out, const CFonts &fonts);
// data/perso/bombe.bmp: the bomb icon and its burning fuse, 40 frames.
bool makeBombFrames(COutput &out, const CFonts &fonts);
// data/niveaux/<world>back.bmp, 256 x 256, and data/maps/bk<world>.mapd, 64 x 64.
bool makeBackgrounds(COutput &out, const CFonts &fonts);
// data/niveaux/<world>panel.bmp, hidden.bmp and puzzle.bmp: the level panels, 264 x 220.
bool makePanels(COutput &out, const CFonts &fonts);
// data/niveaux/panelnum.bmp: the panels' digits, 196 x 27.
bool makePanelDigits(COutput &out, const CFonts &fonts);
// data/niveaux/mini<world>.bmp: the level preview's 6 x 6 tiles, 96 x 60, opaque.
bool makeMiniSheets(COutput &out, const CFonts &fonts);
// data/perso/belette.bmp: the hero's sheet, 816 x 864, keyed.
bool makeHeroSheet(COutput &out, const CFonts &fonts);
// data/perso/explosion.bmp: the blast's 23 frames, 3312 x 144, keyed.
bool makeExplosionSheet(COutput &out, const CFonts &fonts);
// data/perso: the six monster sheets, 768 x 192 each, keyed.
bool makeMonsterSheets(COutput &out, const CFonts &fonts);
// data/interface: the score bar, digits, game-over and high-score pictures, the
// letter font; data/niveaux: the level-end tally's panels and yellow digits.
bool makeInterfacePictures(COutput &out, const CFonts &fonts);
// data/intro and data/controls: the main menu, options, level selection,
// ending and controls screens.
bool makeScreenPictures(COutput &out, const CFonts &fonts);
// data/help: the help page and its pictures, cut from the game's own sprites.
bool makeHelpPage(COutput &out, const CFonts &fonts);
// data/bruits/*.wav: the fourteen sound effects, 16-bit mono at 44 100 Hz.
bool makeSoundEffects(COutput &out, const CFonts &fonts);
// data/musiques/*.wav: the seven looping tunes, played from music/scores/*.txt.
bool makeMusic(COutput &out, const CFonts &fonts);
