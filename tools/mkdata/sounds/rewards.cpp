// The rewards: the diamond's chime, the bonus arpeggio and the puzzle's
// fanfare, all in C major and rising, so that good news sounds alike.
#include "sounds/effects.h"

#include "sounds/instruments.h"

CSound makeDiamondSound() {
  CSound sound(0.45, false);
  // C6 E6 G6 C7, 45 ms apart, the top note the loudest.
  const double pitches[4] = {1046.5, 1318.5, 1568.0, 2093.0};
  for (int i = 0; i < 4; i++) {
    double start = i * 0.045;
    addChime(sound, start, 0.45 - start, pitches[i], 0.45 + 0.08 * i);
  }
  addSparkle(sound, 0.08, 0.3, 10, 0.12, 811);
  sNoise shimmer;
  shimmer.start = 0.1;
  shimmer.length = 0.3;
  shimmer.gain = 0.05;
  shimmer.envelope = {0.03, 0.08, 0, 0.1};
  shimmer.highPass = 7000;
  shimmer.seed = 812;
  addNoise(sound, shimmer);
  finishSound(sound);
  return sound;
}

CSound makeBonusSound() {
  CSound sound(0.5, false);
  // G5 C6 E6 G6, quick steps up; the last note rings with a little vibrato.
  const double pitches[4] = {784.0, 1046.5, 1318.5, 1568.0};
  for (int i = 0; i < 4; i++) {
    sTone note;
    note.start = i * 0.06;
    note.length = i == 3 ? 0.5 - note.start : 0.1;
    note.pitch = pitches[i];
    note.wave = WAVE_SQUARE;
    note.gain = 0.3;
    note.envelope = {0.003, 0.07, 0.3, i == 3 ? 0.12 : 0.03};
    note.lowPass = 3000;
    if (i == 3) note.vibratoDepth = 0.008, note.vibratoRate = 7;
    addTone(sound, note);
    note.wave = WAVE_TRIANGLE;
    note.pitch /= 2;
    note.gain = 0.25;
    addTone(sound, note);
  }
  finishSound(sound);
  return sound;
}

CSound makePuzzleSolvedSound() {
  CSound sound(1.3, false);
  // G4 C5 E5 G5 E5, then a held C major chord topped by C6.
  struct sNote {
    double start, length, pitch;
  };
  static const sNote kRun[] = {{0.0, 0.1, 392.0},
                               {0.1, 0.1, 523.3},
                               {0.2, 0.1, 659.3},
                               {0.3, 0.19, 784.0},
                               {0.49, 0.1, 659.3}};
  for (const sNote &note : kRun) addBrass(sound, note.start, note.length + 0.02, note.pitch, 0.4);
  static const double kChord[] = {523.3, 659.3, 784.0, 1046.5};
  for (double pitch : kChord) addBrass(sound, 0.6, 0.7, pitch, pitch > 1000 ? 0.35 : 0.25);
  // A drum under the chord.
  sTone drum;
  drum.start = 0.6;
  drum.length = 0.4;
  drum.pitch = 140;
  drum.pitchEnd = 100;
  drum.gain = 0.6;
  drum.envelope = {0.002, 0.12, 0, 0.1};
  addTone(sound, drum);
  addSparkle(sound, 0.62, 0.5, 12, 0.08, 913);
  finishSound(sound);
  return sound;
}
