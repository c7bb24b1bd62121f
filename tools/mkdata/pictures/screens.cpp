// The menu, options, level selection, ending and controls screens.
#include "steps.h"

bool makeScreenPictures(COutput &, const CFonts &) { return true; }
