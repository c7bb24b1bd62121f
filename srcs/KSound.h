// KSound: one sound effect (a sample with at most three playbacks at once) or
// the music (a looping stream). The first KSound opens the sound device and the
// last one closes it; with no device every call is silent.
#pragma once

#include <cstdint>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

class KSound {
public:
  KSound();
  ~KSound();

  void init();
  // Takes a WAV file as the sample, decoded at its first playback; false (and
  // a silent sound) when it is missing or damaged, or later, when it cannot be
  // decoded, one line on stderr at that first playback.
  bool loadSample(const char *sampleName, int unused, bool loop);
  // Starts a playback, unless three of this sample (one if looping) are already playing.
  void playSample();
  // The last playback of this sample is still playing.
  bool isPlaying();
  void stopSample();
  // Opens a music file as a stream.
  bool loadStream(const char *streamName, bool loop);
  void playStream(bool loop);
  // Volume on the game's 0..80 scale read as a percentage, clamped to 0..100:
  // for a sample its last playback, for the music the music volume.
  void setVolume(int volume);
  // Music and effects master volumes, clamped to 0..100; the game passes -1
  // for the effects to change the music alone, so a negative effects volume
  // leaves that master as it is.
  void setGlobalVolumes(int volumeMusic, int volumeSFX);

  // No sound device at all (headless runs): every KSound stays silent.
  static void setEnabled(bool enabled);
  // While muted no effect starts (those sounding play out); the music goes on.
  static void setEffectsMuted(bool muted);
  // The number of KSound objects alive and whether the device is open, for tests.
  static int getInstanceCount();
  static bool isDeviceOpen();

  static const int kMaxPlaybacks = 3;

  Mix_Chunk *_sample;
  Mix_Music *_stream;
  bool _initDone;
  bool _loop;
  int _channel;                 // last playback's channel, -1 when none
  int _channels[kMaxPlaybacks]; // channels this sample may be playing on
  std::string _deferred;        // the file to decode at the first playback, if any

private:
  void decodeDeferred();
};
