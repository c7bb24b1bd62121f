// The pictures every level shares, the pictures, panel and tune of a world
// skin, and the bomb and key of the status line.
#include "CLevel.h"
#include "glyphtables.h"
#include "pictures.h"

#include "CMiscObjects.h"
#include "CPebbrin.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KText.h"
#include "grid.h"
#include "sounds.h"

#include <cstdio>
#include <string>

namespace {

// What dresses each world, in _backgroundID order from 1.
struct sSkin {
  const char *background;
  const char *tune;
  const char *backMap;
  const char *panel;
};

const sSkin kSkins[] = {{"data\\niveaux\\jungleback.bmp", "data\\musiques\\jungle.wav",
                         "data\\maps\\bkjungle.mapd", "data\\niveaux\\junglepanel.bmp"},
                        {"data\\niveaux\\metalback.bmp", "data\\musiques\\spacemain.wav",
                         "data\\maps\\bkmetal.mapd", "data\\niveaux\\metalpanel.bmp"},
                        {"data\\niveaux\\mayaback.bmp", "data\\musiques\\incamain.wav",
                         "data\\maps\\bkmaya.mapd", "data\\niveaux\\mayapanel.bmp"},
                        {"data\\niveaux\\circusback.bmp", "data\\musiques\\circusmain.wav",
                         "data\\maps\\bkcircus.mapd", "data\\niveaux\\circuspanel.bmp"},
                        {"data\\niveaux\\spaceback.bmp", "data\\musiques\\spacemain.wav",
                         "data\\maps\\bkspace.mapd", "data\\niveaux\\spacepanel.bmp"},
                        {"data\\niveaux\\iceback.bmp", "data\\musiques\\icemain.wav",
                         "data\\maps\\bkice.mapd", "data\\niveaux\\icepanel.bmp"}};

// Must equal the number of rows in kSkins: it bounds the index taken from _backgroundID, and a
// larger value would let that index run past the table.
const int32_t kSkinCount = 6;
const size_t kMaxName = 259;

// Frees the old picture before loading, so a level change does not pile pictures up; a null holder
// is fine, as deleting null does nothing. Copies of the old pointer go stale, which is why the
// game loop passes surf_blocs to cmiscObjects again after each level load.
void replacePicture(KGraphic **picture, const char *name) {
  delete *picture;
  *picture = loadDataPicture(name);
}

} // namespace

void CLevel::loadSharedPictures() {
  delete numbersText;
  const std::string digits = KMiscTools::makeFilePath("data\\niveaux\\panelnum.bmp");
  numbersText = new KText(digits.c_str(), kPanelNumbers);
  replacePicture(&surf_grignote, "data\\perso\\grignote.bmp");
  // Loaded a second time from the same file, so the two members own separate objects and each can
  // be replaced without touching the other.
  replacePicture(&surf_grignbuffer, "data\\perso\\grignote.bmp");
  replacePicture(&surf_lavemask, "data\\perso\\lavemask.bmp");
  replacePicture(&surf_bomb, "data\\perso\\bombe.bmp");
}

void CLevel::loadSkinPictures() {
  std::string blocSheet = std::string("data\\niveaux\\") + layerStorage.sourcePictureName;
  if (blocSheet.size() > kMaxName) blocSheet.resize(kMaxName);

  // An unknown world is dressed as the jungle, except for its own block sheet.
  const bool known = _backgroundID >= 1 && _backgroundID <= kSkinCount;
  if (!known)
    KMiscTools::messageBox("unhandled bitmap case", "no skin for this world, missing graphics !");
  // World 3 takes kSkins[2], the Maya row; 0 or 7 is unknown and takes kSkins[0] after the
  // message.
  const sSkin &skin = kSkins[known ? _backgroundID - 1 : 0];

  const char *panel = skin.panel;
  // A puzzle level replaces both the tune and the panel of its world, a secret level only the
  // panel. The background and the block sheet do not depend on the level type.
  if (_levelType == 'E') {
    playTune("data\\musiques\\decompte.wav");
    panel = "data\\niveaux\\puzzle.bmp";
  } else {
    if (_levelType == 'S') panel = "data\\niveaux\\hidden.bmp";
    playTune(skin.tune);
  }

  replacePicture(&surf_panel, panel);
  // The panel starts one full width left of the screen edge, just out of sight. The width is that
  // of the new picture, so this has to follow its loading.
  _panelPosX = -surf_panel->fimageWidth;
  _panelSpeedX = 8.0f;
  _sentAway = false;

  replacePicture(&surf_fond, skin.background);
  replacePicture(&surf_blocs, blocSheet.c_str());
  findOpaqueSprites();

  // The previous level's scroll map goes before the new one is loaded in its place.
  freeBackScroll();
  const std::string backMap = KMiscTools::makeFilePath(skin.backMap);
  loadBackScroll(backMap.c_str());
}

void CLevel::displayBombs() {
  // Drawn before the early returns, so that the compass does not depend on having bombs.
  displayCompass();
  if (!bestiole || !surf_bomb) return;
  const int32_t count = bestiole->getbombCount();
  if (count <= 0) return;
  surf_bomb->blitAlphaRect(0, 0, kCell, kCell, 592, 432);
  // The icon alone means one bomb; the number joins it from two on. Without the small font the
  // icon still shows.
  if (count < 2 || !cmiscObjects || !cmiscObjects->kSmallNumbers) return;
  char text[16];
  snprintf(text, sizeof(text), "%d", static_cast<int>(count));
  cmiscObjects->kSmallNumbers->drawStringCentered(text, 596, 640, 454, 0);
}

void CLevel::displayKey(int32_t keycount) {
  // Only a count of exactly one draws the key, which matches the 0 to 1 range a recording accepts
  // for keys. The picture is cut from the level's own block sheet, so there is none to draw until
  // a skin is loaded.
  if (keycount != 1 || !surf_blocs) return;
  surf_blocs->blitAlphaRect(153, 484, 180, 520, 560, 436);
}
