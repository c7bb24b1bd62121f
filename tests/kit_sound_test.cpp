// KSound on the dummy audio driver: device lifetime, the playback limit,
// ownership of reused mixer channels, missing files and volume clamping.
// The dummy driver plays in real time, so the fixture sound lasts long enough
// that nothing ends during a test.
#include "KSound.h"

#include "scratch_dir.h"
#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

void putLE(FILE *file, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; i++) fputc(static_cast<int>((value >> (8 * i)) & 0xFF), file);
}

// A mono 16-bit PCM sine of the given length.
void writeSineWav(const std::string &path, int seconds, uint32_t rate = 8000) {
  const uint32_t dataBytes = rate * static_cast<uint32_t>(seconds) * 2;
  FILE *file = fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  fputs("RIFF", file);
  putLE(file, 36 + dataBytes, 4);
  fputs("WAVEfmt ", file);
  putLE(file, 16, 4);
  putLE(file, 1, 2); // PCM
  putLE(file, 1, 2); // mono
  putLE(file, rate, 4);
  putLE(file, rate * 2, 4);
  putLE(file, 2, 2);
  putLE(file, 16, 2);
  fputs("data", file);
  putLE(file, dataBytes, 4);
  for (uint32_t i = 0; i < dataBytes / 2; i++) {
    const double sample = 8000.0 * std::sin(2.0 * kPi * 440.0 * i / rate);
    putLE(file, static_cast<uint32_t>(static_cast<int16_t>(sample)), 2);
  }
  fclose(file);
}

std::vector<uint8_t> readBytes(const std::string &path) {
  std::vector<uint8_t> bytes;
  FILE *file = fopen(path.c_str(), "rb");
  if (!file) return bytes;
  for (int c; (c = fgetc(file)) != EOF;) bytes.push_back(static_cast<uint8_t>(c));
  fclose(file);
  return bytes;
}

class KitSound : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    KSound::setEnabled(true);
    wav = dir + "/sine.wav";
    writeSineWav(wav, 10);
  }
  void TearDown() override { KSound::setEnabled(true); }

  ScratchDir scratch;
  const std::string dir = scratch.path;
  std::string wav;
};

TEST_F(KitSound, DeviceOpensWithFirstAndClosesWithLastInstance) {
  EXPECT_EQ(KSound::getInstanceCount(), 0);
  EXPECT_FALSE(KSound::isDeviceOpen());
  KSound *first = new KSound();
  KSound *second = new KSound();
  EXPECT_EQ(KSound::getInstanceCount(), 2);
  EXPECT_TRUE(KSound::isDeviceOpen());
  EXPECT_TRUE(first->_initDone);
  delete first;
  EXPECT_TRUE(KSound::isDeviceOpen());
  delete second;
  EXPECT_EQ(KSound::getInstanceCount(), 0);
  EXPECT_FALSE(KSound::isDeviceOpen());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

  KSound *again = new KSound();
  EXPECT_TRUE(KSound::isDeviceOpen());
  EXPECT_TRUE(again->loadSample(wav.c_str(), 200, false));
  delete again;
  EXPECT_FALSE(KSound::isDeviceOpen());
}

TEST_F(KitSound, DisabledOpensNothingAndStaysSilent) {
  KSound::setEnabled(false);
  KSound sound;
  EXPECT_FALSE(KSound::isDeviceOpen());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(sound.loadSample(wav.c_str(), 200, false));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(sound.loadSample((wav + ".missing").c_str(), 200, false));
  EXPECT_NE(testing::internal::GetCapturedStderr().find(".missing"), std::string::npos)
      << "a missing file is named even when the run is silent";
  sound.playSample();
  sound.setVolume(50);
  EXPECT_FALSE(sound.isPlaying());
  KSound music;
  EXPECT_FALSE(music.loadStream(wav.c_str(), true));
  music.playStream(true);
  music.setVolume(50);
  EXPECT_EQ(KSound::getInstanceCount(), 2);
}

TEST_F(KitSound, FailedOpenSaysSoOnceAndRunsSilent) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  testing::internal::CaptureStderr();
  KSound *sound = new KSound();
  EXPECT_FALSE(sound->loadSample(wav.c_str(), 200, false));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_FALSE(KSound::isDeviceOpen());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  sound->playSample();
  EXPECT_FALSE(sound->isPlaying());
  delete sound;

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  KSound retry;
  EXPECT_TRUE(KSound::isDeviceOpen());
}

