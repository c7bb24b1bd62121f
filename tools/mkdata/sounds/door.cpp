// The exit door: a heavy door grinding open on a rumble, its hinge creaking
// faster as it gives, then a short "open" fanfare.
#include "sounds/effects.h"

#include "sounds/instruments.h"

// A creak is the hinge sticking and slipping: a train of short knocks through
// a wooden resonance, their rate rising from 22 to 70 a second.
static void addCreak(CSound &sound, double start, double length, uint32_t seed) {
  CRandom random(seed);
  for (double t = 0; t < length;) {
    sTone knock;
    knock.start = start + t;
    knock.length = 0.014;
    double wobble = random.range(0.94, 1.06);
    knock.pitch = 620 * wobble;
    double swell = t / length;
    knock.gain = 0.35 * (0.4 + 0.6 * swell) * (1 - 0.5 * swell * swell);
    knock.envelope = {0.0005, 0.004, 0, 0.003};
    knock.fmRatio = 1.5;
    knock.fmIndex = 1;
    addTone(sound, knock);
    double jitter = random.range(0.8, 1.2);
    t += jitter / sweepAt(22, 70, t, length);
  }
}

CSound makeDoorSound() {
  CSound sound(1.1, false);
  sNoise rumble;
  rumble.length = 0.8;
  rumble.gain = 2.2;
  rumble.envelope = {0.05, 0, 1, 0.3};
  rumble.lowPass = 120;
  rumble.seed = 1001;
  addNoise(sound, rumble);
  sTone drone;
  drone.length = 0.8;
  drone.pitch = 55;
  drone.pitchEnd = 62;
  drone.wave = WAVE_TRIANGLE;
  drone.gain = 0.22;
  drone.envelope = {0.05, 0, 1, 0.3};
  addTone(sound, drone);
  addCreak(sound, 0.03, 0.58, 1002);
  // G5, then C6 over E5 and G5: the way is open.
  addBrass(sound, 0.62, 0.11, 784.0, 0.35);
  static const double kChord[] = {659.3, 784.0, 1046.5};
  for (double pitch : kChord) addBrass(sound, 0.72, 0.38, pitch, pitch > 1000 ? 0.35 : 0.22);
  addSparkle(sound, 0.74, 0.3, 6, 0.06, 1003);
  finishSound(sound);
  return sound;
}
