// What the level selection adds over its miniature: a tag when the secret or
// the puzzle level is shown (for watching), the gold mark of a level finished
// and its personal records along the bottom of the miniature's square.
// Pictures: data\intro\levelrecords.bmp (the records' board with its labels)
// and data\intro\levelmarks.bmp (the mark, then the two tags).
#pragma once

#include <cstdint>

void loadRecordsPanel();
// Draws the tag, the mark and the records of the shown level.
void drawRecordsPanel(int32_t level, char type);
void freeRecordsPanel();
