// instruments: voices that several effects share, built from the synth kit.
#pragma once

#include "sounds/synth.h"

// A brass-like note: modulated at its own pitch, bright as it speaks, then
// mellower, with a little vibrato once it is held.
void addBrass(CSound &sound, double start, double length, double pitch, double gain);
// A crystal chime: an inharmonic modulator whose brightness dies before the tone.
void addChime(CSound &sound, double start, double length, double pitch, double gain);
// `count` tiny high pings scattered over [start, start + length).
void addSparkle(CSound &sound, double start, double length, int count, double gain, uint32_t seed);
// Short clicks of bright noise at random moments; their rate slides from
// `rate` to `rateEnd` per second and they grow quieter towards the end.
void addCrackles(CSound &sound, double start, double length, double rate, double rateEnd,
                 double gain, uint32_t seed);
