// Rewind: while Backspace is held, play runs backwards a few frames a frame
// through the level's recent past, drawn as it was played, the effects
// silent; let go, play goes on from the frame shown, exactly as it was then.
// The past begins with the level (or the game's new try after a game over)
// and never reaches behind a death in a secret or puzzle level.
#pragma once

#include "game.h"

#include <cstddef>
#include <cstdint>

// Frames gone back in each frame Backspace is held.
const int32_t kRewindFramesPerFrame = 3;

// The past starts again from the game's present state.
void startPast(const sGameRun &run);
void forgetPast();
// A frame of the past is being played again (the loop's help then stays out).
bool isReplayingPast();
// Goes back while Backspace is held and the hero is alive when it is first
// pressed; true when it took the frame.
bool rewindIfAsked(sGameRun *run);
// Keeps the frame just played forward, with the keys it was played with;
// true when the past started again with it (a new level, or a new try after
// a game over).
bool keepFrame(const sGameRun &run);
// The memory the past holds, in bytes.
size_t pastBytes();
