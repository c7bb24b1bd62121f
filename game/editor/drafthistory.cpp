/*
 * Keeps two stacks of whole texts: undo and redo pop one and push the caller's current text on the
 * other, so the caller must then adopt the text it gets.
 */
#include "drafthistory.h"

void CDraftHistory::changed(const std::string &before) {
  // Undo and redo only move steps across, so the limit is needed here alone.
  if (_undo.size() == kMaxSteps) _undo.erase(_undo.begin());
  _undo.push_back(before);
  _redo.clear();
}

bool CDraftHistory::undo(const std::string &current, std::string *before) {
  if (_undo.empty()) return false;
  *before = _undo.back();
  _undo.pop_back();
  _redo.push_back(current);
  return true;
}

bool CDraftHistory::redo(const std::string &current, std::string *after) {
  if (_redo.empty()) return false;
  *after = _redo.back();
  _redo.pop_back();
  _undo.push_back(current);
  return true;
}

void CDraftHistory::clear() {
  _undo.clear();
  _redo.clear();
}
