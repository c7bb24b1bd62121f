// The help page and its pictures.
#include "steps.h"

bool makeHelpPage(COutput &, const CFonts &) { return true; }
