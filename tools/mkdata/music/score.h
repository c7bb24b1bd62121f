// score: a tune read from a text file of tools/mkdata/music/scores. The notation:
//
//   # a comment runs to the end of its line (its '#' starts the line or follows a space)
//   tempo 132            quarter notes per minute
//   meter 4              quarter notes per bar
//   channel 1 program 73 volume 100 pan 64 reverb 40 chorus 0 velocity 90 gate 90
//                        a channel 1..16 and its General MIDI program (0..127);
//                        every setting but the channel is optional. gate is the
//                        part of each note's time that it sounds, in percent.
//                        Channel 10 is the drum kit and takes no program.
//   section A 4          a section named A, 4 bars long; the voice lines below
//                        it belong to it until the next section
//   1: c5/4 e5 g5/8 a5 g5/4 | g5/2 r/2 | % | c5+e5+g5/1
//                        a voice on channel 1: each bar ends at a '|' (or the
//                        line's end) and must fill the meter exactly; a voice
//                        fills its section, and several may share a channel
//   play A A B A         the order of the sections: one pass is the whole loop
//
// A note is a pitch (c d e f g a b, then # or b, then the octave: c4 is middle
// C), or several joined by '+' for a chord, or 'r' for a rest, then an
// optional duration: /1 whole, /2 half, /4 quarter, /8, /16, /32, and /3, /6,
// /12, /24 for triplets, with a '.' for dotted. A note without a duration
// keeps the previous one. '^' after a note accents it, '_' softens it. '-'
// holds the notes before it for its duration, even across a bar line. '%' is
// a whole bar repeating the bar before it. On channel 10 the pitches are drum
// names (kick, snare, hat, ohat, crash, ride, clap, ... see kDrums).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

static const int32_t kTicksPerQuarter = 96;
static const int32_t kDrumChannel = 9;

struct sScoreNote {
  int32_t start;   // ticks from the start of the loop
  int32_t length;  // ticks
  int32_t channel; // 0..15
  int32_t key;
  int32_t velocity;
};

struct sScoreChannel {
  bool used = false;
  int32_t program = 0;
  int32_t volume = 100;
  int32_t pan = 64;
  int32_t reverb = 40;
  int32_t chorus = 0;
  int32_t velocity = 90;
  int32_t gate = 90;
};

struct sScore {
  int32_t tempo = 120;
  int32_t meter = 4;
  sScoreChannel channels[16];
  std::vector<sScoreNote> notes;
  int32_t lengthTicks = 0; // one pass of the loop
};

// Reads a score file; false, after naming the file, line and column of the
// fault on stderr, when it cannot.
bool readScore(const std::string &path, sScore *score);
