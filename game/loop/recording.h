// Every level played is recorded: its start state, then the keys of every
// step from its first frame to the one it was left in. When it is left the
// recording is kept in the save folder as "last.replay", and, for the fastest
// finish of a level played straight, as its best run ("best-L012.replay").
// `pebbrin --replay` plays either back from its start lines alone.
#pragma once

#include "KReplay.h"
#include "game.h"
#include "levelstart.h"

#include <cstdint>
#include <string>

// Starts recording a level: the keys held now are its first frame's, or, when
// firstKeysNow is false (a level reached through a door), the next step's.
void beginLevelRecording(const sLevelStart &start, bool firstKeysNow);
// A watched game sees the solution's keys, not the keyboard's: the watch gives
// the keys of each frame itself until it hands over.
void feedRecordingByFrames(bool fed);
void recordFrameKeys(const KKeySet &keys);
// A watched game nobody took over keeps nothing; a take-over keeps it again.
void keepRecording(bool keep);
// The level was left as the outcome says: the recording is written, and,
// for a level finished in a game played straight (and not replayed), the
// personal records and the best run are updated.
void keepLevelRun(const sGameRun &run);
// Stops recording without keeping anything (the game closed mid-level).
void dropLevelRecording();

// The line a direct start prints when its level is left.
std::string outcomeLine(const sLevelOutcome &outcome);
// The save names of the last level played and of a level's best run.
extern const char *const kLastRecording;
std::string bestRecordingName(int32_t level, char type);
