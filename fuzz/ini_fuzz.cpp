// Fuzzes KIniReader with arbitrary file bytes: the held text has no
// terminator, so any look-up that strays past its end shows up under ASan.
#include "KIniReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// One scratch file for the whole run, rewritten with every input.
const char *scratchPath() {
  static std::string path;
  if (path.empty()) {
    char pattern[] = "/tmp/pebbrin-ini-fuzz-XXXXXX";
    int fd = mkstemp(pattern);
    if (fd < 0) abort();
    close(fd);
    path = pattern;
    atexit([] { unlink(path.c_str()); });
  }
  return path.c_str();
}

bool writeScratch(const uint8_t *data, size_t size) {
  FILE *file = fopen(scratchPath(), "wb");
  if (!file) return false;
  bool ok = fwrite(data, 1, size, file) == size;
  return fclose(file) == 0 && ok;
}

// Names taken from the input itself, so look-ups also hit: the first
// "[section]" and the key before the first '=' behind it.
void namesFrom(const std::string &text, std::string &section, std::string &key) {
  size_t open = text.find('[');
  size_t close = open == std::string::npos ? open : text.find(']', open);
  if (close == std::string::npos) return;
  section = text.substr(open + 1, close - open - 1);
  size_t equals = text.find('=', close);
  if (equals == std::string::npos) return;
  size_t lineStart = text.find_last_of("\r\n", equals);
  lineStart = lineStart == std::string::npos || lineStart < close ? close + 1 : lineStart + 1;
  key = text.substr(lineStart, equals - lineStart);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (!writeScratch(data, size)) return 0;
  KIniReader ini;
  if (!ini.setIni(scratchPath())) return 0;
  std::string section = "A", key = "x";
  namesFrom(std::string(reinterpret_cast<const char *>(data), size), section, key);
  char buffer[64];
  const int32_t lengths[] = {0, 1, 2, 5, sizeof(buffer)};
  for (int32_t length : lengths) ini.getString(section.c_str(), key.c_str(), buffer, length);
  ini.getValue(section.c_str(), key.c_str());
  ini.getValue("A", "x");
  return 0;
}
