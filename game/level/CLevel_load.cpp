// Map files and level loading.
//
// A map file is little-endian: the identifier "dpam", an 812-byte layer
// header, then 12 bytes per cell row by row. The header is parsed at its
// offsets (the record in memory has 8-byte pointers and a different layout)
// and checked before anything of the level is touched: a refused map leaves
// the level exactly as it was.
#include "CLevel.h"

#include "KGraphic.h"
#include "KIniReader.h"
#include "KMiscTools.h"
#include "grid.h"
#include "main.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

namespace {

// Turns a map file into two arrays of equal length: the cells as stored and the runtime cells that
// change during play. LoadLevel finds the file name through the ini tables and hands it to
// LoadLevelFile; loadBackScroll takes a path directly and does the same work for the background.
// Both let readMap fill local variables, then allocate the runtime cells, and only then free the
// old arrays and take over the new ones. The background's tile rectangles come last, because they
// are computed from its loaded sheet.
const uint32_t kMapIdentifier = 0x6D617064;
const size_t kHeaderSize = 812;
const size_t kCellBytes = 12;
const int32_t kMaxCellsPerSide = 4096;
const int32_t kMaxCells = 1 << 22;
const int32_t kBackBlocSize = 32;

// MAPREAD_NOT_A_MAP, a wrong or incomplete identifier, brings up a message box in the callers;
// MAPREAD_REFUSED does not.
enum EMapRead { MAPREAD_OK, MAPREAD_REFUSED, MAPREAD_NOT_A_MAP };

// The bytes are widened to unsigned before shifting, so a high top byte cannot overflow a signed
// int. FF FF FF FF gives -1, the id of an empty cell.
int32_t readInt32(const unsigned char *p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 |
                              static_cast<uint32_t>(p[3]) << 24);
}

// Copies a text field, always terminated within the field.
void readText(char *dest, const unsigned char *src, size_t size) {
  // A field filled to its last byte loses that byte to the terminator.
  memcpy(dest, src, size);
  dest[size - 1] = '\0';
}

// A picture name stays inside the data folder: no absolute path, no drive,
// no ".." component.
bool isSafePictureName(const char *name) {
  if (name[0] == '/' || name[0] == '\\' || strchr(name, ':')) return false;
  const char *part = name;
  while (true) {
    // Both separators count on every platform. Only a component of exactly two dots is refused:
    // "a/../b" fails, "a..b" passes.
    const size_t length = strcspn(part, "/\\");
    if (length == 2 && part[0] == '.' && part[1] == '.') return false;
    if (part[length] == '\0') return true;
    part += length + 1;
  }
}

// The caller must supply all kHeaderSize bytes. Text lengths come from the sLayer arrays, so
// resizing one of them also changes how much of the file is read into it.
void parseHeader(const unsigned char *h, sLayer *layer) {
  *layer = sLayer();
  layer->visibility = h[0] != 0;
  readText(layer->description, h + 1, sizeof(layer->description));
  layer->id = readInt32(h + 256);
  layer->blocXCount = readInt32(h + 260);
  layer->blocYCount = readInt32(h + 264);
  layer->blocWidth = readInt32(h + 268);
  layer->blocHeight = readInt32(h + 272);
  layer->opacity = h[276];
  layer->marked = h[288] != 0;
  layer->visible = h[289] != 0;
  readText(layer->sourcePictureName, h + 290, sizeof(layer->sourcePictureName));
  readText(layer->sourcePicturePath, h + 550, sizeof(layer->sourcePicturePath));
  // A bad picture name is blanked instead of refusing the map, so the cells still load.
  if (!isSafePictureName(layer->sourcePictureName)) layer->sourcePictureName[0] = '\0';
}

bool isSensibleGrid(int32_t width, int32_t height) {
  if (width < 1 || height < 1 || width > kMaxCellsPerSide || height > kMaxCellsPerSide)
    return false;
  // The sides alone would allow 4096 x 4096, four times kMaxCells; 4096 x 1024 just fits. This
  // limit also keeps the int32_t products of the callers from overflowing.
  return static_cast<int64_t>(width) * height <= kMaxCells;
}

