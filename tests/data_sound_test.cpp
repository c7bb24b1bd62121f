// The generated sounds as the player hears them: the tunes in stereo and
// equally loud (EBU R128 integrated loudness, measured with libebur128), the
// effects equally loud at their loudest 400 ms and a little above the music
// at the default volumes, as the kit applies them, and no sound with an
// offset. A mono sound is measured as the mixer plays it, on both sides.
#include "KSound.h"
#include "preferences.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <ebur128.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The trailing slash lets the path helpers append a subfolder straight away, and SetUp skips the
// tests when this folder does not exist.
const std::string kData = std::string(PEBBRIN_BUILD_DIR) + "/data/";

// Names without folder or extension. "decompte" is also in kEffects, but it is a different file
// there: tunes come from musiques/, effects from bruits/.
const char *const kTunes[] = {"intro",    "decompte",   "jungle", "spacemain",
                              "incamain", "circusmain", "icemain"};
const char *const kEffects[] = {"select",     "pushroc",   "diamant",  "prisebombe", "mort",
                                "posebombe",  "mangebloc", "porte",    "timing",     "lave",
                                "meditation", "pierre",    "decompte", "fruit"};

std::string tunePath(const char *tune) {
  return kData + "musiques/" + tune + ".wav";
}

std::string effectPath(const char *effect) {
  return kData + "bruits/" + effect + ".wav";
}

// A 16-bit PCM WAV file's samples in -1..1, interleaved.
struct sWav {
  // Stays 0 until a format chunk has been read, which is how readWav notices sample data without a
  // description.
  int32_t channels = 0;
  int32_t rate = 0;
  // Channel c of frame i is at i * channels + c, so the number of frames is the size divided by
  // channels.
  std::vector<double> samples;
};

// Puts the number together byte by byte, whatever the host's byte order: 0x34 0x12 gives 0x1234.
// The caller must make sure that at + bytes stays inside the buffer, and bytes may be 4 at most.
uint32_t little(const std::vector<uint8_t> &b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; i++) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
  return v;
}

// Loads the whole file, then walks its chunks until the sample data. On false, wav may already
// hold the channels and rate, so callers use it only after true.
bool readWav(const std::string &path, sWav *wav) {
  FILE *file = fopen(path.c_str(), "rb");
  if (!file) return false;
  std::vector<uint8_t> b;
  uint8_t block[65536];
  for (size_t got; (got = fread(block, 1, sizeof block, file)) > 0;)
    b.insert(b.end(), block, block + got);
  fclose(file);
  // The length is tested first so that both tags, RIFF and WAVE, can be read without leaving the
  // buffer.
  if (b.size() < 12 || little(b, 0, 4) != 0x46464952 || little(b, 8, 4) != 0x45564157) return false;
  int32_t bits = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t id = little(b, at, 4), size = little(b, at + 4, 4);
    // A chunk that claims more bytes than the file has left makes the file unreadable, rather than
    // giving a shortened sound.
    if (at + 8 + size > b.size()) return false;
    // Offsets count from the chunk's header of 8 bytes: channels are 2 bytes into the body, the
    // rate 4 and the bits per sample 14, hence 10, 12 and 22.
    if (id == 0x20746d66 && size >= 16) {
      wav->channels = static_cast<int32_t>(little(b, at + 10, 2));
      wav->rate = static_cast<int32_t>(little(b, at + 12, 4));
      bits = static_cast<int32_t>(little(b, at + 22, 2));
    }
    if (id == 0x61746164) {
      // With no format chunk before the data, bits is still 0 and the file is refused.
      if (bits != 16 || wav->channels < 1) return false;
      // An odd last byte is left out. Dividing by 32768 maps -32768 to exactly -1 and 32767 to
      // just under 1.
      for (size_t i = 0; i + 1 < size; i += 2)
        wav->samples.push_back(static_cast<int16_t>(little(b, at + 8 + i, 2)) / 32768.0);
      return !wav->samples.empty();
    }
    // Chunks start at even offsets, so an odd size is followed by a padding byte: a body of 5
    // bytes moves on by 14, not 13.
    at += 8 + size + (size & 1);
  }
  return false;
}

// The caller owns the meter and must destroy it; null means that it could not be made.
ebur128_state *meterFor(const sWav &wav, int mode) {
  ebur128_state *state =
      ebur128_init(static_cast<unsigned>(wav.channels), static_cast<unsigned long>(wav.rate), mode);
  // Counts the single channel twice, which reads about 3 LU higher than one speaker alone. It has
  // to be set before any frames are added.
  if (state && wav.channels == 1) ebur128_set_channel(state, 0, EBUR128_DUAL_MONO);
  return state;
}

