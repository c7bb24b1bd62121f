// data/musiques: the seven looping tunes, each played from its score, in
// stereo, all equally loud.
#include "steps.h"

#include "common/wav.h"
#include "music/render.h"
#include "music/score.h"
#include "sounds/loudness.h"
#include "sounds/synth.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// Each tune's score is scores/<name>.txt beside these sources (MKDATA_SCORES).
static const char *const kTunes[] = {
    "intro", "decompte", "jungle", "spacemain", "incamain", "circusmain", "icemain",
};

bool makeMusic(COutput &out, const CFonts &) {
  std::string folder = out.root + "/data/musiques";
  if (!makeFolders(folder)) return false;
  for (const char *tune : kTunes) {
    sScore score;
    if (!readScore(std::string(MKDATA_SCORES) + "/" + tune + ".txt", &score)) return false;
    std::vector<double> samples;
    if (!renderScore(score, &samples)) return false;
    std::string path = folder + "/" + tune + ".wav";
    if (!levelLoudness(samples, 2, LOUDNESS_INTEGRATED, kTuneLoudness, tune)) return false;
    errno = 0;
    if (!writeWav(path.c_str(), samples, 2, kSampleRate)) {
      fprintf(stderr, "mkdata: cannot write %s: %s\n", path.c_str(), strerror(errno));
      return false;
    }
  }
  return true;
}
