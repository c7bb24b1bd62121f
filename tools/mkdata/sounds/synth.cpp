/*
 * Renders tones and noises one sample at a time and adds them into a CSound, so parts may overlap
 * and come in any order. Oscillators count phase in cycles, from 0 up to 1, and filters carry
 * state from one sample to the next. Once every part is in, finishSound sets the level, clips, and
 * cleans the ends; it works on the whole mix, so anything added later would miss that treatment.
 */
#include "sounds/synth.h"

#include <algorithm>
#include <cmath>

CSound::CSound(double seconds, bool loop)
    : samples(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0), loop(loop) {}

void CSound::add(int32_t index, double value) {
  int32_t size = static_cast<int32_t>(samples.size());
  // In a loop a tail that runs past the end comes back at the start: with 100 samples, index 103
  // lands on 3. A negative index stays negative and is dropped, as it is in a one-shot.
  if (loop) index %= size;
  if (index >= 0 && index < size) samples[index] += value;
}

double envelopeAt(const sEnvelope &envelope, double t, double length) {
  if (t < 0 || t >= length) return 0;
  double level = 1;
  if (t < envelope.attack) {
    level = t / envelope.attack;
  } else if (envelope.decay > 0) {
    // The decay is a time constant: after that many seconds 37% of the way down to the sustain is
    // still left. A decay of 0 skips this branch, so the level holds at 1 whatever the sustain
    // says.
    level =
        envelope.sustain + (1 - envelope.sustain) * exp(-(t - envelope.attack) / envelope.decay);
  }
  double left = length - t;
  // Multiplies the level instead of replacing it, so a release that begins during the attack or
  // decay causes no jump.
  if (left < envelope.release) level *= left / envelope.release;
  return level;
}

// The share of the gap to the input closed at each sample: near 0 for a low cutoff, nearer 1 for a
// high one.
CLowPass::CLowPass(double cutoff) : a(1 - exp(-kTwoPi * cutoff / kSampleRate)), y(0) {}

double CLowPass::next(double x) {
  y += a * (x - y);
  return y;
}

CHighPass::CHighPass(double cutoff) : below(cutoff) {}

double CHighPass::next(double x) {
  // What the low-pass leaves out is the high part. Each call advances that filter, so call it
  // exactly once per sample.
  return x - below.next(x);
}

double sineAt(double phase) {
  return sin(kTwoPi * phase);
}

double triangleAt(double phase) {
  // Starts at -1, not at zero as the sine does, so a triangle tone relies on its attack to begin
  // without a click.
  return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
}

// The polyBLEP residual smooths the square's jumps over one sample on each
// side, which keeps most of the aliasing out of high notes.
static double blep(double phase, double step) {
  if (phase < step) {
    double x = phase / step;
    return x + x - x * x - 1;
  }
  if (phase > 1 - step) {
    double x = (phase - 1) / step;
    return x * x + x + x + 1;
  }
  return 0;
}

double squareAt(double phase, double step) {
  double naive = phase < 0.5 ? 1 : -1;
  // The falling edge, half a cycle on, is moved to phase 0 so that the same residual can smooth it
  // with the opposite sign.
  double half = phase + 0.5;
  if (half >= 1) half -= 1;
  return naive + blep(phase, step) - blep(half, step);
}

double sweepAt(double from, double to, double t, double length) {
  if (to <= 0 || length <= 0) return from;
  // Moves by equal ratios, as pitch is heard: halfway from 22 to 70 is about 39, not 46. Past the
  // length it stays at the end value, and an end of 0 or less means no sweep.
  return from * pow(to / from, std::min(1.0, t / length));
}

double noiseFrom(CRandom &random) {
  return random.unit() * 2 - 1;
}

double softClip(double x) {
  return tanh(x);
}

static int32_t firstSample(double start) {
  return static_cast<int32_t>(std::lround(start * kSampleRate));
}

static int32_t sampleCount(double length) {
  return static_cast<int32_t>(std::lround(length * kSampleRate));
}

