#include "editorscreen.h"

#include "CLevel.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "draftfiles.h"
#include "editorkeys.h"
#include "editorpanel.h"
#include "editorproof.h"
#include "editorsettings.h"
#include "editortry.h"
#include "editorview.h"
#include "sounds.h"

#include <cstdio>

namespace {

// A new level fills the view, with a wall round it.
const int32_t kNewWidth = 20, kNewHeight = 12;

// What the editor waits for an answer to: Escape again to leave; or
// Return or Space for yes, Escape for no, any other key going on unanswered.
enum EQuestion {
  QUESTION_NONE,
  QUESTION_LEAVE,
  QUESTION_OVERWRITE,
  QUESTION_WATCH,
  QUESTION_RECOVER
};

struct sEditor {
  CLevelDraft draft;
  CEditorCursor cursor;
  CEditorKeys keys;
  CEditorSettings settings;
  CEditorProof proof;
  std::string name;      // among the player's levels
  std::string origin;    // the file the draft was read from, empty for a new level
  bool ownsCopy = false; // the player's level name was read or written by this draft
  std::string message;   // shown until the next key
  EQuestion question = QUESTION_NONE;
  std::string proofResult; // what the last proof found, while the question shows
  sRecoveredDraft recovered;
  bool leaving = false;
  bool painting = false;   // a button is down on the level
  bool buttonDown = false; // a button was down at the step before
  int32_t paintedX = -1, paintedY = -1;
  // The faults take turns on the message line, each as long as it takes to read.
  size_t faultShown = 0;
  int32_t faultFrames = 0;

  void take(const std::string &file, const std::string &levelName) {
    origin = file;
    name = levelName;
    ownsCopy = isPlayerLevelFile(file, name);
    // The cursor starts where the hero does.
    const sLevelSource &level = draft.source();
    for (int32_t i = 0; i < level.width * level.height; i++)
      if (getMapKind(level.ids[i]) == MAPKIND_HERO_START) {
        cursor.moveTo(draft, i % level.width, i / level.width);
        break;
      }
  }

  void ask(EQuestion asked, const std::string &words) {
    question = asked;
    message = words;
  }

  // A player's level of that name that this draft was neither read from nor
  // saved to holds other work: it is written over only when the player says so.
  void save(bool overwrite) {
    if (!overwrite && !ownsCopy && draft.faults().empty() && playerLevelExists(name)) {
      ask(QUESTION_OVERWRITE, std::string(kPlayerLevelsFolder) + "/" + name +
                                  " exists: return or space writes over it, escape keeps it");
      return;
    }
    std::vector<std::string> reasons;
    if (saveDraft(&draft, name, &reasons)) {
      ownsCopy = true;
      message = "saved as " + std::string(kPlayerLevelsFolder) + "/" + name;
      return;
    }
    message = "not saved";
    if (!draft.faults().empty())
      message += ", " + std::to_string(reasons.size()) + " fault" +
                 (reasons.size() > 1 ? "s" : "") + ": " + reasons.front();
    else if (!reasons.empty())
      message += ": " + reasons.front();
  }

  void leave() {
    if (question == QUESTION_LEAVE || !draft.isChanged()) {
      leaving = true;
      return;
    }
    ask(QUESTION_LEAVE, "unsaved changes! escape again leaves, other keys stay");
  }

  void prove() {
    if (proof.start(draft, &message)) proofResult.clear();
  }

  void proving() {
    std::string words;
    if (!proof.step(keys.pressed(K_VK_ESCAPE), &words)) return;
    message = words;
    if (!proof.isSolved()) return;
    proofResult = words.substr(words.find(": ") + 2);
    ask(QUESTION_WATCH, words + ": watch it? return or space: yes, escape: no");
  }

  void bringBack() {
    std::string why;
    if (!draft.open(recovered.origin, recovered.text, &why)) {
      message = "the level kept cannot be opened: " + why;
      return;
    }
    draft.markUnsaved();
    take(recovered.origin, recovered.name);
    message = "brought back: " + name + ", not saved yet";
  }

  // The answer to a question other than leaving's; false when the key
  // answers nothing and goes on to act as usual.
  bool answer() {
    const bool yes = keys.pressed(K_VK_RETURN) || keys.pressed(K_VK_SPACE);
    const bool no = keys.pressed(K_VK_ESCAPE);
    const EQuestion asked = question;
    question = QUESTION_NONE;
    message.clear();
    if (yes && asked == QUESTION_OVERWRITE) save(true);
    if (yes && asked == QUESTION_WATCH) {
      message = watchSolution(draft, proof.solution());
      keys.settle();
    }
    if (yes && asked == QUESTION_RECOVER) bringBack();
    if ((yes || no) && asked == QUESTION_RECOVER) dropRecoveredDraft();
    return yes || no;
  }

