// Fuzzes the level tools' readers: every input is read as a level source,
// written back (the same bytes, whatever it holds) and checked as the
// compiler does, and its route, and the input itself, are read as routes
// (bounded in what they expand into).
#include "levelchecks.h"
#include "levelsource.h"
#include "route.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string text(reinterpret_cast<const char *>(data), size);
  sLevelSource level;
  sSourceError error;
  if (readLevelSource("L001.txt", text, &level, &error)) {
    if (levelSourceText(level) != text) abort();
    if (checkLevel(level, &error)) {
      std::vector<sRouteOp> ops;
      std::string what;
      size_t at = 0;
      if (!parseRoute(level.route, &ops, &what, &at)) {
        if (at >= level.route.size() || what.empty()) abort(); // a fault is placed and said
        int line = 0, column = 0;
        routePosition(level, at, &line, &column);
        if (line < 1 || column < 1) abort();
      }
    } else if (error.message.empty()) {
      abort();
    }
  } else if (error.message.empty()) {
    abort();
  }
  std::vector<sRouteOp> ops;
  std::string what;
  parseRoute(text, &ops, &what);
  if (ops.size() > static_cast<size_t>(kMaxRouteOps)) abort();
  return 0;
}
