#include "music/render.h"

#include "sounds/synth.h"

#include <algorithm>
#include <cstdio>
#include <fluidsynth.h>
#include <unistd.h>

// Long enough for the pads' release and the reverb to die away.
static const double kTailSeconds = 6;

struct sEvent {
  int64_t sample;
  bool on;
  int32_t channel;
  int32_t key;
  int32_t velocity;
};

static int64_t sampleAt(const sScore &score, int64_t tick) {
  int64_t perMinute = int64_t(kSampleRate) * 60;
  int64_t ticksPerMinute = int64_t(score.tempo) * kTicksPerQuarter;
  return (tick * perMinute + ticksPerMinute / 2) / ticksPerMinute;
}

static std::vector<sEvent> eventsOf(const sScore &score) {
  std::vector<sEvent> events;
  for (const sScoreNote &note : score.notes) {
    events.push_back({sampleAt(score, note.start), true, note.channel, note.key, note.velocity});
    events.push_back({sampleAt(score, note.start + note.length), false, note.channel, note.key, 0});
  }
  // Offs go before ons at the same time, so that a repeated key sounds again.
  std::stable_sort(events.begin(), events.end(), [](const sEvent &a, const sEvent &b) {
    if (a.sample != b.sample) return a.sample < b.sample;
    return !a.on && b.on;
  });
  return events;
}

static void setUpChannels(fluid_synth_t *synth, const sScore &score) {
  for (int32_t c = 0; c < 16; c++) {
    const sScoreChannel &channel = score.channels[c];
    if (!channel.used) continue;
    if (c != kDrumChannel) fluid_synth_program_change(synth, c, channel.program);
    fluid_synth_cc(synth, c, 7, channel.volume);
    fluid_synth_cc(synth, c, 10, channel.pan);
    fluid_synth_cc(synth, c, 91, channel.reverb);
    fluid_synth_cc(synth, c, 93, channel.chorus);
  }
}

static fluid_synth_t *newSynth(fluid_settings_t *settings) {
  fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(settings, "synth.gain", 0.4);
  fluid_settings_setint(settings, "synth.polyphony", 256);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setint(settings, "synth.reverb.active", 1);
  fluid_settings_setnum(settings, "synth.reverb.room-size", 0.45);
  fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
  fluid_settings_setnum(settings, "synth.reverb.level", 0.6);
  fluid_settings_setint(settings, "synth.chorus.active", 1);
  fluid_settings_setnum(settings, "synth.chorus.level", 1.2);
  fluid_synth_t *synth = new_fluid_synth(settings);
  if (!synth) return nullptr;
  if (fluid_synth_sfload(synth, kSoundfont, 1) == FLUID_FAILED) {
    delete_fluid_synth(synth);
    return nullptr;
  }
  return synth;
}

// Frames rendered at a time through the chorus's own buffers.
static const int64_t kBlock = 4096;

// Renders `count` samples into the stereo buffers from `at` on. FluidSynth's
// chorus comes back almost wholly out of phase between the sides: in stereo
// it would sound hollow and drown the tune, which was written with what it
// adds in mono. It is kept as that, its two sides summed, in the centre.
static bool renderRun(fluid_synth_t *synth, std::vector<float> *left, std::vector<float> *right,
                      int64_t at, int64_t count) {
  std::vector<float> chorusLeft(kBlock), chorusRight(kBlock);
  for (int64_t end = at + count; at < end; at += kBlock) {
    const int64_t frames = std::min(kBlock, end - at);
    std::fill(chorusLeft.begin(), chorusLeft.end(), 0.0f);
    std::fill(chorusRight.begin(), chorusRight.end(), 0.0f);
    float *dry[2] = {left->data() + at, right->data() + at};
    // The reverb's pair, then the chorus's; FluidSynth adds to what they hold.
    float *effects[4] = {dry[0], dry[1], chorusLeft.data(), chorusRight.data()};
    if (fluid_synth_process(synth, static_cast<int>(frames), 4, effects, 2, dry) != FLUID_OK)
      return false;
    for (int64_t i = 0; i < frames; i++) {
      const float chorus = 0.5f * (chorusLeft[i] + chorusRight[i]);
      (*left)[at + i] += chorus;
      (*right)[at + i] += chorus;
    }
  }
  return true;
}

static bool play(fluid_synth_t *synth, const sScore &score, int64_t total, std::vector<float> *left,
                 std::vector<float> *right) {
  int64_t at = 0;
  for (const sEvent &event : eventsOf(score)) {
    if (!renderRun(synth, left, right, at, event.sample - at)) return false;
    at = std::max(at, event.sample);
    if (event.on) {
      fluid_synth_noteon(synth, event.channel, event.key, event.velocity);
    } else {
      fluid_synth_noteoff(synth, event.channel, event.key);
    }
  }
  return renderRun(synth, left, right, at, total - at);
}

bool renderScore(const sScore &score, std::vector<double> *samples) {
  if (access(kSoundfont, R_OK) != 0) {
    fprintf(stderr, "mkdata: no soundfont at %s (scripts/deps.sh installs its package)\n",
            kSoundfont);
    return false;
  }
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_settings_t *settings = new_fluid_settings();
  fluid_synth_t *synth = settings ? newSynth(settings) : nullptr;
  if (!synth) {
    fprintf(stderr, "mkdata: FluidSynth could not load %s\n", kSoundfont);
    if (settings) delete_fluid_settings(settings);
    return false;
  }
  setUpChannels(synth, score);
  const int64_t loop = sampleAt(score, score.lengthTicks);
  const int64_t tail = static_cast<int64_t>(kTailSeconds * kSampleRate);
  std::vector<float> left(loop + tail), right(loop + tail);
  bool played = play(synth, score, loop + tail, &left, &right);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  if (!played) {
    fprintf(stderr, "mkdata: FluidSynth failed while rendering\n");
    return false;
  }
  // What rings past the end sounds over the start of the next pass.
  samples->assign(2 * loop, 0.0);
  for (int64_t i = 0; i < loop + tail; i++) {
    (*samples)[2 * (i % loop)] += left[i];
    (*samples)[2 * (i % loop) + 1] += right[i];
  }
  // Some of the soundfont's samples carry an offset.
  removeLoopOffset(*samples, 2);
  return true;
}
