#include "draftfiles.h"

#include "KSaveFile.h"
#include "levelfile.h"

#include <cstdio>

const char *const kPlayerLevelsFolder = "levels";

namespace {

const size_t kMaxNameLength = 64;

std::string inPlayerLevels(const std::string &name) {
  return std::string(kPlayerLevelsFolder) + "/" + name;
}

bool endsWith(const std::string &s, const std::string &end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

} // namespace

std::string playerLevelName(const std::string &path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  for (char &c : name) {
    const bool fine = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.';
    if (!fine) c = '_';
  }
  // A leading dot would hide the file, and ".." must never name a folder.
  name.erase(0, name.find_first_not_of('.'));
  if (!endsWith(name, ".txt")) name += ".txt";
  if (name.size() > kMaxNameLength) name.erase(0, name.size() - kMaxNameLength);
  if (name == ".txt") name = "level.txt";
  return name;
}

std::string newPlayerLevelName() {
  char name[32] = "";
  for (int n = 1; n < 10000; n++) {
    snprintf(name, sizeof(name), "level%02d.txt", n);
    if (KSaveFile::read(inPlayerLevels(name).c_str(), nullptr, 0) < 0) break;
  }
  return name;
}

std::string playerLevelPath(const std::string &name) {
  return KSaveFile::makeSavePath(inPlayerLevels(name).c_str());
}

bool openDraftFile(const std::string &path, CLevelDraft *draft, std::string *why) {
  std::string text, reason;
  if (!readSourceText(path, &text, &reason)) {
    *why = path + ": " + reason;
    return false;
  }
  return draft->open(path, text, why);
}

bool saveDraft(CLevelDraft *draft, const std::string &name, std::vector<std::string> *reasons) {
  reasons->clear();
  for (const sLevelFault &fault : draft->faults()) reasons->push_back(faultText(fault));
  if (!reasons->empty()) return false;
  const std::string text = draft->text();
  if (!KSaveFile::write(inPlayerLevels(name).c_str(), text.data(), text.size())) {
    reasons->push_back("cannot write " + playerLevelPath(name));
    return false;
  }
  draft->markSaved();
  return true;
}
