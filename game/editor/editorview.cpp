/*
 * Draws a level draft cell by cell from its world's sprite sheet and turns screen points back into
 * cells. useWorld picks the sheet and background; until a sheet is loaded, drawSprite draws
 * nothing. draw layers background, sprites, fault frames, mark and cursor in that order, each over
 * the last. draw and cellAt share left and top, so a point maps to the cell drawn under it.
 */
#include "editorview.h"

#include "KGraphic.h"
#include "grid.h"
#include "pictures.h"

#include <algorithm>

namespace {

const char *const kWorlds[] = {"jungle", "metal", "maya", "circus", "space", "ice"};

} // namespace

CEditorView::CEditorView()
    : _sheet(nullptr), _back(nullptr),
      _cursor(loadDataPicture("data\\interface\\editorcursor.bmp")),
      _mark(loadDataPicture("data\\interface\\editormark.bmp")),
      _fault(loadDataPicture("data\\interface\\editorfault.bmp")) {}

CEditorView::~CEditorView() {
  freeDataPicture(&_sheet);
  freeDataPicture(&_back);
  freeDataPicture(&_cursor);
  freeDataPicture(&_mark);
  freeDataPicture(&_fault);
}

void CEditorView::useWorld(const std::string &world) {
  const bool known = std::find(std::begin(kWorlds), std::end(kWorlds), world) != std::end(kWorlds);
  const std::string name = known ? world : kWorlds[0];
  // A null sheet gets past this test, so a load that failed is tried again even for the same
  // world.
  if (_sheet && name == _world) return;
  freeDataPicture(&_sheet);
  freeDataPicture(&_back);
  _world = name;
  _sheet = loadDataPicture(("data\\niveaux\\" + name + ".bmp").c_str());
  _back = loadDataPicture(("data\\niveaux\\" + name + "back.bmp").c_str());
}

void CEditorView::drawSprite(int32_t id, int32_t x, int32_t y) {
  if (!_sheet || !_sheet->hasSurface()) return;
  // Whole sprites only: a sheet narrower than one cell gives 0, which must be refused before the
  // modulo below.
  const int32_t perRow = _sheet->_imageWidth / kCell;
  // A legend may name any id: one the sheet has no sprite for draws nothing.
  if (id <= 0 || perRow <= 0 || id >= perRow * (_sheet->_imageHeight / kCell)) return;
  // Ids run row by row: with 10 sprites per row, id 23 is column 3, row 2.
  const int32_t sx = (id % perRow) * kCell, sy = (id / perRow) * kCell;
  _sheet->blitAlphaRect(sx, sy, sx + kCell, sy + kCell, x, y);
}

// A level wider than the view starts at 0 and is scrolled instead of centred.
int32_t CEditorView::left(const CLevelDraft &draft) const {
  return std::max(0, (kWidth - draft.width() * kCell) / 2);
}

int32_t CEditorView::top(const CLevelDraft &draft) const {
  return std::max(0, (kHeight - draft.height() * kCell) / 2);
}

void CEditorView::drawBackground(int32_t scrollX, int32_t scrollY, int32_t x0, int32_t y0,
                                 int32_t x1, int32_t y1) {
  if (!_back || !_back->hasSurface() || _back->_imageWidth <= 0 || _back->_imageHeight <= 0) return;
  const int32_t w = _back->_imageWidth, h = _back->_imageHeight;
  // A scroll of 96 pixels moves the picture by 64; the modulo keeps the first copy starting at or
  // just before the area's corner.
  const int32_t offX = (2 * scrollX / 3) % w, offY = (2 * scrollY / 3) % h;
  for (int32_t y = y0 - offY; y < y1; y += h)
    for (int32_t x = x0 - offX; x < x1; x += w) {
      // Each copy is cut to the area, and the source rectangle shifts by the same amount, so the
      // picture does not slide at the edges.
      const int32_t ax = std::max(x, x0), ay = std::max(y, y0);
      const int32_t bx = std::min(x + w, x1), by = std::min(y + h, y1);
      if (ax < bx && ay < by) _back->blitRect(ax - x, ay - y, bx - x, by - y, ax, ay);
    }
}

void CEditorView::draw(const CLevelDraft &draft, const CEditorCursor &cursor) {
  KGraphic::getBackBuffer()->clearSurface();
  const int32_t x0 = left(draft), y0 = top(draft);
  // The level's right edge after scrolling, so the background never shows beyond the last column.
  const int32_t right = std::min(kWidth, x0 + (draft.width() - cursor.viewX()) * kCell);
  const int32_t bottom = std::min(kHeight, y0 + (draft.height() - cursor.viewY()) * kCell);
  drawBackground(cursor.viewX() * kCell, cursor.viewY() * kCell, x0, y0, right, bottom);
  auto screenX = [&](int32_t x) { return x0 + (x - cursor.viewX()) * kCell; };
  auto screenY = [&](int32_t y) { return y0 + (y - cursor.viewY()) * kCell; };
  // One cell more than fits, cut at the view's edge, so the view is never short.
  const int32_t lastX = std::min(draft.width(), cursor.viewX() + kColumns + 1);
  const int32_t lastY = std::min(draft.height(), cursor.viewY() + kRows);
  for (int32_t y = cursor.viewY(); y < lastY; y++)
    for (int32_t x = cursor.viewX(); x < lastX; x++)
      drawSprite(draft.cellAt(x, y), screenX(x), screenY(y));
  auto inView = [&](int32_t x, int32_t y) {
    return x >= cursor.viewX() && x < lastX && y >= cursor.viewY() && y < lastY;
  };
  // A negative x marks a fault that belongs to no cell, so there is nothing to frame.
  for (const sLevelFault &fault : draft.faults())
    if (fault.x >= 0 && inView(fault.x, fault.y))
      drawWhole(_fault, screenX(fault.x), screenY(fault.y));
  if (cursor.hasMark()) {
    // The cursor may stand on either side of the mark, so the corners are put in order first.
    const int32_t xa = std::min(cursor.x(), cursor.markX()),
                  xb = std::max(cursor.x(), cursor.markX());
    const int32_t ya = std::min(cursor.y(), cursor.markY()),
                  yb = std::max(cursor.y(), cursor.markY());
    for (int32_t y = ya; y <= yb; y++)
      for (int32_t x = xa; x <= xb; x++)
        if (inView(x, y)) drawWhole(_mark, screenX(x), screenY(y));
  }
  drawWhole(_cursor, screenX(cursor.x()), screenY(cursor.y()));
}

bool CEditorView::cellAt(const CLevelDraft &draft, const CEditorCursor &cursor, int32_t px,
                         int32_t py, int32_t *x, int32_t *y) const {
  const int32_t dx = px - left(draft), dy = py - top(draft);
  // Negative offsets must go before the division, which rounds towards zero and would turn -1 into
  // cell 0.
  if (dx < 0 || dy < 0 || px >= kWidth || py >= kHeight) return false;
  *x = cursor.viewX() + dx / kCell;
  *y = cursor.viewY() + dy / kCell;
  return draft.isInside(*x, *y);
}
