// route: a designer's solution written cell by cell, expanded into the keys
// of every frame by playing it on the real game, headless.
//
//   R L U D    one step (R3: three); the arrow is held until the hero stands
//              on the next cell, 24 frames, 48 when he pushes a rock
//   eR eL eU eD eat or push the neighbour without moving (Space and the arrow, one frame)
//   w40        wait 40 frames holding no key
//   B          lay a bomb (the bomb key for one frame, then none for one)
//   F          self-destruct (F1 for one frame)
//   X          hold nothing until the level ends through its door
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum ERouteOp { ROUTE_STEP, ROUTE_EAT, ROUTE_WAIT, ROUTE_BOMB, ROUTE_SELF_DESTRUCT, ROUTE_END };

struct sRouteOp {
  ERouteOp op;
  int32_t dx = 0, dy = 0; // steps and eating
  int32_t frames = 0;     // waits
  std::string token;      // as written, for messages
};

// The most steps a route may expand into: far more than any level's clock
// allows, and a bound on the memory a mistyped count can take.
const int32_t kMaxRouteOps = 100000;

// False with the bad token named in *error and its offset in text in *badAt.
bool parseRoute(const std::string &text, std::vector<sRouteOp> *ops, std::string *error,
                size_t *badAt = nullptr);

struct sRouteResult {
  bool finished = false; // the level was left through its exit or a door
  std::string replay;    // the keys of every frame, in the replay format
  std::string message;   // how it ended, or where it went wrong
  std::string picture;   // when it went wrong: the cells, the hero and the monsters then
  long frames = 0;
  int32_t timeLeft = 0, lives = 0;
};

// Plays the route on a level of the data folder in use (index files read).
sRouteResult playRoute(int32_t level, char type, const std::vector<sRouteOp> &ops);
