// levelneeds: the words of a level source's "needs:" line, which name the
// level's idea: what the player must use to finish it. The set is small and
// fixed, each word a rule of the game that a check can take away from the
// level (no bombs laid, no rock pushed, the monsters removed...).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The needs a level may name.
enum ELevelNeed {
  NEED_BOMBS,    // laying bombs
  NEED_PUSH,     // pushing a rock or a diamond sideways
  NEED_EAT,      // eating or pushing a neighbour without moving (Space and an arrow)
  NEED_MONSTERS, // what the monsters do: a Darker digging, one crushed or blown up
  NEED_LAVA,     // spreading lava
  NEED_PILLS,    // a pill's invincibility
};

// The word of a need, as a source writes it ("bombs").
const char *needName(ELevelNeed need);
// Every word of the set, separated by blanks, for messages.
std::string needWords();
// Reads a "needs:" value: one or more words of the set, separated by blanks,
// each named once. False with the fault in *error and the offset of the word
// at fault in value in *badAt.
bool parseNeeds(const std::string &value, std::vector<ELevelNeed> *needs, std::string *error,
                size_t *badAt);
