// The score bar, digits, game-over, high-score and tally pictures.
#include "steps.h"

bool makeInterfacePictures(COutput &, const CFonts &) { return true; }
