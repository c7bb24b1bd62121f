// Fuzzes KIniReader with arbitrary file bytes: the held text has no
// terminator, so any look-up that strays past its end shows up under ASan.
#include "KIniReader.h"
#include "fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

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
  if (!writeFuzzScratch(data, size)) return 0;
  KIniReader ini;
  if (!ini.setIni(fuzzScratchPath())) return 0;
  std::string section = "A", key = "x";
  namesFrom(std::string(reinterpret_cast<const char *>(data), size), section, key);
  char buffer[64];
  const int32_t lengths[] = {0, 1, 2, 5, sizeof(buffer)};
  for (int32_t length : lengths) ini.getString(section.c_str(), key.c_str(), buffer, length);
  ini.getValue(section.c_str(), key.c_str());
  ini.getValue("A", "x");
  return 0;
}
