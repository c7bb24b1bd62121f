// editorproof: proving the level being edited (F6). The solver searches its
// map, written as a try writes it, a few milliseconds each frame of the
// editor's loop, behind a progress bar over the level; Escape cancels it.
// The result is said in words, and a solution found is kept to be watched.
#pragma once

#include "KReplay.h"
#include "editortext.h"
#include "leveldraft.h"

#include <string>
#include <vector>

class CSolver;
class KGraphic;

class CEditorProof {
public:
  // The budget of a proof: long enough for the levels a player makes, short
  // enough to wait for, and the states kept within what a desktop spares.
  static const uint32_t kMilliseconds = 60000;
  static const size_t kMemoryBytes = size_t(128) << 20;
  // The search's share of each frame.
  static const uint32_t kSliceMilliseconds = 8;

  // Loads the box, the bar and the question.
  CEditorProof();
  ~CEditorProof();
  CEditorProof(const CEditorProof &) = delete;
  CEditorProof &operator=(const CEditorProof &) = delete;

  // Starts proving the draft; false with the words why it cannot be (its
  // faults, a map that could not be written or loaded).
  bool start(const CLevelDraft &draft, std::string *words);
  bool isRunning() const { return _running; }
  // Searches for this frame's slice, or stops when cancel; true when the
  // proof has ended, with the words saying how.
  bool step(bool cancel, std::string *words);
  // The solution of the last proof that found one, one key set a frame.
  bool isSolved() const { return !_solution.empty(); }
  const std::vector<KKeySet> &solution() const { return _solution; }
  void forget() { _solution.clear(); }

  // The box over the level while the search runs: the bar and what it has done.
  void drawProgress();
  // The question over the level once a solution is found.
  void drawQuestion(const std::string &result);

private:
  void stop();

  CSolver *_solver;
  bool _running = false;
  std::vector<KKeySet> _solution;
  KGraphic *_box, *_bar, *_question;
  CEditorText _text;
};
