// Help in play: retry (F2) and rewind (Backspace) are offered in the games
// the player plays, and a game that used any help, or a take-over of a
// solution, is marked so that its score goes to the helped games' table.
#pragma once

#include "game.h"

// Marks the game as helped; the very first time ever, the player is first
// told where its score will go (a notice over the frame, until Return or Space).
void markAssisted(sGameRun *run);

// Retry and rewind answer their keys in this game from now on, and its past
// is kept from its present state; tools driving playFrame themselves keep no
// past and never offer them.
void offerHelp(const sGameRun &run);
void withdrawHelp();
// Called by playFrame before the frame: true when rewinding took the frame
// (it is then drawn and played already); a retry puts the level back to its
// start and lets the frame go on from there.
bool helpTakesFrame(sGameRun *run);
// Called by playFrame after a frame played forward: keeps it.
void keepPlayedFrame(const sGameRun &run);
