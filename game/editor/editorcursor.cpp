/*
 * Tracks a cursor, an optional rectangle corner and a scroll offset over a draft that the caller
 * passes in. Moves are clamped to the grid, and put edits from mark to cursor, then drops the
 * mark. After a resize, keepOnGrid has to run before scrollView.
 */
#include "editorcursor.h"

#include "editorpalette.h"

#include <algorithm>

namespace {

const int32_t kEmptyId = 0;

// The first cell a view of size cells shows so that at stays in sight, moved
// as little as can be from first.
int32_t scrollAxis(int32_t first, int32_t at, int32_t size, int32_t cells) {
  if (cells <= size) return 0;
  if (at < first) first = at;
  // Puts the cursor in the last visible cell: at 12 in a view of 10 gives 3.
  if (at >= first + size) first = at - size + 1;
  return std::clamp(first, 0, cells - size);
}

} // namespace

void CEditorCursor::move(const CLevelDraft &draft, int32_t dx, int32_t dy, bool extend) {
  if (extend && !_marked) {
    _marked = true;
    _markX = _x;
    _markY = _y;
  } else if (!extend) {
    _marked = false;
  }
  _x += dx;
  _y += dy;
  keepOnGrid(draft);
}

void CEditorCursor::moveTo(const CLevelDraft &draft, int32_t x, int32_t y) {
  _marked = false;
  _x = x;
  _y = y;
  keepOnGrid(draft);
}

void CEditorCursor::keepOnGrid(const CLevelDraft &draft) {
  // At least 0, since clamp needs its upper bound not below its lower one.
  const int32_t right = std::max(draft.width() - 1, 0), bottom = std::max(draft.height() - 1, 0);
  _x = std::clamp(_x, 0, right);
  _y = std::clamp(_y, 0, bottom);
  _markX = std::clamp(_markX, 0, right);
  _markY = std::clamp(_markY, 0, bottom);
}

void CEditorCursor::chooseNext(int32_t step) {
  // The second remainder mends negative steps: -1 from item 0 gives -1, then 22 of 23.
  _item = ((_item + step) % kPaletteSize + kPaletteSize) % kPaletteSize;
}

bool CEditorCursor::put(CLevelDraft *draft, int32_t id) {
  const bool changed = _marked ? draft->fill(_markX, _markY, _x, _y, id) : draft->paint(_x, _y, id);
  _marked = false;
  return changed;
}

bool CEditorCursor::paint(CLevelDraft *draft) {
  return put(draft, kPaletteItems[_item].id);
}

bool CEditorCursor::erase(CLevelDraft *draft) {
  return put(draft, kEmptyId);
}

void CEditorCursor::scrollView(const CLevelDraft &draft, int32_t viewWidth, int32_t viewHeight) {
  _viewX = scrollAxis(_viewX, _x, viewWidth, draft.width());
  _viewY = scrollAxis(_viewY, _y, viewHeight, draft.height());
}
