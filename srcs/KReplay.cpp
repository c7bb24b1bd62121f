// Replay files: parsing, playback and recording of the keys held and the
// pointer at each step.
#include "KReplay.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Playback reads the file as a stream, a run at a time, so a replay of any
// size needs little memory; load has read it through once to check it.
FILE *s_playFile = nullptr;
std::string s_playName;
int32_t s_runCount = 0; // steps of the current run, and how many were used
int32_t s_runUsed = 0;
KKeySet s_runKeys;
sMouseState s_playMouse; // the pointer the last pointer line read gave
bool s_loaded = false;
bool s_usedUp = false;
bool (*s_cancelled)() = nullptr;

FILE *s_recordFile = nullptr;
std::string s_recordName;
bool s_recordFailed = false;
KKeySet s_recordKeys;
int32_t s_recordCount = 0;
sMouseState s_recordMouse; // the pointer as the file written so far has it
// The last step is merged only at the next one, once it is known whether
// its pointer was read.
bool s_lastPending = false;
KKeySet s_lastKeys;
sMouseState s_lastMouse;
bool s_lastMouseRead = false;

const int32_t kMaxRunCount = 1000000000;
// The keys of a line never need more; a remark after '#' is not kept at all.
const size_t kMaxKeysText = 65536;

enum ELineRead { LINE_READ, LINE_END, LINE_NUL, LINE_LONG };

// Reads one line up to its '\n' (the last line may lack it), keeping only the
// part before a remark.
ELineRead readLine(FILE *f, std::string *line) {
  line->clear();
  bool remark = false;
  int c;
  bool any = false;
  while ((c = getc(f)) != EOF) {
    any = true;
    if (c == '\n') return LINE_READ;
    if (c == 0) return LINE_NUL;
    if (c == '#') remark = true;
    if (remark) continue;
    if (line->size() >= kMaxKeysText) return LINE_LONG;
    line->push_back(static_cast<char>(c));
  }
  return any ? LINE_READ : LINE_END;
}

// The next run of the playback file with at least one step, and the
// pointer for it; false at its end.
bool readRun() {
  std::string line, what;
  while (s_playFile && readLine(s_playFile, &line) == LINE_READ) {
    int32_t count = 0;
    KKeySet keys;
    if (KReplay::parseMouseLine(line.c_str(), &s_playMouse, &what)) continue;
    if (KReplay::parseLine(line.c_str(), &count, &keys, &what) && count > 0) {
      s_runCount = count;
      s_runKeys = keys;
      s_runUsed = 0;
      return true;
    }
  }
  return false;
}

void writeRecordLine(const std::string &text) {
  const std::string line = text + "\n";
  if (fputs(line.c_str(), s_recordFile) == EOF || fflush(s_recordFile) != 0) {
    if (!s_recordFailed)
      fprintf(stderr, "pebbrin: cannot write the recording %s: %s\n", s_recordName.c_str(),
              strerror(errno));
    s_recordFailed = true;
  }
}

void flushRun() {
  if (!s_recordFile || s_recordCount == 0) return;
  writeRecordLine(KReplay::formatLine(s_recordCount, s_recordKeys));
  s_recordCount = 0;
}

// Merges the last step into the run, after a pointer line when the game read
// a pointer the file does not have yet.
void settleLastStep() {
  if (!s_lastPending) return;
  s_lastPending = false;
  if (s_lastMouseRead && s_lastMouse != s_recordMouse) {
    flushRun();
    writeRecordLine(KReplay::formatMouseLine(s_lastMouse));
    s_recordMouse = s_lastMouse;
  }
  if (s_recordCount > 0 && (s_lastKeys != s_recordKeys || s_recordCount >= kMaxRunCount))
    flushRun();
  s_recordKeys = s_lastKeys;
  s_recordCount++;
}

// The next word of a line, upper-cased, cut to what word holds (*cut says
// so); false at the line's end or at a '#', which starts a remark.
bool nextWord(const char **p, char (&word)[32], bool *cut) {
  const char *q = *p;
  while (*q && isspace(static_cast<unsigned char>(*q))) q++;
  size_t len = 0;
  *cut = false;
  while (*q && *q != '#' && !isspace(static_cast<unsigned char>(*q))) {
    if (len + 1 < sizeof(word))
      word[len++] = static_cast<char>(toupper(static_cast<unsigned char>(*q)));
    else
      *cut = true;
    q++;
  }
  word[len] = 0;
  *p = q;
  return len > 0;
}

