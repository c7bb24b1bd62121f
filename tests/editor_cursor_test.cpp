// The keyboard's editing: the cursor paints, erases and fills rectangles on
// the level, and the view follows it over grids larger than the screen.
#include "editorcursor.h"
#include "editorpalette.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string rows(const CLevelDraft &draft) {
  std::string grid;
  for (const sSourceLine &line : draft.source().lines)
    if (line.kind == SOURCELINE_ROW) grid += line.value + "|";
  return grid;
}

int32_t itemOf(char c) {
  for (int32_t i = 0; i < kPaletteSize; i++)
    if (kPaletteItems[i].c == c) return i;
  return -1;
}

void choose(CEditorCursor *cursor, char c) {
  while (kPaletteItems[cursor->item()].c != c) cursor->chooseNext(1);
}

TEST(EditorCursorTest, AKeyboardMakesAPlayableLevelFromNothing) {
  CLevelDraft draft;
  draft.startNew("level01.txt", 7, 5);
  CEditorCursor cursor;
  cursor.move(draft, -9, -9, false); // kept on the grid
  EXPECT_EQ(cursor.x(), 0);
  cursor.move(draft, 1, 1, false);
  choose(&cursor, 'P');
  ASSERT_TRUE(cursor.paint(&draft));
  EXPECT_FALSE(cursor.paint(&draft)) << "painting it again changes nothing";

  cursor.move(draft, 1, 0, false);
  choose(&cursor, 'e');
  cursor.move(draft, 3, 1, true); // Shift+arrows mark a rectangle
  cursor.move(draft, 0, 1, true);
  ASSERT_TRUE(cursor.hasMark());
  ASSERT_TRUE(cursor.paint(&draft));
  EXPECT_FALSE(cursor.hasMark()) << "the rectangle goes once painted";
  EXPECT_EQ(rows(draft), "#######|#Peeee#|#.eeee#|#.eeee#|#######|");

  cursor.move(draft, 0, -1, true);
  cursor.move(draft, -1, 0, true);
  ASSERT_TRUE(cursor.erase(&draft));
  choose(&cursor, 'X');
  ASSERT_TRUE(cursor.paint(&draft));
  EXPECT_EQ(rows(draft), "#######|#Peeee#|#.eeX.#|#.ee..#|#######|");
  EXPECT_TRUE(draft.faults().empty()) << faultText(draft.faults().front());

  cursor.moveTo(draft, 99, -3);
  EXPECT_EQ(cursor.x(), 6);
  EXPECT_EQ(cursor.y(), 0);
}

TEST(EditorCursorTest, ThePaletteGoesRoundBothWays) {
  CEditorCursor cursor;
  cursor.chooseNext(-1);
  EXPECT_EQ(cursor.item(), kPaletteSize - 1);
  cursor.chooseNext(2);
  EXPECT_EQ(cursor.item(), 1);
  EXPECT_NE(itemOf('R'), -1);
  EXPECT_NE(itemOf('P'), -1);
}

TEST(EditorCursorTest, TheViewScrollsOnlyAsFarAsTheCursorNeeds) {
  CLevelDraft draft;
  draft.startNew("level01.txt", 50, 20);
  CEditorCursor cursor;
  const struct {
    int32_t x, y, viewX, viewY;
  } steps[] = {
      {5, 5, 0, 0},    // in sight: no scroll
      {20, 10, 8, 3},  // past the right and bottom: just enough
      {12, 5, 8, 3},   // back inside: the view stays
      {2, 1, 2, 1},    // past the left and top
      {49, 19, 37, 12} // the far corner: never past the grid
  };
  for (const auto &s : steps) {
    cursor.moveTo(draft, s.x, s.y);
    cursor.scrollView(draft, 13, 8);
    EXPECT_EQ(cursor.viewX(), s.viewX) << s.x << "," << s.y;
    EXPECT_EQ(cursor.viewY(), s.viewY) << s.x << "," << s.y;
  }
  ASSERT_TRUE(draft.resize(8, 6));
  cursor.keepOnGrid(draft);
  cursor.scrollView(draft, 13, 8);
  EXPECT_EQ(cursor.x(), 7);
  EXPECT_EQ(cursor.viewX(), 0) << "a grid smaller than the view does not scroll";
}

} // namespace
