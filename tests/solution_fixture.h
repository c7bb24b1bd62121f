// Levels of the game's own data played by their solution replays inside the
// test process, frame by frame as the loop plays them, and the end state of
// a game as text to compare.
#pragma once

#include "KReplay.h"
#include "game.h"

#include <cstdint>
#include <string>
#include <vector>

struct sSolution {
  std::string name; // L001, S005, E062
  int32_t level;    // the playing number its game starts from
  char type;
  std::vector<KKeySet> steps; // the keys of every frame
};

// Starts the game headless on the build's data folder once; false when the
// data was not generated.
bool startWithGameData();
// The names of every solution of levels/solutions, in order.
std::vector<std::string> solutionNames();
sSolution solutionOf(const std::string &name);

// A game of the solution's level, stopping once the level is left.
void beginSolutionGame(const sSolution &s, sGameRun *run);
// Plays steps [from, to) of the solution; false once the game has ended.
bool playSteps(const sSolution &s, sGameRun *run, size_t from, size_t to);
// What the built game prints, headless, standard error too, for ARGUMENTS
// after --headless: a game played in its own process, as a player's is.
std::string runHeadless(const std::string &arguments);

// Frames, score, lives, bombs, time, the hero's cell, the living monsters
// and a hash of every cell's content and motion.
std::string gameState(const sGameRun &run);
