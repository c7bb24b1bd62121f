// loudness: every sound of the game levelled by its loudness as EBU R128
// measures it (libebur128), so that the tunes sound equally loud and the
// effects stand a little above them. A mono sound is measured as the game
// plays it, the same on both speakers.
#pragma once

#include <cstdint>
#include <vector>

// Every tune's integrated loudness, in LUFS.
static const double kTuneLoudness = -21;
// Every effect's loudest 400 ms (its momentary maximum), in LUFS: 4 LU above
// the tunes, since by default the game plays effects and music at one volume.
static const double kEffectLoudness = kTuneLoudness + 4;
// The highest sample once levelled, in dBFS.
static const double kPeakCeiling = -1;

enum ELoudness { LOUDNESS_INTEGRATED, LOUDNESS_MOMENTARY_MAX };

// Scales interleaved samples of one or two channels so that the chosen
// measure reads `target`; false, after naming `name` and saying why on
// stderr, when they cannot be measured or would peak above kPeakCeiling.
bool levelLoudness(std::vector<double> &samples, int32_t channels, ELoudness measure, double target,
                   const char *name);