void addTone(CSound &sound, const sTone &tone) {
  int32_t first = firstSample(tone.start);
  int32_t count = sampleCount(tone.length);
  double phase = 0, modPhase = 0;
  // The cutoff of 1 only gives the filter something valid to start from; without a low-pass it is
  // never run.
  CLowPass smooth(tone.lowPass > 0 ? tone.lowPass : 1);
  for (int32_t i = 0; i < count; i++) {
    double t = static_cast<double>(i) / kSampleRate;
    double pitch = sweepAt(tone.pitch, tone.pitchEnd, t, tone.length);
    pitch *= 1 + tone.vibratoDepth * sineAt(tone.vibratoRate * t);
    double step = pitch / kSampleRate;
    double value = 0;
    if (tone.wave == WAVE_SQUARE) {
      value = squareAt(phase, step);
    } else if (tone.wave == WAVE_TRIANGLE) {
      value = triangleAt(phase);
    } else {
      double depth = tone.fmIndex;
      if (tone.fmDecay > 0) depth *= exp(-t / tone.fmDecay);
      // The modulation depth is in radians while sineAt takes cycles, hence the division.
      value = sineAt(phase + depth * sineAt(modPhase) / kTwoPi);
    }
    if (tone.lowPass > 0) value = smooth.next(value);
    sound.add(first + i, value * tone.gain * envelopeAt(tone.envelope, t, tone.length));
    // The phase is summed step by step, not computed from the time, so a sweep or vibrato bends
    // the pitch without breaking the wave. Dropping the whole cycles keeps it in the range that
    // squareAt and triangleAt expect.
    phase += step;
    phase -= floor(phase);
    modPhase += step * tone.fmRatio;
    modPhase -= floor(modPhase);
  }
}

void addNoise(CSound &sound, const sNoise &noise) {
  int32_t first = firstSample(noise.start);
  int32_t count = sampleCount(noise.length);
  CRandom random(noise.seed);
  CLowPass low(noise.lowPass > 0 ? noise.lowPass : 1);
  CHighPass high(noise.highPass > 0 ? noise.highPass : 1);
  for (int32_t i = 0; i < count; i++) {
    double t = static_cast<double>(i) / kSampleRate;
    double value = noiseFrom(random);
    if (noise.lowPass > 0) value = low.next(value);
    if (noise.highPass > 0) value = high.next(value);
    sound.add(first + i, value * noise.gain * envelopeAt(noise.envelope, t, noise.length));
  }
}

// Well below anything the game plays, so that only the offset goes.
static const double kOffsetCutoff = 10;

static double peakOf(const std::vector<double> &samples) {
  double peak = 0;
  for (double s : samples) peak = std::max(peak, fabs(s));
  return peak;
}

static void scaleTo(std::vector<double> &samples, double peak) {
  double found = peakOf(samples);
  // Silence has no peak to scale from and is left as it is, which also avoids dividing by zero.
  if (found <= 0) return;
  for (double &s : samples) s *= peak / found;
}

void removeLoopOffset(std::vector<double> &samples, int32_t channels) {
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  // Samples are interleaved, so each channel is walked in strides with a filter of its own.
  for (int32_t c = 0; c < channels; c++) {
    // The first time round settles the filter into the loop's steady state,
    // in which it lets no offset through and the end meets the start.
    CHighPass offset(kOffsetCutoff);
    for (size_t i = 0; i < frames; i++) offset.next(samples[i * channels + c]);
    for (size_t i = 0; i < frames; i++) {
      double &s = samples[i * channels + c];
      s = offset.next(s);
    }
  }
}

// 1 in the middle, rising over 2 ms and falling over 5 ms at the ends.
static std::vector<double> fadeWindow(size_t size) {
  std::vector<double> window(size, 1.0);
  const size_t in = static_cast<size_t>(0.002 * kSampleRate);
  const size_t out = static_cast<size_t>(0.005 * kSampleRate);
  // The first factor is 0 on either side, so the first and last samples become exactly zero. In a
  // very short sound the two fades overlap and multiply.
  for (size_t i = 0; i < in && i < size; i++) window[i] *= 0.5 - 0.5 * cos(kTwoPi / 2 * i / in);
  for (size_t i = 0; i < out && i < size; i++)
    window[size - 1 - i] *= 0.5 - 0.5 * cos(kTwoPi / 2 * i / out);
  return window;
}

// The high-pass takes out the slow drift; what little offset it leaves in a
// sound that stops is taken out in the shape of the fades, so that the ends
// stay at zero.
static void finishOneShot(std::vector<double> &samples) {
  CHighPass offset(kOffsetCutoff);
  for (double &s : samples) s = offset.next(s);
  std::vector<double> window = fadeWindow(samples.size());
  double sum = 0, weight = 0;
  for (size_t i = 0; i < samples.size(); i++) {
    samples[i] *= window[i];
    sum += samples[i];
    weight += window[i];
  }
  if (weight <= 0) return;
  // The window's own sum is the weight, so subtracting this share brings the total to zero: with a
  // sum of 3 and a weight of 100, 0.03 goes in the middle and nothing at the ends.
  for (size_t i = 0; i < samples.size(); i++) samples[i] -= sum / weight * window[i];
}

void finishSound(CSound &sound) {
  // Scaling comes first so that the clipping bites equally hard however loud the parts add up: a
  // peak of 1.2 comes out at about 0.83. The offset is removed last, because clipping a lopsided
  // wave can create one.
  scaleTo(sound.samples, 1.2);
  for (double &s : sound.samples) s = softClip(s);
  if (sound.loop) {
    removeLoopOffset(sound.samples, 1);
  } else {
    finishOneShot(sound.samples);
  }
}
