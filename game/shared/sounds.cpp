// The sound set and the music stream.
#include "sounds.h"

#include "KMiscTools.h"
#include "KSound.h"
#include "preferences.h"

// Keeps the sounds as global pointers, null until filled and null again once freed. LoadSounds
// fills the effects, while the music pointer stays null until playTune sets it. One helper deletes
// and nulls for both FreeSounds and playTune, so either can run with nothing loaded. Loading the
// effects twice needs a FreeSounds in between, as the pointers are overwritten without a test.
KSound *snd_menuBip = nullptr;
KSound *snd_pushRock = nullptr;
KSound *snd_eatDiamond = nullptr;
KSound *snd_eatBonus = nullptr;
KSound *snd_explode = nullptr;
KSound *snd_meche = nullptr;
KSound *snd_eat = nullptr;
KSound *snd_porte = nullptr;
KSound *snd_timing = nullptr;
KSound *snd_lava = nullptr;
KSound *snd_medit = nullptr;
KSound *snd_FallRock = nullptr;
KSound *snd_decompte = nullptr;
KSound *snd_fruit = nullptr;
KSound *snd_Music = nullptr;

KSound *loadSoundReal(const char *filename) {
  KSound *sound = new KSound();
  sound->loadSample(filename, 200, false);
  return sound;
}

void LoadSounds() {
  snd_menuBip = loadSoundReal(KMiscTools::makeFilePath("data\\bruits\\select.wav"));
  snd_pushRock = loadSoundReal(KMiscTools::makeFilePath("data\\bruits\\pushroc.wav"));
  snd_eatDiamond = loadSoundReal(KMiscTools::makeFilePath("data\\bruits\\diamant.wav"));
  snd_eatBonus = loadSoundReal(KMiscTools::makeFilePath("data\\bruits\\prisebombe.wav"));
  snd_explode = loadSoundReal(KMiscTools::makeFilePath("data\\bruits\\mort.wav"));
  snd_meche = loadSoundReal(KMiscTools::makeFilePath("data\\bruits\\posebombe.wav"));
  snd_eat = loadSoundReal(KMiscTools::makeFilePath("data\\bruits\\mangebloc.wav"));
  snd_porte = loadSoundReal(KMiscTools::makeFilePath("data\\bruits\\porte.wav"));
  snd_timing = loadSoundReal(KMiscTools::makeFilePath("data\\bruits\\timing.wav"));
  snd_lava = loadSoundReal(KMiscTools::makeFilePath("data\\bruits\\lave.wav"));
  snd_medit = loadSoundReal(KMiscTools::makeFilePath("data\\bruits\\meditation.wav"));
  snd_FallRock = loadSoundReal(KMiscTools::makeFilePath("data\\bruits\\pierre.wav"));
  snd_decompte = loadSoundReal(KMiscTools::makeFilePath("data\\bruits\\decompte.wav"));
  snd_fruit = loadSoundReal(KMiscTools::makeFilePath("data\\bruits\\fruit.wav"));
}

// Takes the pointer's address to null the global itself: a second FreeSounds then finds null
// instead of deleting the same object twice.
static void freeSound(KSound **sound) {
  if (*sound) {
    delete *sound;
    *sound = nullptr;
  }
}

// An effect added to LoadSounds needs its own line here too.
void FreeSounds() {
  freeSound(&snd_menuBip);
  freeSound(&snd_pushRock);
  freeSound(&snd_eatDiamond);
  freeSound(&snd_explode);
  freeSound(&snd_meche);
  freeSound(&snd_eat);
  freeSound(&snd_eatBonus);
  freeSound(&snd_Music);
  freeSound(&snd_porte);
  freeSound(&snd_timing);
  freeSound(&snd_lava);
  freeSound(&snd_medit);
  freeSound(&snd_FallRock);
  freeSound(&snd_decompte);
  freeSound(&snd_fruit);
}

void playTune(const char *filename) {
  // The old stream goes first, before its pointer is overwritten.
  freeSound(&snd_Music);
  snd_Music = new KSound();
  snd_Music->loadStream(KMiscTools::makeFilePath(filename), true);
  snd_Music->playStream(true);
  // Each tune is a new object, so the volume preference is applied again every time.
  snd_Music->setVolume(prefs.volumeZik);
}
