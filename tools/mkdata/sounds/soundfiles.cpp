// data/bruits: the fourteen sound effects, in the order the game loads them,
// each as loud as the others at its loudest.
#include "steps.h"

#include "common/wav.h"
#include "sounds/effects.h"
#include "sounds/loudness.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// A file name and the function that renders its sound, already finished but not yet levelled.
struct sSoundFile {
  const char *name;
  CSound (*make)();
};

static const sSoundFile kSoundFiles[] = {
    {"select.wav", makeSelectSound},         {"pushroc.wav", makePushRockSound},
    {"diamant.wav", makeDiamondSound},       {"prisebombe.wav", makeBonusSound},
    {"mort.wav", makeExplosionSound},        {"posebombe.wav", makeFuseSound},
    {"mangebloc.wav", makeDigSound},         {"porte.wav", makeDoorSound},
    {"timing.wav", makeClockSound},          {"lave.wav", makeLavaSound},
    {"meditation.wav", makeMeditationSound}, {"pierre.wav", makeRockLandingSound},
    {"decompte.wav", makeTallySound},        {"fruit.wav", makePuzzleSolvedSound},
};

// Makes, levels and writes one sound at a time and stops at the first failure; files written
// before it stay in the folder.
bool makeSoundEffects(COutput &out, const CFonts &) {
  std::string folder = out.root + "/data/bruits";
  if (!makeFolders(folder)) return false;
  for (const sSoundFile &file : kSoundFiles) {
    std::string path = folder + "/" + file.name;
    // Only the samples go on from here: the loop flag has done its work once finishSound has
    // joined the ends.
    std::vector<double> samples = file.make().samples;
    // levelLoudness has already named the file and the reason on stderr, and a sound it refuses is
    // not written.
    if (!levelLoudness(samples, 1, LOUDNESS_MOMENTARY_MAX, kEffectLoudness, file.name))
      return false;
    // Cleared so that the message below cannot report an error left over from an earlier call.
    errno = 0;
    if (!writeWav(path.c_str(), samples, 1, kSampleRate)) {
      fprintf(stderr, "mkdata: cannot write %s: %s\n", path.c_str(), strerror(errno));
      return false;
    }
  }
  return true;
}
