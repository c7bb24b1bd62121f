/*
 * Draws a world's sheet cell by cell and sorts the same sprite ids into kinds. Tables tie
 * scattered ids to earth, wall and ornament variants, and both the drawing and the sorting read
 * them; the remaining ids are handled by ranges and switches that each side spells out for itself,
 * so a change to one needs a look at the other. For each world, makeBlockSheets has newBlockSheet
 * visit every id in a clipped cell, where drawSprite tries the tables first and then the fixed
 * ids, and it then writes the sheet and releases it.
 */
#include "world/blocksheet.h"

#include "common/text.h"
#include "steps.h"
#include "world/boulders.h"
#include "world/doors.h"
#include "world/earth.h"
#include "world/gems.h"
#include "world/items.h"
#include "world/lava.h"
#include "world/marks.h"
#include "world/ornaments.h"
#include "world/walls.h"

#include <cstddef>
#include <string>

// The earth variants and what lies in each.
struct sEarthSprite {
  int id;
  EEarthFeature feature;
  uint32_t seed;
};
static const sEarthSprite kEarth[] = {
    {1, kEarthPlain, 1},   {101, kEarthStone, 2},   {102, kEarthRoots, 3},
    {117, kEarthBone, 4},  {118, kEarthTrinket, 5}, {133, kEarthStone, 6},
    {134, kEarthRoots, 7}, {149, kEarthPlain, 8},   {150, kEarthTrinket, 9},
};

// The 3 x 3 patch of earth with rims against empty space (centre 137 is whole).
struct sPatchSprite {
  int id, edges;
};
static const sPatchSprite kPatch[] = {
    {120, kEdgeTop | kEdgeLeft},
    {121, kEdgeTop},
    {122, kEdgeTop | kEdgeRight},
    {136, kEdgeLeft},
    {137, 0},
    {138, kEdgeRight},
    {152, kEdgeBottom | kEdgeLeft},
    {153, kEdgeBottom},
    {154, kEdgeBottom | kEdgeRight},
};

// Wall ids in the order of their variants (variant 0, the plain block, first).
static const int kWallIds[kWallVariants] = {16, 17, 18,  19,  20,  21,  22,  23,  24, 25,
                                            26, 27, 103, 119, 123, 124, 125, 135, 151};
// An id's position in this list is the number handed to drawOrnament, so new ids belong at the
// end: inserting one earlier would change the picture of all that follow.
static const int kOrnamentIds[] = {15,  29,  30,  31,  96,  97,  98,  99,  100, 112,
                                   113, 114, 115, 116, 126, 127, 128, 129, 130, 131,
                                   132, 141, 142, 143, 144, 145, 146, 147, 148};

// Taking the array by reference lets the compiler work out its length; a plain pointer would not
// compile here.
template <typename T, size_t N> static bool listed(const T (&list)[N], int id) {
  for (const T &item : list)
    if (static_cast<int>(item) == id) return true;
  return false;
}

static bool isEarth(int id) {
  for (const sEarthSprite &e : kEarth)
    if (e.id == id) return true;
  for (const sPatchSprite &p : kPatch)
    if (p.id == id) return true;
  return false;
}

// The tables and ranges share no id, so the order of the tests does not affect the answer. An id
// found nowhere counts as empty, and so does 160, although its cell holds the "50".
EBlockKind blockKind(int id) {
  if (isEarth(id)) return kKindEarth;
  if (listed(kWallIds, id)) return kKindWall;
  if (listed(kOrnamentIds, id)) return kKindOrnament;
  if (id >= 4 && id <= 7) return kKindItem;
  if (id >= 8 && id <= 14) return kKindDoor;
  if (id >= 32 && id <= 47) return kKindRock;
  // This range ends two ids later than the sparkle frames in drawSprite: 64 and 65 count as
  // diamonds here but are drawn as the first two collecting frames.
  if (id >= 48 && id <= 65) return kKindDiamond;
  if ((id >= 66 && id <= 79) || (id >= 104 && id <= 111)) return kKindFrame;
  if (id >= 80 && id <= 95) return kKindLava;
  if (id >= 161 && id <= 163) return kKindKey;
  switch (id) {
  case 2:
    return kKindBreakable;
  case 3:
    return kKindSecret;
  case 28:
    return kKindTarget;
  case 139:
  case 140:
  case 155:
  case 156:
  case 157:
    return kKindSpawn;
  case 158:
    return kKindDen;
  case 159:
    return kKindStart;
  default:
    return kKindEmpty;
  }
}

static void fifty(cairo_t *cr, const CFonts &fonts) {
  cairo_save(cr);
  // Sprite 160 starts at (0, 480), so this box is the fixed area (8, 500)-(31, 510) of the sheet.
  // The clip cuts off any outline that would spill out of it.
  cairo_rectangle(cr, 8, 20, 23, 10);
  cairo_clip(cr);
  sTextLook look = plainLook(kFontBold, 12.5, rgb(255, 250, 200));
  look.bottom = rgb(255, 196, 40);
  look.outline = rgb(90, 40, 10);
  look.outlineWidth = 1.1;
  drawText(cr, fonts, look, "50", 19.5, 29.3, kAlignCentre);
  cairo_restore(cr);
}