// Every failure becomes NAN, which the caller's isfinite check turns into a test failure instead
// of a misleading number.
double integratedLoudness(const sWav &wav) {
  ebur128_state *state = meterFor(wav, EBUR128_MODE_I);
  if (!state) return NAN;
  double lufs = NAN;
  if (ebur128_add_frames_double(state, wav.samples.data(), wav.samples.size() / wav.channels) !=
          EBUR128_SUCCESS ||
      ebur128_loudness_global(state, &lufs) != EBUR128_SUCCESS)
    lufs = NAN;
  ebur128_destroy(&state);
  return lufs;
}

// The loudest 400 ms, read every 10 ms.
double momentaryMax(const sWav &wav) {
  // Feeds the meter a hundredth of a second at a time, 441 frames at 44100 Hz, and keeps the
  // highest reading, so a short peak between coarser readings is not missed. The last step may be
  // shorter.
  ebur128_state *state = meterFor(wav, EBUR128_MODE_M);
  if (!state) return NAN;
  const size_t frames = wav.samples.size() / wav.channels, step = wav.rate / 100;
  // A sound without any reading stays at minus infinity, which the caller's isfinite check
  // rejects.
  double loudest = -HUGE_VAL;
  for (size_t at = 0; at < frames; at += step) {
    double now = NAN;
    if (ebur128_add_frames_double(state, wav.samples.data() + at * wav.channels,
                                  std::min(step, frames - at)) != EBUR128_SUCCESS ||
        ebur128_loudness_momentary(state, &now) != EBUR128_SUCCESS) {
      loudest = NAN;
      break;
    }
    loudest = std::max(loudest, now);
  }
  ebur128_destroy(&state);
  return loudest;
}

// The mixer scales amplitude linearly, so 64 of 128 is about -6 dB and full volume is 0 dB. The
// result can be added directly to a loudness in LUFS.
double decibels(int mixerVolume) {
  return 20 * std::log10(static_cast<double>(mixerVolume) / MIX_MAX_VOLUME);
}

class DataSoundTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The skip also returns from SetUp, so the sound is not switched on and the test body does not
    // run.
    if (!std::filesystem::exists(kData)) GTEST_SKIP() << "no data generated in " << kData;
    KSound::setEnabled(true);
  }
};

TEST_F(DataSoundTest, TunesHaveAStereoImageInPhase) {
  for (const char *tune : kTunes) {
    sWav wav;
    ASSERT_TRUE(readWav(tunePath(tune), &wav)) << tune;
    ASSERT_EQ(wav.channels, 2) << tune;
    // Energy of the sum and of the difference of the sides. A frame of 0.5 and 0.3 adds 0.64 and
    // 0.04, a width of about -12 dB, which passes; equal sides give minus infinity and fail.
    double middle = 0, side = 0;
    for (size_t i = 0; i + 1 < wav.samples.size(); i += 2) {
      const double l = wav.samples[i], r = wav.samples[i + 1];
      middle += (l + r) * (l + r);
      side += (l - r) * (l - r);
    }
    // The same on both sides is mono in disguise; more in the difference than
    // in the sum sounds hollow and vanishes on one speaker.
    const double width = 10 * std::log10(side / middle);
    EXPECT_GT(width, -30) << tune << ": the sides differ by too little";
    EXPECT_LT(width, -3) << tune << ": the sides are out of phase";
  }
}

TEST_F(DataSoundTest, TheKitPlaysATuneInStereo) {
  KSound music;
  ASSERT_TRUE(music.loadStream(tunePath("intro").c_str(), true));
  // Written by the mixer's thread and read here, so it is read only after the hook has been
  // removed, which also keeps the callback from outliving this local.
  struct sSides {
    double middle = 0, side = 0;
  } mixed;
  Mix_SetPostMix(
      [](void *sides, Uint8 *stream, int length) {
        auto *s = static_cast<sSides *>(sides);
        const auto *frames = reinterpret_cast<const int16_t *>(stream);
        // The length is in bytes and a sample takes two, so length / 2 counts samples, taken in
        // left and right pairs.
        for (int i = 0; i + 1 < length / 2; i += 2) {
          s->middle += (double(frames[i]) + frames[i + 1]) * (double(frames[i]) + frames[i + 1]);
          s->side += (double(frames[i]) - frames[i + 1]) * (double(frames[i]) - frames[i + 1]);
        }
      },
      &mixed);
  music.playStream(true);
  music.setVolume(80);
  SDL_Delay(400);
  Mix_SetPostMix(nullptr, nullptr); // waits for the mixer's thread
  // Also guards the division below.
  ASSERT_GT(mixed.middle, 0) << "nothing was mixed";
  // 0.001 is the same limit as the -30 dB asked of the files.
  EXPECT_GT(mixed.side / mixed.middle, 0.001) << "the device got the same on both sides";
}

