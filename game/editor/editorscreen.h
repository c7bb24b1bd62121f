// editorscreen: the level editor's screen and its loop: the level drawn
// above the panel, the keyboard's cursor and the mouse painting it, undo and
// redo, saving among the player's levels, and leaving, asked first when a
// change is not saved.
#pragma once

#include <string>

// Edits the level source at file, or a new level when file is empty, until
// the player leaves or the window closes. The exit status: 0, or 1 when the
// file cannot be edited (the reason said in a message box and on stderr).
int runLevelEditor(const std::string &file);
