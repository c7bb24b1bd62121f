// The earth and rock sounds: low, dull and short, since they come often and
// must never cover the rewards.
#include "sounds/effects.h"

#include "sounds/instruments.h"

#include <cmath>

// Stone grinding on stone: low noise whose loudness jumps as the surfaces
// catch and slip, over a rough low drone.
CSound makePushRockSound() {
  const double kLength = 0.6;
  CSound sound(kLength, false);
  CRandom random(3131);
  // Each filter remembers its last output, so each serves one stream only and is fed once per
  // sample, in time order.
  CLowPass body(450), grain(35);
  CHighPass depth(70);
  CLowPass raspLow(2600);
  CHighPass raspHigh(900);
  sEnvelope shape = {0.04, 0, 1, 0.18};
  int32_t count = static_cast<int32_t>(kLength * kSampleRate);
  for (int32_t i = 0; i < count; i++) {
    double t = static_cast<double>(i) / kSampleRate;
    double catchSlip = grain.next(noiseFrom(random));
    // Ranges from 0.35, when the surfaces stick, to 1.35, reached once the slow noise exceeds a
    // ninth either way.
    double roughness = 0.35 + std::min(1.0, fabs(catchSlip) * 9);
    double low = depth.next(body.next(noiseFrom(random)));
    double rasp = raspHigh.next(raspLow.next(noiseFrom(random)));
    // The rasp is multiplied by the roughness twice and the low part once. Between the extremes
    // the low part thus varies about 4 to 1 and the rasp about 15 to 1, so the catches stand out
    // as brightness as well as loudness.
    double value = (low * 2.2 + rasp * 0.3 * roughness) * roughness;
    sound.add(i, value * envelopeAt(shape, t, kLength));
  }
  sTone drone;
  drone.length = kLength;
  drone.pitch = 58;
  drone.pitchEnd = 52;
  drone.wave = WAVE_TRIANGLE;
  drone.gain = 0.18;
  // Sharing the noise's envelope makes both layers swell and fade together.
  drone.envelope = shape;
  drone.vibratoDepth = 0.03;
  drone.vibratoRate = 11;
  addTone(sound, drone);
  finishSound(sound);
  return sound;
}

// All four layers start at zero: the impact and grit are gone within 80 ms, leaving the falling
// thud and the rumble to carry the weight.
CSound makeRockLandingSound() {
  CSound sound(0.4, false);
  sTone thud;
  thud.length = 0.4;
  thud.pitch = 95;
  thud.pitchEnd = 42;
  thud.gain = 1;
  thud.envelope = {0.001, 0.08, 0, 0.1};
  addTone(sound, thud);
  sNoise impact;
  impact.length = 0.05;
  impact.gain = 2.2;
  impact.envelope = {0.0005, 0.012, 0, 0.01};
  impact.lowPass = 700;
  impact.seed = 501;
  addNoise(sound, impact);
  sNoise grit;
  grit.length = 0.08;
  grit.gain = 0.18;
  grit.envelope = {0.0005, 0.02, 0, 0.02};
  grit.highPass = 1500;
  grit.lowPass = 5000;
  grit.seed = 502;
  addNoise(sound, grit);
  sNoise rumble;
  rumble.length = 0.4;
  rumble.gain = 2.4;
  rumble.envelope = {0.01, 0.12, 0, 0.12};
  rumble.lowPass = 140;
  rumble.seed = 503;
  addNoise(sound, rumble);
  finishSound(sound);
  return sound;
}

// Three quick bites of crumbly earth over a soft low knock.
CSound makeDigSound() {
  CSound sound(0.2, false);
  // Bites last 70 ms but start 55 ms apart, so neighbours overlap by 15 ms; the last ends at 0.18
  // s, inside the sound.
  const double starts[3] = {0, 0.055, 0.11}, gains[3] = {1, 0.8, 0.6};
  for (int i = 0; i < 3; i++) {
    sNoise bite;
    bite.start = starts[i];
    bite.length = 0.07;
    bite.gain = 1.6 * gains[i];
    bite.envelope = {0.001, 0.014, 0, 0.02};
    bite.highPass = 250;
    bite.lowPass = 2200;
    bite.seed = 601 + i;
    addNoise(sound, bite);
    // Consecutive seeds, kept apart from those of the bites, make each bite crumble differently.
    addCrackles(sound, starts[i], 0.03, 900, 300, 0.35 * gains[i], 611 + i);
  }
  sTone knock;
  knock.length = 0.07;
  knock.pitch = 170;
  knock.pitchEnd = 95;
  knock.gain = 0.5;
  knock.envelope = {0.001, 0.02, 0, 0.02};
  addTone(sound, knock);
  finishSound(sound);
  return sound;
}
