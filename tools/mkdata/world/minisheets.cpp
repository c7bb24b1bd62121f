// The miniature sheets, data/niveaux/mini<world>.bmp: 96 x 60, one 6 x 6 tile
// per map id 0 to 159 in the same column and row as its block sprite. The
// level selection draws a map with them opaquely, so every tile is a flat,
// high-contrast symbol on the dark empty colour, made from the average colour
// of its full sprite and brightened where the thing matters (diamonds, rocks,
// doors, monsters). The secret door shows as a plain wall, so the preview
// gives nothing away.
#include "steps.h"

#include "world/blocksheet.h"

#include <algorithm>
#include <string>

static const int kTile = 6, kTiles = 160, kPerRow = 16;
static const sColor kEmpty = rgb(16, 16, 24);

struct sTile {
  sColor pixels[kTile][kTile];

  void fill(sColor c) {
    for (auto &row : pixels)
      for (sColor &p : row) p = c;
  }
  // Paints the cells of a 6 x 6 pattern marked '#'.
  void shape(const char *const rows[kTile], sColor c) {
    for (int y = 0; y < kTile; y++)
      for (int x = 0; x < kTile; x++)
        if (rows[y][x] == '#') pixels[y][x] = c;
  }
};

static bool isKey(const uint8_t *p) {
  return p[0] == 0 && p[1] == 0 && p[2] == 255;
}

// The average colour of the sprite's visible pixels, or the empty colour.
static sColor average(const sImage &sheet, int id) {
  double sum[3] = {0, 0, 0};
  int count = 0;
  int x0 = (id % kSheetColumns) * kCell, y0 = (id / kSheetColumns) * kCell;
  for (int y = y0; y < y0 + kCell; y++) {
    for (int x = x0; x < x0 + kCell; x++) {
      const uint8_t *p = sheet.pixels.data() + (static_cast<size_t>(y) * sheet.width + x) * 3;
      if (isKey(p)) continue;
      for (int i = 0; i < 3; i++) sum[i] += p[i];
      count++;
    }
  }
  if (count == 0) return kEmpty;
  return {sum[0] / count / 255, sum[1] / count / 255, sum[2] / count / 255};
}

// Full strength: the strongest channel raised to nearly white.
static sColor vivid(sColor c) {
  double top = std::max({c.r, c.g, c.b, 0.01});
  return lighter({c.r / top * 0.96, c.g / top * 0.96, c.b / top * 0.96}, 0.12);
}

static const char *const kBlob[kTile] = {"......", "..##..", ".####.",
                                         ".####.", "..##..", "......"};
static const char *const kGem[kTile] = {"......", ".####.", "######", ".####.", "..##..", "......"};
static const char *const kDoor[kTile] = {"######", "#....#", "#....#",
                                         "#....#", "#....#", "#....#"};
static const char *const kDot[kTile] = {"......", "......", "..##..", "..##..", "......", "......"};
static const char *const kBigDot[kTile] = {"......", ".####.", ".####.",
                                           ".####.", ".####.", "......"};
// Every monster alike, in a colour and shape no other symbol has: a little
// creature with eyes and feet, magenta, never the orange of lava.
static const char *const kCreature[kTile] = {"......", ".####.", "#.##.#",
                                             "######", "#.##.#", "......"};
static const sColor kMonsterColor = rgb(246, 72, 232);
static const char *const kCrack[kTile] = {"......", "....#.", "...#..",
                                          "..#...", ".#....", "......"};

static void bevelled(sTile &tile, sColor c) {
  tile.fill(c);
  for (int i = 0; i < kTile; i++) {
    tile.pixels[0][i] = tile.pixels[i][0] = lighter(c, 0.35);
    tile.pixels[kTile - 1][i] = tile.pixels[i][kTile - 1] = darker(c, 0.4);
  }
}

static sColor itemColor(int id) {
  switch (id) {
  case 4:
    return rgb(250, 250, 250);
  case 5:
    return rgb(96, 96, 108);
  case 6:
    return rgb(236, 70, 210);
  default:
    return rgb(240, 40, 50);
  }
}

static sTile tileFor(const sImage &sheet, int id) {
  sTile tile;
  tile.fill(kEmpty);
  sColor avg = average(sheet, id);
  switch (blockKind(id)) {
  case kKindEarth:
    tile.fill(lighter(avg, 0.1));
    tile.pixels[1][1] = tile.pixels[4][3] = darker(avg, 0.35);
    break;
  case kKindWall:
    // Leaning on the plain block's colour keeps every wall apart from earth,
    // tree trunks included.
    bevelled(tile, lighter(mix(average(sheet, 16), avg, 0.3), 0.1));
    break;
  case kKindSecret:
    bevelled(tile, lighter(average(sheet, 16), 0.1));
    break;
  case kKindBreakable:
    bevelled(tile, lighter(avg, 0.1));
    tile.shape(kCrack, rgb(20, 14, 12));
    break;
  case kKindTarget:
    bevelled(tile, lighter(average(sheet, 16), 0.1));
    tile.shape(kDot, rgb(255, 250, 200));
    break;
  case kKindItem:
    tile.shape(id == 5 ? kBigDot : kDot, itemColor(id));
    if (id == 5) tile.shape(kDot, rgb(240, 40, 40));
    break;
  case kKindDoor:
    tile.shape(kDoor, rgb(255, 214, 60));
    break;
  case kKindOrnament:
    tile.pixels[3][2] = mix(kEmpty, avg, 0.45);
    break;
  case kKindRock:
    tile.shape(kBlob, lighter(avg, 0.2));
    break;
  case kKindDiamond:
    tile.shape(kGem, vivid(avg));
    break;
  case kKindLava:
    tile.fill(vivid(avg));
    tile.pixels[1][2] = rgb(255, 236, 140);
    tile.pixels[4][4] = darker(vivid(avg), 0.3);
    break;
  case kKindSpawn:
  case kKindDen:
    tile.shape(kCreature, kMonsterColor);
    break;
  case kKindStart:
    tile.shape(kBigDot, rgb(80, 255, 90));
    break;
  default:
    break;
  }
  return tile;
}

static void put(sImage &image, int x, int y, sColor c) {
  uint8_t *p = image.pixels.data() + (static_cast<size_t>(y) * image.width + x) * 3;
  const double v[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; i++)
    p[i] = static_cast<uint8_t>(std::min(std::max(v[i], 0.0), 1.0) * 255 + 0.5);
  // An opaque sheet: nothing may reduce to the transparent colour.
  if (p[0] < 8 && p[1] < 8 && p[2] > 239) p[2] = 239;
}

bool makeMiniSheets(COutput &out, const CFonts &fonts) {
  for (const sWorld &world : kWorlds) {
    cairo_surface_t *blocks = newBlockSheet(world, fonts);
    sImage sheet = flattenKeyed(blocks);
    cairo_surface_destroy(blocks);
    sImage mini;
    mini.width = kPerRow * kTile;
    mini.height = kTiles / kPerRow * kTile;
    mini.pixels.resize(static_cast<size_t>(mini.width) * mini.height * 3);
    for (int id = 0; id < kTiles; id++) {
      sTile tile = tileFor(sheet, id);
      for (int y = 0; y < kTile; y++)
        for (int x = 0; x < kTile; x++)
          put(mini, (id % kPerRow) * kTile + x, (id / kPerRow) * kTile + y, tile.pixels[y][x]);
    }
    std::string name = std::string("data/niveaux/mini") + world.name + ".bmp";
    if (!out.writePicture(name.c_str(), mini)) return false;
  }
  return true;
}
