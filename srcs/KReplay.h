// KReplay: the keys held at every input step, read from or written to a text
// file a person can edit. One line per run of identical steps:
//     [COUNT*] KEY KEY ...
// where KEY is a key name ("LEFT", "SPACE", "A", "F1", ...) and "-" alone means
// no key is held. Blank lines and lines starting with '#' are ignored, and a
// '#' after the keys starts a remark, of any length. A file with a NUL byte
// is no replay.
#pragma once

#include "KInput.h"

#include <bitset>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

typedef std::bitset<K_VK_COUNT> KKeySet;

class KReplay {
public:
  // Reads one line's run; false with a reason in *what for a malformed line.
  // A blank or comment line gives a count of 0.
  static bool parseLine(const char *line, int32_t *count, KKeySet *keys, std::string *what);
  // The line written for a run of count steps holding keys.
  static std::string formatLine(int32_t count, const KKeySet &keys);
  // The lines of a whole replay held in memory, one key set a step, and back:
  // what a tool that plays the game itself reads and writes.
  static std::string formatSteps(const std::vector<KKeySet> &steps);
  static bool parseSteps(const std::string &text, std::vector<KKeySet> *steps, std::string *what);

  // Playback: load a whole file, then take one step's keys at a time.
  static bool load(const char *filename, std::string *error);
  static bool isLoaded();
  // The keys of the next step; false when the replay has no more steps.
  static bool next(KKeySet *keys);
  // The replay has given all its steps.
  static bool isUsedUp();
  static void unload();
  // Asked now and then while a long file loads: true stops the load (a close
  // request came).
  static void setCancelCheck(bool (*cancelled)());

  // Recording: each step's keys are appended, identical steps merged.
  static bool openRecord(const char *filename, std::string *error);
  static bool isRecording();
  static void record(const KKeySet &keys);
  // Writes what is left; false (said on stderr) when any write of the
  // recording failed.
  static bool closeRecord();
};
