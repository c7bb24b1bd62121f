/*
 * Fills in tone and noise descriptions from a few musical parameters and hands them to addTone and
 * addNoise, which mix them into the caller's sound. Nothing is kept between calls: the scattered
 * voices start a generator from the seed they are given, so two calls that should differ need
 * different seeds. Callers add all their voices before finishSound.
 */
#include "sounds/instruments.h"

#include <algorithm>

// The release is 30% of the length, capped at 0.25 s: a 0.11 s note fades over 33 ms, a 0.7 s one
// over 210 ms.
void addBrass(CSound &sound, double start, double length, double pitch, double gain) {
  sTone tone;
  tone.start = start;
  tone.length = length;
  tone.pitch = pitch;
  tone.gain = gain;
  // Held notes die away slowly rather than stop.
  tone.envelope = {0.012, 0.15, 0.7, std::min(0.25, length * 0.3)};
  tone.vibratoDepth = 0.004;
  tone.vibratoRate = 6;
  tone.fmRatio = 1;
  tone.fmIndex = 2.6;
  // The modulation depth shrinks by a factor of e every 0.35 s, from 2.6 to about 0.96 after the
  // first, which mellows the held note.
  tone.fmDecay = 0.35;
  tone.lowPass = 5000;
  addTone(sound, tone);
}

void addChime(CSound &sound, double start, double length, double pitch, double gain) {
  sTone tone;
  tone.start = start;
  tone.length = length;
  tone.pitch = pitch;
  tone.gain = gain;
  tone.envelope = {0.002, 0.12, 0, 0.04};
  tone.fmRatio = 3.5;
  tone.fmIndex = 1.8;
  tone.fmDecay = 0.06;
  addTone(sound, tone);
  // The octave partial rings shorter and gives the glassy edge.
  tone.pitch = pitch * 2;
  tone.gain = gain * 0.3;
  tone.envelope.decay = 0.05;
  // The same description is reused, so whatever is not reset here carries over. A depth of 0 makes
  // this partial a plain sine.
  tone.fmIndex = 0;
  addTone(sound, tone);
}

void addSparkle(CSound &sound, double start, double length, int count, double gain, uint32_t seed) {
  CRandom random(seed);
  for (int i = 0; i < count; i++) {
    sTone ping;
    double at = random.unit();
    // Only the starts are kept within the span; a ping may ring up to 40 ms past it.
    ping.start = start + at * length;
    ping.pitch = random.range(4500, 9000);
    double level = random.range(0.5, 1);
    ping.gain = gain * level;
    ping.length = 0.04;
    ping.envelope = {0.001, 0.01, 0, 0.01};
    addTone(sound, ping);
  }
}

void addCrackles(CSound &sound, double start, double length, double rate, double rateEnd,
                 double gain, uint32_t seed) {
  CRandom random(seed);
  int32_t count = static_cast<int32_t>(length * kSampleRate);
  for (int32_t i = 0; i < count; i++) {
    double t = static_cast<double>(i) / kSampleRate;
    // Each sample is one trial, with the rate per second divided by the sample rate as its chance.
    // Sliding from 900 to 300 over 0.03 s gives about 16 clicks on average.
    double chance = sweepAt(rate, rateEnd, t, length) / kSampleRate;
    double draw = random.unit();
    if (draw >= chance) continue;
    sNoise click;
    click.start = start + t;
    double duration = random.range(0.0008, 0.003);
    click.length = duration;
    double level = random.range(0.3, 1);
    click.gain = gain * level * (1 - 0.7 * t / length);
    click.envelope = {0.0002, duration / 3, 0, 0.0003};
    click.highPass = 1500;
    // A seed of its own gives each click different noise.
    click.seed = random.next();
    addNoise(sound, click);
  }
}
