// Help in play: retry (F2) and rewind (Backspace) are offered in the games
// the player plays, and a game that used any help, or a take-over of a
// solution, is marked so that its score goes to the helped games' table.
#pragma once

#include "game.h"

// Marks the game as helped; the very first time ever, the player is first
// told where its score will go (a notice over the frame, until Return or
// Space). True when the notice was shown now: its waits have read the input
// on to the step after it.
bool markAssisted(sGameRun *run);

// Retry and rewind answer their keys in this game from now on, and its past
// is kept from its present state; tools driving playFrame themselves keep no
// past and never offer them.
void offerHelp(const sGameRun &run);
void withdrawHelp();
// Called by playFrame before the frame: true when rewinding took the frame
// (it is then drawn and played already), or a retry did: the level is back at
// its start, and the next step plays its first frame, as at a straight start.
bool helpTakesFrame(sGameRun *run);
// Called by playFrame after a frame played forward: keeps it.
void keepPlayedFrame(const sGameRun &run);
