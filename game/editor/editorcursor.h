// editorcursor: the keyboard's way of editing, for players without a mouse.
// A cursor on the grid, a mark where a rectangle starts (set by moving with
// Shift held), the chosen palette item, and the part of the grid the view
// shows, scrolled so that the cursor never leaves it.
#pragma once

#include "leveldraft.h"

#include <cstdint>

class CEditorCursor {
public:
  // Moves by (dx, dy), kept on the grid. With extend, a rectangle runs from
  // where the first such move began; a plain move drops it.
  void move(const CLevelDraft &draft, int32_t dx, int32_t dy, bool extend);
  // Puts the cursor on a cell (the pointer), kept on the grid; drops the rectangle.
  void moveTo(const CLevelDraft &draft, int32_t x, int32_t y);
  // Keeps the cursor on the grid after it changed size (an undo, a resize).
  void keepOnGrid(const CLevelDraft &draft);
  // The next or previous palette item, round the palette.
  void chooseNext(int32_t step);

  // Puts the chosen item on the cursor's cell, or on the whole rectangle,
  // which is then dropped. False when nothing changed.
  bool paint(CLevelDraft *draft);
  // Empties the cursor's cell or the rectangle the same way.
  bool erase(CLevelDraft *draft);

  // The first cell the view shows, for a view of viewWidth x viewHeight
  // cells: it scrolls only as far as the cursor needs, and never past the grid.
  void scrollView(const CLevelDraft &draft, int32_t viewWidth, int32_t viewHeight);

  // The cursor's cell, the mark's, the chosen palette item and the view's first cell.
  int32_t x() const { return _x; }
  int32_t y() const { return _y; }
  bool hasMark() const { return _marked; }
  int32_t markX() const { return _markX; }
  int32_t markY() const { return _markY; }
  int32_t item() const { return _item; }
  int32_t viewX() const { return _viewX; }
  int32_t viewY() const { return _viewY; }

private:
  bool put(CLevelDraft *draft, int32_t id);

  int32_t _x = 1, _y = 1;
  bool _marked = false;
  int32_t _markX = 0, _markY = 0;
  int32_t _item = 0;
  int32_t _viewX = 0, _viewY = 0;
};
