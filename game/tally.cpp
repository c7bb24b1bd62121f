// The level-end tally between two levels. Until the tally screen lands, it
// only clears the last level's effects, so no pop-up outlives its level.
#include "game.h"

#include "CMiscObjects.h"

void ShowDecomptePanel(int32_t) {
  if (cmiscObjects) cmiscObjects->resetFifty();
}
