// ornaments: the see-through decorations maps may scatter (plants, hanging
// vines or cables, bones, rubble, lamps), themed by world, on the transparent
// colour in a 48 x 48 cell with its top left at the origin.
#pragma once

#include "world/worlds.h"

// index picks one of the world's ornaments; any index is valid.
void drawOrnament(cairo_t *cr, const sWorld &world, int index);
