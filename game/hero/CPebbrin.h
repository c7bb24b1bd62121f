// The hero: a small digger moving from cell to cell of the level grid. He
// eats earth, food and diamonds, pushes rocks sideways, lays bombs, dies and
// comes back, and leaves the level through its doors. There is one hero a
// game, reached through `bestiole`.
#pragma once

#include "KText.h"
#include "grid.h"

#include <cstdint>

class KGraphic;

// The hero's module state: counters shared by the whole program, kept in one
// record so that tests can reset them and a search can copy a whole game.
struct sHeroModuleState {
  int32_t coefSpeed;     // pixels moved per frame by the current step
  int32_t idleTimer;     // frames at rest without input
  bool oldBombDown;      // the bomb key was down at the previous frame
  int32_t bouclier;      // shield frame counter, 0 to 32
  int32_t bouclierTimer; // frames since bouclier last moved
  int32_t waitTimer;     // frames spent dead in a secret or puzzle level
  int32_t flyingFrame;   // frame of the flying life, 0 to 15
  int32_t flyingTimer;   // frames since flyingFrame last moved
  int32_t lettertimer;   // blinking of the high-score entry's cursor
};
extern sHeroModuleState heroModuleState;
// Back to the state of a program just started.
void resetHeroModuleState();

// Poses: rows of the hero's sprite sheet.
enum EHeroPose {
  POSE_DIG_LEFT = 0,
  POSE_DIG_RIGHT = 1,
  POSE_DIG_DOWN = 2,
  POSE_DIG_UP = 3,
  POSE_PUSH_LEFT = 4,
  POSE_PUSH_RIGHT = 5,
  POSE_STANDING = 6,
  POSE_BORED = 7,
  POSE_DOOR = 8,
  POSE_UNDER_BLOCK = 9,
  POSE_WALK_LEFT = 10,
  POSE_WALK_RIGHT = 11,
  POSE_WALK_DOWN = 12,
  POSE_WALK_UP = 13,
  POSE_SELF_DESTRUCT = 14,
  POSE_EATING_IN_PLACE = 15
};

class CPebbrin {
public:
  CPebbrin();
  ~CPebbrin();

  // --- State, input and movement (CPebbrin_input.cpp) ---
  // Lives, bombs and score of a new try.
  void reInitPebbrinCounters();
  // Reads the keys, chooses and makes the step; true when the player acted.
  bool doInput();
  bool canMove(int32_t x, int32_t y);
  bool pushingRock(int32_t x, int32_t y);
  // Applies what eating a cell gave (an EEatWhat value).
  void hadSomeFood(int32_t foodType);
  void dropBomb();
  // Door tests: true on a usable door, which also sets the door pose.
  bool isOnSecretDoor();
  bool isOnEnigmoDoor(bool removeKey);
  bool isOnExitDoor();
  // Back to the start: position, the level's clock and its spread lava.
  void ResetPos();
  // Records the start position, in level pixels.
  void SetStartPos(int32_t x, int32_t y);
  // Where the level drawing put the hero on the screen.
  void SetHeroDisplayCoords(int32_t x, int32_t y);

  int32_t getX() { return posX; }
  int32_t getY() { return posY; }
  int32_t getScore() { return score; }
  void setScore(int32_t s) { score = s; }
  int32_t getLifeCount() { return _lifeCount; }
  int32_t getbombCount() { return _bombCount; }
  int32_t getCompassCount() { return _compassCount; }
  int32_t getKeyCount() { return _keyCount; }
  float GetWidth() { return kCell; }
  float GetHeight() { return kCell; }

  // --- Life, death and display (CPebbrin_life.cpp, CPebbrin_draw.cpp) ---
  // True when a block kills the hero now.
  bool isPebbrinDead();
  // Takes a life, unless the hero is invincible while time is left.
  void killPebbrin();
  bool isPebbrinInvincible();
  bool getTransitionState() { return _transition; }
  // One more life, shown as a heart flying to the life counter.
  void addFlyingLife();
  void displayFlyingLife();
  // Draws the hero; true when a door pose or the wait after a death is over.
  bool displayPebbrin();
  void loadSurfaces();
  void freeSurfaces();

  // --- High-score name entry (CPebbrin_nameentry.cpp) ---
  // True when the score of the game just lost enters the table.
  bool isHighScore();
  void loadHighscorePanel();
  // One frame of the name entry; true when it is done.
  bool handleHighscorePanel();
  void freeHighscorePanel();

  char highName[3];
  signed char highNameCount;
  KGraphic *surf_bomb; // freed with the hero's pictures, never loaded
  KGraphic *surf_hipanel;
  KText *text_highscoresFont;
  KFont highFontsTable[100];
  int32_t _hiposX, _hispeedX, _higoAway;
  int32_t posX, posY; // top-left corner in level pixels
  int32_t speedX, speedY;
  float startX, startY;
  float displayX, displayY;
  int32_t animTimer;
  int32_t animCount;
  int32_t animIndex;
  int32_t score;
  int32_t _playerscore;
  bool _isDigging;
  int32_t _lifeCount;
  int32_t _bombCount;
  int32_t _compassCount;
  int32_t _pillCount;
  bool _isDead;
  int32_t _blinkingTimer, _blinking, _blinkingSpeed;
  float _sourceX, _sourceY;
  float _progression;
  bool _transition;
  int16_t _keyCount;
  bool _isFlyingLife;
  float _flyingLifeX, _flyingLifeY, _flyingLifeSpeedX, _flyingLifeSpeedY, _flyingProgress;
  KGraphic *surf_pebbrin;
};

extern CPebbrin *bestiole;
