/*
 * Brings samples to a target loudness: libebur128 measures them, one gain is worked out from the
 * difference in decibels, and the scaled peak is checked against the ceiling. The measuring only
 * reads the samples; the scaling changes them in place, before the peak is known. A caller must
 * therefore drop the samples when the result is false.
 */
#include "sounds/loudness.h"

#include "sounds/synth.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

// The momentary loudness is read every 10 ms, a fortieth of its window: its
// maximum then falls at most about a tenth of a LU short of the true one.
static const size_t kStep = kSampleRate / 100;

static bool measure(const std::vector<double> &samples, int32_t channels, ELoudness which,
                    double *lufs) {
  ebur128_state *state =
      ebur128_init(static_cast<unsigned>(channels), kSampleRate,
                   which == LOUDNESS_INTEGRATED ? EBUR128_MODE_I : EBUR128_MODE_M);
  if (!state) return false;
  // Counts the single channel as played by two speakers, which reads about 3 LU higher than one
  // speaker alone.
  if (channels == 1) ebur128_set_channel(state, 0, EBUR128_DUAL_MONO);
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  bool measured = true;
  if (which == LOUDNESS_INTEGRATED) {
    measured = ebur128_add_frames_double(state, samples.data(), frames) == EBUR128_SUCCESS &&
               ebur128_loudness_global(state, lufs) == EBUR128_SUCCESS;
  } else {
    *lufs = -HUGE_VAL;
    // The last step may be shorter than the others, so the count is cut to the frames that remain.
    for (size_t at = 0; measured && at < frames; at += kStep) {
      double now = 0;
      measured = ebur128_add_frames_double(state, samples.data() + at * channels,
                                           std::min(kStep, frames - at)) == EBUR128_SUCCESS &&
                 ebur128_loudness_momentary(state, &now) == EBUR128_SUCCESS;
      *lufs = std::max(*lufs, now);
    }
  }
  ebur128_destroy(&state);
  // Silence reads as minus infinity, and so does an empty momentary run; both count as not
  // measured.
  return measured && std::isfinite(*lufs);
}

bool levelLoudness(std::vector<double> &samples, int32_t channels, ELoudness which, double target,
                   const char *name) {
  double lufs = 0;
  if (!measure(samples, channels, which, &lufs)) {
    fprintf(stderr, "mkdata: %s: its loudness cannot be measured (silent?)\n", name);
    return false;
  }
  // Decibels to a factor: a sound at -23 LUFS with a target of -17 needs 6 dB, about twice the
  // amplitude.
  const double gain = pow(10.0, (target - lufs) / 20);
  double peak = 0;
  for (double &sample : samples) {
    sample *= gain;
    peak = std::max(peak, fabs(sample));
  }
  if (20 * log10(peak) > kPeakCeiling) {
    fprintf(stderr, "mkdata: %s: at %.1f LUFS it peaks at %.2f dBFS, above %.0f\n", name, target,
            20 * log10(peak), kPeakCeiling);
    return false;
  }
  return true;
}
