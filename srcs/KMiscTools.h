// KMiscTools: the program's folder and data file names, the millisecond clock,
// timed waits, message boxes, the year and opening a page in the browser.
#pragma once

#include <cstdint>

class KMiscTools {
public:
  // Finds the executable's folder and starts the clock.
  static void initMiscTools();
  // Turns a name of the game's files ("data\levels.ini", "pebbrin.ini") into a
  // full path: below the executable's folder, unless its data folder is not
  // there and an installed share/pebbrin has one (an installed game). The
  // result lives in one buffer, valid until the next call.
  static const char *makeFilePath(const char *filename);
  // Shows a modal message box (stderr only when headless); returns once closed.
  static void messageBox(const char *title, const char *text);
  // Waits milliseconds, handling window events when pollevents is true; makes
  // one pass and returns at once for 0 or less, and when headless.
  static void pause(int32_t milliseconds, bool pollevents);
  static int32_t getYear();
  static void initMillisecond();
  // Milliseconds from a fixed origin; only differences mean anything.
  static uint32_t getMilliseconds();
  // Opens url (a web address or a local file path) in the user's browser.
  static void launchURL(const char *url, bool maximised);

  // Headless runs: no window, no sound device, no waiting, messages on stderr.
  static void setHeadless(bool headless);
  static bool isHeadless();
  // Reads the data folder ("data\...") from dir instead of the program's folder.
  static void setDataFolder(const char *dir);
  // The executable's folder, without a trailing slash.
  static const char *getProgramFolder();
};