// Reads the cells that the file holds; the others stay empty (id 0). The
// number read.
int32_t readCells(FILE *file, sBloc *cells, int32_t total) {
  unsigned char buffer[kCellBytes * 256];
  int32_t cell = 0;
  while (cell < total) {
    const size_t left = static_cast<size_t>(total - cell);
    const size_t wanted = left < 256 ? left : 256;
    // Counting in whole records means that a cell cut off at the end of the file is not stored.
    const size_t got = fread(buffer, kCellBytes, wanted, file);
    for (size_t i = 0; i < got; i++, cell++) {
      const unsigned char *b = buffer + i * kCellBytes;
      cells[cell].selected = b[0] != 0;
      cells[cell].id = readInt32(b + 4);
      cells[cell].refCon = readInt32(b + 8);
    }
    if (got < wanted) return cell;
  }
  return cell;
}

// Reads a whole map into a header and a new cell array (owned by the caller
// on success).
EMapRead readMap(const char *path, sLayer *layer, sBloc **cells) {
  FILE *file = fopen(path, "rb");
  if (!file) return MAPREAD_REFUSED;
  unsigned char identifier[4];
  const size_t got = fread(identifier, 1, sizeof(identifier), file);
  // An empty or unreadable file is refused here, while one to three bytes count as not a map.
  if (got == 0) {
    fclose(file);
    return MAPREAD_REFUSED;
  }
  if (got < sizeof(identifier) || static_cast<uint32_t>(readInt32(identifier)) != kMapIdentifier) {
    fclose(file);
    return MAPREAD_NOT_A_MAP;
  }
  unsigned char header[kHeaderSize];
  if (fread(header, 1, kHeaderSize, file) != kHeaderSize) {
    fclose(file);
    return MAPREAD_REFUSED;
  }
  parseHeader(header, layer);
  if (!isSensibleGrid(layer->blocXCount, layer->blocYCount)) {
    fclose(file);
    return MAPREAD_REFUSED;
  }
  const int32_t total = layer->blocXCount * layer->blocYCount;
  *cells = new (std::nothrow) sBloc[total]();
  if (!*cells) {
    fclose(file);
    return MAPREAD_REFUSED;
  }
  const int32_t read = readCells(file, *cells, total);
  fclose(file);
  // A short map still loads, its missing cells empty; the player should know.
  if (read < total)
    fprintf(stderr, "pebbrin: %s is cut short: %d of its %d cells are missing\n", path,
            static_cast<int>(total - read), static_cast<int>(total));
  return MAPREAD_OK;
}

} // namespace

// The lookup takes two steps: INDEX turns the level index into a map number, then LEVELS turns
// type and number into a file name. For level 3 of type 'E', if L3 holds 12, the name is under
// E12. The level index, not the map number, is passed on.
bool CLevel::LoadLevel(int32_t levelIndex, char levelType, bool loadGraphics) {
  _levelType = levelType;
  _gotSolved = false;

  char key[32];
  snprintf(key, sizeof(key), "%c%d", 'L', static_cast<int>(levelIndex));
  const int32_t mapNumber = iniIndexTable.getValue("INDEX", key);
  snprintf(key, sizeof(key), "%c%d", levelType, static_cast<int>(mapNumber));
  char name[260] = "";
  if (!iniReader.getString("LEVELS", key, name, sizeof(name))) name[0] = '\0';
  const std::string path = name[0] ? KMiscTools::makeFilePath(name) : "";
  if (path.empty() || !LoadLevelFile(path.c_str(), levelIndex, levelType, loadGraphics)) {
    fprintf(stderr, "LoadLevel: no map for %s (%s)\n", key, path.c_str());
    return false;
  }
  return true;
}

