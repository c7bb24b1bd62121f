// The short-lived effects of play: explosions (which also do the blast's
// damage), the 50-point pop-ups of collected diamonds, and the score bar.
#pragma once

#include <cstdint>

class KGraphic;
class KText;

// One score pop-up.
struct sFifty {
  bool alive;
  float x, y; // level pixels of its top-left corner at its start
  float speedy;
  float timer; // rise so far in pixels
};

// One explosion.
struct sExplo {
  bool alive;
  float x, y; // level pixels of the picture's top-left corner
  float timer;
  int32_t anim;
};

// The effects' module state: the clock value the warning tick last sounded for.
struct sEffectsModuleState {
  int32_t oldTleft;
};
extern sEffectsModuleState effectsModuleState;
// Back to the state of a program just started.
void resetEffectsModuleState();

class CMiscObjects {
public:
  static const int kFifties = 20;
  static const int kExplosions = 7;

  // Loads the explosion frames, the score bar and its two digit fonts.
  CMiscObjects();
  ~CMiscObjects();

  // Frees every pop-up and explosion slot.
  void resetFifty();
  // Starts an explosion on the cell or body whose top-left corner is at level
  // pixels (x, y); nothing when all slots are in use.
  void addExplo(float x, float y);
  // Starts a 50-point pop-up at level pixels (x, y); nothing when all are in use.
  void addFifty(float x, float y);
  // The level's block sheet, which holds the pop-up's picture.
  void setBitmaps(KGraphic *kGraphicPtr) { surf_elements = kGraphicPtr; }
  // The blast over the 3 x 3 cells whose top-left cell is (x, y).
  void MorphRocks(int32_t x, int32_t y);
  // Draws and advances every effect, then the score bar and its counters.
  void display();
  // Score, diamonds still needed, time left (ticking aloud below 30), lives, level.
  void displayBar();
  // nb in small digits centred between x and x2.
  void displaySmallNumber(int32_t nb, int32_t x, int32_t x2, int32_t y);

  sFifty fifties[kFifties];
  sExplo explo[kExplosions];
  KGraphic *surf_elements; // the level's block sheet; not owned
  KGraphic *surf_explosion;
  KGraphic *surf_scoreBar;
  KText *kSmallNumbers;
  KText *kBigNumbers;
};

extern CMiscObjects *cmiscObjects;
