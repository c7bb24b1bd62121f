// Construction of the level, the world skin named by the map and the level's
// time allowance, and where a sprite lies in a sheet. The pictures themselves
// are loaded in CLevel_skin.cpp.
#include "CLevel.h"

#include "KGraphic.h"
#include "KText.h"
#include "grid.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Tile picture names of the six world skins, in _backgroundID order from 1.
const char *const kSkinPictures[] = {"jungle.bmp", "metal.bmp", "maya.bmp",
                                     "circus.bmp", "space.bmp", "ice.bmp"};

const int32_t kBackBlocSize = 32;
const int32_t kDefaultTime = 400;
const int32_t kMinTime = 50;
const int32_t kMaxTime = 1000;

// Position of sprite bid along one axis of a sheet width pixels wide with
// square sprites of size pixels; 0 without a usable sheet.
int32_t spriteLeft(const KGraphic *sheet, int32_t size, int32_t bid) {
  if (!sheet || size <= 0) return 0;
  const int32_t perRow = static_cast<int32_t>(sheet->fimageWidth) / size;
  if (perRow <= 0) return 0;
  return (bid % perRow) * size;
}

// A damaged map may hold any id: its sprite lies far off the sheet, where
// the copies clip it away, and its row must not overflow on the way.
int32_t spriteRowTop(int32_t bid, int32_t perRow, int32_t height) {
  const int64_t top = static_cast<int64_t>(bid / perRow) * height;
  return static_cast<int32_t>(std::clamp<int64_t>(top, INT32_MIN, INT32_MAX));
}

int32_t spriteTop(const KGraphic *sheet, int32_t size, int32_t bid) {
  if (!sheet || size <= 0) return 0;
  const int32_t perRow = static_cast<int32_t>(sheet->fimageWidth) / size;
  if (perRow <= 0) return 0;
  return spriteRowTop(bid, perRow, size);
}

} // namespace

CLevel::CLevel()
    : surf_blocs(nullptr), surf_miniblocs(nullptr), surf_fond(nullptr), layerStorage(),
      layerBackScroll(), _backblocXCount(0), _backblocYCount(0), _backblocWidth(0),
      _backblocHeight(0), _backblocTotal(0), _blocXCount(0), _blocYCount(0), _blocWidth(0),
      _blocHeight(0), _backgroundID(0), _screenWidth(640), _screenHeight(405), _curScrollX(0),
      _curScrollY(0), _blocTotal(0), superBlocsPtr(nullptr), backLevelPtr(nullptr),
      oldPebbrinPosX(-1), oldPebbrinPosY(-1), surf_grignote(nullptr), surf_grignbuffer(nullptr),
      surf_lavemask(nullptr), surf_bomb(nullptr), surf_panel(nullptr), surf_gameOver(nullptr),
      surf_yes(nullptr), surf_no(nullptr), _sentAway(false), _gotSolved(false), _panelPosX(0),
      _panelSpeedX(0), _diamondCount(0), _diamondQuota(78), _diamondLeftToWin(0), _timeLeft(0),
      _normalTime(0), _levelIndex(0), numbersText(nullptr), _GameOvpanelPosX(0), _gameOverspeedX(0),
      _exitDoorX(0), _exitDoorY(0), _levelType(0) {
  loadSharedPictures();
  SetBlocSize(kCell, kCell);
}

CLevel::~CLevel() {
  FreeLevel();
  KGraphic **pictures[] = {&surf_gameOver,  &surf_yes,      &surf_no,          &surf_bomb,
                           &surf_panel,     &surf_lavemask, &surf_grignbuffer, &surf_grignote,
                           &surf_miniblocs, &surf_blocs,    &surf_fond};
  for (KGraphic **picture : pictures) {
    delete *picture;
    *picture = nullptr;
  }
  delete numbersText;
  numbersText = nullptr;
}

bool CLevel::LoadGraphics() {
  char *name = layerStorage.sourcePictureName;
  for (char *c = name; *c; c++) *c = static_cast<char>(tolower(static_cast<unsigned char>(*c)));
  for (int32_t skin = 0; skin < 6; skin++)
    if (strcmp(name, kSkinPictures[skin]) == 0) _backgroundID = skin + 1;
  loadSkinPictures();

  const long allowance = strtol(layerStorage.description, nullptr, 10);
  _normalTime = (allowance < kMinTime || allowance > kMaxTime) ? kDefaultTime
                                                               : static_cast<int32_t>(allowance);
  resetTime();
  return true;
}

void CLevel::SetBlocSize(int32_t w, int32_t h) {
  _blocWidth = w;
  _blocHeight = h;
}

int32_t CLevel::GetFondBlocLeft(int32_t bid) {
  return spriteLeft(surf_fond, kBackBlocSize, bid);
}

int32_t CLevel::GetFondBlocTop(int32_t bid) {
  return spriteTop(surf_fond, kBackBlocSize, bid);
}

int32_t CLevel::GetBlocLeft(int32_t bid) {
  return spriteLeft(surf_blocs, _blocWidth, bid);
}

int32_t CLevel::GetBlocTop(int32_t bid) {
  if (!surf_blocs || _blocWidth <= 0) return 0;
  const int32_t perRow = static_cast<int32_t>(surf_blocs->fimageWidth) / _blocWidth;
  if (perRow <= 0) return 0;
  return spriteRowTop(bid, perRow, _blocHeight);
}
