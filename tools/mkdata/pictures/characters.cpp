// The hero, the explosion and the monsters.
#include "steps.h"

bool makeCharacterSheets(COutput &, const CFonts &) { return true; }