TEST_F(KitSound, MissingFileIsSilentAndNamed) {
  KSound sound;
  const std::string missing = dir + "/missing.wav";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(sound.loadSample(missing.c_str(), 200, false));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find(missing), std::string::npos) << said;
  sound.playSample();
  sound.setVolume(50);
  sound.stopSample();
  EXPECT_FALSE(sound.isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 0);

  KSound music;
  EXPECT_FALSE(music.loadStream(missing.c_str(), true));
  music.playStream(true);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// Damaged sound files found by fuzzing: a data chunk claiming gigabytes the
// file does not hold (the mixer would allocate them first), a file too short
// for any header or not a WAV file (the mixer leaks on them), and a format of
// no channels or of more channels than its block holds (the music loader
// divides by zero). Each is refused and named;
// a whole file still loads.
TEST_F(KitSound, DamagedSoundFilesAreRefusedAndNamed) {
  std::vector<uint8_t> lying = readBytes(wav);
  ASSERT_GT(lying.size(), 44u);
  const uint8_t huge[4] = {0x90, 0x0e, 0x6b, 0xe4}; // about 3.8 GB
  std::copy(huge, huge + 4, lying.begin() + 40);
  // The reader also takes a file that starts at "WAVE", without its RIFF header.
  std::vector<uint8_t> riffless(lying.begin() + 8, lying.end());
  std::vector<uint8_t> noChannels = readBytes(wav);
  noChannels[22] = noChannels[23] = 0; // the music loader divides by the channels
  std::vector<uint8_t> tooManyChannels = readBytes(wav);
  tooManyChannels[23] = 0x1f; // 7936 channels in a block of 2 bytes: a sample of 0 bytes
  const struct {
    const char *name;
    std::vector<uint8_t> bytes;
    const char *why;
  } cases[] = {
      {"lying.wav", lying, "a chunk claims more than the file holds"},
      {"riffless.wav", riffless, "a chunk claims more than the file holds"},
      {"short.wav", {'F', 'F', 0xe2, 0xec, 0x5a, 0xe8, 0xc4, 0xb4, 0xb6, 0xe4, 'F'}, "too short"},
      {"nochannels.wav", noChannels, "its format is damaged"},
      {"flac.wav", {'f', 'L', 'a', 'C', 0x7c, 0, 0, 0, 0, 0, 0, 0x35, 0, 0}, "not a WAV file"},
      {"manychannels.wav", tooManyChannels, "its format is damaged"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = scratch.write(c.name, std::string(c.bytes.begin(), c.bytes.end()));
    KSound sound, music;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sound.loadSample(path.c_str(), 0, false));
    EXPECT_FALSE(music.loadStream(path.c_str(), false));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(path + ": " + c.why), std::string::npos) << said;
  }
  KSound whole;
  EXPECT_TRUE(whole.loadSample(wav.c_str(), 0, false));
}

// An effect is decoded at its first playback: a file that passes the checks
// at load but that SDL cannot decode (an encoding it does not know) is named
// once, then, and stays silent.
TEST_F(KitSound, UndecodableEffectIsNamedAtItsFirstPlayback) {
  std::vector<uint8_t> bytes = readBytes(wav);
  bytes[20] = 0x55; // the format tag: MPEG layer 3
  const std::string path = scratch.write("mp3.wav", std::string(bytes.begin(), bytes.end()));
  KSound sound;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(sound.loadSample(path.c_str(), 0, false));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  testing::internal::CaptureStderr();
  sound.playSample();
  sound.playSample();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(path), std::string::npos) << said;
  EXPECT_FALSE(sound.isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 0);
}

// An effect as the game's are made (mono, at the device's rate) holds its
// stereo sound and no more once played: the mixer's conversion buffer is
// twice that. One of no samples plays, silent, and is freed once.
TEST_F(KitSound, PlayedEffectHoldsOnlyItsStereoSound) {
  const struct {
    int seconds;
    uint32_t bytes;
  } cases[] = {{1, 44100 * 2 * 2}, {0, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.seconds);
    const std::string path = dir + "/mono44100.wav";
    writeSineWav(path, c.seconds, 44100);
    KSound sound;
    ASSERT_TRUE(sound.loadSample(path.c_str(), 0, false));
    sound.playSample();
    ASSERT_NE(sound._sample, nullptr);
    EXPECT_EQ(sound._sample->alen, c.bytes);
    if (c.bytes > 0) {
      EXPECT_LT(malloc_usable_size(sound._sample->abuf), sound._sample->alen + 4096u);
    }
  }
}

