// The game loop: a game played frame by frame, and the level it is at.
#pragma once

#include <cstdint>

struct sLevelStart;

extern int32_t gLevel;        // the normal level being played or last left, 1 to 100
extern int32_t gCurrentLevel; // the level the level selection shows

// How a game run by startGame ended its last level.
struct sLevelOutcome {
  int32_t level;   // the normal level's number
  char type;       // 'L', 'S' (secret) or 'E' (puzzle)
  bool finished;   // left through the exit or a door
  const char *how; // "exit", "secret door", "enigmo door", "died", "escape", "quit"
  int32_t frames;  // frames played in that level
  int32_t score, lives, timeLeft;
  int32_t heroX, heroY; // the hero's cell
};

// Settings of a game: the menus play until Escape; a direct start can stop
// as soon as the first level is left.
struct sGameSettings {
  int32_t level = 1;
  char type = 'L';
  bool stopAfterLevel = false;
  // A recording played back stops where it ended: when this many levels
  // were left, or at the game over; 0 for no such stop.
  int32_t levelLimit = 0;
  // The real game records its levels (recording.h); tools playing it do not.
  bool recorded = false;
  // A recording's start state to begin from (levelstart.h), or null.
  const sLevelStart *start = nullptr;
  // A map file to play instead of the level's own (a level being edited,
  // tried), kept by the caller while the game runs; null for the level's own.
  const char *mapFile = nullptr;
  // The game ends at the hero's first death, once his blast has shown, as a
  // try of a level being edited does; else he goes on while he has lives.
  bool stopAtDeath = false;
};

// A game being played frame by frame: by the loop, or by a tool driving it.
struct sGameRun {
  sGameSettings settings;
  sLevelOutcome outcome;
  bool gameOver;
  int32_t frames; // frames played in the current level; stops growing at INT32_MAX
  // The high-score entry of the current game over has been completed.
  bool highscoreHandled;
  // The entry has begun: once the new score is in the table the score may no
  // longer beat the last entry, and the panel must still slide away.
  bool highscoreStarted;
  // Retry, rewind or a take-over was used in this game: its score goes to the separate table.
  bool assisted;
  int32_t levelsLeft; // levels left through the exit or a door in this game
  int32_t deadFor;    // frames the hero has been dead, for stopAtDeath
};
// Creates the hero, the monsters, the level and the effects of a new game.
void beginGame(sGameRun *run, const sGameSettings &settings);
// One frame of play in its fixed order, up to the flip; false when the game
// ends in it (the outcome says how).
bool playFrame(sGameRun *run);
// Waits for Escape's release and frees the game's objects.
void endGame(sGameRun *run);

// One game from the given normal level until the player leaves it.
void startGame(int32_t startingLevel);
// A game as the settings say; the outcome of the level it stopped in.
sLevelOutcome playGame(const sGameSettings &settings);
// Hard mode on, with its sound, when its chord is held (during play, in the
// level selection and on the ending screen).
void readHardModeChord();
// Waits for P to be pressed again (or the window to close); nothing moves meanwhile.
void doThePause();
