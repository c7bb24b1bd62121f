// Fuzzes the sound loading path the game uses: every input is written as a
// WAV file and loaded as a sample and as the music, on SDL's dummy audio
// driver, and played once.
#include "KSound.h"
#include "fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (!writeFuzzScratch(data, size)) return 0;
  // One sound alive for the whole run keeps the device open between inputs.
  static KSound *keeper = new KSound;
  (void)keeper;
  KSound sample;
  if (sample.loadSample(fuzzScratchPath(), 0, false)) {
    sample.playSample();
    sample.stopSample();
  }
  KSound music;
  if (music.loadStream(fuzzScratchPath(), false)) music.playStream(false);
  return 0;
}
