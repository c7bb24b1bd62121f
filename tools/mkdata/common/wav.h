// wav: the game's sound format, RIFF/WAVE with 16-bit PCM at 44 100 Hz, mono
// for the effects and stereo for the music, written field by field in
// little-endian order.
#pragma once

#include <cstdint>
#include <vector>

// Rounds samples in -1..1 to 16 bits and writes them, interleaved when there
// are several channels (left first); false when the file cannot be written.
bool writeWav(const char *path, const std::vector<double> &samples, int32_t channels,
              int32_t sampleRate);
