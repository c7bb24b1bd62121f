/*
 * Turns level names into files of the player's folder and moves drafts between disk and memory. An
 * outside path is reduced to a plain file name by playerLevelName, and inPlayerLevels puts the
 * folder before it. Saving asks the draft for its faults first, and marks it saved only once the
 * write has succeeded. The recovered draft is one separate file, with two header lines before the
 * source text, which keepRecoveredDraft writes and readRecoveredDraft checks and splits again.
 */
#include "draftfiles.h"

#include "KSaveFile.h"
#include "levelfile.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

const char *const kPlayerLevelsFolder = "levels";

namespace {

const size_t kMaxNameLength = 64;
// The draft the window closed on; its first two lines name it and its origin.
const char *const kRecoveredDraft = "editordraft.txt";
const char *const kNameLine = "name: ", *const kOriginLine = "from: ";
// A level source at its largest, with the two lines before it and the
// longest path they may name.
const size_t kMaxDraftBytes = kMaxSourceBytes + 8192;

std::string inPlayerLevels(const std::string &name) {
  return std::string(kPlayerLevelsFolder) + "/" + name;
}

bool endsWith(const std::string &s, const std::string &end) {
  // The size test comes first because the unsigned subtraction would wrap for a string shorter
  // than its ending.
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

} // namespace

// Only '/' separates folders, and each other character outside the set becomes '_': "maps/My
// level!" gives "My_level_.txt".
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
  // Cuts from the front so that the ending survives: a name of 70 characters loses its first 6.
  if (name.size() > kMaxNameLength) name.erase(0, name.size() - kMaxNameLength);
  // An empty name, or one made only of dots, has nothing left before the ending.
  if (name == ".txt") name = "level.txt";
  return name;
}

std::string newPlayerLevelName() {
  char name[32] = "";
  for (int n = 1; n < 10000; n++) {
    snprintf(name, sizeof(name), "level%02d.txt", n);
    // A read of zero bytes serves as an existence test: a negative result means the name is free.
    if (KSaveFile::read(inPlayerLevels(name).c_str(), nullptr, 0) < 0) break;
  }
  return name;
}

std::string playerLevelPath(const std::string &name) {
  return KSaveFile::makeSavePath(inPlayerLevels(name).c_str());
}

bool playerLevelExists(const std::string &name) {
  return KSaveFile::read(inPlayerLevels(name).c_str(), nullptr, 0) >= 0;
}

bool isPlayerLevelFile(const std::string &path, const std::string &name) {
  std::error_code error;
  // Compares the files themselves, so two spellings of one path match. With the error code, a
  // missing file gives false instead of an exception.
  return !path.empty() && std::filesystem::equivalent(path, playerLevelPath(name), error);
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

bool keepRecoveredDraft(const sRecoveredDraft &kept) {
  // A line break in either field would shift the header lines; the text may hold them because it
  // comes last.
  if (kept.name.find('\n') != std::string::npos || kept.origin.find('\n') != std::string::npos)
    return false;
  const std::string text =
      kNameLine + kept.name + "\n" + kOriginLine + kept.origin + "\n" + kept.text;
  return KSaveFile::write(kRecoveredDraft, text.data(), text.size());
}

bool readRecoveredDraft(sRecoveredDraft *kept) {
  // The spare byte lets a file over the limit show itself by its size instead of being cut short
  // unnoticed.
  std::string bytes(kMaxDraftBytes + 1, '\0');
  const long size = KSaveFile::read(kRecoveredDraft, &bytes[0], bytes.size());
  if (size <= 0 || static_cast<size_t>(size) > kMaxDraftBytes) return false;
  bytes.resize(static_cast<size_t>(size));
  // With no line break at all, nameEnd + 1 wraps to 0 and the second search fails too, so the test
  // below returns before nameEnd is used as an offset.
  const size_t nameEnd = bytes.find('\n'), originEnd = bytes.find('\n', nameEnd + 1);
  if (bytes.compare(0, strlen(kNameLine), kNameLine) != 0 || originEnd == std::string::npos ||
      bytes.compare(nameEnd + 1, strlen(kOriginLine), kOriginLine) != 0)
    return false;
  // For "name: level01.txt" the name starts at 6, its line ends at 17, and the origin starts at 18
  // + 6 = 24.
  const size_t nameAt = strlen(kNameLine), originAt = nameEnd + 1 + strlen(kOriginLine);
  kept->name = playerLevelName(bytes.substr(nameAt, nameEnd - nameAt));
  kept->origin = bytes.substr(originAt, originEnd - originAt);
  kept->text = bytes.substr(originEnd + 1);
  return true;
}

void dropRecoveredDraft() {
  std::remove(KSaveFile::makeSavePath(kRecoveredDraft).c_str());
}
