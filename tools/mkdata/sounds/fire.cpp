// The fire sounds: the explosion, the bomb's fuse and the lava.
#include "sounds/effects.h"

#include "sounds/instruments.h"

#include <cmath>

// The layers simply add up, each with its own seed, so the noises do not repeat one another. The
// boom slides by equal ratios in equal times: from 110 to 36 Hz it passes about 63 Hz at half a
// second.
CSound makeExplosionSound() {
  CSound sound(1.0, false);
  sTone boom;
  boom.length = 1.0;
  boom.pitch = 110;
  boom.pitchEnd = 36;
  boom.gain = 1;
  // With a sustain of 0 the decay alone shapes the body: 0.5 s after the attack the level is down
  // to about 0.14, and the release takes the rest to zero from 0.75 s on.
  boom.envelope = {0.002, 0.25, 0, 0.25};
  addTone(sound, boom);
  sNoise blast;
  blast.length = 0.3;
  blast.gain = 3;
  blast.envelope = {0.001, 0.05, 0, 0.1};
  blast.lowPass = 320;
  blast.seed = 701;
  addNoise(sound, blast);
  sNoise body;
  body.length = 0.6;
  body.gain = 0.9;
  body.envelope = {0.002, 0.1, 0, 0.2};
  body.highPass = 60;
  body.lowPass = 1000;
  body.seed = 702;
  addNoise(sound, body);
  sNoise rumble;
  rumble.length = 1.0;
  rumble.gain = 2.2;
  rumble.envelope = {0.01, 0.45, 0, 0.35};
  rumble.lowPass = 150;
  rumble.seed = 703;
  addNoise(sound, rumble);
  // The crackles stop at 0.98 s, just inside the sound, since a one-shot drops whatever falls past
  // its end.
  addCrackles(sound, 0.04, 0.94, 160, 20, 0.9, 704);
  finishSound(sound);
  return sound;
}

// A burning fuse: bright noise that flutters as it spits, with sparks.
static void addFizz(CSound &sound, double start, double length, double gain, uint32_t seed) {
  // One generator feeds both the flutter and the hiss, two draws per sample in a fixed order;
  // swapping the draws changes the sound.
  CRandom random(seed);
  CHighPass bright(1800);
  CLowPass soft(6000), softer(6000), flutter(30);
  sEnvelope shape = {0.06, 0, 1, 0.25};
  int32_t first = static_cast<int32_t>(start * kSampleRate);
  int32_t count = static_cast<int32_t>(length * kSampleRate);
  for (int32_t i = 0; i < count; i++) {
    double t = static_cast<double>(i) / kSampleRate;
    double spit = flutter.next(noiseFrom(random));
    double hiss = softer.next(soft.next(bright.next(noiseFrom(random))));
    // A 30 Hz low-pass leaves very little of the noise, hence the factor of 8. The level rests at
    // 0.45 and reaches its ceiling of 1 once the flutter exceeds about 0.069 either way.
    double level = std::fmin(1.0, 0.45 + fabs(spit) * 8);
    sound.add(first + i, hiss * level * gain * envelopeAt(shape, t, length));
  }
}

CSound makeFuseSound() {
  CSound sound(1.5, false);
  // The match head scraping along the box.
  sNoise scrape;
  scrape.length = 0.13;
  scrape.gain = 0.7;
  scrape.envelope = {0.01, 0.06, 0.2, 0.03};
  scrape.highPass = 1200;
  scrape.lowPass = 7000;
  scrape.seed = 801;
  addNoise(sound, scrape);
  addCrackles(sound, 0, 0.13, 500, 250, 0.6, 802);
  // The flame catching.
  sNoise whoosh;
  // The flame starts while the scrape, which lasts until 0.13 s, is still fading, so no gap
  // separates them.
  whoosh.start = 0.09;
  whoosh.length = 0.3;
  whoosh.gain = 1.1;
  whoosh.envelope = {0.04, 0.09, 0, 0.1};
  whoosh.highPass = 300;
  whoosh.lowPass = 2500;
  whoosh.seed = 803;
  addNoise(sound, whoosh);
  // Fizz and sparks both run from 0.2 s to the sound's very end at 1.5 s; the fizz's own release
  // fades its last quarter second.
  addFizz(sound, 0.2, 1.3, 0.55, 804);
  addCrackles(sound, 0.2, 1.3, 25, 35, 0.35, 805);
  finishSound(sound);
  return sound;
}

// Bubbles rise in pitch as they burst; the lava's hiss and roar lie beneath.
CSound makeLavaSound() {
  CSound sound(0.8, false);
  sNoise hiss;
  hiss.length = 0.8;
  hiss.gain = 0.22;
  hiss.envelope = {0.1, 0, 1, 0.3};
  hiss.highPass = 3000;
  hiss.lowPass = 10000;
  hiss.seed = 901;
  addNoise(sound, hiss);
  sNoise roar;
  roar.length = 0.8;
  roar.gain = 1.3;
  roar.envelope = {0.05, 0, 1, 0.3};
  roar.lowPass = 200;
  roar.seed = 902;
  addNoise(sound, roar);
  CRandom random(903);
  for (int i = 0; i < 12; i++) {
    sTone bubble;
    double at = random.unit();
    // The latest start is 0.62 s and the longest bubble 0.09 s, so every bubble is over by 0.71 s
    // and none is cut off by the end at 0.8 s.
    bubble.start = at * 0.62;
    bubble.length = random.range(0.04, 0.09);
    bubble.pitch = random.range(110, 320);
    // The rise keeps its ratio whatever the starting pitch: 110 Hz ends at 253, 320 Hz at 736.
    bubble.pitchEnd = bubble.pitch * 2.3;
    double level = random.range(0.5, 0.85);
    bubble.gain = level;
    bubble.envelope = {0.004, 0.03, 0, 0.012};
    addTone(sound, bubble);
  }
  finishSound(sound);
  return sound;
}
