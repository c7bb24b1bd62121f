// worlds: the six world skins and their palettes. The things that matter
// (rocks, diamonds, lava, doors, items) keep their shapes everywhere; a world
// only changes the colours and the materials of earth, walls and backgrounds.
#pragma once

#include "common/draw.h"

enum EWorld { kJungle, kMetal, kMaya, kCircus, kSpace, kIce, kWorldCount };

struct sWorld {
  EWorld kind;
  const char *name;  // lower case, as in the file names: "jungle"
  const char *title; // the panel's heading: "JUNGLE"
  sColor soil;       // earth: body, mid-dark
  sColor soilGrain;  // earth: its texture (roots, scrap, shards, confetti, craters, frost)
  sColor soilBit;    // earth: the odd larger piece in it
  sColor wall;       // walls: body, lighter than the earth
  sColor wallAccent; // moss, hazard paint, glyphs, second stripe, lamps, cracks
  sColor rock;       // the rock's body
  sColor lavaTint;   // pulls the molten colours a little towards the world
  sColor backDeep, backMid, backLight; // the far background, dark and muted
  sColor accent, accent2;              // the world's bright colours
  sColor panel;                        // the level panel's inside
};

extern const sWorld kWorlds[kWorldCount];
