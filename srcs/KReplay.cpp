// Replay files: parsing, playback and recording of the keys held at each step.
#include "KReplay.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

struct sRun {
  int32_t count;
  KKeySet keys;
};

std::vector<sRun> s_runs;
size_t s_runIndex = 0;
int32_t s_runUsed = 0;
bool s_loaded = false;

FILE *s_recordFile = nullptr;
KKeySet s_recordKeys;
int32_t s_recordCount = 0;

const int32_t kMaxRunCount = 1000000000;

void flushRun() {
  if (!s_recordFile || s_recordCount == 0) return;
  std::string line = KReplay::formatLine(s_recordCount, s_recordKeys);
  fputs(line.c_str(), s_recordFile);
  fputc('\n', s_recordFile);
  fflush(s_recordFile);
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

std::string KReplay::formatLine(int32_t count, const KKeySet &keys) {
  std::string line;
  if (count != 1) line = std::to_string(count) + "*";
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

bool KReplay::load(const char *filename, std::string *error) {
  unload();
  FILE *f = fopen(filename, "rb");
  if (!f) {
    *error = std::string(filename) + ": " + strerror(errno);
    return false;
  }
  char buffer[4096];
  // A file may hold more lines than 32 bits count.
  int64_t lineNumber = 0;
  bool ok = true;
  while (fgets(buffer, sizeof(buffer), f)) {
    lineNumber++;
    size_t len = strlen(buffer);
    if (len == sizeof(buffer) - 1 && buffer[len - 1] != '\n') {
      *error = std::string(filename) + ":" + std::to_string(lineNumber) + ": line too long";
      ok = false;
      break;
    }
    sRun run;
    std::string what;
    if (!parseLine(buffer, &run.count, &run.keys, &what)) {
      *error = std::string(filename) + ":" + std::to_string(lineNumber) + ": " + what;
      ok = false;
      break;
    }
    if (run.count > 0) s_runs.push_back(run);
  }
  if (ok && ferror(f)) {
    *error = std::string(filename) + ": read error";
    ok = false;
  }
  fclose(f);
  if (!ok) {
    s_runs.clear();
    return false;
  }
  s_loaded = true;
  return true;
}

bool KReplay::isLoaded() {
  return s_loaded;
}

bool KReplay::next(KKeySet *keys) {
  while (s_runIndex < s_runs.size() && s_runUsed >= s_runs[s_runIndex].count) {
    s_runIndex++;
    s_runUsed = 0;
  }
  if (s_runIndex >= s_runs.size()) {
    keys->reset();
    return false;
  }
  *keys = s_runs[s_runIndex].keys;
  s_runUsed++;
  return true;
}

void KReplay::unload() {
  s_runs.clear();
  s_runIndex = 0;
  s_runUsed = 0;
  s_loaded = false;
}

bool KReplay::openRecord(const char *filename, std::string *error) {
  closeRecord();
  s_recordFile = fopen(filename, "w");
  if (!s_recordFile) {
    *error = std::string(filename) + ": " + strerror(errno);
    return false;
  }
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

void KReplay::closeRecord() {
  if (!s_recordFile) return;
  flushRun();
  fclose(s_recordFile);
  s_recordFile = nullptr;
}
