/*
 * Draws the panel from the cursor, the draft and two strings, and turns a point on the strip back
 * into a palette step. Drawing and hit test share the same strip constants, so both follow when
 * the strip moves. The only state kept between frames, besides the pictures and the text drawer,
 * is the current message and its age, which decide the part of a long message that shows.
 */
#include "editorpanel.h"

#include "editorpalette.h"
#include "grid.h"
#include "pictures.h"

#include <algorithm>
#include <climits>

namespace {

// The strip shows the chosen item with three on each side.
const int32_t kStripSide = 3;
const int32_t kStripX = 12, kStripY = 10;
const int32_t kInfoX = 366, kInfoY = 10, kInfoLine = 16;
const size_t kInfoChars = 26;
const int32_t kMessageX = 14, kMessageY = 70;
// A long message rests at each end, and runs one character every few frames.
const int32_t kRestFrames = 90, kFramesPerChar = 5;

} // namespace

CEditorPanel::CEditorPanel()
    : _panel(loadDataPicture("data\\interface\\editorpanel.bmp")),
      _chosen(loadDataPicture("data\\interface\\editorcursor.bmp")) {}

CEditorPanel::~CEditorPanel() {
  freeDataPicture(&_panel);
  freeDataPicture(&_chosen);
}

void CEditorPanel::draw(CEditorView *view, const CLevelDraft &draft, const CEditorCursor &cursor,
                        const std::string &name, const std::string &message) {
  drawWhole(_panel, 0, kTop, false);
  for (int32_t i = -kStripSide; i <= kStripSide; i++) {
    // Wraps both ways round the palette: with item 0 chosen, the leftmost place shows item 20 of
    // 23.
    const int32_t item = ((cursor.item() + i) % kPaletteSize + kPaletteSize) % kPaletteSize;
    const int32_t x = kStripX + (i + kStripSide) * kCell;
    view->drawSprite(kPaletteItems[item].id, x, kTop + kStripY);
  }
  // Drawn after the sprites, so that the frame lies over the middle one.
  drawWhole(_chosen, kStripX + kStripSide * kCell, kTop + kStripY);

  const std::string chosen = std::string("< ") + kPaletteItems[cursor.item()].name + " >";
  _text.draw(chosen, kInfoX, kTop + kInfoY, kInfoChars);
  // Cells are counted from 0 inside and from 1 for the player.
  const std::string where = "cell " + std::to_string(cursor.x() + 1) + "," +
                            std::to_string(cursor.y() + 1) + "  size " +
                            std::to_string(draft.width()) + "x" + std::to_string(draft.height());
  _text.draw(where, kInfoX, kTop + kInfoY + kInfoLine, kInfoChars);
  _text.draw(name + (draft.isChanged() ? " *" : ""), kInfoX, kTop + kInfoY + 2 * kInfoLine,
             kInfoChars);
  // Only a different text restarts the run; passing the same message each frame lets it go on.
  if (message != _shown) {
    _shown = message;
    _shownFor = 0;
  }
  _text.draw(runningPart(message, _shownFor), kMessageX, kTop + kMessageY, kMessageChars);
  if (_shownFor < INT32_MAX) _shownFor++;
}

int32_t CEditorPanel::framesToRead(const std::string &message) {
  const int32_t hidden =
      message.size() > kMessageChars ? static_cast<int32_t>(message.size() - kMessageChars) : 0;
  // A message of 71 characters hides 10, so it takes 180 + 50 = 230 frames.
  return 2 * kRestFrames + hidden * kFramesPerChar;
}

bool CEditorPanel::stripStepAt(int32_t px, int32_t py, int32_t *step) {
  const int32_t x = px - kStripX, y = py - kTop - kStripY;
  // Negative offsets must be refused before the division, which rounds towards zero and would
  // count a point just left of the strip as its first cell.
  if (x < 0 || y < 0 || x >= (2 * kStripSide + 1) * kCell || y >= kCell) return false;
  *step = x / kCell - kStripSide;
  return true;
}

std::string CEditorPanel::runningPart(const std::string &message, int32_t frame) {
  if (message.size() <= kMessageChars) return message;
  const int32_t hidden = static_cast<int32_t>(message.size() - kMessageChars);
  const int32_t at = frame % framesToRead(message);
  // With 10 hidden characters the text starts moving at frame 95, reaches its end at 140 and rests
  // there until 229; frame 230 starts over.
  const int32_t first = std::clamp((at - kRestFrames) / kFramesPerChar, 0, hidden);
  return message.substr(at < kRestFrames ? 0 : first);
}
