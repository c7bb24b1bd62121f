// The sound set shared by every screen: fourteen effects created at start-up,
// and the music stream, replaced whenever a tune starts.
#pragma once

class KSound;

extern KSound *snd_menuBip;
extern KSound *snd_pushRock;
extern KSound *snd_eatDiamond;
extern KSound *snd_eatBonus;
extern KSound *snd_explode;
extern KSound *snd_meche;
extern KSound *snd_eat;
extern KSound *snd_porte;
extern KSound *snd_timing;
extern KSound *snd_lava;
extern KSound *snd_medit;
extern KSound *snd_FallRock;
extern KSound *snd_decompte;
extern KSound *snd_fruit;
extern KSound *snd_Music;

// Creates the fourteen effects; a missing file gives a silent sound.
void LoadSounds();
// Creates one effect from a full file name, whatever the load's result.
KSound *loadSoundReal(const char *filename);
// Deletes every sound of the set, the music included.
void FreeSounds();
// Replaces the music by the named tune (relative to the program's folder), looping.
void playTune(const char *filename);
