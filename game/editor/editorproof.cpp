/*
 * Runs a solver over the edited level in short slices, so the editor's loop goes on drawing while
 * it searches. start() writes the draft's map and begins the search, step() gives it one slice a
 * frame until it returns true, and stop() frees the solver. The search shares the held keys and
 * the current level with the game, so these are saved before it touches them and put back after. A
 * solution is copied out of the solver, and lasts until the next start() or forget().
 */
#include "editorproof.h"

#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "editortry.h"
#include "editorview.h"
#include "game.h"
#include "pictures.h"
#include "solver.h"
#include "sounds.h"

#include <algorithm>
#include <cstdio>

namespace {

// The box's place over the view and its wells', as the data generator draws them.
const int32_t kBoxW = 440, kBoxH = 130;
const int32_t kBoxX = (CEditorView::kWidth - kBoxW) / 2, kBoxY = (CEditorView::kHeight - kBoxH) / 2;
const int32_t kWellX = 20, kWellW = 400, kTopWellY = 54, kFootWellY = 90;
// The bar lies inside its well with the inset on both sides: 400 - 2 * 2 = 396.
const int32_t kBarInset = 2, kBarW = 396, kBarH = 22, kTextDown = 6;
const size_t kLineChars = 36;

// Only the part after "proof: "; the editor's screen cuts the message at its first ": " to get
// these words back for the question.
std::string resultWords(const CSolver &solver) {
  switch (solver.getStatus()) {
  case SOLVE_SOLVED:
    return "solved in " + std::to_string(solver.getSolution().size()) + " frames";
  case SOLVE_UNSOLVABLE:
    return "proved unsolvable: no way reaches the exit";
  default:
    return "no solution within the budget (" + std::to_string(solver.getStatesSeen()) +
           " states in " + std::to_string(solver.getElapsed() / 1000) + " s)";
  }
}

} // namespace

CEditorProof::CEditorProof()
    : _solver(nullptr), _box(loadDataPicture("data\\interface\\editorproof.bmp")),
      _bar(loadDataPicture("data\\interface\\editorbar.bmp")),
      _question(loadDataPicture("data\\interface\\editorquestion.bmp")) {}

CEditorProof::~CEditorProof() {
  stop();
  freeDataPicture(&_box);
  freeDataPicture(&_bar);
  freeDataPicture(&_question);
}

bool CEditorProof::start(const CLevelDraft &draft, std::string *words) {
  // A new start drops the search under way and the old solution, even if the draft is then
  // refused, so a solution is not left over from an earlier draft.
  stop();
  _solution.clear();
  *words = faultRefusal(draft, "cannot prove it");
  if (!words->empty()) return false;
  std::string path;
  if (!writeTryMap(draft, &path)) {
    *words = "cannot prove it: its map could not be written";
    return false;
  }
  sSolveSettings settings;
  settings.level = gLevel;
  settings.type = draft.source().type;
  settings.mapFile = path.c_str();
  settings.milliseconds = kMilliseconds;
  settings.memoryBytes = kMemoryBytes;
  // The search's game is the game's own, which would take the player's keys
  // and the level's tune: they are put back.
  const KKeySet keys = KInput::getHeldKeys();
  const int32_t level = gLevel, shown = gCurrentLevel;
  _solver = new CSolver;
  _running = _solver->begin(settings);
  KInput::setHeldKeys(keys);
  gLevel = level;
  gCurrentLevel = shown;
  playTune("data\\musiques\\decompte.wav");
  if (!_running) {
    // The solver exists even when begin() fails, so it is freed here.
    stop();
    *words = "cannot prove it: its map could not be loaded";
    return false;
  }
  *words = "proving...";
  return true;
}

bool CEditorProof::step(bool cancel, std::string *words) {
  // False also means that nothing is running; words is then left untouched.
  if (!_running) return false;
  if (cancel) {
    stop();
    *words = "proof cancelled";
  } else {
    const KKeySet keys = KInput::getHeldKeys();
    // The frames the search plays would sound their effects.
    KSound::setEffectsMuted(true);
    const ESolveStatus status = _solver->run(kSliceMilliseconds);
    KSound::setEffectsMuted(false);
    KInput::setHeldKeys(keys);
    if (status == SOLVE_SEARCHING) return false;
    *words = "proof: " + resultWords(*_solver);
    // Copied before stop(), which deletes the solver that holds it; the words above are built
    // first for the same reason.
    if (status == SOLVE_SOLVED) _solution = _solver->getSolution();
    stop();
  }
  if (KMiscTools::isHeadless()) printf("%s\n", words->c_str());
  return true;
}

void CEditorProof::stop() {
  // With no solver there is nothing to undo, so start() and the destructor can call this
  // unconditionally.
  if (!_solver) return;
  const KKeySet keys = KInput::getHeldKeys();
  const int32_t level = gLevel, shown = gCurrentLevel;
  _solver->end();
  KInput::setHeldKeys(keys);
  gLevel = level;
  gCurrentLevel = shown;
  delete _solver;
  _solver = nullptr;
  _running = false;
}

void CEditorProof::drawProgress() {
  if (!_running) return;
  drawWhole(_box, kBoxX, kBoxY);
  const float done = std::clamp(_solver->getProgress(), 0.0f, 1.0f);
  // Progress 0.5 gives 198 of the 396 pixels; below one whole pixel no bar is drawn.
  const int32_t width = static_cast<int32_t>(done * kBarW);
  if (_bar && width > 0)
    _bar->blitRect(0, 0, width, kBarH, kBoxX + kWellX + kBarInset, kBoxY + kTopWellY + kBarInset);
  // Whole seconds, rounded down: 1999 ms shows as "1 s of 60 s".
  const std::string line = std::to_string(_solver->getStatesSeen()) + " states, " +
                           std::to_string(_solver->getElapsed() / 1000) + " s of " +
                           std::to_string(kMilliseconds / 1000) + " s";
  _text.drawCentred(line, kBoxX + kWellX, kBoxX + kWellX + kWellW, kBoxY + kFootWellY + kTextDown,
                    kLineChars);
}

void CEditorProof::drawQuestion(const std::string &result) {
  drawWhole(_question, kBoxX, kBoxY);
  _text.drawCentred(result, kBoxX + kWellX, kBoxX + kWellX + kWellW, kBoxY + kTopWellY + kTextDown,
                    kLineChars);
  _text.drawCentred("return or space: yes   esc: no", kBoxX + kWellX, kBoxX + kWellX + kWellW,
                    kBoxY + kFootWellY + kTextDown, kLineChars);
}
