// editorsettings: the panel of the level's settings (F3), over the level:
// its width and height, its world, its time, its title and its idea (the
// needs: words). The arrows choose a row and change its value, letters type
// the title, Space names or drops the idea shown; F3, Return or Escape close
// it. Every change goes to the level at once, and can be undone.
#pragma once

#include "editorkeys.h"
#include "editortext.h"
#include "leveldraft.h"

#include <cstdint>
#include <string>

class KGraphic;

class CEditorSettings {
public:
  // Loads the panel and its chosen row's light.
  CEditorSettings();
  ~CEditorSettings();
  CEditorSettings(const CEditorSettings &) = delete;
  CEditorSettings &operator=(const CEditorSettings &) = delete;

  // Whether the panel shows; F3 opens it.
  bool isOpen() const { return _open; }
  void open() { _open = true; }
  // Acts on the keys of this step.
  void handle(const CEditorKeys &keys, CLevelDraft *draft);
  // Draws the panel over the level's view.
  void draw(const CLevelDraft &draft);
  // What the message line says while the panel is open.
  static const char *hint();

private:
  void change(CLevelDraft *draft, int32_t step);
  void type(const CEditorKeys &keys, CLevelDraft *draft);

  KGraphic *_panel, *_lit;
  CEditorText _text;
  bool _open = false;
  int32_t _row = 0;
  int32_t _need = 0;   // the idea the idea row shows
  std::string _typing; // the title as typed, with the blank a word may be waiting for
};