  void handleKeys() {
    if (proof.isRunning()) {
      proving();
      return;
    }
    if (settings.isOpen()) {
      settings.handle(keys, &draft);
      return;
    }
    if (question != QUESTION_NONE && question != QUESTION_LEAVE && keys.anyPressed() && answer())
      return;
    if (keys.pressed(K_VK_ESCAPE)) {
      leave();
      return;
    }
    if (!keys.anyPressed() && !keys.held(K_VK_LEFT) && !keys.held(K_VK_RIGHT) &&
        !keys.held(K_VK_UP) && !keys.held(K_VK_DOWN))
      return;
    if (keys.anyPressed()) {
      question = QUESTION_NONE;
      message.clear();
    }
    if (keys.control()) {
      if (keys.pressed(K_VK_S)) save(false);
      if (keys.pressed(K_VK_Z) && !draft.undo()) message = "nothing to undo";
      if (keys.pressed(K_VK_Y) && !draft.redo()) message = "nothing to redo";
      return;
    }
    const struct {
      EKeyboardLayout key;
      int32_t dx, dy;
    } arrows[] = {{K_VK_LEFT, -1, 0}, {K_VK_RIGHT, 1, 0}, {K_VK_UP, 0, -1}, {K_VK_DOWN, 0, 1}};
    for (const auto &arrow : arrows)
      if (keys.repeating(arrow.key)) cursor.move(draft, arrow.dx, arrow.dy, keys.shift());
    if (keys.pressed(K_VK_TAB)) cursor.chooseNext(keys.shift() ? -1 : 1);
    if (keys.pressed(K_VK_F3)) settings.open();
    if (keys.pressed(K_VK_F5)) {
      message = tryLevel(draft);
      keys.settle();
    }
    if (keys.pressed(K_VK_F6)) prove();
    if (keys.pressed(K_VK_SPACE)) cursor.paint(&draft);
    if (keys.pressed(K_VK_BACK)) cursor.erase(&draft);
  }

  // The left button paints every cell the pointer crosses while it is down,
  // the right one empties them; a click on the palette's strip chooses.
  void handleMouse(const CEditorView &view) {
    const bool left = KInput::getLeftButtonState(), right = KInput::getRightButtonState();
    const bool clicked = (left || right) && !buttonDown;
    buttonDown = left || right;
    if (settings.isOpen() || proof.isRunning()) return;
    if (!left && !right) {
      painting = false;
      return;
    }
    int32_t x = 0, y = 0, step = 0;
    if (clicked && CEditorPanel::stripStepAt(KInput::getMouseX(), KInput::getMouseY(), &step)) {
      cursor.chooseNext(step);
      return;
    }
    if (!view.cellAt(draft, cursor, KInput::getMouseX(), KInput::getMouseY(), &x, &y)) return;
    if (painting && x == paintedX && y == paintedY) return;
    if (!painting) {
      question = QUESTION_NONE;
      message.clear();
    }
    painting = true;
    paintedX = x;
    paintedY = y;
    cursor.moveTo(draft, x, y);
    if (left)
      cursor.paint(&draft);
    else
      cursor.erase(&draft);
  }

  // What the message line says when nothing was just done: the fault at the
  // cursor, else every fault in turn, else that the level may be saved.
  std::string statusLine() {
    if (settings.isOpen()) return CEditorSettings::hint();
    if (proof.isRunning()) return "proving the level: escape cancels";
    if (!message.empty()) return message;
    const std::vector<sLevelFault> faults = draft.faults();
    if (faults.empty()) return "no faults: control+s saves";
    for (const sLevelFault &fault : faults)
      if (fault.x == cursor.x() && fault.y == cursor.y()) return "here: " + faultText(fault);
    if (faults.size() == 1) return "1 fault: " + faultText(faults.front());
    auto line = [&](size_t i) {
      return "fault " + std::to_string(i + 1) + " of " + std::to_string(faults.size()) + ": " +
             faultText(faults[i]);
    };
    faultShown %= faults.size();
    if (++faultFrames > CEditorPanel::framesToRead(line(faultShown))) {
      faultShown = (faultShown + 1) % faults.size();
      faultFrames = 0;
    }
    return line(faultShown);
  }
};

} // namespace

int runLevelEditor(const std::string &file) {
  sEditor editor;
  if (file.empty()) {
    editor.name = newPlayerLevelName();
    editor.draft.startNew(editor.name, kNewWidth, kNewHeight);
  } else {
    std::string why;
    if (!openDraftFile(file, &editor.draft, &why)) {
      KMiscTools::messageBox("Pebbrin", ("This level cannot be edited: " + why).c_str());
      return 1;
    }
    editor.take(file, playerLevelName(file));
  }
  if (readRecoveredDraft(&editor.recovered))
    editor.ask(QUESTION_RECOVER, "the window closed on " + editor.recovered.name +
                                     " before it was saved: return or space brings it back, "
                                     "escape drops it");
  CEditorView view;
  CEditorPanel panel;
  KInput::showPointer();
  playTune("data\\musiques\\decompte.wav");
  while (!editor.leaving && !KWindow::isQuit()) {
    editor.keys.update();
    editor.handleKeys();
    editor.handleMouse(view);
    editor.cursor.keepOnGrid(editor.draft);
    editor.cursor.scrollView(editor.draft, CEditorView::kColumns, CEditorView::kRows);
    view.useWorld(editor.draft.source().world);
    view.draw(editor.draft, editor.cursor);
    editor.settings.draw(editor.draft);
    editor.proof.drawProgress();
    if (editor.question == QUESTION_WATCH) editor.proof.drawQuestion(editor.proofResult);
    panel.draw(&view, editor.draft, editor.cursor, editor.name, editor.statusLine());
    KWindow::flipBackBuffer();
  }
  // The kit cannot refuse a close: a draft it closes on is kept for the next start.
  if (!editor.leaving && editor.draft.isChanged() &&
      !keepRecoveredDraft({editor.draft.text(), editor.name, editor.origin}))
    fprintf(stderr, "pebbrin: the level being edited could not be kept\n");
  return 0;
}
