// What the menu's sections share: their module state and the menu blip.
#include "menus.h"

#include "KSound.h"
#include "preferences.h"
#include "sounds.h"

namespace {

// Both arrows count as released at start, so the first press moves.
const sMenuModuleState kStartState = {MENU_SECTION_MAIN, 0, 0, 0, true, true, true, true, 0, 0};

} // namespace

sMenuModuleState menuModuleState = kStartState;

void resetMenuModuleState() {
  menuModuleState = kStartState;
}

void playMenuBip() {
  if (!snd_menuBip) return;
  snd_menuBip->playSample();
  snd_menuBip->setVolume(prefs.volumeSFX / 2);
}
