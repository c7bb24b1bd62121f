// playerlevels_list: the player's own levels, the level sources in the save
// folder's "levels" folder, read for the list of the level selection's C
// screen, and one of them played as a single level from its map.
#pragma once

#include "game.h"
#include "levelsource.h"

#include <string>
#include <vector>

// A file of the player's levels, read and checked.
struct sPlayerLevel {
  std::string name; // the file's name in the folder
  std::string path; // its full path
  bool readable = false;
  std::string why;     // what is wrong with it, when it is not readable
  sLevelSource source; // the level, when it is readable
};

// The ".txt" files of the player's levels, by name; none when the folder is
// missing. A file that is no level, or breaks a rule of the levels, is listed
// with the reason.
std::vector<sPlayerLevel> listPlayerLevels();
// Writes the level's map into the save folder, where the game plays and the
// miniature reads it from; its full path, or "" when it could not be written.
std::string writePlayerLevelMap(const sLevelSource &level);
// Plays the level once as a single level, from the map writePlayerLevelMap
// wrote: no progress through the set, no record, no high score and no
// recording come of it. False when its map could not be written.
bool playPlayerLevel(const sLevelSource &level, sLevelOutcome *outcome);
