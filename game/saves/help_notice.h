// Whether the player was told, once ever, that a helped game's score goes to
// the separate table: one byte in "helpnotice.raw", 1 once he was.
#pragma once

// The one byte 1 was kept, or the notice counts as seen in this run.
bool wasHelpNoticeShown();
// From now on in this run the notice counts as seen, whatever the file says
// (a recording made after the player had seen it); nothing is written.
void assumeHelpNoticeShown();
// Remembers that he was; a save that fails shows the notice again next run.
void rememberHelpNoticeShown();
