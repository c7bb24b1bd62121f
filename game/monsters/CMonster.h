// The monster pool of the level being played: at most 100 monsters of six
// kinds, each a plain record, moved once a frame and drawn over the level.
#pragma once

#include <cstdint>

class KGraphic;

enum EMonsterType {
  MONSTER_SLY = 1,
  MONSTER_WALKER = 2,
  MONSTER_BIRD = 3,
  MONSTER_BAT = 4,
  MONSTER_DARKER = 5,
  MONSTER_RAT = 6
};

// One monster; positions are world pixels of its top-left corner.
struct sMonster {
  int16_t type;
  bool alive;
  float speedx, speedy;
  float posX, posY;
  float startX, startY;
  int32_t animIndex;
  int32_t maxAnim;
  int32_t timer;
  int32_t maxTimer;
  int32_t startAnim;
  int32_t demarche; // facing: 0 right, 1 left, 2 down, 3 up
  float destX, destY;
  bool killed;
};

// The pool's module state: one return clock for every dead Darker.
struct sMonsterModuleState {
  int32_t darkerTimer; // frames towards a dead Darker's return; never reset in play
};
extern sMonsterModuleState monsterModuleState;
// Back to the state of a program just started.
void resetMonsterModuleState();

class CMonster {
public:
  static const int kPoolSize = 100;

  CMonster();
  ~CMonster();

  // The six kinds' sheets of 16 x 4 frames; a missing picture draws nothing. Always true.
  bool loadGraphics();
  bool freeGraphics();
  // Moves every living monster, brings dead Darkers back, kills on contact.
  void animate();
  // Draws every living monster over the level.
  void display();
  // Monsters dead and not come back.
  int32_t getKillCount();

  // Empties the pool.
  void reset();
  // Adds a monster of an EMonsterType at world pixels (x, y); nothing when
  // the pool is full of living monsters.
  void add(int32_t type, int32_t x, int32_t y);
  // A falling rock or diamond whose bottom-left corner is at world pixels
  // (x, y) crushes the walking monsters it meets.
  void thereIsArockHere(int32_t x, int32_t y);
  // Marks it dead; a dead Darker comes back by itself.
  void killMonster(sMonster *m);
  // Slot index, 0 to 99.
  sMonster *getMonsterPtr(int32_t index) { return &monsters[index]; }

  // One frame of one monster: straight on between cell corners, a choice of
  // its kind at a corner where the way on is shut.
  void moveMonster(sMonster *m);
  // Kills it when a rock, a diamond or lava fills its cell (never a Bird or a Bat).
  bool isGoingToDie(sMonster *m);
  // The neighbouring cell by (dx, dy) is empty.
  bool canMove(sMonster *m, int32_t dx, int32_t dy);
  // The Darker may enter it; an edible cell starts being eaten.
  bool canDarkerMove(sMonster *m, int32_t dx, int32_t dy);
  // Each kind's choice at a corner (the Bat's drift, every frame).
  void MoveSly(sMonster *m);
  void MoveWalker(sMonster *m);
  void MoveBird(sMonster *m);
  void MoveBat(sMonster *m);
  void MoveRat(sMonster *m);
  void MoveDarker(sMonster *m);
  void darkerPickAdirection(sMonster *m);

  int32_t pebbrX, pebbrY; // the hero's world position, copied every frame
  sMonster monsters[kPoolSize];
  KGraphic *surf_Sly, *surf_Walker, *surf_Bird, *surf_Bat, *surf_Rat, *surf_Darker;
};

extern CMonster *monsters;
