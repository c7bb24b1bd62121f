// The level world's sound effects.
#include "CLevel.h"

#include "KSound.h"

void CLevel::playSound(KSound *sound, int volume, bool onlyWhenSilent) {
  if (!sound) return;
  if (onlyWhenSilent && sound->isPlaying()) return;
  sound->playSample();
  sound->setVolume(volume);
}
