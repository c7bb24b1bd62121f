// editorpalette: what the editor's palette offers, each with the character a
// level source writes it as and the name the player reads.
#pragma once

#include <cstdint>

struct sPaletteItem {
  int32_t id;       // the map id
  char c;           // its character in a source's grid
  const char *name; // in plain words, for the palette
};

// The palette in the order it shows: the hero's start and the exit first,
// then the ground, the walls, what falls, the items, the doors, the monsters.
extern const sPaletteItem kPaletteItems[];
// How many items the palette holds.
extern const int kPaletteSize;
// The palette's item for a map id; null when the palette has none.
const sPaletteItem *paletteItemOf(int32_t id);
