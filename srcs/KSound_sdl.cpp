// KSound on SDL2_mixer: effects are chunks played on mixer channels, the music
// is the mixer's one music stream.
//
// Mixer channel numbers are handed out again to whatever sound starts next, so
// a channel counts as one of this sample's playbacks only while it still plays
// this very chunk. Without that test "play unless already playing" would see
// another effect as ours, and stopSample would cut it off.
//
// Volumes come from the game on a 0..80 scale read as a percentage of full
// volume; -1 and 81 reach us from the options, so everything is clamped to
// 0..100 here. The mixer has no master volume for chunks: the effects master
// is a factor applied whenever a playback's channel volume is set, so a change
// of it is heard from the next playback or setVolume on.
#include "KSound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const int kChannelCount = 48; // 14 effects x 3 playbacks, with room to spare
const int kFullVolume = 100;

int s_instanceCount = 0;
bool s_soundEnabled = true;
bool s_deviceOpen = false;
bool s_effectsMuted = false;
int s_effectsMaster = kFullVolume;

int clampVolume(int volume) {
  if (volume < 0) return 0;
  if (volume > kFullVolume) return kFullVolume;
  return volume;
}

int toMixerVolume(int percent) {
  return percent * MIX_MAX_VOLUME / kFullVolume;
}

void setPlaybackVolume(int channel, int volume) {
  Mix_Volume(channel, toMixerVolume(clampVolume(volume) * s_effectsMaster / kFullVolume));
}

bool playsChunk(int channel, Mix_Chunk *chunk) {
  return chunk && channel >= 0 && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
}

void closeDevice() {
  if (!s_deviceOpen) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s_deviceOpen = false;
}

} // namespace

KSound::KSound()
    : _sample(nullptr), _stream(nullptr), _initDone(false), _loop(false), _channel(-1) {
  for (int &channel : _channels) channel = -1;
  s_instanceCount++;
  if (s_instanceCount == 1) init();
}

KSound::~KSound() {
  // Freeing halts whatever still plays the chunk or the music.
  if (_sample) Mix_FreeChunk(_sample);
  _sample = nullptr;
  if (_stream) Mix_FreeMusic(_stream);
  _stream = nullptr;
  s_instanceCount--;
  if (s_instanceCount == 0) closeDevice();
}

void KSound::init() {
  if (!s_soundEnabled || s_deviceOpen) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    fprintf(stderr, "KSound: no audio, the game runs silent: %s\n", SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) < 0) {
    fprintf(stderr, "KSound: no sound device, the game runs silent: %s\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannelCount);
  s_deviceOpen = true;
  _initDone = true;
}

// One line saying why a sound file gave nothing: a missing file is named as
// such rather than by the decoder's terse complaint.
static void reportLoadFailure(const char *kind, const char *name) {
  FILE *file = fopen(name, "rb");
  const char *why = file ? Mix_GetError() : strerror(errno);
  if (file) fclose(file);
  fprintf(stderr, "KSound: cannot load %s %s: %s\n", kind, name, why);
}

// A WAV format block the mixer can divide by: one to eight channels, a rate,
// bytes a second and bits above zero, and a block that holds a whole number
// of samples for every channel (a block smaller than the channels makes the
// music loader divide by zero).
static bool isSoundFormat(const uint8_t *f) {
  auto little = [f](int at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; i++) v |= static_cast<uint32_t>(f[at + i]) << (8 * i);
    return v;
  };
  const uint32_t channels = little(2, 2), block = little(12, 2);
  return channels >= 1 && channels <= 8 && little(4, 4) > 0 && little(8, 4) > 0 &&
         little(14, 2) > 0 && block >= channels && block % channels == 0;
}

// A file too short for any sound's header, not a WAV file, or one whose
// chunks claim more bytes than the file holds or whose format cannot be
// played, is damaged: the mixer leaks on the first two, allocates whatever a
// chunk claims (gigabytes) before it reads, and divides by a format's
// channels. Why it cannot be loaded, or null.
static const char *damage(const char *name) {
  FILE *file = fopen(name, "rb");
  if (!file) return nullptr;
  const char *why = nullptr;
  uint8_t head[12];
  if (fread(head, 1, sizeof head, file) != sizeof head) {
    why = "too short to be a sound";
  } else if (!(memcmp(head, "RIFF", 4) == 0 && memcmp(head + 8, "WAVE", 4) == 0) &&
             memcmp(head, "WAVE", 4) != 0) {
    // The game's sounds and music are all WAV files; the mixer's other
    // decoders (FLAC, Ogg, MP3...) are never handed a damaged file.
    why = "not a WAV file";
  } else if (fseek(file, 0, SEEK_END) == 0) {
    const long size = ftell(file);
    // The WAV reader also takes a file whose RIFF header is missing.
    long at = memcmp(head, "WAVE", 4) == 0 ? 4 : 12;
    uint8_t chunk[8];
    while (!why && at + 8 <= size && fseek(file, at, SEEK_SET) == 0 &&
           fread(chunk, 1, sizeof chunk, file) == sizeof chunk) {
      const uint32_t length =
          chunk[4] | chunk[5] << 8 | chunk[6] << 16 | static_cast<uint32_t>(chunk[7]) << 24;
      uint8_t format[16];
      if (length > static_cast<uint64_t>(size - at - 8))
        why = "a chunk claims more than the file holds";
      else if (memcmp(chunk, "fmt ", 4) == 0 &&
               (length < sizeof format || fread(format, 1, sizeof format, file) != sizeof format ||
                !isSoundFormat(format)))
        why = "its format is damaged";
      at += 8 + static_cast<long>(length) + (length & 1);
    }
  }
  fclose(file);
  return why;
}

