// effects: the fourteen sound effects of data/bruits, one maker each. One-shot
// sounds start at once and fade out in a few milliseconds; the meditation hum
// and the tally's ticks are loops that join when the game repeats them.
#pragma once

#include "sounds/synth.h"

// The menus' clean two-tone blip, 80 ms: held keys repeat it.
CSound makeSelectSound();
// A rock starting to slide: a low grinding scrape, 0.6 s.
CSound makePushRockSound();
// A diamond collected: a rising crystal chime with sparkles, 0.45 s.
CSound makeDiamondSound();
// A bonus eaten: a cheerful arpeggio, 0.5 s.
CSound makeBonusSound();
// An explosion: a deep boom with a crackling tail, 1 s.
CSound makeExplosionSound();
// A bomb laid: a match strike, then the fizzing fuse, 1.5 s.
CSound makeFuseSound();
// Earth dug: a short crunchy munch, 0.2 s.
CSound makeDigSound();
// The exit door opening: a heavy creak and rumble, then a short fanfare, 1.1 s.
CSound makeDoorSound();
// The clock running out: a sharp tick with a short beep, 0.22 s.
CSound makeClockSound();
// Lava spreading: thick bubbling over a hiss, 0.8 s.
CSound makeLavaSound();
// Eating in place: a calm contented hum with soft chewing, a 1.6 s loop.
CSound makeMeditationSound();
// A falling rock landing: a heavy thud and a short rumble, 0.4 s.
CSound makeRockLandingSound();
// The level-end tally counting: a rattle of coin ticks, a 0.36 s loop.
CSound makeTallySound();
// Every plate of a puzzle covered: a triumphant little fanfare, 1.3 s.
CSound makePuzzleSolvedSound();
