/*
 * Turns the words of a needs value into ELevelNeed values and back, both ways through the one
 * table kNeeds. parseNeeds looks up each word there and the messages list its names, so a new need
 * takes an enum value and one table row.
 */
#include "levelneeds.h"

#include <algorithm>

namespace {

const struct {
  ELevelNeed need;
  const char *name;
} kNeeds[] = {
    {NEED_BOMBS, "bombs"},       {NEED_PUSH, "push"}, {NEED_EAT, "eat"},
    {NEED_MONSTERS, "monsters"}, {NEED_LAVA, "lava"}, {NEED_PILLS, "pills"},
};

bool needOfName(const std::string &word, ELevelNeed *need) {
  for (const auto &entry : kNeeds) {
    if (word != entry.name) continue;
    *need = entry.need;
    return true;
  }
  return false;
}

} // namespace

const char *needName(ELevelNeed need) {
  for (const auto &entry : kNeeds)
    if (entry.need == need) return entry.name;
  return "";
}

std::string needWords() {
  std::string words;
  for (const auto &entry : kNeeds) words += (words.empty() ? "" : " ") + std::string(entry.name);
  return words;
}

bool parseNeeds(const std::string &value, std::vector<ELevelNeed> *needs, std::string *error,
                size_t *badAt) {
  needs->clear();
  *badAt = 0;
  size_t at = value.find_first_not_of(" \t");
  if (at == std::string::npos) {
    *error = "name the level's idea with one or more of: " + needWords();
    return false;
  }
  while (at != std::string::npos) {
    // The last word may have no blank after it: the search then gives npos, which min turns into
    // the value's length. In "bombs  push" the words start at 0 and 7.
    const size_t end = std::min(value.find_first_of(" \t", at), value.size());
    const std::string word = value.substr(at, end - at);
    ELevelNeed need = NEED_BOMBS;
    *badAt = at;
    if (!needOfName(word, &need)) {
      *error = "unknown need '" + word + "': the needs are " + needWords();
      return false;
    }
    if (std::find(needs->begin(), needs->end(), need) != needs->end()) {
      *error = "'" + word + "' is named twice";
      return false;
    }
    // Words before a faulty one stay in *needs when the result is false.
    needs->push_back(need);
    at = value.find_first_not_of(" \t", end);
  }
  return true;
}
