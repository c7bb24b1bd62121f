// Fuzzes the sound loading path the game uses: every input is written as a
// WAV file and loaded as a sample and as the music, on SDL's dummy audio
// driver, and played once.
#include "KSound.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const char *scratchPath() {
  static std::string path;
  if (path.empty()) {
    char pattern[] = "/tmp/pebbrin-wav-fuzz-XXXXXX";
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
  bool ok = size == 0 || fwrite(data, 1, size, file) == size;
  return fclose(file) == 0 && ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (!writeScratch(data, size)) return 0;
  // One sound alive for the whole run keeps the device open between inputs.
  static KSound *keeper = new KSound;
  (void)keeper;
  KSound sample;
  if (sample.loadSample(scratchPath(), 0, false)) {
    sample.playSample();
    sample.stopSample();
  }
  KSound music;
  if (music.loadStream(scratchPath(), false)) music.playStream(false);
  return 0;
}
