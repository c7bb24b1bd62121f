// render: plays a score through FluidSynth with the General MIDI soundfont,
// offline and sample-exact, into a seamless stereo loop.
#pragma once

#include "music/score.h"

#include <vector>

// The soundfont every tune is played with, from the build's package list.
static const char kSoundfont[] = MKDATA_SOUNDFONT;

// Renders one pass of the score at 44 100 Hz into interleaved left and right
// samples, folds whatever rings past its end back onto its start so that it
// joins when repeated, and removes the offset. False, with the reason on
// stderr, when the synthesiser fails.
bool renderScore(const sScore &score, std::vector<double> *samples);
