// Fuzzes the replay reader: every input is loaded as a replay file and played
// through, and every line that parses is written back and read again, which
// must give the same run (a recording always plays back). Start lines
// ("#! NAME VALUE") and pointer lines ("MOUSE X Y BUTTON ...") are read and
// written back the same way; the keys' reader takes start lines for remarks
// and refuses pointer lines.
#include "KReplay.h"
#include "fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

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

void startRoundTrip(const std::string &line) {
  std::string name, value, what;
  if (!KReplay::parseStartLine(line.c_str(), &name, &value, &what)) {
    // Only a line opening with "#!" is refused, and with a reason.
    if (!what.empty() && line.compare(0, 2, "#!") != 0) abort();
    return;
  }
  std::string nameBack, valueBack;
  if (!KReplay::parseStartLine(KReplay::formatStartLine(name, value).c_str(), &nameBack, &valueBack,
                               &what) ||
      nameBack != name || valueBack != value)
    abort();
  int32_t count = 1;
  KKeySet keys;
  if (!KReplay::parseLine(line.c_str(), &count, &keys, &what) || count != 0) abort();
}

void mouseRoundTrip(const std::string &line) {
  sMouseState mouse;
  std::string what;
  if (!KReplay::parseMouseLine(line.c_str(), &mouse, &what)) return;
  if (mouse.x < kMouseMin || mouse.x > kMouseMax || mouse.y < kMouseMin || mouse.y > kMouseMax)
    abort();
  sMouseState back;
  if (!KReplay::parseMouseLine(KReplay::formatMouseLine(mouse).c_str(), &back, &what) ||
      back != mouse)
    abort();
  int32_t count = 0;
  KKeySet keys;
  if (KReplay::parseLine(line.c_str(), &count, &keys, &what)) abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string text(reinterpret_cast<const char *>(data), size);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.find('\0') == std::string::npos) {
      roundTrip(line);
      startRoundTrip(line);
      mouseRoundTrip(line);
    }
    start = end + 1;
  }

  if (!writeFuzzScratch(data, size)) return 0;
  std::string error;
  if (KReplay::load(fuzzScratchPath(), &error)) {
    KKeySet keys;
    sMouseState mouse;
    for (int32_t i = 0; i < kMaxSteps && KReplay::next(&keys, &mouse); i++) {
      if (mouse.x < kMouseMin || mouse.x > kMouseMax || mouse.y < kMouseMin || mouse.y > kMouseMax)
        abort();
    }
  } else if (error.empty()) {
    abort(); // a refusal always says why
  }
  KReplay::unload();
  std::vector<KReplay::sStartLine> lines;
  error.clear();
  if (!KReplay::readStartLines(fuzzScratchPath(), &lines, &error) && error.empty()) abort();
  return 0;
}
