// Game-wide objects of the level world and its module state.
#include "CLevel.h"

CLevel *levelPtr = nullptr;
bool isHardMode = false;
bool isCheatMode = false;

sLevelModuleState levelModuleState = {0, false};

void resetLevelModuleState() {
  levelModuleState = sLevelModuleState{0, false};
}
