// editorpanel: the panel under the level: the palette's strip round the
// chosen item, its name, the cursor's cell, the level's size and file, and
// one line of messages.
#pragma once

#include "editortext.h"
#include "editorview.h"

#include <string>

class KGraphic;

class CEditorPanel {
public:
  // Where the panel lies: under the view, the width of the screen.
  static constexpr int32_t kTop = CEditorView::kHeight;
  // The characters a message line holds.
  static constexpr size_t kMessageChars = 61;

  // Loads the panel's picture and its chosen item's frame.
  CEditorPanel();
  ~CEditorPanel();
  CEditorPanel(const CEditorPanel &) = delete;
  CEditorPanel &operator=(const CEditorPanel &) = delete;

  // Draws the panel for the level saved as name, with message on its last
  // line; a message longer than the line runs through it, a frame a step.
  void draw(CEditorView *view, const CLevelDraft &draft, const CEditorCursor &cursor,
            const std::string &name, const std::string &message);

  // The frames the message line needs to show all of a message once.
  static int32_t framesToRead(const std::string &message);
  // Which item of the strip lies under a point of the screen, as a step from
  // the chosen one (-3 to 3); false off the strip.
  static bool stripStepAt(int32_t px, int32_t py, int32_t *step);

private:
  // The part of a long message the line shows at the frame-th frame it is shown.
  static std::string runningPart(const std::string &message, int32_t frame);

  KGraphic *_panel, *_chosen;
  CEditorText _text;
  std::string _shown; // the message shown, and for how many frames
  int32_t _shownFor = 0;
};
