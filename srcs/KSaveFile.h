// KSaveFile: where the game's save files live and how they are written. The
// folder is the program's own when it holds the data folder and is writable
// (a portable copy), else
// $XDG_DATA_HOME/pebbrin (~/.local/share/pebbrin). A save goes to a temporary
// file in that folder, is flushed and renamed over the old file, so a crash or
// a full disk never leaves a half-written save.
#pragma once

#include <cstddef>
#include <string>

class KSaveFile {
public:
  // Forces the save folder (created when needed); an empty dir restores the default.
  static void setSaveFolder(const char *dir);
  // The save folder, chosen (and created) on first use.
  static std::string getSaveFolder();
  // Full path of a save file name in the save folder.
  static std::string makeSavePath(const char *name);
  // Reads up to maxLen bytes of a save file; the number read, or -1 when it
  // cannot be opened.
  static long read(const char *name, void *buffer, size_t maxLen);
  // Replaces a save file with len bytes, atomically; false (old file kept) on
  // failure. A name may hold a folder of the save folder, created when needed.
  static bool write(const char *name, const void *data, size_t len);
  // The default folder for a program in programFolder: that folder when it
  // holds a data folder and a file can be created in it, else the user's data
  // folder (created when needed).
  static std::string chooseSaveFolder(const char *programFolder);
};
