// Eating in place: a soft hum that swells twice, with two quiet chews. Every
// part repeats a whole number of times in the loop's 1.6 s (the hum is 220 Hz,
// 352 cycles; its vibrato 5 cycles; its swell 2), so the end flows into the
// start; the hum starts at a zero crossing, so the first play has no click.
#include "sounds/effects.h"

#include <cmath>

CSound makeMeditationSound() {
  const double kLength = 1.6, kPitch = 220, kVibratoRate = 5 / kLength, kVibrato = 1.5;
  // A warm, closed-mouth "mm": the harmonics fall away quickly.
  const double harmonics[5] = {1, 0.45, 0.22, 0.1, 0.05};
  CSound sound(kLength, true);
  int32_t count = static_cast<int32_t>(sound.samples.size());
  for (int32_t i = 0; i < count; i++) {
    double t = static_cast<double>(i) / kSampleRate;
    // The vibrato (kVibrato Hz deep) moves the phase and brings it back each cycle.
    double phase =
        kPitch * t + kVibrato / (kTwoPi * kVibratoRate) * (1 - cos(kTwoPi * kVibratoRate * t));
    double hum = 0;
    for (int h = 0; h < 5; h++) hum += harmonics[h] * sineAt((h + 1) * phase);
    double swell = 0.55 - 0.4 * cos(kTwoPi * 2 * t / kLength);
    sound.add(i, hum * swell * 0.5);
  }
  const double chews[2] = {0.33, 1.13};
  for (int i = 0; i < 2; i++) {
    sNoise chew;
    chew.start = chews[i];
    chew.length = 0.1;
    chew.gain = 0.5;
    chew.envelope = {0.012, 0.03, 0, 0.03};
    chew.highPass = 150;
    chew.lowPass = 900;
    chew.seed = 1101 + i;
    addNoise(sound, chew);
  }
  finishSound(sound);
  return sound;
}
