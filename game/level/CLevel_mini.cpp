// The miniature of the level selection: every map cell as a 6-pixel tile of
// the world's small sheet, centred in a 300-pixel square, read from the map
// alone (no set-up, no full-size pictures).
#include "CLevel.h"

#include "KGraphic.h"
#include "KMiscTools.h"
#include "KWindow.h"

#include <cstring>
#include <string>

namespace {

const int32_t kTile = 6;
const int32_t kMaxCells = 50;
const int32_t kAreaLeft = 38;
const int32_t kAreaTop = 113;
const int32_t kAreaSize = 300;
const size_t kMaxName = 259;

int32_t tilesPerRow(const KGraphic *sheet) {
  return sheet ? static_cast<int32_t>(sheet->fimageWidth) / kTile : 0;
}

void appendMarker(char *buffer, size_t size, const char *marker) {
  const size_t used = strlen(buffer);
  if (used + strlen(marker) < size) memcpy(buffer + used, marker, strlen(marker) + 1);
}

} // namespace

bool CLevel::LoadMiniLevel() {
  freeMiniLevel();
  // The name as the map stores it; the file is found whatever its case.
  std::string name = std::string("data\\niveaux\\mini") + layerStorage.sourcePictureName;
  if (name.size() > kMaxName) name.resize(kMaxName);
  surf_miniblocs = new KGraphic;
  surf_miniblocs->loadPicture(KMiscTools::makeFilePath(name.c_str()), true, false, 31, 31);
  return true;
}

bool CLevel::freeMiniLevel() {
  delete surf_miniblocs;
  surf_miniblocs = nullptr;
  return true;
}

int32_t CLevel::GetTinyBlocLeft(int32_t bid) {
  const int32_t perRow = tilesPerRow(surf_miniblocs);
  return perRow > 0 ? (bid % perRow) * kTile : 0;
}

int32_t CLevel::GetTinyBlocTop(int32_t bid) {
  const int32_t perRow = tilesPerRow(surf_miniblocs);
  return perRow > 0 ? (bid / perRow) * kTile : 0;
}

void CLevel::displayMiniLevel() {
  if (!surf_miniblocs || !layerStorage.blocs) return;
  const int32_t countX = _blocXCount > kMaxCells ? kMaxCells : _blocXCount;
  const int32_t countY = _blocYCount > kMaxCells ? kMaxCells : _blocYCount;
  const int32_t centerX = (kAreaSize - kTile * countX) / 2 + kAreaLeft;
  const int32_t centerY = (kAreaSize - kTile * countY) / 2 + kAreaTop;
  const int32_t width = static_cast<int32_t>(surf_miniblocs->fimageWidth);
  const int32_t height = static_cast<int32_t>(surf_miniblocs->fimageHeight);
  char buffer[260] = "";
  for (int32_t y = 0; y < countY; y++) {
    for (int32_t x = 0; x < countX; x++) {
      int32_t id = layerStorage.blocs[y * _blocXCount + x].id;
      if (id == 161) appendMarker(buffer, sizeof(buffer), " | key |");
      if (id == 162) appendMarker(buffer, sizeof(buffer), " | enigmo door | ");
      if (id == 3) appendMarker(buffer, sizeof(buffer), " | secret door |");
      // The key and the enigmo door stay hidden; negative ids are empty.
      if (id < 0 || id >= 160) id = 0;
      int32_t bx1 = GetTinyBlocLeft(id), by1 = GetTinyBlocTop(id);
      if (by1 >= height || bx1 >= width) bx1 = by1 = 0;
      surf_miniblocs->blitRect(bx1, by1, bx1 + kTile, by1 + kTile, centerX + kTile * x,
                               centerY + kTile * y);
    }
  }
  if (isCheatMode) KWindow::setTitle(buffer);
}
