/*
 * Builds the complete WAV file in memory, a 44-byte header followed by the samples, and then
 * writes it at once. The sizes in the header are worked out from the sample count beforehand, so
 * nothing has to be patched afterwards.
 */
#include "common/wav.h"

#include <cmath>
#include <cstdio>

static void put16(std::vector<uint8_t> &bytes, uint32_t v) {
  bytes.push_back(static_cast<uint8_t>(v));
  bytes.push_back(static_cast<uint8_t>(v >> 8));
}

static void put32(std::vector<uint8_t> &bytes, uint32_t v) {
  put16(bytes, v & 0xffff);
  put16(bytes, v >> 16);
}

static void putTag(std::vector<uint8_t> &bytes, const char *tag) {
  bytes.insert(bytes.end(), tag, tag + 4);
}

static int16_t toPcm(double sample) {
  // 0.5 becomes 16384, and 1.5 is held at 32767. The lower limit is -32767, which keeps both
  // directions equally loud.
  long value = std::lround(sample * 32767);
  if (value > 32767) value = 32767;
  if (value < -32767) value = -32767;
  return static_cast<int16_t>(value);
}

bool writeWav(const char *path, const std::vector<double> &samples, int32_t channels,
              int32_t sampleRate) {
  const uint32_t bits = 16, blockAlign = static_cast<uint32_t>(channels) * bits / 8;
  // samples counts each channel's values: one second of stereo at 44100 Hz is 88200 values, or
  // 176400 bytes.
  uint32_t dataSize = static_cast<uint32_t>(samples.size()) * bits / 8;
  std::vector<uint8_t> bytes;
  bytes.reserve(44 + dataSize);
  putTag(bytes, "RIFF");
  // The RIFF size leaves out the first 8 bytes: 44 - 8 = 36.
  put32(bytes, 36 + dataSize);
  putTag(bytes, "WAVE");
  putTag(bytes, "fmt ");
  put32(bytes, 16);
  put16(bytes, 1);
  put16(bytes, static_cast<uint32_t>(channels));
  put32(bytes, static_cast<uint32_t>(sampleRate));
  put32(bytes, static_cast<uint32_t>(sampleRate) * blockAlign);
  put16(bytes, blockAlign);
  put16(bytes, bits);
  putTag(bytes, "data");
  put32(bytes, dataSize);
  for (double sample : samples) put16(bytes, static_cast<uint16_t>(toPcm(sample)));

  FILE *file = fopen(path, "wb");
  if (!file) return false;
  bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose comes first so that the file is closed even after a short write.
  return fclose(file) == 0 && written;
}
