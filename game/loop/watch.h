// Watching a level's solution (the replays installed in data\solutions) play
// in the game at normal speed, Tab held to fast-forward; an arrow, Space or
// Control held takes over, and the player goes on from that very frame as
// his own game. A watched game nobody takes over keeps nothing: no score,
// no records, no progress, no recording.
#pragma once

#include "KReplay.h"
#include "game.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Frames played per frame shown while Tab is held.
const int32_t kFastForwardFrames = 4;

struct sWatch {
  std::vector<KKeySet> steps; // the solution's keys, one set a frame
  size_t next = 0;            // the step the next frame plays
  bool takenOver = false;
  bool stopAfterLevel = false; // after a take-over too
  bool hardMode = false;       // the player's, put back at the end
};

// The normal level's secret ('S') or puzzle ('E') level, or the level itself ('L'), exists.
bool levelOfTypeExists(int32_t level, char type);
// Reads the solution of a level; false when it has none.
bool loadSolutionSteps(int32_t level, char type, std::vector<KKeySet> *steps);
// Starts watching the level, from the state of a program just started and in
// normal mode, as its solution was made. With stopAfterLevel the game stops when the level
// is left even after a take-over; else the player's game goes on past it.
bool beginWatch(sWatch *watch, sGameRun *run, int32_t level, char type, bool stopAfterLevel);
// One frame: the solution's keys (Escape and P still the player's), or the
// player's own from the frame he takes over; false when the game has ended.
// The keys held when it is called are the player's: it replaces them with
// the solution's, so a loop playing several frames a step puts them back.
bool watchFrame(sWatch *watch, sGameRun *run);
// Ends the game and puts the recording back to the player's keys.
void endWatch(sWatch *watch, sGameRun *run);
// From the level selection: the whole watch, drawn and paced like play.
// True when the player took over (his game has been played).
bool watchLevel(int32_t level, char type);
// Steps played the same way on the game the settings start (a level being
// edited, from its map file), stopping when the level is left even after a
// take-over; the outcome of the level, and whether the player took over.
sLevelOutcome watchSteps(const sGameSettings &settings, const std::vector<KKeySet> &steps,
                         bool *takenOver);
