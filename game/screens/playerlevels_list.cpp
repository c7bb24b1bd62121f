/*
 * Lists the level source files of one folder and plays a chosen one. Listing works in two passes:
 * the names are gathered and sorted, then each file is parsed, so one that fails keeps its place
 * with a reason. Playing encodes the level into a map file, runs a single game on it with
 * recording off, then puts back the two level globals.
 */
#include "playerlevels_list.h"

#include "KSaveFile.h"
#include "draftfiles.h"
#include "levelfile.h"
#include "mapformat.h"
#include "recording.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// Rewritten for each level shown or played, never read back by anyone else.
const char *const kPlayerMap = "playerlevel.mapd";

bool isLevelFile(const std::filesystem::directory_entry &entry) {
  std::error_code error;
  const std::string name = entry.path().filename().string();
  // The size test comes first so that size() - 4 cannot wrap; a bare ".txt" is refused, and so is
  // "A.TXT", as case counts.
  return entry.is_regular_file(error) && name.size() > 4 && name[0] != '.' &&
         name.compare(name.size() - 4, 4, ".txt") == 0;
}

} // namespace

std::vector<sPlayerLevel> listPlayerLevels() {
  std::vector<sPlayerLevel> levels;
  const std::string folder = KSaveFile::makeSavePath(kPlayerLevelsFolder);
  std::error_code error;
  // With an error code, a missing folder yields an error instead of an exception; the loop is then
  // skipped and the list stays empty.
  std::filesystem::directory_iterator it(folder, error), end;
  for (; !error && it != end; it.increment(error)) {
    if (!isLevelFile(*it)) continue;
    sPlayerLevel level;
    level.name = it->path().filename().string();
    level.path = it->path().string();
    levels.push_back(level);
  }
  std::sort(levels.begin(), levels.end(),
            [](const sPlayerLevel &a, const sPlayerLevel &b) { return a.name < b.name; });
  for (sPlayerLevel &level : levels) {
    sSourceError fault;
    level.readable = readLevelSourceFile(level.path, &level.source, &fault);
    // The line is enough: the file is the one shown.
    if (!level.readable)
      level.why =
          (fault.line > 0 ? "line " + std::to_string(fault.line) + ": " : "") + fault.message;
  }
  return levels;
}

std::string writePlayerLevelMap(const sLevelSource &level) {
  const std::vector<uint8_t> bytes = encodeMapFile(levelMapFile(level));
  if (bytes.empty() || !KSaveFile::write(kPlayerMap, bytes.data(), bytes.size())) return "";
  return KSaveFile::makeSavePath(kPlayerMap);
}

bool playPlayerLevel(const sLevelSource &level, sLevelOutcome *outcome) {
  const std::string path = writePlayerLevelMap(level);
  // Nothing has been touched yet, so a failure leaves the outcome, the recording and the level
  // globals alone.
  if (path.empty()) return false;
  // It plays as the level the game is at, which is left as it was.
  const int32_t played = gLevel, shown = gCurrentLevel;
  sGameSettings settings;
  settings.level = played;
  settings.type = level.type;
  settings.stopAfterLevel = true;
  // Only a pointer into path is kept, so path must outlive the call to playGame.
  settings.mapFile = path.c_str();
  keepRecording(false);
  *outcome = playGame(settings);
  keepRecording(true);
  gLevel = played;
  gCurrentLevel = shown;
  return true;
}
