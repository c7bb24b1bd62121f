// draftfiles: where the editor's levels come from and go. Any level source
// opens, the level set's installed ones too; a level is saved only into the
// player's levels, the "levels" folder of the save folder, through the save
// service, so an installed level is never written over and a save is never
// left half-written. A draft the window closed on before it was saved is kept
// in the save folder, to be offered the next time the editor starts.
#pragma once

#include "leveldraft.h"

#include <string>
#include <vector>

// The folder of the save folder that holds the player's levels.
extern const char *const kPlayerLevelsFolder;

// The name a level opened from path is saved under among the player's
// levels: its file name, kept to letters, digits, '-', '_' and '.', ending in ".txt".
std::string playerLevelName(const std::string &path);
// The first name "level01.txt", "level02.txt"... no player's level has.
std::string newPlayerLevelName();
// The full path of a player's level of that name.
std::string playerLevelPath(const std::string &name);

// Reads the level source at path into the draft; false, the draft unchanged,
// with the reason in words when the file cannot be read or is no level source.
bool openDraftFile(const std::string &path, CLevelDraft *draft, std::string *why);
// Whether a player's level of that name exists.
bool playerLevelExists(const std::string &name);
// Whether the file at path is the player's level of that name, so that
// saving a draft read from it writes over nothing else.
bool isPlayerLevelFile(const std::string &path, const std::string &name);
// Saves the draft as the player's level name. A level that breaks a rule is
// not saved: false with every fault; false too with why the file could not be written.
bool saveDraft(CLevelDraft *draft, const std::string &name, std::vector<std::string> *reasons);

// A draft kept when the window closed on it: its text, the player's level it
// is saved as, and the file it was read from (empty for a new level).
struct sRecoveredDraft {
  std::string text, name, origin;
};
// Keeps the draft in the save folder; false when it cannot be written.
bool keepRecoveredDraft(const sRecoveredDraft &kept);
// Reads the draft kept; false when there is none or it is damaged. The name
// read is made a safe player's level name.
bool readRecoveredDraft(sRecoveredDraft *kept);
// Forgets the draft kept.
void dropRecoveredDraft();
