// The level being edited: every change rewrites only what it must of the
// source, reads back as levelc would read it, and can be undone to the bytes
// it came from; the faults are all there at once, each at its cell.
#include "leveldraft.h"
#include "levelfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// A level written by hand: a remark, CR LF line ends, a route and a legend.
const std::string kLevel = "# by hand\r\nworld: ice\r\ntime: 120\r\nroute: R2 X\r\n"
                           "legend: 1 = 17\r\ngrid:\r\n"
                           "######\r\n#P.*X#\r\n#e..o#\r\n#####1\r\n";

// EXPECT is used rather than ASSERT because this helper returns a value, and ASSERT may stand only
// in a function returning void. A refused text therefore marks the test failed, but the test runs
// on with the draft as it is.
CLevelDraft opened(const std::string &text = kLevel) {
  CLevelDraft draft;
  std::string why;
  EXPECT_TRUE(draft.open("L001.txt", text, &why)) << why;
  return draft;
}

std::string rows(const CLevelDraft &draft) {
  std::string grid;
  const sLevelSource &s = draft.source();
  // The walk starts at index gridLine - 1 and the kind test drops what is not a row. Rows are
  // joined with '|' and without line ends, so CR LF shows only in text().
  for (size_t i = s.gridLine - 1; i < s.lines.size(); i++)
    if (s.lines[i].kind == SOURCELINE_ROW) grid += s.lines[i].value + "|";
  return grid;
}

TEST(EditorDraftTest, CellChangesTouchOnlyTheirCellsAndUndoToTheSameBytes) {
  CLevelDraft draft = opened();
  EXPECT_FALSE(draft.isChanged());
  EXPECT_FALSE(draft.paint(3, 1, 48)) << "the diamond is there already: no step";
  EXPECT_FALSE(draft.canUndo());
  // The grid is 6 cells wide, so x runs from 0 to 5 and 6 is the first column outside.
  EXPECT_FALSE(draft.paint(6, 1, 32)) << "outside the grid";

  ASSERT_TRUE(draft.paint(2, 2, 32));
  EXPECT_EQ(draft.cellAt(2, 2), 32);
  // The corners (4,3) and (-2,2) sort and clip to columns 0 to 4 of rows 2 and 3. Column 5 lies
  // outside the rectangle, so its '#' and its '1' stay.
  ASSERT_TRUE(draft.fill(4, 3, -2, 2, 1)); // corners in any order, clipped to the grid
  EXPECT_EQ(rows(draft), "######|#P.*X#|eeeee#|eeeee1|");
  ASSERT_TRUE(draft.paint(1, 1, 0)); // the eraser
  EXPECT_EQ(draft.text(), "# by hand\r\nworld: ice\r\ntime: 120\r\nroute: R2 X\r\n"
                          "legend: 1 = 17\r\ngrid:\r\n"
                          "######\r\n#..*X#\r\neeeee#\r\neeeee1\r\n");
  EXPECT_TRUE(draft.isChanged());

  // The first undo takes back the eraser, the second the whole fill, since a fill is one step
  // however many cells it covers. The first paint stays: the 'o' at column 2 of row 2.
  ASSERT_TRUE(draft.undo());
  ASSERT_TRUE(draft.undo());
  EXPECT_EQ(rows(draft), "######|#P.*X#|#eo.o#|#####1|");
  // One redo brings back the fill but not the eraser, which was undone first and so is redone
  // last.
  ASSERT_TRUE(draft.redo());
  EXPECT_EQ(rows(draft), "######|#P.*X#|eeeee#|eeeee1|");
  ASSERT_TRUE(draft.undo());
  ASSERT_TRUE(draft.undo());
  EXPECT_FALSE(draft.undo());
  EXPECT_EQ(draft.text(), kLevel);
  EXPECT_FALSE(draft.isChanged());

  // This puts back the first paint, with the fill and the eraser still waiting to be redone. Cell
  // (1,2) holds an 'e', so erasing it is a real change; painting what is there already would make
  // no step.
  ASSERT_TRUE(draft.redo());
  ASSERT_TRUE(draft.paint(1, 2, 0)) << "a new change";
  EXPECT_FALSE(draft.redo()) << "what was undone is gone after a new change";
}

TEST(EditorDraftTest, AHundredAndMoreStepsUndoBackToTheFileAsItWas) {
  CLevelDraft draft = opened();
  // Even steps paint 1 and odd ones 0 over a cell that starts empty, so each paint differs from
  // what it finds and makes a step. The last, i = 149, paints 0, which is what the final check
  // reads after the redos.
  for (int i = 0; i < 150; i++) ASSERT_TRUE(draft.paint(2, 1, i % 2 ? 0 : 1)) << i;
  for (int i = 0; i < 150; i++) ASSERT_TRUE(draft.undo()) << i;
  EXPECT_EQ(draft.text(), kLevel);
  for (int i = 0; i < 150; i++) ASSERT_TRUE(draft.redo()) << i;
  EXPECT_EQ(draft.cellAt(2, 1), 0);
}

