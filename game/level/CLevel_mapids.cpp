// The map ids: which number in a map file makes which kind of cell.
#include "CLevel.h"

const sMapIdRange kMapIdTable[] = {
    {0, 0, MAPKIND_EMPTY},          {1, 1, MAPKIND_EARTH},
    {2, 2, MAPKIND_BREAKABLE_WALL}, {3, 3, MAPKIND_SECRET_DOOR},
    {4, 4, MAPKIND_COMPASS},        {5, 5, MAPKIND_BOMB},
    {6, 6, MAPKIND_PILL},           {7, 7, MAPKIND_LIFE},
    {8, 8, MAPKIND_EXIT_DOOR},      {16, 28, MAPKIND_WALL},
    {32, 47, MAPKIND_ROCK},         {48, 65, MAPKIND_DIAMOND},
    {80, 95, MAPKIND_LAVA},         {101, 102, MAPKIND_EARTH},
    {103, 103, MAPKIND_WALL},       {117, 118, MAPKIND_EARTH},
    {119, 119, MAPKIND_WALL},       {120, 122, MAPKIND_EARTH},
    {123, 125, MAPKIND_WALL},       {133, 134, MAPKIND_EARTH},
    {135, 135, MAPKIND_WALL},       {136, 138, MAPKIND_EARTH},
    {139, 139, MAPKIND_RAT},        {140, 140, MAPKIND_BAT},
    {149, 150, MAPKIND_EARTH},      {151, 151, MAPKIND_WALL},
    {152, 154, MAPKIND_EARTH},      {155, 155, MAPKIND_SLY},
    {156, 156, MAPKIND_BIRD},       {157, 157, MAPKIND_WALKER},
    {158, 158, MAPKIND_DARKER},     {159, 159, MAPKIND_HERO_START},
    {161, 161, MAPKIND_KEY},        {162, 162, MAPKIND_ENIGMO_DOOR},
    {164, 172, MAPKIND_EMPTY},
};

const int kMapIdTableSize = sizeof(kMapIdTable) / sizeof(kMapIdTable[0]);

EMapKind getMapKind(int32_t id) {
  // The editor writes -1 for an empty cell. Any other negative id is a
  // decoration that draws nothing (only ids above 0 are drawn).
  if (id == -1) return MAPKIND_EMPTY;
  for (int i = 0; i < kMapIdTableSize; i++)
    if (id >= kMapIdTable[i].first && id <= kMapIdTable[i].last) return kMapIdTable[i].kind;
  return MAPKIND_DECORATION;
}