static void keyIcon(cairo_t *cr) {
  cairo_save(cr);
  // Sprite 163 starts at (144, 480), which puts this box at (153, 484)-(180, 520) on the sheet.
  cairo_rectangle(cr, 9, 4, 27, 36);
  cairo_clip(cr);
  drawKey(cr, 22.5, 22, 33, 0);
  cairo_restore(cr);
}

// Answers true once a table has supplied the picture, which tells drawSprite to stop.
static bool drawListed(cairo_t *cr, const sWorld &world, int id) {
  for (const sEarthSprite &e : kEarth) {
    if (e.id == id) {
      drawWorldEarth(cr, world, e.seed, e.feature);
      return true;
    }
  }
  for (const sPatchSprite &p : kPatch) {
    if (p.id == id) {
      // The id doubles as the seed, so each piece of the patch gets a seed of its own.
      drawEarthPatch(cr, world, static_cast<uint32_t>(id), p.edges);
      return true;
    }
  }
  for (int v = 0; v < kWallVariants; v++) {
    if (kWallIds[v] == id) {
      drawWall(cr, world, v);
      return true;
    }
  }
  for (size_t i = 0; i < sizeof kOrnamentIds / sizeof kOrnamentIds[0]; i++) {
    if (kOrnamentIds[i] == id) {
      drawOrnament(cr, world, static_cast<int>(i));
      return true;
    }
  }
  return false;
}

static void drawSprite(cairo_t *cr, const sWorld &world, const CFonts &fonts, int id) {
  if (drawListed(cr, world, id)) return;
  // Frame numbers count from the start of each range. The boulder makes a full turn in 16 steps of
  // pi / 8, so id 36 is a quarter turn; the compass does it in 8 steps of pi / 4, so id 106 is
  // too.
  if (id >= 8 && id <= 14)
    drawExitDoor(cr, id - 8);
  else if (id >= 32 && id <= 47)
    drawBoulder(cr, world, (id - 32) * kPi / 8);
  else if (id >= 48 && id <= 63)
    drawGemSparkle(cr, id - 48);
  else if (id >= 64 && id <= 79)
    drawGemCollect(cr, id - 64);
  else if (id >= 80 && id <= 95)
    drawLava(cr, world, id - 80);
  else if (id >= 104 && id <= 111)
    drawCompass(cr, 24, 24, 19, (id - 104) * kPi / 4);
  switch (id) {
  case 2:
    drawBreakableWall(cr, world);
    break;
  case 3:
    drawSecretDoor(cr, world);
    break;
  case 4:
    drawCompass(cr, 24, 24, 16, 0.5);
    break;
  case 5:
    drawBomb(cr, 22, 27, 15, 1, false, 0);
    break;
  case 6:
    drawPill(cr, 24, 24, 34);
    break;
  case 7:
    drawHeart(cr, 24, 25, 34);
    break;
  case 28:
    drawTargetPlate(cr, world);
    break;
  case 139:
    drawSpawnIcon(cr, kSpawnRat);
    break;
  case 140:
    drawSpawnIcon(cr, kSpawnBat);
    break;
  case 155:
    drawSpawnIcon(cr, kSpawnSly);
    break;
  case 156:
    drawSpawnIcon(cr, kSpawnBird);
    break;
  case 157:
    drawSpawnIcon(cr, kSpawnWalker);
    break;
  case 158:
    drawDarkerDen(cr);
    break;
  case 159:
    drawHeroStart(cr);
    break;
  case 160:
    fifty(cr, fonts);
    break;
  case 161:
    drawKey(cr, 24, 24, 38, 0.75);
    break;
  case 162:
    drawEnigmoDoor(cr, fonts);
    break;
  case 163:
    keyIcon(cr);
    break;
  // An id with no picture leaves its cell transparent.
  default:
    break;
  }
}

cairo_surface_t *newBlockSheet(const sWorld &world, const CFonts &fonts) {
  cairo_surface_t *canvas = newCanvas(kSheetColumns * kCell, kSheetRows * kCell);
  cairo_t *cr = cairo_create(canvas);
  for (int id = 0; id < kSheetColumns * kSheetRows; id++) {
    cairo_save(cr);
    // Id 37 lands in column 5, row 2, at (240, 96). Sprites can then be drawn as if their cell
    // began at (0, 0).
    cairo_translate(cr, (id % kSheetColumns) * kCell, (id / kSheetColumns) * kCell);
    cairo_rectangle(cr, 0, 0, kCell, kCell);
    cairo_clip(cr);
    cairo_new_path(cr);
    drawSprite(cr, world, fonts, id);
    // A clip can only be narrowed, so it has to be undone here, or the next cell would have
    // nothing left to draw in.
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  return canvas;
}

bool makeBlockSheets(COutput &out, const CFonts &fonts) {
  for (const sWorld &world : kWorlds) {
    cairo_surface_t *sheet = newBlockSheet(world, fonts);
    std::string name = std::string("data/niveaux/") + world.name + ".bmp";
    bool written = out.writeKeyed(name.c_str(), sheet);
    cairo_surface_destroy(sheet);
    if (!written) return false;
  }
  return true;
}
