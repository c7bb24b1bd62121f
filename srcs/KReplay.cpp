// Replay files: parsing, playback and recording of the keys held at each step.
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
bool s_loaded = false;
bool s_usedUp = false;
bool (*s_cancelled)() = nullptr;

FILE *s_recordFile = nullptr;
std::string s_recordName;
bool s_recordFailed = false;
KKeySet s_recordKeys;
int32_t s_recordCount = 0;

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

// The next run of the playback file with at least one step; false at its end.
bool readRun() {
  std::string line, what;
  while (s_playFile && readLine(s_playFile, &line) == LINE_READ) {
    int32_t count = 0;
    KKeySet keys;
    if (KReplay::parseLine(line.c_str(), &count, &keys, &what) && count > 0) {
      s_runCount = count;
      s_runKeys = keys;
      s_runUsed = 0;
      return true;
    }
  }
  return false;
}

void flushRun() {
  if (!s_recordFile || s_recordCount == 0) return;
  std::string line = KReplay::formatLine(s_recordCount, s_recordKeys) + "\n";
  if (fputs(line.c_str(), s_recordFile) == EOF || fflush(s_recordFile) != 0) {
    if (!s_recordFailed)
      fprintf(stderr, "pebbrin: cannot write the recording %s: %s\n", s_recordName.c_str(),
              strerror(errno));
    s_recordFailed = true;
  }
  s_recordCount = 0;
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
    } else if (int32_t count; KReplay::parseLine(line.c_str(), &count, &s_runKeys, &what)) {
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

bool KReplay::next(KKeySet *keys) {
  if (s_runUsed >= s_runCount && !readRun()) {
    keys->reset();
    s_usedUp = true;
    return false;
  }
  *keys = s_runKeys;
  s_runUsed++;
  return true;
}

void KReplay::unload() {
  if (s_playFile) fclose(s_playFile);
  s_playFile = nullptr;
  s_playName.clear();
  s_runCount = s_runUsed = 0;
  s_runKeys.reset();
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
  return true;
}

bool KReplay::isRecording() {
  return s_recordFile != nullptr;
}

void KReplay::record(const KKeySet &keys) {
  if (!s_recordFile) return;
  if (s_recordCount > 0 && (keys != s_recordKeys || s_recordCount >= kMaxRunCount)) flushRun();
  s_recordKeys = keys;
  s_recordCount++;
}

bool KReplay::closeRecord() {
  if (!s_recordFile) return true;
  flushRun();
  if (fclose(s_recordFile) != 0 && !s_recordFailed) {
    fprintf(stderr, "pebbrin: cannot write the recording %s: %s\n", s_recordName.c_str(),
            strerror(errno));
    s_recordFailed = true;
  }
  s_recordFile = nullptr;
  return !s_recordFailed;
}
