// editorview: the level being edited drawn with its world's own sprites over
// its world's far background, in the 640 x 384 view above the editor's
// panel, scrolled as the cursor says and centred when it is smaller; the
// cursor, a marked rectangle and every cell at fault framed over it.
#pragma once

#include "editorcursor.h"

#include <cstdint>
#include <string>

class KGraphic;

class CEditorView {
public:
  static constexpr int32_t kWidth = 640, kHeight = 384;
  // Whole cells the view shows, for scrolling.
  static constexpr int32_t kColumns = 13, kRows = 8;

  // Loads the frames of the cursor, the mark and a fault.
  CEditorView();
  ~CEditorView();
  CEditorView(const CEditorView &) = delete;
  CEditorView &operator=(const CEditorView &) = delete;

  // Takes the sprites of the level's world (jungle's for a world the game lacks).
  void useWorld(const std::string &world);
  void draw(const CLevelDraft &draft, const CEditorCursor &cursor);
  // The sprite of a map id with its top left at (x, y) of the screen.
  void drawSprite(int32_t id, int32_t x, int32_t y);
  // The cell of the level under a point of the screen; false off the level.
  bool cellAt(const CLevelDraft &draft, const CEditorCursor &cursor, int32_t px, int32_t py,
              int32_t *x, int32_t *y) const;

private:
  // Where the view's first cell lies on the screen, on each axis.
  int32_t left(const CLevelDraft &draft) const;
  int32_t top(const CLevelDraft &draft) const;

  // The far background, its seamless picture repeated, moving at two thirds
  // of the scroll as in play, inside the screen's rectangle [x0, x1) x [y0, y1)
  // that the level covers.
  void drawBackground(int32_t scrollX, int32_t scrollY, int32_t x0, int32_t y0, int32_t x1,
                      int32_t y1);

  KGraphic *_sheet, *_back, *_cursor, *_mark, *_fault;
  std::string _world;
};