TEST_F(DataSoundTest, EffectsStandAboveEquallyLoudTunesAtTheDefaultVolumes) {
  // What the mixer does with the default volumes: a tune started as the game
  // starts one, and an effect started at the effects volume.
  KSound music, effect;
  ASSERT_TRUE(music.loadStream(tunePath("intro").c_str(), true));
  music.playStream(true);
  music.setVolume(prefs.volumeZik);
  ASSERT_TRUE(effect.loadSample(effectPath("meditation").c_str(), 200, true));
  effect.playSample();
  effect.setVolume(prefs.volumeSFX);
  // Stays -1 if no channel is playing. Passing -1 to the mixer's functions below only queries them
  // and changes nothing.
  int effectVolume = -1;
  for (int channel = 0; channel < Mix_AllocateChannels(-1); channel++)
    if (Mix_Playing(channel)) effectVolume = Mix_Volume(channel, -1);
  // A volume of 0 would have no finite value in decibels.
  ASSERT_GT(effectVolume, 0);
  const double musicGain = decibels(Mix_VolumeMusic(-1)), effectGain = decibels(effectVolume);

  double quietestTune = HUGE_VAL, loudestTune = -HUGE_VAL;
  for (const char *tune : kTunes) {
    sWav wav;
    ASSERT_TRUE(readWav(tunePath(tune), &wav)) << tune;
    const double lufs = integratedLoudness(wav);
    ASSERT_TRUE(std::isfinite(lufs)) << tune;
    quietestTune = std::min(quietestTune, lufs);
    loudestTune = std::max(loudestTune, lufs);
  }
  EXPECT_LE(loudestTune - quietestTune, 1.0) << "LU between the tunes";

  double quietestEffect = HUGE_VAL, loudestEffect = -HUGE_VAL;
  for (const char *name : kEffects) {
    sWav wav;
    ASSERT_TRUE(readWav(effectPath(name), &wav)) << name;
    const double lufs = momentaryMax(wav);
    ASSERT_TRUE(std::isfinite(lufs)) << name;
    quietestEffect = std::min(quietestEffect, lufs);
    loudestEffect = std::max(loudestEffect, lufs);
    // Both sides are taken as heard, file loudness plus gain: an effect at -14 with -6 dB against
    // a tune at -20 with -4 dB stands 4 LU above. The lower limit uses the loudest tune and the
    // upper one the quietest, so both hold against every tune.
    const double above = lufs + effectGain - (loudestTune + musicGain);
    const double aboveQuietest = lufs + effectGain - (quietestTune + musicGain);
    EXPECT_GE(above, 3.0) << name << ": LU above the loudest tune as heard";
    EXPECT_LE(aboveQuietest, 6.0) << name << ": LU above the quietest tune as heard";
  }
  // Already follows when every effect keeps both limits above; when one does not, this tells
  // whether the effects disagree among themselves.
  EXPECT_LE(loudestEffect - quietestEffect, 3.0) << "LU between the effects";
}

TEST_F(DataSoundTest, NoSoundHasAnOffset) {
  std::vector<std::string> paths;
  for (const char *tune : kTunes) paths.push_back(tunePath(tune));
  for (const char *name : kEffects) paths.push_back(effectPath(name));
  for (const std::string &path : paths) {
    sWav wav;
    ASSERT_TRUE(readWav(path, &wav)) << path;
    const size_t frames = wav.samples.size() / wav.channels;
    // Each channel is averaged alone, since opposite offsets on the two sides would cancel out in
    // a common mean. The limit is about 3 steps of a 16-bit sample.
    for (int32_t c = 0; c < wav.channels; c++) {
      double sum = 0;
      for (size_t i = 0; i < frames; i++) sum += wav.samples[i * wav.channels + c];
      // 1e-4 of full scale is -80 dBFS, far below anything heard or clipped.
      EXPECT_LT(std::fabs(sum / frames), 1e-4) << path << ", channel " << c;
    }
  }
}

} // namespace