// A coordinate of the pointer: a whole number a short holds, in decimal.
bool parseCoordinate(const char *word, int32_t *value) {
  const bool negative = *word == '-';
  const char *q = negative ? word + 1 : word;
  if (!*q) return false;
  int64_t v = 0;
  for (; *q; q++) {
    if (!isdigit(static_cast<unsigned char>(*q))) return false;
    v = v * 10 + (*q - '0');
    if (v > -static_cast<int64_t>(kMouseMin)) return false;
  }
  v = negative ? -v : v;
  if (v < kMouseMin || v > kMouseMax) return false;
  *value = static_cast<int32_t>(v);
  return true;
}

} // namespace

bool KReplay::parseLine(const char *line, int32_t *count, KKeySet *keys, std::string *what) {
  *count = 0;
  keys->reset();
  const char *p = line;
  while (*p == ' ' || *p == '\t') p++;
  if (*p == 0 || *p == '\n' || *p == '\r' || *p == '#') return true;

  int32_t n = 1;
  if (isdigit((unsigned char)*p)) {
    char *end = nullptr;
    errno = 0;
    const long parsed = strtol(p, &end, 10);
    if (*end != '*') {
      *what = "a count must be followed by '*'";
      return false;
    }
    if (errno != 0 || parsed < 1 || parsed > kMaxRunCount) {
      *what = "the count must be between 1 and 1000000000";
      return false;
    }
    n = static_cast<int32_t>(parsed);
    p = end + 1;
  }

  bool none = false;
  int tokens = 0;
  while (true) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') p++;
    // No key name holds '#': the rest of the line is a remark.
    if (*p == 0 || *p == '#') break;
    char token[32];
    size_t len = 0;
    while (*p && !isspace((unsigned char)*p)) {
      if (len + 1 < sizeof(token)) token[len++] = (char)toupper((unsigned char)*p);
      p++;
    }
    token[len] = 0;
    tokens++;
    if (strcmp(token, "-") == 0) {
      none = true;
      continue;
    }
    if (strcmp(token, "MOUSE") == 0) {
      *what = "MOUSE is no key: a pointer line (\"MOUSE X Y BUTTON ...\") stands alone, and "
              "only a replay the game plays reads it";
      return false;
    }
    int key = keyFromName(token);
    if (key < 0) {
      *what = std::string("unknown key '") + token + "'";
      return false;
    }
    keys->set(key);
  }
  if (tokens == 0) {
    *what = "no keys: write '-' for a step with no key held";
    return false;
  }
  if (none && keys->any()) {
    *what = "'-' means no key and cannot stand with keys";
    return false;
  }
  *count = n;
  return true;
}

std::string KReplay::formatSteps(const std::vector<KKeySet> &steps) {
  std::string text;
  size_t i = 0;
  while (i < steps.size()) {
    size_t j = i;
    while (j < steps.size() && steps[j] == steps[i] && j - i < INT32_MAX) j++;
    text += formatLine(static_cast<int32_t>(j - i), steps[i]) + "\n";
    i = j;
  }
  return text;
}

bool KReplay::parseSteps(const std::string &text, std::vector<KKeySet> *steps, std::string *what) {
  if (text.find('\0') != std::string::npos) {
    *what = "a replay holds no NUL byte";
    return false;
  }
  size_t at = 0;
  int line = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    line++;
    int32_t count = 0;
    KKeySet keys;
    if (!parseLine(text.substr(at, end - at).c_str(), &count, &keys, what)) {
      *what = "line " + std::to_string(line) + ": " + *what;
      return false;
    }
    steps->insert(steps->end(), static_cast<size_t>(count), keys);
    at = end + 1;
  }
  return true;
}

std::string KReplay::formatLine(int32_t count, const KKeySet &keys) {
  std::string line;
  // A line starting with a digit is read as a count: a one-step run whose
  // first key is a digit key writes its count too.
  int firstKey = 0;
  while (firstKey < K_VK_COUNT && !keys.test(firstKey)) firstKey++;
  const bool digitFirst =
      firstKey < K_VK_COUNT && isdigit(static_cast<unsigned char>(keyName(firstKey)[0]));
  if (count != 1 || digitFirst) line = std::to_string(count) + "*";
  bool first = true;
  for (int i = 0; i < K_VK_COUNT; i++) {
    if (!keys.test(i)) continue;
    if (!first || !line.empty()) line += ' ';
    line += keyName(i);
    first = false;
  }
  if (first) line += line.empty() ? "-" : " -";
  return line;
}