static bool refuseDamaged(const char *kind, const char *name) {
  const char *why = damage(name);
  if (why) fprintf(stderr, "KSound: cannot load %s %s: %s\n", kind, name, why);
  return why != nullptr;
}

static void reportIfMissing(const char *kind, const char *name) {
  FILE *file = fopen(name, "rb");
  if (file) {
    fclose(file);
    return;
  }
  reportLoadFailure(kind, name);
}

bool KSound::loadSample(const char *sampleName, int, bool loop) {
  if (_sample) Mix_FreeChunk(_sample);
  _sample = nullptr;
  _deferred.clear();
  _channel = -1;
  for (int &channel : _channels) channel = -1;
  _loop = loop;
  if (!s_deviceOpen) {
    // A silent run still says which sound files are missing.
    reportIfMissing("sound", sampleName);
    return false;
  }
  if (refuseDamaged("sound", sampleName)) return false;
  FILE *file = fopen(sampleName, "rb");
  if (!file) {
    reportLoadFailure("sound", sampleName);
    return false;
  }
  fclose(file);
  // Decoded when first played: most effects are never heard before a game
  // starts, and the menu need not hold them.
  _deferred = sampleName;
  return true;
}

void KSound::decodeDeferred() {
  const std::string name = _deferred;
  _deferred.clear();
  _sample = Mix_LoadWAV(name.c_str());
  if (!_sample) {
    reportLoadFailure("sound", name.c_str());
    return;
  }
  // The mixer converts a mono effect for the stereo device in a buffer sized
  // for the conversion's widest step, twice the stereo sound it keeps; the
  // rest goes back before the first playback. An empty sound keeps its
  // buffer: a reallocation to nothing would free it.
  if (_sample->allocated && _sample->alen > 0) {
    void *fitted = SDL_realloc(_sample->abuf, _sample->alen);
    if (fitted) _sample->abuf = static_cast<Uint8 *>(fitted);
  }
}

// When the limit is reached a new start is refused rather than cutting a
// playback short: those already sounding carry the effect, and _channel says
// none so the caller's setVolume right after touches no other playback.
void KSound::playSample() {
  if (s_effectsMuted) {
    // The caller's setVolume right after must touch no other playback.
    _channel = -1;
    return;
  }
  if (!_sample && !_deferred.empty()) decodeDeferred();
  if (!_sample) return;
  const int limit = _loop ? 1 : kMaxPlaybacks;
  int playing = 0;
  for (int &channel : _channels) {
    if (playsChunk(channel, _sample))
      playing++;
    else
      channel = -1;
  }
  _channel = -1;
  if (playing >= limit) return;
  const int channel = Mix_PlayChannel(-1, _sample, _loop ? -1 : 0);
  if (channel < 0) return;
  // A channel keeps the volume of its previous sound; a new playback starts full.
  setPlaybackVolume(channel, kFullVolume);
  for (int &slot : _channels) {
    if (slot < 0) {
      slot = channel;
      break;
    }
  }
  _channel = channel;
}

bool KSound::isPlaying() {
  return playsChunk(_channel, _sample);
}

void KSound::stopSample() {
  if (playsChunk(_channel, _sample)) Mix_HaltChannel(_channel);
}

bool KSound::loadStream(const char *streamName, bool loop) {
  if (_stream) Mix_FreeMusic(_stream);
  _stream = nullptr;
  _loop = loop;
  if (!s_deviceOpen || refuseDamaged("music", streamName)) return false;
  _stream = Mix_LoadMUS(streamName);
  if (!_stream) {
    reportLoadFailure("music", streamName);
    return false;
  }
  return true;
}

// _channel 0 marks a started stream, as the game expects; it names no mixer
// channel, and the sample calls never look at it without a sample.
void KSound::playStream(bool loop) {
  if (!_stream) return;
  Mix_PlayMusic(_stream, loop ? -1 : 1);
  _channel = 0;
}

void KSound::setVolume(int volume) {
  if (_stream) {
    setGlobalVolumes(volume, -1);
    return;
  }
  if (playsChunk(_channel, _sample)) setPlaybackVolume(_channel, volume);
}

void KSound::setGlobalVolumes(int volumeMusic, int volumeSFX) {
  if (volumeSFX >= 0) s_effectsMaster = clampVolume(volumeSFX);
  if (s_deviceOpen) Mix_VolumeMusic(toMixerVolume(clampVolume(volumeMusic)));
}

void KSound::setEnabled(bool enabled) {
  s_soundEnabled = enabled;
}

void KSound::setEffectsMuted(bool muted) {
  s_effectsMuted = muted;
}

int KSound::getInstanceCount() {
  return s_instanceCount;
}

bool KSound::isDeviceOpen() {
  return s_deviceOpen;
}
