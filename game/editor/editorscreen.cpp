#include "editorscreen.h"

#include "CLevel.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "draftfiles.h"
#include "editorkeys.h"
#include "editorpanel.h"
#include "editorsettings.h"
#include "editortry.h"
#include "editorview.h"
#include "sounds.h"

namespace {

// A new level fills the view, with a wall round it.
const int32_t kNewWidth = 20, kNewHeight = 12;

struct sEditor {
  CLevelDraft draft;
  CEditorCursor cursor;
  CEditorKeys keys;
  CEditorSettings settings;
  std::string name;    // among the player's levels
  std::string message; // shown until the next key
  bool asking = false; // Escape was pressed with changes unsaved
  bool leaving = false;
  bool painting = false;   // a button is down on the level
  bool buttonDown = false; // a button was down at the step before
  int32_t paintedX = -1, paintedY = -1;
  // The faults take turns on the message line, each as long as it takes to read.
  size_t faultShown = 0;
  int32_t faultFrames = 0;

  void save() {
    std::vector<std::string> reasons;
    if (saveDraft(&draft, name, &reasons)) {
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
    if (asking || !draft.isChanged()) {
      leaving = true;
      return;
    }
    asking = true;
    message = "unsaved changes! escape again leaves, other keys stay";
  }

  void handleKeys() {
    if (settings.isOpen()) {
      settings.handle(keys, &draft);
      return;
    }
    if (keys.pressed(K_VK_ESCAPE)) {
      leave();
      return;
    }
    if (!keys.anyPressed() && !keys.held(K_VK_LEFT) && !keys.held(K_VK_RIGHT) &&
        !keys.held(K_VK_UP) && !keys.held(K_VK_DOWN))
      return;
    if (keys.anyPressed()) {
      asking = false;
      message.clear();
    }
    if (keys.control()) {
      if (keys.pressed(K_VK_S)) save();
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
    if (keys.pressed(K_VK_F5)) message = tryLevel(draft);
    if (keys.pressed(K_VK_SPACE)) cursor.paint(&draft);
    if (keys.pressed(K_VK_BACK)) cursor.erase(&draft);
  }

  // The left button paints every cell the pointer crosses while it is down,
  // the right one empties them; a click on the palette's strip chooses.
  void handleMouse(const CEditorView &view) {
    const bool left = KInput::getLeftButtonState(), right = KInput::getRightButtonState();
    const bool clicked = (left || right) && !buttonDown;
    buttonDown = left || right;
    if (settings.isOpen()) return;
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
      asking = false;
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
    editor.name = playerLevelName(file);
    // The cursor starts where the hero does.
    const sLevelSource &level = editor.draft.source();
    for (int32_t i = 0; i < level.width * level.height; i++)
      if (getMapKind(level.ids[i]) == MAPKIND_HERO_START) {
        editor.cursor.moveTo(editor.draft, i % level.width, i / level.width);
        break;
      }
  }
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
    panel.draw(&view, editor.draft, editor.cursor, editor.name, editor.statusLine());
    KWindow::flipBackBuffer();
  }
  return 0;
}