// 'o' is this level's own: a rock needs a character of its own, given by a legend line.
TEST(EditorDraftTest, AnIdNoCharacterStandsForGetsALegendLine) {
  CLevelDraft draft = opened("world: ice\ntime: 120\nlegend: o = 17\ngrid:\n#####\n#PoX#\n#####");
  // With 'o' taken by 17, no character gives 32 here, so the draft picks '0' and adds its legend
  // line after the one that exists. The paint of 17 below finds 'o' ready and adds no line.
  ASSERT_TRUE(draft.paint(2, 1, 32));
  ASSERT_TRUE(draft.paint(1, 1, 17));
  EXPECT_EQ(draft.text(),
            "world: ice\ntime: 120\nlegend: o = 17\nlegend: 0 = 32\ngrid:\n#####\n#o0X#\n#####");
  EXPECT_EQ(draft.cellAt(2, 1), 32);
}

TEST(EditorDraftTest, ResizingKeepsTheTopLeftAndWallsTheNewEdge) {
  // The text has no line end after its last row. Resizing must keep it so, even when the last row
  // is a new one.
  const std::string small = "world: ice\ntime: 120\ngrid:\n#####\n#P*X#\n#####";
  const struct {
    const char *what;
    int32_t width, height;
    const char *rows;
  } cases[] = {
      {"wider and taller", 7, 4, "#######|#P*X..#|#.....#|#######|"},
      {"narrower: the cut column walled", 4, 3, "####|#P*#|####|"},
      {"bounded to 3 x 3", 1, 0, "###|#P#|###|"},
  };
  for (const auto &c : cases) {
    CLevelDraft draft = opened(small);
    // Growing 5 x 3 to 7 x 4 empties the old right and bottom walls where they now lie inside.
    // Shrinking to 4 x 3 cuts column 4 and walls column 3, so the exit door there is lost until
    // the undo.
    ASSERT_TRUE(draft.resize(c.width, c.height)) << c.what;
    EXPECT_EQ(rows(draft), c.rows) << c.what;
    EXPECT_EQ(draft.text().back(), '#') << c.what << ": the last row still has no line end";
    ASSERT_TRUE(draft.undo()) << c.what;
    EXPECT_EQ(draft.text(), small) << c.what;
  }
  CLevelDraft draft = opened();
  ASSERT_TRUE(draft.resize(60, 8));
  EXPECT_EQ(draft.width(), 50);
  EXPECT_EQ(draft.height(), 8);
  // A full inner row is 1 + 48 + 1 = 50 cells, the width that 60 was cut to. The line ends on both
  // sides are part of the search, so a bare LF would fail it.
  const std::string inside = "\r\n#" + std::string(48, '.') + "#\r\n";
  EXPECT_NE(draft.text().find(inside), std::string::npos) << "the old edge emptied, CR LF kept";
  EXPECT_FALSE(draft.resize(50, 8)) << "the same size is no change";
}

TEST(EditorDraftTest, HeaderValuesChangeTheirLinesOrAddThemBeforeTheGrid) {
  CLevelDraft draft = opened();
  ASSERT_TRUE(draft.setWorld("space"));
  ASSERT_TRUE(draft.setTime(300));
  // The leading tab, the control byte and the last blank go, and the line feed becomes a blank: a
  // title must fit on one header line. This level has no title yet, so its line is added just
  // before "grid:".
  ASSERT_TRUE(draft.setTitle("\tTwo\nlines\x01 "));
  // The second NEED_PUSH is dropped, which leaves two needs. An empty list, further down, removes
  // the line altogether.
  ASSERT_TRUE(draft.setNeeds({NEED_PUSH, NEED_BOMBS, NEED_PUSH}));
  EXPECT_EQ(draft.text(), "# by hand\r\nworld: space\r\ntime: 300\r\nroute: R2 X\r\n"
                          "legend: 1 = 17\r\ntitle: Two lines\r\nneeds: push bombs\r\ngrid:\r\n"
                          "######\r\n#P.*X#\r\n#e..o#\r\n#####1\r\n");
  EXPECT_EQ(draft.source().world, "space");
  EXPECT_EQ(draft.source().time, 300);
  ASSERT_EQ(draft.source().needs.size(), 2u);
  ASSERT_TRUE(draft.setNeeds({}));
  EXPECT_EQ(draft.text().find("needs:"), std::string::npos);

  // Cut to its most on a whole UTF-8 character ("é" is two bytes).
  ASSERT_TRUE(draft.setTitle(std::string(CLevelDraft::kMaxTitle - 1, 'a') + "\xc3\xa9"));
  // The title given is kMaxTitle + 1 bytes long. A cut at kMaxTitle would keep the first byte of
  // the "é" alone, so both its bytes go and one byte of room stays unused.
  EXPECT_EQ(draft.source().title, std::string(CLevelDraft::kMaxTitle - 1, 'a'));
  // Six changes succeeded above: world, time, title, needs, needs emptied, title again. A new
  // successful change in this test must raise this count.
  for (int i = 0; i < 6; i++) ASSERT_TRUE(draft.undo()) << i;
  EXPECT_EQ(draft.text(), kLevel);
}

