// Every game is recorded: the start state of the level it begins in, then the
// keys of every step, through the tallies and the levels after, to the step
// the game ended in (Escape, the first game over, the program closed). It is
// kept in the save folder as "last.replay". Each level is recorded too, from
// its own start state, and kept as its best run ("best-L012.replay") when it
// is the fastest finish of that level in a game played straight.
// `pebbrin --replay` plays either back from its start lines alone, through
// the levels it went through.
#pragma once

#include "KReplay.h"
#include "game.h"
#include "levelstart.h"

#include <cstdint>
#include <string>

// Starts recording a game and its first level: the keys held now are its
// first frame's.
void beginGameRecording(const sLevelStart &start);
// Starts recording the next level of the game (reached through a door): the
// next step's keys are its first frame's.
void beginLevelRecording(const sLevelStart &start);
// A watched game sees the solution's keys, not the keyboard's: the watch gives
// the keys of each frame itself until it hands over.
void feedRecordingByFrames(bool fed);
void recordFrameKeys(const KKeySet &keys);
// A watched game nobody took over keeps nothing; a take-over keeps it again.
void keepRecording(bool keep);
// The level was left as the outcome says: for a level finished in a game
// played straight (and not replayed), the personal records and the best run
// are updated. When the game ends with it, the game's recording is written.
void keepLevelRun(const sGameRun &run, bool gameEnds);
// The game is over: its recording is written if it was not yet (the program
// closed mid-level), and recording stops.
void endRecordings(const sGameRun &run);

// The line a direct start prints when its level is left.
std::string outcomeLine(const sLevelOutcome &outcome);
// The save names of the last game played and of a level's best run.
extern const char *const kLastRecording;
std::string bestRecordingName(int32_t level, char type);
