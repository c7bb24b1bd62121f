// hero: the game's digger, a small quick weasel-like animal with big eyes and a
// bright red scarf so that he stands out in every world. Drawn in a 48 x 48 cell
// frame (1 unit = 1 pixel at scale 1), lit from the top left. The Darker, his
// shadow twin, wears the same body in its own colours.
#pragma once

#include "common/creature.h"

#include <cairo.h>

// Seen from the side, digging towards the right: paws at the earth, head low.
// (x, y) is the top left of his 48 x 48 cell.
void drawHeroDigging(cairo_t *cr, double x, double y, double scale);
// His head from the front with the scarf's knot, filling a 48 x 48 cell.
void drawHeroHead(cairo_t *cr, double x, double y, double scale);

struct sHeroLook {
  sShades fur, belly, scarf;
  sColor stripe;         // the scarf's stripes
  sColor eyeWhite, iris; // eyeWhite is the glow colour when glowing
  sColor nose, pink;     // nose; inner ears, cheeks, tongue
  bool glowingEyes;      // the Darker's eyes burn instead of looking
  bool tattered;         // the Darker's scarf ends are torn
};

extern const sHeroLook kHeroLook;
extern const sHeroLook kDarkerLook;

enum EMouth { kMouthSmile, kMouthGrit, kMouthOpen, kMouthChew, kMouthFlat };

struct sHeroFace {
  double eyeOpen = 1;          // 1 wide open, 0 shut
  bool happyShut = false;      // shut eyes drawn as smiling arcs rather than lines
  bool squint = false;         // screwed up with effort: > <
  double lookX = 0, lookY = 0; // -1..1
  EMouth mouth = kMouthSmile;
  double mouthOpen = 0; // kMouthOpen: 0..1; kMouthChew: the jaw's phase 0..1
  double brow = 0;      // > 0 frowns (anger), < 0 raises (worry)
};

// On all fours, seen from the side and facing right (mirror for left).
struct sSidePose {
  double x = 0, y = 0; // the whole body's offset
  double tilt = 0;     // body pitch, radians, nose down when positive
  double stretch = 1;  // body length, for squash and stretch
  sPoint paw[4] = {};  // near fore, near hind, far fore, far hind: moved from rest
  double headX = 0, headY = 0, headTilt = 0;
  double tail = 0;      // -1..1 sway of the tail's tip
  double scarf = 0;     // flutter phase, loops at 1
  double scarfLift = 0; // 0 hanging, 1 streaming straight back
  sHeroFace face;
};
void drawHeroSide(cairo_t *cr, const sHeroLook &look, const sSidePose &pose);

// Upright on his hind legs, seen from the front (facing the player) or from the back.
struct sUprightPose {
  double x = 0, y = 0;                   // the whole body's offset
  double squash = 1;                     // < 1 shorter and wider, > 1 taller and thinner
  sPoint hand[2] = {{15, 37}, {33, 37}}; // paws, on the page's left and right
  bool handsInFront = false;             // paws drawn over the face (eating, yawning)
  double footLift[2] = {0, 0};
  double footOut[2] = {0, 0}; // feet moved outwards (sitting)
  double headX = 0, headY = 0, headTilt = 0;
  double tail = 0;  // -1..1 sway of the tail
  double scarf = 0; // flutter phase, loops at 1
  sHeroFace face;
};
void drawHeroFront(cairo_t *cr, const sHeroLook &look, const sUprightPose &pose);
void drawHeroBack(cairo_t *cr, const sHeroLook &look, const sUprightPose &pose);