TEST_F(KitSound, IsPlayingFollowsTheLastPlayback) {
  KSound sound;
  ASSERT_TRUE(sound.loadSample(wav.c_str(), 200, false));
  EXPECT_FALSE(sound.isPlaying());
  sound.playSample();
  sound.playSample();
  EXPECT_TRUE(sound.isPlaying());
  sound.stopSample(); // the last playback only
  EXPECT_FALSE(sound.isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(KitSound, PlaybackLimitRefusesTheNextStart) {
  struct Case {
    bool loop;
    int limit;
  };
  for (const Case c : {Case{false, 3}, Case{true, 1}}) {
    SCOPED_TRACE(c.loop ? "looping" : "one-shot");
    KSound sound;
    ASSERT_TRUE(sound.loadSample(wav.c_str(), 200, c.loop));
    for (int i = 0; i < c.limit; i++) {
      sound.playSample();
      EXPECT_GE(sound._channel, 0);
    }
    EXPECT_EQ(Mix_Playing(-1), c.limit);
    sound.playSample();
    EXPECT_EQ(sound._channel, -1);
    EXPECT_EQ(Mix_Playing(-1), c.limit);
  }
}

TEST_F(KitSound, ReusedChannelBelongsToTheOtherSample) {
  KSound a;
  KSound b;
  ASSERT_TRUE(a.loadSample(wav.c_str(), 200, false));
  ASSERT_TRUE(b.loadSample(wav.c_str(), 200, false));
  a.playSample();
  const int channel = a._channel;
  a.stopSample();
  b.playSample();
  ASSERT_EQ(b._channel, channel); // the mixer hands out the freed channel again
  b.setVolume(50);

  EXPECT_FALSE(a.isPlaying());
  a.setVolume(0);
  a.stopSample();
  EXPECT_TRUE(b.isPlaying());
  EXPECT_EQ(Mix_Volume(channel, -1), 64);

  // b's playback on the old channel leaves a all three of its own, and no more.
  for (int i = 0; i < KSound::kMaxPlaybacks; i++) {
    a.playSample();
    EXPECT_GE(a._channel, 0);
  }
  a.playSample();
  EXPECT_EQ(a._channel, -1);
  EXPECT_EQ(Mix_Playing(-1), 1 + KSound::kMaxPlaybacks);
}

TEST_F(KitSound, VolumesAreClampedPercentages) {
  KSound sound;
  ASSERT_TRUE(sound.loadSample(wav.c_str(), 200, false));
  struct Case {
    int effectsMaster;
    int volume;
    int mixerVolume;
  };
  const Case cases[] = {{100, -1, 0},   {100, 0, 0},     {100, 50, 64}, {100, 80, 102},
                        {100, 81, 103}, {100, 101, 128}, {50, 200, 64}, {50, 40, 25}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "master " << c.effectsMaster << " volume " << c.volume);
    sound.setGlobalVolumes(100, c.effectsMaster);
    sound.playSample();
    ASSERT_GE(sound._channel, 0);
    sound.setVolume(c.volume);
    EXPECT_EQ(Mix_Volume(sound._channel, -1), c.mixerVolume);
    sound.stopSample();
  }

  // -1 for the effects changes the music alone.
  sound.setGlobalVolumes(20, -1);
  EXPECT_EQ(Mix_VolumeMusic(-1), 25);
  sound.playSample();
  EXPECT_EQ(Mix_Volume(sound._channel, -1), 64); // a new playback: full, times the master
  sound.setGlobalVolumes(-1, 100);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
}

TEST_F(KitSound, MusicVolumeAndLifetime) {
  KSound effect;
  ASSERT_TRUE(effect.loadSample(wav.c_str(), 200, false));
  KSound *music = new KSound();
  ASSERT_TRUE(music->loadStream(wav.c_str(), true));
  music->playStream(true);
  EXPECT_EQ(music->_channel, 0);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  music->setVolume(81);
  EXPECT_EQ(Mix_VolumeMusic(-1), 103);
  music->setVolume(101);
  EXPECT_EQ(Mix_VolumeMusic(-1), 128);
  music->setVolume(-1);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);

  // The music's volume leaves the effects master alone.
  effect.playSample();
  effect.setVolume(100);
  EXPECT_EQ(Mix_Volume(effect._channel, -1), 128);

  delete music;
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_TRUE(effect.isPlaying());
}

} // namespace
