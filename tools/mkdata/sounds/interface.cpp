// The menu blip, the clock tick and the tally's rattle: short, bright and
// clean, since they repeat while keys are held or counts run.
#include "sounds/effects.h"

#include "sounds/instruments.h"

CSound makeSelectSound() {
  CSound sound(0.08, false);
  // Two notes a fifth apart, the second a little longer.
  const double pitches[2] = {1318.5, 1975.5}, starts[2] = {0, 0.032}, lengths[2] = {0.036, 0.048};
  for (int i = 0; i < 2; i++) {
    sTone tone;
    tone.start = starts[i];
    tone.length = lengths[i];
    tone.pitch = pitches[i];
    tone.wave = WAVE_SQUARE;
    tone.gain = 0.35;
    tone.envelope = {0.002, 0.02, 0.35, 0.006};
    tone.lowPass = 3500;
    addTone(sound, tone);
    tone.wave = WAVE_SINE;
    tone.gain = 0.5;
    addTone(sound, tone);
  }
  finishSound(sound);
  return sound;
}

CSound makeClockSound() {
  CSound sound(0.22, false);
  sNoise click;
  click.length = 0.006;
  click.gain = 0.9;
  click.envelope = {0.0003, 0.0015, 0, 0.001};
  click.highPass = 2000;
  click.seed = 71;
  addNoise(sound, click);
  // A wood-block knock under the click.
  sTone knock;
  knock.length = 0.07;
  knock.pitch = 1800;
  knock.gain = 0.7;
  knock.envelope = {0.0005, 0.015, 0, 0.01};
  knock.fmRatio = 1.41;
  knock.fmIndex = 2;
  knock.fmDecay = 0.01;
  addTone(sound, knock);
  // The short warning beep.
  sTone beep;
  beep.start = 0.02;
  beep.length = 0.2;
  beep.pitch = 2093;
  beep.gain = 0.35;
  beep.envelope = {0.004, 0.05, 0.45, 0.05};
  addTone(sound, beep);
  beep.wave = WAVE_SQUARE;
  beep.gain = 0.12;
  beep.lowPass = 4000;
  addTone(sound, beep);
  finishSound(sound);
  return sound;
}

// Eight ticks 45 ms apart, each dying out before the next: the loop's first
// and last samples are silent, so it joins and also starts without a click.
CSound makeTallySound() {
  const int kTicks = 8;
  const double kGap = 0.045;
  CSound sound(kTicks * kGap, true);
  CRandom random(4242);
  for (int i = 0; i < kTicks; i++) {
    sTone coin;
    double shift = random.range(0, 0.003);
    coin.start = i * kGap + shift;
    coin.length = kGap - 0.004;
    coin.pitch = i % 2 ? 2793.8 : 2349.3;
    double level = random.range(0.75, 1);
    coin.gain = 0.6 * level;
    coin.envelope = {0.0008, 0.009, 0, 0.006};
    coin.fmRatio = 2.76;
    coin.fmIndex = 1.2;
    coin.fmDecay = 0.01;
    addTone(sound, coin);
    sNoise click;
    click.start = coin.start;
    click.length = 0.004;
    click.gain = 0.4 * level;
    click.envelope = {0.0003, 0.001, 0, 0.001};
    click.highPass = 3000;
    click.seed = random.next();
    addNoise(sound, click);
  }
  finishSound(sound);
  return sound;
}
