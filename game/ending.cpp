// The ending after the last level. Until the ending screen lands, play goes
// straight on with the first level.
#include "menus.h"

void showTheEnd() {}
