// The short-lived effects of play: explosions and the 50-point pop-ups of
// collected diamonds. This holds what the level world asks of it.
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

class CMiscObjects {
public:
  static const int kFifties = 20;
  static const int kExplosions = 7;

  CMiscObjects();
  ~CMiscObjects();

  // Frees every pop-up and explosion slot.
  void resetFifty();
  // Starts an explosion on the cell or body whose top-left corner is at level
  // pixels (x, y); nothing when all slots are in use.
  void addExplo(float x, float y);
  // Starts a 50-point pop-up at level pixels (x, y); nothing when all are in use.
  void addFifty(float x, float y);

  sFifty fifties[kFifties];
  sExplo explo[kExplosions];
  KGraphic *surf_elements; // the level's block sheet; not owned
  KGraphic *surf_explosion;
  KGraphic *surf_scoreBar;
  KText *kSmallNumbers;
  KText *kBigNumbers;
};

extern CMiscObjects *cmiscObjects;