bool CLevel::LoadLevelFile(const char *path, int32_t levelIndex, char levelType,
                           bool loadGraphics) {
  _levelType = levelType;
  _gotSolved = false;
  sLayer layer;
  sBloc *cells = nullptr;
  const EMapRead result = readMap(path, &layer, &cells);
  if (result == MAPREAD_NOT_A_MAP) KMiscTools::messageBox("Error", "this is not a maped file");
  if (result != MAPREAD_OK) return false;
  const int32_t total = layer.blocXCount * layer.blocYCount;
  // Allocated before the old arrays are freed, so running out of memory leaves the current grid
  // usable.
  sSuperBloc *runtime = new (std::nothrow) sSuperBloc[total]();
  if (!runtime) {
    delete[] cells;
    return false;
  }

  delete[] layerStorage.blocs;
  delete[] superBlocsPtr;
  // The struct copy overwrites the old blocs pointer, which is why that array is deleted first.
  layerStorage = layer;
  layerStorage.blocs = cells;
  superBlocsPtr = runtime;
  _blocXCount = layer.blocXCount;
  _blocYCount = layer.blocYCount;
  // The cell size is fixed at kCell; the size in the map header is not used for it.
  _blocWidth = kCell;
  _blocHeight = kCell;
  _blocTotal = total;
  _levelIndex = levelIndex;

  // Without graphics the stored cells and the picture name are in place, which is what the
  // miniature reads.
  if (loadGraphics) {
    LoadGraphics();
    PrecalculateLevel();
  }
  return true;
}

// A file with a wrong identifier drops the current background; the other failures leave it in
// place.
void CLevel::loadBackScroll(const char *filename) {
  sLayer layer;
  sBloc *cells = nullptr;
  const EMapRead result = readMap(filename, &layer, &cells);
  if (result == MAPREAD_NOT_A_MAP) {
    KMiscTools::messageBox("Error", "background map is not a maped file");
    freeBackScroll();
    return;
  }
  if (result != MAPREAD_OK) {
    // The level plays without it; the player should know which file failed.
    fprintf(stderr, "loadBackScroll: no background map (%s)\n", filename);
    return;
  }
  const int32_t total = layer.blocXCount * layer.blocYCount;
  sSuperBloc *runtime = new (std::nothrow) sSuperBloc[total]();
  if (!runtime) {
    delete[] cells;
    return;
  }
  freeBackScroll();
  layerBackScroll = layer;
  layerBackScroll.blocs = cells;
  backLevelPtr = runtime;
  _backblocXCount = layer.blocXCount;
  _backblocYCount = layer.blocYCount;
  _backblocWidth = kBackBlocSize;
  _backblocHeight = kBackBlocSize;
  _backblocTotal = total;
  PrecalculateBackGroundLevel();
}

// Needs surf_fond loaded: without it both lookups give 0 and every cell gets the first tile. In a
// sheet 320 pixels wide, tile 11 is second in the second row, so x1 and y1 are 32.
void CLevel::PrecalculateBackGroundLevel() {
  if (!backLevelPtr || !layerBackScroll.blocs) return;
  for (int32_t i = 0; i < _backblocTotal; i++) {
    // An empty cell is drawn as tile 0; -1 itself would give a negative position.
    const int32_t tile = layerBackScroll.blocs[i].id == -1 ? 0 : layerBackScroll.blocs[i].id;
    sSuperBloc &cell = backLevelPtr[i];
    cell.x1 = static_cast<float>(GetFondBlocLeft(tile));
    cell.y1 = static_cast<float>(GetFondBlocTop(tile));
    cell.x2 = cell.x1 + kBackBlocSize;
    cell.y2 = cell.y1 + kBackBlocSize;
  }
}

// The counts go to 0 with the pointers, so loops over the cells do nothing and a second call is
// harmless.
void CLevel::freeBackScroll() {
  delete[] layerBackScroll.blocs;
  layerBackScroll.blocs = nullptr;
  delete[] backLevelPtr;
  backLevelPtr = nullptr;
  _backblocXCount = 0;
  _backblocYCount = 0;
  _backblocTotal = 0;
}

void CLevel::FreeLevel() {
  _blocXCount = 0;
  _blocYCount = 0;
  _blocTotal = 0;
  // LoadGraphics sets this only for a skin name it knows, so a stale id would otherwise survive.
  _backgroundID = 0;
  freeBackScroll();
  delete[] layerStorage.blocs;
  layerStorage.blocs = nullptr;
  delete[] superBlocsPtr;
  superBlocsPtr = nullptr;
  delete surf_blocs;
  // The destructor deletes these pictures again after calling FreeLevel, so the pointers must be
  // null by then.
  surf_blocs = nullptr;
  delete surf_fond;
  surf_fond = nullptr;
}
