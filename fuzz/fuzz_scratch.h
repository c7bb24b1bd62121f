// The one scratch file of a fuzz run, rewritten with every input for the
// readers that take a file name; removed when the run ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

inline const char *fuzzScratchPath() {
  static std::string path;
  if (path.empty()) {
    char pattern[] = "/tmp/pebbrin-fuzz-XXXXXX";
    int fd = mkstemp(pattern);
    if (fd < 0) abort();
    close(fd);
    path = pattern;
    atexit([] { unlink(path.c_str()); });
  }
  return path.c_str();
}

// Writes the input to the scratch file; false when it could not.
inline bool writeFuzzScratch(const uint8_t *data, size_t size) {
  FILE *file = fopen(fuzzScratchPath(), "wb");
  if (!file) return false;
  const bool ok = size == 0 || fwrite(data, 1, size, file) == size;
  return fclose(file) == 0 && ok;
}
