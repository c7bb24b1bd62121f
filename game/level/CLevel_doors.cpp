// The doors: the exit door opening once the diamonds are collected, and the
// puzzle level's reward when every target plate carries a rock.
#include "CLevel.h"

#include "CPebbrin.h"
#include "preferences.h"
#include "sounds.h"

// Scans columns from the left, each from the bottom up, and starts only the first exit door found.
void CLevel::OpenDoor() {
  for (int32_t x = 0; x < _blocXCount; x++)
    for (int32_t y = _blocYCount - 1; y >= 0; y--) {
      sSuperBloc *door = cellAt(x, y);
      if (!door || door->type != BLOC_EXITDOOR) continue;
      door->animated = true;
      // The sound plays only while the door is still on its first frame, so a call after the
      // animation has advanced is silent.
      if (door->anim == door->startAnim) playSound(snd_porte, prefs.volumeSFX, true);
      return;
    }
}

void CLevel::openEnigmoDoor() {
  if (_levelType != 'E') {
    levelModuleState.doorIsOpened = false;
    return;
  }
  if (!superBlocsPtr) return;
  // Rows start at 1 because each plate is checked against the cell above it; one plate without a
  // rock ends the check.
  for (int32_t x = 0; x < _blocXCount; x++)
    for (int32_t y = 1; y < _blocYCount; y++)
      if (cellAt(x, y)->id == kTargetPlateId && cellAt(x, y - 1)->type != BLOC_ROCK) {
        levelModuleState.doorIsOpened = false;
        return;
      }
  // Keeps the reward from being given again on later calls while the plates stay covered.
  if (levelModuleState.doorIsOpened) return;
  playSound(snd_fruit, prefs.volumeSFX, false);
  if (bestiole) {
    for (int i = 0; i < 3; i++) bestiole->hadSomeFood(EAT_LIFE);
    for (int i = 0; i < 3; i++) bestiole->hadSomeFood(EAT_BOMB);
  }
  // With the count at 0, a diamond eaten later takes it to -1, so eatBloc's test for exactly 0
  // does not call OpenDoor again.
  _diamondLeftToWin = 0;
  _gotSolved = true;
  levelModuleState.doorIsOpened = true;
  OpenDoor();
}
