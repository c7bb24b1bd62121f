// leveldraft: a level being edited. It holds the level's source (the model
// levelc reads, game/source), changes its lines in place, so that remarks,
// routes and layout survive every edit, and reads the changed text back, so
// that what the editor shows is what levelc would compile. Every change can
// be undone.
#pragma once

#include "drafthistory.h"
#include "levelchecks.h"
#include "levelneeds.h"
#include "levelsource.h"

#include <cstdint>
#include <string>
#include <vector>

class CLevelDraft {
public:
  // The sides a grid may have: a wall round one cell at least, and what the
  // level selection's miniature shows.
  static constexpr int32_t kMinSide = 3, kMaxSide = 50;
  // The longest title kept, in bytes.
  static constexpr size_t kMaxTitle = 60;

  // A new level named file: width x height cells walled in, empty inside.
  void startNew(const std::string &file, int32_t width, int32_t height);
  // Reads a source's text; false, the draft unchanged, with the reason when
  // its form is broken or its grid does not fit the editor. A level that
  // breaks the rules opens, with its faults.
  bool open(const std::string &file, const std::string &text, std::string *why);

  // The source as it stands, its text and the grid's size.
  const sLevelSource &source() const { return _source; }
  std::string text() const { return levelSourceText(_source); }
  int32_t width() const { return _source.width; }
  int32_t height() const { return _source.height; }
  // Whether a cell is on the grid, and its map id (empty off the grid).
  bool isInside(int32_t x, int32_t y) const;
  int32_t cellAt(int32_t x, int32_t y) const;
  // Whether the text differs from what was opened or last saved.
  bool isChanged() const { return text() != _savedText; }
  // The text as it stands was saved.
  void markSaved() { _savedText = text(); }
  // The text as it stands is saved nowhere (a draft brought back).
  void markUnsaved() { _savedText.clear(); }

  // Each change answers false when it changes nothing (and leaves no step).
  // Puts map id into a cell.
  bool paint(int32_t x, int32_t y, int32_t id);
  // Puts map id into every cell of the rectangle between two corners (clipped to the grid).
  bool fill(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t id);
  // Gives the grid a new size, the top left kept: the new edge is wall, what
  // stood on the old edge inside the grid now is emptied. Sides are bounded to
  // kMinSide..kMaxSide.
  bool resize(int32_t width, int32_t height);
  // The header's values; a missing line is added before the grid.
  bool setWorld(const std::string &world);
  bool setTime(int32_t time);
  // Control characters become blanks, blanks round it go, and it is cut to kMaxTitle.
  bool setTitle(const std::string &title);
  // No needs at all takes the line away.
  bool setNeeds(const std::vector<ELevelNeed> &needs);

  // Undoes or redoes one change; false when there is none.
  bool undo();
  bool redo();
  bool canUndo() const { return _history.canUndo(); }
  bool canRedo() const { return _history.canRedo(); }

  // Every rule the level breaks as it stands.
  std::vector<sLevelFault> faults() const { return levelFaults(_source); }

private:
  // The character the grid writes id as, adding a legend line when no
  // character stands for it.
  char charFor(int32_t id, std::vector<sSourceLine> *lines) const;
  // Takes lines as the new source when they read back; a step of the history.
  bool commit(const std::vector<sSourceLine> &lines);
  // Replaces the source by text, which must read.
  bool take(const std::string &text);
  bool setField(const std::string &key, const std::string &value);

  sLevelSource _source;
  CDraftHistory _history;
  std::string _savedText;
};

// A fault in the player's words: where it is (row and column from 1) and
// what, without the grid's characters the checks name.
std::string faultText(const sLevelFault &fault);
