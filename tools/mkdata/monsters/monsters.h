// monsters: the six monster sheets, 768 x 192 each: 16 frames in each of the
// four facings (rows right, left, down and up) on the transparent colour. Each
// kind has its own silhouette and dominant colour so that a player tells them
// apart at a glance on any world's background.
#pragma once

#include <cairo.h>

enum EMonster {
  kMonsterSly,
  kMonsterWalker,
  kMonsterBird,
  kMonsterBat,
  kMonsterDarker,
  kMonsterRat
};
enum EFacing { kFacingRight, kFacingLeft, kFacingDown, kFacingUp };

// A new canvas with the kind's sheet drawn; the caller destroys it.
cairo_surface_t *newMonsterSheet(EMonster kind);

// One frame (0..15) of a kind, facing right, down or up, drawn in a 48 x 48
// cell with its top left at the origin. The sheet mirrors the right-facing
// frames for the left row.
void drawSly(cairo_t *cr, EFacing facing, int frame);
void drawWalker(cairo_t *cr, EFacing facing, int frame);
void drawBird(cairo_t *cr, EFacing facing, int frame);
void drawBat(cairo_t *cr, EFacing facing, int frame);
void drawDarker(cairo_t *cr, EFacing facing, int frame);
void drawRat(cairo_t *cr, EFacing facing, int frame);
