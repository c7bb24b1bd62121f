// KReplay: the keys held and the pointer at every input step, read from or
// written to a text file a person can edit. One line per run of identical
// steps:
//     [COUNT*] KEY KEY ...
// where KEY is a key name ("LEFT", "SPACE", "A", "F1", ...) and "-" alone means
// no key is held. A line
//     MOUSE X Y BUTTON ...
// (BUTTON "LEFT" or "RIGHT", "-" for none) puts the pointer at X Y with those
// buttons down from the next run on, until the next such line; before the
// first, it is at 0 0 with no button down. Readers from before these lines
// refuse them as an unknown key "MOUSE". Blank lines and lines starting with
// '#' are ignored, and a '#' after the keys starts a remark, of any length. A
// file with a NUL byte is no replay. A recording opens with the state its
// game starts from, as lines "#! NAME VALUE" (a lower-case name, one value
// without blanks): the key reader skips them as remarks, readStartLines gives
// them to the game.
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
  // Reads one line's run; false with a reason in *what for a malformed line
  // (a pointer line among them). A blank or comment line gives a count of 0.
  static bool parseLine(const char *line, int32_t *count, KKeySet *keys, std::string *what);
  // The line written for a run of count steps holding keys.
  static std::string formatLine(int32_t count, const KKeySet &keys);
  // The lines of a whole replay held in memory, one key set a step, and back:
  // what a tool that plays the game itself reads and writes.
  static std::string formatSteps(const std::vector<KKeySet> &steps);
  static bool parseSteps(const std::string &text, std::vector<KKeySet> *steps, std::string *what);

  // One "MOUSE X Y BUTTON ..." line: true with the pointer it gives; false
  // for any other line. A line whose first word is MOUSE but is not of that
  // form is malformed (*what says why).
  static bool parseMouseLine(const char *line, sMouseState *mouse, std::string *what);
  static std::string formatMouseLine(const sMouseState &mouse);

  // One "#! NAME VALUE" line: true with its name and value; false for any
  // other line. A line that opens with "#!" but is not of that form is
  // malformed (*what says why).
  static bool parseStartLine(const char *line, std::string *name, std::string *value,
                             std::string *what);
  static std::string formatStartLine(const std::string &name, const std::string &value);
  // The start lines of a replay file, in order, each with its line number;
  // false with the file and line in *error when one is malformed or the file
  // cannot be read.
  struct sStartLine {
    std::string name, value;
    int32_t line;
  };
  static bool readStartLines(const char *filename, std::vector<sStartLine> *lines,
                             std::string *error);

  // Playback: load a whole file, then take one step's keys at a time.
  static bool load(const char *filename, std::string *error);
  static bool isLoaded();
  // The keys and the pointer of the next step; false when the replay has no
  // more steps (then no key and no button is down).
  static bool next(KKeySet *keys, sMouseState *mouse = nullptr);
  // The replay has given all its steps.
  static bool isUsedUp();
  static void unload();
  // Asked now and then while a long file loads: true stops the load (a close
  // request came).
  static void setCancelCheck(bool (*cancelled)());

  // Recording: each step's keys are appended, identical steps merged. The
  // pointer is written where it changed, and only for the steps it was read
  // at (told by mouseRead before the next step), so a game that never looks
  // at the mouse is recorded as keys alone.
  static bool openRecord(const char *filename, std::string *error);
  static bool isRecording();
  static void record(const KKeySet &keys, const sMouseState &mouse = sMouseState());
  static void mouseRead();
  // Writes what is left; false (said on stderr) when any write of the
  // recording failed.
  static bool closeRecord();
};
