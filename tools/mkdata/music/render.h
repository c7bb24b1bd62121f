// render: plays a score through FluidSynth with the General MIDI soundfont,
// offline and sample-exact, into a seamless mono loop.
#pragma once

#include "music/score.h"

#include <vector>

// The soundfont every tune is played with, from the build's package list.
static const char kSoundfont[] = MKDATA_SOUNDFONT;

// Renders one pass of the score at 44 100 Hz, folds whatever rings past its end
// back onto its start so that it joins when repeated, and sets the peak to
// -1 dBFS. False, with the reason on stderr, when the synthesiser fails.
bool renderScore(const sScore &score, std::vector<double> *samples);
