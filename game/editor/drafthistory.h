// drafthistory: the undo and redo of a level being edited. Each step keeps
// the whole source text from before a change: a 50 x 50 level is a few
// kilobytes, so keeping texts is simpler and safer than undoing edits.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CDraftHistory {
public:
  // The most steps kept; the oldest go first.
  static constexpr size_t kMaxSteps = 200;

  // A change was made to the text before: it can be undone, and what was undone is lost.
  void changed(const std::string &before);
  // The text to go back to from current; false when there is none.
  bool undo(const std::string &current, std::string *before);
  // The text undone last, from current; false when there is none.
  bool redo(const std::string &current, std::string *after);
  // Forgets every step.
  void clear();
  // Whether a step can be undone or redone.
  bool canUndo() const { return !_undo.empty(); }
  bool canRedo() const { return !_redo.empty(); }

private:
  std::vector<std::string> _undo, _redo;
};
