/*
 * A fixed table ties map ids to source characters and names; the cursor's item is an index into
 * it, so reordering rows changes what an index means.
 */
#include "editorpalette.h"

const sPaletteItem kPaletteItems[] = {
    {159, 'P', "hero's start"}, {8, 'X', "exit door"},  {1, 'e', "earth"},
    {0, '.', "empty"},          {16, '#', "wall"},      {2, 'b', "breakable wall"},
    {32, 'o', "rock"},          {48, '*', "diamond"},   {80, 'L', "lava"},
    {28, 'T', "target plate"},  {161, 'k', "key"},      {162, 'g', "enigmo door"},
    {3, 's', "secret door"},    {4, 'c', "compass"},    {5, 'm', "bomb"},
    {6, 'p', "pill"},           {7, 'l', "extra life"}, {155, 'S', "Sly"},
    {157, 'W', "Walker"},       {156, 'B', "Bird"},     {140, 'V', "Bat"},
    {158, 'D', "Darker"},       {139, 'R', "Rat"},
};

// Computed here because the header declares the array without a size, so other files cannot use
// sizeof on it.
const int kPaletteSize = sizeof(kPaletteItems) / sizeof(kPaletteItems[0]);

const sPaletteItem *paletteItemOf(int32_t id) {
  for (int i = 0; i < kPaletteSize; i++)
    if (kPaletteItems[i].id == id) return &kPaletteItems[i];
  return nullptr;
}
