// blocksheet: a world's block sheet, data/niveaux/<world>.bmp, 768 x 528: 16
// sprites of 48 x 48 per row, sprite n at ((n mod 16) x 48, (n div 16) x 48),
// ids 0 to 175, the same layout in every world. The game also reads three
// pictures at fixed places: the compass needles (sprites 104-111), the key icon
// at (153, 484)-(180, 520) inside sprite 163 and the "50" pop-up at
// (8, 500)-(31, 510) inside 160.
#pragma once

#include "common/fonts.h"
#include "world/worlds.h"

static const int kSheetColumns = 16, kSheetRows = 11, kCell = 48;

// What a sprite is, for the miniature sheet.
enum EBlockKind {
  kKindEmpty,     // 0, the unused ids and the pictures the game reads at fixed places
  kKindEarth,     // every earth variant
  kKindWall,      // every solid wall variant
  kKindBreakable, // 2
  kKindSecret,    // 3, a door hidden in a wall
  kKindItem,      // the pick-ups 4 to 7
  kKindDoor,      // the exit door 8 and its opening frames
  kKindTarget,    // 28
  kKindOrnament,  // free decorations
  kKindRock,      // 32 to 47
  kKindDiamond,   // 48 to 65 (map ids 64 and 65 are diamonds)
  kKindFrame,     // animation frames maps must not use: 66-79, 104-111
  kKindLava,      // 80 to 95
  kKindSpawn,     // the monsters' starting places
  kKindDen,       // 158, the Darker's den
  kKindStart,     // 159, the hero's start
  kKindKey        // 161 to 163: key, puzzle door, key icon
};
EBlockKind blockKind(int id);

// Draws every sprite of the world's sheet on a new transparent canvas, which
// the caller destroys.
cairo_surface_t *newBlockSheet(const sWorld &world, const CFonts &fonts);
