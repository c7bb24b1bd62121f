// Fuzzes the replay reader: every input is loaded as a replay file and played
// through, and every line that parses is written back and read again, which
// must give the same run (a recording always plays back).
#include "KReplay.h"
#include "fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Steps played of a loaded input: runs of a billion steps are legal.
const int32_t kMaxSteps = 20000;

void roundTrip(const std::string &line) {
  int32_t count = 0;
  KKeySet keys;
  std::string what;
  if (!KReplay::parseLine(line.c_str(), &count, &keys, &what) || count == 0) return;
  const std::string written = KReplay::formatLine(count, keys);
  int32_t countBack = 0;
  KKeySet keysBack;
  if (!KReplay::parseLine(written.c_str(), &countBack, &keysBack, &what)) abort();
  if (countBack != count || keysBack != keys) abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string text(reinterpret_cast<const char *>(data), size);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.find('\0') == std::string::npos) roundTrip(line);
    start = end + 1;
  }

  if (!writeFuzzScratch(data, size)) return 0;
  std::string error;
  if (KReplay::load(fuzzScratchPath(), &error)) {
    KKeySet keys;
    for (int32_t i = 0; i < kMaxSteps && KReplay::next(&keys); i++) {
    }
  } else if (error.empty()) {
    abort(); // a refusal always says why
  }
  KReplay::unload();
  return 0;
}
