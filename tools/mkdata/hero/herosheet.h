// herosheet: data/perso/belette.bmp, the hero's sheet, 816 x 864: sixteen poses
// of 16 frames in rows 0 to 15, the flying life in row 16 and the 17 frames of
// his shield in row 17, all 48 x 48 on the transparent colour.
#pragma once

#include "hero/hero.h"

// A new canvas with the whole sheet drawn; the caller destroys it.
cairo_surface_t *newHeroSheet();