bool KReplay::parseMouseLine(const char *line, sMouseState *mouse, std::string *what) {
  what->clear();
  const char *p = line;
  char word[32];
  bool cut = false;
  if (!nextWord(&p, word, &cut) || cut || strcmp(word, "MOUSE") != 0) return false;
  sMouseState read;
  int32_t *at[2] = {&read.x, &read.y};
  for (int i = 0; i < 2; i++) {
    if (!nextWord(&p, word, &cut)) {
      *what = "a pointer line is \"MOUSE X Y BUTTON ...\" (LEFT, RIGHT, or '-' for none)";
      return false;
    }
    if (cut || !parseCoordinate(word, at[i])) {
      *what = std::string("the pointer's ") + (i == 0 ? "x" : "y") +
              " must be a whole number from -32768 to 32767";
      return false;
    }
  }
  bool none = false;
  int buttons = 0;
  for (; nextWord(&p, word, &cut); buttons++) {
    if (!cut && strcmp(word, "-") == 0) {
      none = true;
    } else if (!cut && strcmp(word, "LEFT") == 0) {
      read.left = true;
    } else if (!cut && strcmp(word, "RIGHT") == 0) {
      read.right = true;
    } else {
      *what = std::string("unknown mouse button '") + word + (cut ? "...'" : "'") +
              " (LEFT, RIGHT, or '-' for none)";
      return false;
    }
  }
  if (buttons == 0) {
    *what = "no buttons: write '-' for a pointer with no button down";
    return false;
  }
  if (none && (read.left || read.right)) {
    *what = "'-' means no button and cannot stand with buttons";
    return false;
  }
  *mouse = read;
  return true;
}

std::string KReplay::formatMouseLine(const sMouseState &mouse) {
  std::string line = "MOUSE " + std::to_string(mouse.x) + " " + std::to_string(mouse.y);
  if (mouse.left) line += " LEFT";
  if (mouse.right) line += " RIGHT";
  if (!mouse.left && !mouse.right) line += " -";
  return line;
}

bool KReplay::parseStartLine(const char *line, std::string *name, std::string *value,
                             std::string *what) {
  what->clear();
  if (line[0] != '#' || line[1] != '!') return false;
  const char *p = line + 2;
  while (*p == ' ' || *p == '\t') p++;
  const char *nameStart = p;
  while (*p >= 'a' && *p <= 'z') p++;
  const char *nameEnd = p;
  while (*p == ' ' || *p == '\t') p++;
  const char *valueStart = p;
  while (*p && !isspace(static_cast<unsigned char>(*p))) p++;
  const char *valueEnd = p;
  while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') p++;
  if (nameEnd == nameStart || nameEnd == valueStart || valueEnd == valueStart || *p) {
    *what = "a start line is \"#! NAME VALUE\" (a lower-case name and one value)";
    return false;
  }
  name->assign(nameStart, nameEnd);
  value->assign(valueStart, valueEnd);
  return true;
}

std::string KReplay::formatStartLine(const std::string &name, const std::string &value) {
  return "#! " + name + " " + value;
}

bool KReplay::readStartLines(const char *filename, std::vector<sStartLine> *lines,
                             std::string *error) {
  FILE *f = fopen(filename, "rb");
  if (!f) {
    *error = std::string(filename) + ": " + strerror(errno);
    return false;
  }
  // Only the remarks ahead of the first keys can hold start lines.
  char buffer[512];
  int32_t number = 0;
  bool ok = true;
  while (ok && fgets(buffer, sizeof(buffer), f)) {
    number++;
    if (buffer[0] != '#') {
      const char *p = buffer;
      while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') p++;
      if (*p) break;
      continue;
    }
    std::string name, value, what;
    if (parseStartLine(buffer, &name, &value, &what)) {
      lines->push_back({name, value, number});
    } else if (!what.empty()) {
      *error = std::string(filename) + ":" + std::to_string(number) + ": " + what;
      ok = false;
    }
    // The rest of a line longer than the buffer is a remark's.
    while (!strchr(buffer, '\n') && fgets(buffer, sizeof(buffer), f)) {
    }
  }
  fclose(f);
  return ok;
}

