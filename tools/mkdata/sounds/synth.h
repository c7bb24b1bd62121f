// synth: a small kit for building the game's sound effects. A sound is a run
// of samples in -1..1 at 44 100 Hz, mono; voices (tones and filtered noise)
// are added into it, and finishing rounds off the peaks, removes the offset
// and shapes the ends (the level is set by loudness as it is written).
// Every random number comes from a seeded CRandom, one draw per statement, so
// the result is the same on every run and with every compiler.
#pragma once

#include "common/random.h"

#include <cstdint>
#include <vector>

static const int32_t kSampleRate = 44100;
static const double kTwoPi = 6.283185307179586;

class CSound {
public:
  // A silent sound of the given length. A loop wraps whatever is added past
  // its end back onto its start, so that it joins when repeated.
  CSound(double seconds, bool loop);

  // Adds a value at a sample index; past the end it wraps (loop) or is dropped.
  void add(int32_t index, double value);

  std::vector<double> samples;
  bool loop;
};

// An attack-decay-sustain-release envelope. The attack rises in a straight
// line, the decay falls exponentially (time constant `decay`, 0: none) towards
// the sustain level, and the last `release` seconds fall to zero.
struct sEnvelope {
  double attack = 0.003;
  double decay = 0;
  double sustain = 1;
  double release = 0.01;
};

// The envelope's level at time t of a voice lasting `length` seconds.
double envelopeAt(const sEnvelope &envelope, double t, double length);

enum EWave { WAVE_SINE, WAVE_TRIANGLE, WAVE_SQUARE };

// One pitched voice: a wave whose pitch may slide exponentially from `pitch`
// to `pitchEnd`, with optional vibrato, frequency modulation (sine only: a
// modulator at pitch x fmRatio whose depth fades with time constant fmDecay)
// and a gentle low-pass.
struct sTone {
  double start = 0;
  double length = 0.1;
  double pitch = 440;
  double pitchEnd = 0; // 0: the pitch stays
  EWave wave = WAVE_SINE;
  double gain = 1;
  sEnvelope envelope;
  double vibratoDepth = 0; // fraction of the pitch
  double vibratoRate = 5;
  double fmRatio = 0;
  double fmIndex = 0;
  double fmDecay = 0; // 0: the depth stays
  double lowPass = 0; // cut-off in Hz, 0: none
};

// Filtered white noise: its band lies between highPass and lowPass (0: open).
struct sNoise {
  double start = 0;
  double length = 0.1;
  double gain = 1;
  sEnvelope envelope;
  double highPass = 0;
  double lowPass = 0;
  uint32_t seed = 1;
};

void addTone(CSound &sound, const sTone &tone);
void addNoise(CSound &sound, const sNoise &noise);

// One-pole filters, 6 dB per octave.
class CLowPass {
public:
  explicit CLowPass(double cutoff);
  double next(double x);

  double a;
  double y;
};

class CHighPass {
public:
  explicit CHighPass(double cutoff);
  double next(double x);

  CLowPass below;
};

// Waves of one cycle for a phase in [0, 1). The square is band-limited
// (polyBLEP) for a phase step `step` per sample.
double sineAt(double phase);
double triangleAt(double phase);
double squareAt(double phase, double step);
// The pitch at time t of an exponential slide over `length` seconds.
double sweepAt(double from, double to, double t, double length);
// Uniform white noise in [-1, 1).
double noiseFrom(CRandom &random);
// Rounds peaks off smoothly; unity gain near zero, never past +-1.
double softClip(double x);

// Rounds off the peaks and removes the offset. A one-shot sound then fades in
// over 2 ms and out over 5 ms so that it starts and stops without a click; a
// loop keeps its ends, which already join.
void finishSound(CSound &sound);
// Removes the offset of a loop of interleaved samples, channel by channel,
// with a high-pass well below anything it plays, so that its end still meets
// its start.
void removeLoopOffset(std::vector<double> &samples, int32_t channels);
