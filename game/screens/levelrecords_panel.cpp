// The records, the finished mark and the kind tag over the level selection's miniature.
#include "levelrecords_panel.h"

#include "KGraphic.h"
#include "KMiscTools.h"
#include "KText.h"
#include "glyphtables.h"
#include "pictures.h"
#include "records.h"

#include <cstdio>

namespace {

// The miniature's square is (38, 113)-(338, 413).
// The records' board (300 x 56) lies along its bottom.
const int32_t kBoardX = 38, kBoardY = 413 - 56;
const int32_t kColumnWidth = 100, kNumberY = kBoardY + 31;
// The mark lands at (304, 99), overhanging the square's top right corner by 10 pixels to the right
// and 14 above.
const int32_t kMarkSize = 44, kMarkX = 338 - kMarkSize + 10, kMarkY = 113 - 14;
const int32_t kTagWidth = 150, kTagHeight = 26, kTagX = 44, kTagY = 119;

KGraphic *s_board = nullptr;
KGraphic *s_marks = nullptr;
KText *s_digits = nullptr;

// Centres the value in its third of the board: column 1 spans x 138 to 238. The font must be
// loaded.
void drawNumber(int32_t value, int column) {
  char text[16];
  snprintf(text, sizeof(text), "%d", static_cast<int>(value));
  const int32_t x1 = kBoardX + column * kColumnWidth;
  s_digits->drawStringCentered(text, x1, x1 + kColumnWidth, kNumberY, 1);
}

} // namespace

void loadRecordsPanel() {
  freeRecordsPanel();
  s_board = loadDataPicture("data\\intro\\levelrecords.bmp");
  s_marks = loadDataPicture("data\\intro\\levelmarks.bmp");
  s_digits = new KText(KMiscTools::makeFilePath("data\\interface\\smallfont.bmp"), ksmlnb);
}

void drawRecordsPanel(int32_t level, char type) {
  if (type != 'L' && s_marks) {
    // The tags lie right of the mark in the sheet, one above the other: 'S' takes the upper one,
    // any other type but 'L' the lower, from y 26.
    const int32_t y = type == 'S' ? 0 : kTagHeight;
    s_marks->blitAlphaRect(kMarkSize, y, kMarkSize + kTagWidth, y + kTagHeight, kTagX, kTagY);
  }
  const sLevelRecord record = levelRecord(level, type);
  // Zero frames stands for no record, so an unfinished level shows at most its tag.
  if (record.frames == 0) return;
  if (s_marks) s_marks->blitAlphaRect(0, 0, kMarkSize, kMarkSize, kMarkX, kMarkY);
  drawWhole(s_board, kBoardX, kBoardY);
  drawNumber(record.points, 0);
  drawNumber(record.timeLeft, 1);
  drawNumber(record.frames, 2);
}

void freeRecordsPanel() {
  freeDataPicture(&s_board);
  freeDataPicture(&s_marks);
  delete s_digits;
  // Cleared so that a second call deletes nothing; loadRecordsPanel frees first on every load.
  s_digits = nullptr;
}