bool KReplay::load(const char *filename, std::string *error) {
  unload();
  FILE *f = fopen(filename, "rb");
  if (!f) {
    *error = std::string(filename) + ": " + strerror(errno);
    return false;
  }
  // A file may hold more lines than 32 bits count.
  int64_t lineNumber = 0;
  std::string line, what;
  bool ok = true;
  for (ELineRead read; ok && (read = readLine(f, &line)) != LINE_END;) {
    lineNumber++;
    const std::string where = std::string(filename) + ":" + std::to_string(lineNumber) + ": ";
    if (read == LINE_NUL) {
      *error = where + "a NUL byte: not a replay";
      ok = false;
    } else if (read == LINE_LONG) {
      *error = where + "line too long";
      ok = false;
    } else if (int32_t count;
               KReplay::parseMouseLine(line.c_str(), &s_playMouse, &what) ||
               (what.empty() && KReplay::parseLine(line.c_str(), &count, &s_runKeys, &what))) {
      // Checked now and then, so that a close request ends a long load.
      if (s_cancelled && lineNumber % 65536 == 0 && s_cancelled()) {
        *error = std::string(filename) + ": loading stopped";
        ok = false;
      }
    } else {
      *error = where + what;
      ok = false;
    }
  }
  if (ok && ferror(f)) {
    *error = std::string(filename) + ": read error";
    ok = false;
  }
  s_playMouse = sMouseState();
  if (!ok || fseek(f, 0, SEEK_SET) != 0) {
    fclose(f);
    s_runKeys.reset();
    return false;
  }
  s_playFile = f;
  s_playName = filename;
  s_runCount = s_runUsed = 0;
  s_loaded = true;
  return true;
}

bool KReplay::isLoaded() {
  return s_loaded;
}

bool KReplay::next(KKeySet *keys, sMouseState *mouse) {
  if (s_runUsed >= s_runCount && !readRun()) {
    keys->reset();
    // The pointer stays where the replay left it, its buttons let go.
    s_playMouse.left = s_playMouse.right = false;
    if (mouse) *mouse = s_playMouse;
    s_usedUp = true;
    return false;
  }
  *keys = s_runKeys;
  if (mouse) *mouse = s_playMouse;
  s_runUsed++;
  return true;
}

void KReplay::unload() {
  if (s_playFile) fclose(s_playFile);
  s_playFile = nullptr;
  s_playName.clear();
  s_runCount = s_runUsed = 0;
  s_runKeys.reset();
  s_playMouse = sMouseState();
  s_loaded = false;
  s_usedUp = false;
}

bool KReplay::isUsedUp() {
  return s_usedUp;
}

void KReplay::setCancelCheck(bool (*cancelled)()) {
  s_cancelled = cancelled;
}

bool KReplay::openRecord(const char *filename, std::string *error) {
  closeRecord();
  s_recordFile = fopen(filename, "w");
  if (!s_recordFile) {
    *error = std::string(filename) + ": " + strerror(errno);
    return false;
  }
  s_recordName = filename;
  s_recordFailed = false;
  fputs("# Pebbrin replay: the keys held at each step (a frame, or a pass of a wait).\n"
        "# [COUNT*] KEY KEY ...   ('-' for no key)\n",
        s_recordFile);
  s_recordCount = 0;
  s_recordMouse = sMouseState();
  s_lastPending = false;
  return true;
}

bool KReplay::isRecording() {
  return s_recordFile != nullptr;
}

void KReplay::record(const KKeySet &keys, const sMouseState &mouse) {
  if (!s_recordFile) return;
  settleLastStep();
  s_lastKeys = keys;
  s_lastMouse = mouse;
  s_lastMouseRead = false;
  s_lastPending = true;
}

void KReplay::mouseRead() {
  s_lastMouseRead = s_lastPending;
}

bool KReplay::closeRecord() {
  if (!s_recordFile) return true;
  settleLastStep();
  flushRun();
  if (fclose(s_recordFile) != 0 && !s_recordFailed) {
    fprintf(stderr, "pebbrin: cannot write the recording %s: %s\n", s_recordName.c_str(),
            strerror(errno));
    s_recordFailed = true;
  }
  s_recordFile = nullptr;
  return !s_recordFailed;
}