TEST(EditorDraftTest, ANewLevelIsWalledInAndSaysWhatItLacks) {
  CLevelDraft draft;
  draft.startNew("level01.txt", 8, 6);
  EXPECT_EQ(draft.width(), 8);
  EXPECT_EQ(draft.source().type, 'L');
  EXPECT_FALSE(draft.isChanged());
  std::vector<std::string> faults;
  for (const sLevelFault &f : draft.faults()) faults.push_back(faultText(f));
  EXPECT_EQ(faults, (std::vector<std::string>{"no hero start", "no exit door"}));
  // Id 159 is the hero start and 8 the exit door, one for each fault listed above. Both cells lie
  // inside the walls, which leave columns 1 to 6 and rows 1 to 4 free in an 8 x 6 level.
  ASSERT_TRUE(draft.paint(1, 1, 159));
  ASSERT_TRUE(draft.paint(6, 4, 8));
  EXPECT_TRUE(draft.faults().empty());
}

TEST(EditorDraftTest, EveryFaultIsFoundAtOnceAtItsCell) {
  CLevelDraft draft = opened("world: moon\ntime: 20\ngrid:\n##T###\n#PP..#\n#...g.\n######\n");
  std::vector<std::string> faults;
  for (const sLevelFault &f : draft.faults()) faults.push_back(faultText(f));
  // The order is part of the check: header values first, then the cells row by row, then what the
  // level as a whole lacks. The 'T' in the top row gives two faults, as a misplaced plate and as a
  // gap in the wall.
  EXPECT_EQ(faults, (std::vector<std::string>{
                        "the world must be one of jungle metal maya circus space ice, not 'moon'",
                        "the time must be from 50 to 999, not 20",
                        "row 1, column 3: a target plate in the top row is never checked",
                        "row 1, column 3: the grid is not walled in: a solid wall is needed here",
                        "row 2, column 3: a second hero start",
                        "row 3, column 6: the grid is not walled in: a solid wall is needed here",
                        "no exit door",
                        "an enigmo door needs a key in the level",
                    }));
  // Fault 4 is the second hero start. Its fields count from 0 while its text counts from 1, so x =
  // 2, y = 1 reads "row 2, column 3".
  EXPECT_EQ(draft.faults()[4].x, 2);
  EXPECT_EQ(draft.faults()[4].y, 1);
}

TEST(EditorDraftTest, EveryLevelOfTheSetOpensWithoutAFaultAndUnchanged) {
  int levels = 0;
  for (const auto &entry :
       std::filesystem::directory_iterator(std::string(PEBBRIN_SOURCE_DIR) + "/levels")) {
    const std::string path = entry.path().string();
    char type = 0;
    int32_t number = 0;
    if (!parseLevelFileName(path, &type, &number)) continue;
    std::string text, why;
    ASSERT_TRUE(readSourceText(path, &text, &why)) << path << ": " << why;
    CLevelDraft draft;
    ASSERT_TRUE(draft.open(path, text, &why)) << why;
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(draft.faults().empty()) << path << ": " << faultText(draft.faults().front());
    EXPECT_FALSE(draft.isChanged()) << path;
    levels++;
  }
  // Without this a wrong or empty folder would pass, as the loop would have nothing to check.
  EXPECT_GE(levels, 100);
}

TEST(EditorDraftTest, ASourceThatCannotBeEditedIsRefusedWithItsReason) {
  const std::string wide = std::string(51, '#') + "\n";
  const struct {
    const char *what, *text, *reason;
  } cases[] = {
      {"ragged rows", "world: ice\ntime: 99\ngrid:\n#####\n#PX#\n", "L009.txt:5:5: this row is 4"},
      {"an unknown character", "world: ice\ntime: 99\ngrid:\n#?#\n", "unknown character '?'"},
      {"no grid rows", "world: ice\ntime: 99\ngrid:\n", "the grid has no rows"},
      {"binary bytes",
       "\x7f"
       "ELF\x02\x01\x01\0\0\0",
       "expected 'key: value'"},
  };
  CLevelDraft draft = opened();
  for (const auto &c : cases) {
    std::string why;
    EXPECT_FALSE(draft.open("L009.txt", c.text, &why)) << c.what;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
  }
  std::string why;
  EXPECT_FALSE(draft.open("L009.txt", "world: ice\ntime: 99\ngrid:\n" + wide + wide + wide, &why));
  EXPECT_NE(why.find("51 x 3 cells; the editor takes at most 50 x 50"), std::string::npos) << why;
  EXPECT_EQ(draft.text(), kLevel) << "a refused file leaves the level being edited";
}

} // namespace
