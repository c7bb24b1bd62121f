// Whether the player was told, once ever, that a helped game's score goes to
// the separate table: one byte in "helpnotice.raw", 1 once he was.
#pragma once

// The one byte 1 was kept: the player was told.
bool wasHelpNoticeShown();
// Remembers that he was; a save that fails shows the notice again next run.
void rememberHelpNoticeShown();
