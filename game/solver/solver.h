// The solver: a search over the hero's moves on the real game, simulated
// without drawing. A move is a step to a neighbour cell, eating or pushing
// a neighbour in place, laying a bomb (and perhaps fleeing it at once), or
// waiting, each played for the frames it takes. States are branched with the
// whole-game snapshot, told apart by a hash of what matters, and taken best
// first: the fewest frames played plus an estimate of the way left, weighed
// against the frames. The first stages take dug earth for earth, the first of
// all lays only bombs it flees; the last tells every state apart, and only
// it, run to its end, proves a level cannot be finished. It runs in slices,
// so the game can run it a few milliseconds a frame behind a progress bar,
// and a command around it.
#pragma once

#include "KReplay.h"
#include "levelneeds.h"
#include "solver_state.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the solver may not do, to show that a level needs it.
enum ESolveForbid {
  FORBID_NOTHING = 0,
  FORBID_BOMBS = 1,     // the bomb key is never pressed
  FORBID_PUSH = 2,      // a step that pushes a block, or eating one in place, is refused
  FORBID_EAT = 4,       // Space and an arrow are never pressed together
  FORBID_PILLS = 8,     // a pill is never eaten
  FORBID_MONSTERS = 16, // the level starts with no monster
  FORBID_LAVA = 32,     // the level starts with its lava cells emptied
};

// What a search may not do to show that a level needs the idea.
int32_t forbidOfNeed(ELevelNeed need);

struct sSolveSettings {
  int32_t level = 1; // the playing number of the normal level
  char type = 'L';   // 'L', 'S' (its secret level) or 'E' (its puzzle level)
  // A map file searched instead of the level's own (a level being edited),
  // kept by the caller until begin returns; null for the level's own.
  const char *mapFile = nullptr;
  ESolveGoal goal = GOAL_EXIT;
  int32_t forbid = FORBID_NOTHING;
  uint32_t milliseconds = 60000; // of search, by the kit's clock
  size_t memoryBytes = 1u << 30; // the packed states kept
  int32_t maxStates = 50000000;  // states looked at
  // What a cell still to walk weighs against a frame played: above a step's
  // 24 frames the search goes deep before it goes wide. 0: 96.
  int32_t framesPerCell = 0;
};

enum ESolveStatus {
  SOLVE_SEARCHING,
  SOLVE_SOLVED,
  SOLVE_NOT_FOUND,   // the budget ran out
  SOLVE_UNSOLVABLE,  // every state the moves reach was looked at
  SOLVE_NOT_STARTED, // the level could not be loaded
};

class CSolver {
public:
  CSolver();
  ~CSolver();

  // Starts a game of the level, as the game's own start does, and the search
  // from its first frame; false when the level cannot be played.
  bool begin(const sSolveSettings &settings);
  // Searches for about the given time; the status after it.
  ESolveStatus run(uint32_t milliseconds);
  // The whole search, up to the budget.
  ESolveStatus solve();
  // Ends the game the search played; what it found stays.
  void end();

  ESolveStatus getStatus() const { return _status; }
  // Of the budget used, 0 to 1.
  float getProgress() const;
  int32_t getStatesSeen() const { return _statesSeen; }
  size_t getMemoryUsed() const { return _memoryUsed; }
  uint32_t getElapsed() const { return _elapsed; }
  // The solution's keys, one set a frame, from the level's first frame.
  const std::vector<KKeySet> &getSolution() const { return _solution; }
  // The solution in the replay file format.
  std::string getReplayText() const;
  // How the level ends when the solution is played ("exit", "secret door"...)
  // and what was left of the clock.
  const char *getEnding() const { return _ending; }
  int32_t getTimeLeft() const { return _timeLeft; }

private:
  struct sNode;
  // Plays one move from the state just restored; false when it leads
  // nowhere (refused, the hero hurt, the level left the wrong way).
  bool playMove(int32_t move, int32_t *lead, int32_t *frames, bool *reachedGoal);
  void expand(int32_t node);
  // The moves a search move plays, one after another; false when it cannot
  // be tried from the state in play.
  bool planMove(int32_t move, std::vector<int8_t> *plan) const;
  // Plays them, each a node after the last, the first after the parent;
  // false when one leads nowhere or reaches the goal.
  bool playPlan(const std::vector<int8_t> &plan, int32_t parent, std::vector<sNode> *played,
                bool *reachedGoal);
  void keysOfMove(int32_t move, int32_t frames, std::vector<KKeySet> *keys) const;
  void buildSolution(int32_t node);
  void finish(ESolveStatus status);
  // Empties the search and starts the stage from the level's first frame.
  void startStage(size_t stage);
  void planStages();
  struct sStage {
    bool exact;
    int32_t framesPerCell;
    bool bombAlone;        // a bomb may be laid without fleeing it in the same move
    bool rocksAreProgress; // rocks moved bring the hero somewhere new
    int32_t percent;       // of the budget
  };

  sSolveSettings _settings;
  ESolveStatus _status;
  sGameRun _run;
  bool _playing;
  sGameSnapshot _root, _scratch, _scratchChild;
  std::vector<sNode> *_nodes;
  struct sQueue;
  sQueue *_open;
  struct sSeen;
  sSeen *_seen;
  std::vector<sStage> _stages;
  size_t _stage;
  int32_t _statesSeen;
  size_t _memoryUsed;
  uint32_t _elapsed;
  std::vector<KKeySet> _solution;
  const char *_ending;
  int32_t _timeLeft;
};
