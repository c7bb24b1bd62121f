#include "solver.h"

#include "CLevel.h"
#include "CPebbrin.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "grid.h"
#include "solver_walk.h"

#include <algorithm>
#include <cstring>
#include <queue>
#include <unordered_map>
#include <unordered_set>

namespace {

enum EMove {
  MOVE_STEP_LEFT,
  MOVE_STEP_RIGHT,
  MOVE_STEP_UP,
  MOVE_STEP_DOWN,
  MOVE_EAT_LEFT,
  MOVE_EAT_RIGHT,
  MOVE_EAT_UP,
  MOVE_EAT_DOWN,
  MOVE_BOMB,
  MOVE_WAIT,
  MOVE_WAIT_LONG,
  MOVE_WAIT_BLAST,
  // A bomb laid, the walk out of its reach starting one way, and the wait
  // for its blast: one move, as the hero has no better thing to do meanwhile.
  MOVE_FLEE_LEFT,
  MOVE_FLEE_RIGHT,
  MOVE_FLEE_UP,
  MOVE_FLEE_DOWN,
  MOVE_COUNT
};

const int32_t kDx[4] = {-1, 1, 0, 0};
const int32_t kDy[4] = {0, 0, -1, 1};
const EKeyboardLayout kArrows[4] = {K_VK_LEFT, K_VK_RIGHT, K_VK_UP, K_VK_DOWN};
// The longest a step may take (a push is 48 frames) and the frames a step
// may stand still before it counts as refused.
const int32_t kStepLimit = 120;
const int32_t kStartLimit = 3;
// A wait: long enough for a falling block to cross a cell; a long one for
// most of a bomb's fuse, or a monster to go by.
const int32_t kWaitFrames = 16;
const int32_t kLongWaitFrames = 96;
// The longest the hero's cell may be waited for to be free for a bomb.
const int32_t kBombLeadLimit = 40;
// The longest a lit bomb and its blast may be waited for.
const int32_t kBlastLimit = 600;
// The longest the door's pose may be waited for once the hero stands on it.
const int32_t kDoorLimit = 600;
// What a state that brings nothing new waits behind: more than any state's
// frames and estimate together.
const int64_t kNothingNew = int64_t(1) << 40;

const char *goalName(ESolveGoal goal) {
  switch (goal) {
  case GOAL_SECRET_DOOR:
    return "secret door";
  case GOAL_ENIGMO_DOOR:
    return "enigmo door";
  default:
    return "exit";
  }
}

// A bomb burns on the grid or its blast is still spreading.
bool isBlastComing() {
  for (const sExplo &e : cmiscObjects->explo)
    if (e.alive) return true;
  return isBombLit();
}

// The monsters or the lava of a level taken away before its first frame.
void takeAway(int32_t forbid) {
  if (forbid & FORBID_MONSTERS)
    for (sMonster &m : monsters->monsters) m.alive = m.killed = false;
  if (forbid & FORBID_LAVA)
    for (int32_t i = 0; i < levelPtr->_blocTotal; i++)
      if (levelPtr->superBlocsPtr[i].type == BLOC_LAVA) clearCell(&levelPtr->superBlocsPtr[i]);
}

// A block on the move sideways, or a cell being eaten.
bool isInMotion(int32_t x, int32_t y) {
  const sSuperBloc *c = levelPtr->cellAt(x, y);
  return c && (c->speedx != 0 || c->depx != 0 || c->beingEaten);
}

bool heroAligned() {
  return bestiole->getX() % kCell == 0 && bestiole->getY() % kCell == 0;
}

} // namespace

int32_t forbidOfNeed(ELevelNeed need) {
  switch (need) {
  case NEED_BOMBS:
    return FORBID_BOMBS;
  case NEED_PUSH:
    return FORBID_PUSH;
  case NEED_EAT:
    return FORBID_EAT;
  case NEED_MONSTERS:
    return FORBID_MONSTERS;
  case NEED_LAVA:
    return FORBID_LAVA;
  case NEED_PILLS:
    return FORBID_PILLS;
  }
  return FORBID_NOTHING;
}

struct CSolver::sNode {
  int32_t parent;
  int8_t move;
  int32_t leadFrames;     // no key first, until a bomb can be laid
  int32_t moveFrames;     // the move's own keys
  int32_t tailFrames;     // then no key until the level ends through a door
  int32_t frames;         // from the level's first frame
  sPackedSnapshot *state; // until the node is expanded
};

struct CSolver::sQueue {
  // Lowest priority first; among equals, the newest.
  typedef std::pair<int64_t, int32_t> sEntry;
  struct sLater {
    bool operator()(const sEntry &a, const sEntry &b) const {
      return a.first != b.first ? a.first > b.first : a.second < b.second;
    }
  };
  std::priority_queue<sEntry, std::vector<sEntry>, sLater> queue;
};

struct CSolver::sSeen {
  std::unordered_map<uint64_t, int32_t> frames; // the fewest frames a state was reached in
  std::unordered_set<uint64_t> progress;        // the progress hashes met
};

CSolver::CSolver()
    : _status(SOLVE_NOT_STARTED), _run(), _playing(false), _nodes(new std::vector<sNode>),
      _open(new sQueue), _seen(new sSeen), _stage(0), _statesSeen(0), _memoryUsed(0), _elapsed(0),
      _ending(""), _timeLeft(0) {}

CSolver::~CSolver() {
  end();
  for (sNode &n : *_nodes) delete n.state;
  delete _nodes;
  _nodes = nullptr;
  delete _open;
  _open = nullptr;
  delete _seen;
  _seen = nullptr;
}

bool CSolver::begin(const sSolveSettings &settings) {
  end();
  _settings = settings;
  _statesSeen = 0;
  _elapsed = 0;
  _solution.clear();
  _ending = "";
  _timeLeft = 0;
  sGameSettings game;
  game.level = settings.level;
  game.type = settings.type;
  game.stopAfterLevel = true;
  game.mapFile = settings.mapFile;
  // As a game just started, whatever was played before.
  resetModuleStates();
  beginGame(&_run, game);
  _playing = true;
  if (!levelPtr->superBlocsPtr || levelPtr->getLevelType() != settings.type) {
    _status = SOLVE_NOT_STARTED;
    end();
    return false;
  }
  takeAway(settings.forbid);
  takeSnapshot(_run, &_root);
  _status = SOLVE_SEARCHING;
  planStages();
  startStage(0);
  return true;
}

void CSolver::planStages() {
  // A bomb on its own lets the hero act while it burns, but the search then
  // wanders among the states of its fuse, most of them doomed: the first
  // searches only lay bombs they flee at once; where the level has bombs, a
  // later one lays them either way. Where the rocks lie is progress in a
  // rock puzzle, and only a distraction where monsters are to be dodged:
  // one search counts it, the next does not. Then the exact one.
  bool bombs = bestiole->getbombCount() > 0;
  for (int32_t i = 0; i < levelPtr->_blocTotal; i++)
    if (levelPtr->superBlocsPtr[i].edible && levelPtr->superBlocsPtr[i].eatWhat == EAT_BOMB)
      bombs = true;
  if (_settings.forbid & FORBID_BOMBS) bombs = false;
  const int32_t greed = _settings.framesPerCell > 0 ? _settings.framesPerCell : 96;
  _stages.clear();
  if (bombs) {
    _stages.push_back({false, greed, false, true, 40});
    _stages.push_back({false, greed, false, false, 30});
    _stages.push_back({false, greed, true, true, 15});
  } else {
    _stages.push_back({false, greed, false, true, 45});
    _stages.push_back({false, greed, false, false, 35});
  }
  _stages.push_back({true, greed, true, true, _stages.size() > 2 ? 15 : 20});
}

void CSolver::startStage(size_t stage) {
  for (sNode &n : *_nodes) delete n.state;
  _nodes->clear();
  *_open = sQueue();
  _seen->frames.clear();
  _seen->progress.clear();
  _memoryUsed = 0;
  _stage = stage;
  restoreSnapshot(_root, &_run);
  sNode root = {-1, -1, 0, 0, 0, 0, new sPackedSnapshot};
  packSnapshot(_root, _root, root.state);
  _nodes->push_back(root);
  _open->queue.push({0, 0});
  _seen->frames[searchHash(_stages[_stage].exact)] = 0;
}

void CSolver::end() {
  if (!_playing) return;
  KInput::setHeldKeys(KKeySet());
  endGame(&_run);
  _playing = false;
}

float CSolver::getProgress() const {
  if (_status != SOLVE_SEARCHING) return 1;
  const float byTime = static_cast<float>(_elapsed) / static_cast<float>(_settings.milliseconds);
  const float byMemory =
      static_cast<float>(_memoryUsed) / static_cast<float>(_settings.memoryBytes);
  return std::min(1.0f, std::max(byTime, byMemory));
}

ESolveStatus CSolver::solve() {
  while (run(100) == SOLVE_SEARCHING) {
  }
  return _status;
}

ESolveStatus CSolver::run(uint32_t milliseconds) {
  if (_status != SOLVE_SEARCHING) return _status;
  const bool drawing = KGraphic::isDrawing();
  KGraphic::setDrawing(false);
  const uint32_t start = KMiscTools::getMilliseconds();
  uint32_t spent = 0;
  // At least one state a slice, however short the slice.
  while (_status == SOLVE_SEARCHING) {
    const bool last = _stage + 1 == _stages.size();
    if (_open->queue.empty()) {
      if (last) {
        finish(_stages[_stage].exact ? SOLVE_UNSOLVABLE : SOLVE_NOT_FOUND);
        break;
      }
      // Every state a coarse search reaches with its moves was seen: another
      // order would see the same; one with more moves, or the exact one, may
      // tell more.
      size_t next = _stage + 1;
      while (next + 1 < _stages.size() && !_stages[next].exact &&
             _stages[next].bombAlone == _stages[_stage].bombAlone)
        next++;
      startStage(next);
      continue;
    }
    const uint64_t used = _elapsed + spent;
    uint64_t share = 0;
    for (size_t i = 0; i <= _stage; i++) share += uint64_t(_stages[i].percent);
    if (!last && used * 100 >= uint64_t(_settings.milliseconds) * share) {
      startStage(_stage + 1);
      continue;
    }
    if (used >= _settings.milliseconds || _memoryUsed >= _settings.memoryBytes ||
        _statesSeen >= _settings.maxStates) {
      // Out of memory, a stage that is not the last still leaves its time to the next.
      if (!last && used < _settings.milliseconds && _statesSeen < _settings.maxStates) {
        startStage(_stage + 1);
        continue;
      }
      finish(SOLVE_NOT_FOUND);
      break;
    }
    const int32_t node = _open->queue.top().second;
    _open->queue.pop();
    expand(node);
    spent = KMiscTools::getMilliseconds() - start;
    if (spent >= milliseconds) break;
  }
  _elapsed += spent;
  KGraphic::setDrawing(drawing);
  return _status;
}

void CSolver::expand(int32_t node) {
  sPackedSnapshot *state = (*_nodes)[static_cast<size_t>(node)].state;
  if (!state) return;
  unpackSnapshot(_root, *state, &_scratch);
  _memoryUsed -= std::min(_memoryUsed, packedBytes(*state));
  delete state;
  (*_nodes)[static_cast<size_t>(node)].state = nullptr;
  std::vector<int8_t> plan;
  std::vector<sNode> played;
  for (int32_t move = 0; move < MOVE_COUNT && _status == SOLVE_SEARCHING; move++) {
    if ((move == MOVE_BOMB || move >= MOVE_FLEE_LEFT) && (_settings.forbid & FORBID_BOMBS))
      continue;
    if (move == MOVE_BOMB && !_stages[_stage].bombAlone) continue;
    if (!restoreSnapshot(_scratch, &_run)) return;
    if (!planMove(move, &plan)) continue;
    _statesSeen++;
    bool reachedGoal = false;
    if (!playPlan(plan, node, &played, &reachedGoal)) {
      if (!reachedGoal) continue;
      for (const sNode &n : played) _nodes->push_back(n);
      buildSolution(static_cast<int32_t>(_nodes->size()) - 1);
      return;
    }
    const uint64_t hash = searchHash(_stages[_stage].exact);
    const auto seen = _seen->frames.find(hash);
    if (seen != _seen->frames.end() && seen->second <= _run.frames) continue;
    _seen->frames[hash] = _run.frames;
    for (const sNode &n : played) _nodes->push_back(n);
    sNode &child = _nodes->back();
    child.state = new sPackedSnapshot;
    takeSnapshot(_run, &_scratchChild);
    packSnapshot(_root, _scratchChild, child.state);
    _memoryUsed += packedBytes(*child.state);
    int64_t priority = _run.frames + static_cast<int64_t>(_stages[_stage].framesPerCell) *
                                         distanceLeft(_settings.goal);
    // The first state to bring the hero to a cell at a point of the work
    // goes before every state that brings nothing new: those differ mostly
    // in where the monsters are or how long he waited, and the search would
    // spend itself on them.
    if (!_seen->progress.insert(progressHash(_stages[_stage].rocksAreProgress)).second)
      priority += kNothingNew;
    _open->queue.push({priority, static_cast<int32_t>(_nodes->size()) - 1});
  }
}

bool CSolver::planMove(int32_t move, std::vector<int8_t> *plan) const {
  plan->clear();
  if (move < MOVE_FLEE_LEFT) {
    plan->push_back(static_cast<int8_t>(move));
    return true;
  }
  if (bestiole->getbombCount() < 1) return false;
  const int32_t x = bestiole->getX() / kCell, y = bestiole->getY() / kCell;
  std::vector<int8_t> steps;
  if (!isBlastUseful(x, y) || !fleeWalk(move - MOVE_FLEE_LEFT, &steps)) return false;
  plan->push_back(MOVE_BOMB);
  plan->insert(plan->end(), steps.begin(), steps.end());
  plan->push_back(MOVE_WAIT_BLAST);
  return true;
}

bool CSolver::playPlan(const std::vector<int8_t> &plan, int32_t parent, std::vector<sNode> *played,
                       bool *reachedGoal) {
  played->clear();
  for (int8_t move : plan) {
    const int32_t before = _run.frames;
    int32_t leadFrames = 0, moveFrames = 0;
    const bool goesOn = playMove(move, &leadFrames, &moveFrames, reachedGoal);
    const int32_t up =
        played->empty() ? parent : static_cast<int32_t>(_nodes->size() + played->size()) - 1;
    // The frames past the move's own keys: a block coming to rest, a door's pose.
    const int32_t tailFrames = _run.frames - before - leadFrames - moveFrames;
    played->push_back({up, move, leadFrames, moveFrames, tailFrames, _run.frames, nullptr});
    if (!goesOn) return false;
  }
  return true;
}

bool CSolver::playMove(int32_t move, int32_t *lead, int32_t *frames, bool *reachedGoal) {
  const int32_t lives = bestiole->getLifeCount();
  const int32_t startX = bestiole->getX(), startY = bestiole->getY();
  KKeySet keys;
  int32_t limit = 1;
  bool isStep = false;
  const int32_t d = move % 4;
  const int32_t tx = startX / kCell + kDx[d], ty = startY / kCell + kDy[d];
  if (move <= MOVE_EAT_DOWN) {
    const int32_t type = levelPtr->getBlocType(tx, ty);
    const bool pushes = type == BLOC_ROCK || type == BLOC_DIAMOND;
    if (pushes && (_settings.forbid & FORBID_PUSH)) return false;
    const sSuperBloc *target = levelPtr->cellAt(tx, ty);
    if (target && target->edible && target->eatWhat == EAT_PILL &&
        (_settings.forbid & FORBID_PILLS))
      return false;
    keys.set(kArrows[d]);
    if (move >= MOVE_EAT_LEFT) {
      if (_settings.forbid & FORBID_EAT) return false;
      // Nothing to eat or push: the same as standing still.
      const sSuperBloc *cell = levelPtr->cellAt(tx, ty);
      if (!cell || (!cell->edible && !pushes)) return false;
      keys.set(K_VK_SPACE);
    } else {
      isStep = true;
      limit = kStepLimit;
    }
  } else if (move == MOVE_BOMB) {
    if (bestiole->getbombCount() < 1 || !isBlastUseful(startX / kCell, startY / kCell))
      return false;
    // A bomb is laid only once the cell the hero dug into is eaten away.
    const sSuperBloc *under = levelPtr->cellAt(startX / kCell, startY / kCell);
    KInput::setHeldKeys(KKeySet());
    while (under && under->id != 0 && *lead < kBombLeadLimit) {
      (*lead)++;
      if (!playFrame(&_run) || bestiole->getLifeCount() < lives) return false;
    }
    if (!under || under->id != 0) return false;
    keys.set(K_VK_B);
    limit = 2;
  } else if (move == MOVE_WAIT_BLAST) {
    if (!isBlastComing()) return false;
    limit = kBlastLimit;
  } else {
    limit = move == MOVE_WAIT ? kWaitFrames : kLongWaitFrames;
  }
  bool stepDone = !isStep;
  for (int32_t f = 0; f < limit; f++) {
    // The bomb key is let go on the move's second frame.
    KInput::setHeldKeys(move == MOVE_BOMB && f == 1 ? KKeySet() : keys);
    (*frames)++;
    if (!playFrame(&_run)) {
      *reachedGoal = strcmp(_run.outcome.how, goalName(_settings.goal)) == 0;
      return false;
    }
    if (bestiole->getLifeCount() < lives || bestiole->_isDead) return false;
    if (move == MOVE_WAIT_BLAST && !isBlastComing()) break;
    if (!isStep) continue;
    const int32_t x = bestiole->getX(), y = bestiole->getY();
    if (heroAligned() && (x / kCell != startX / kCell || y / kCell != startY / kCell)) {
      stepDone = true;
      break;
    }
    if (f + 1 >= kStartLimit && x == startX && y == startY) return false;
  }
  if (!stepDone) return false;
  if (move >= MOVE_EAT_LEFT && move <= MOVE_EAT_DOWN && !_stages[_stage].exact) {
    // What was pushed or eaten in place comes to rest before the next move:
    // the states on its way there are many and rarely of use.
    KInput::setHeldKeys(KKeySet());
    for (int32_t f = 0;
         f < kStepLimit && (isInMotion(tx, ty) || isInMotion(tx + kDx[d], ty + kDy[d])); f++) {
      if (!playFrame(&_run)) {
        *reachedGoal = strcmp(_run.outcome.how, goalName(_settings.goal)) == 0;
        return false;
      }
      if (bestiole->getLifeCount() < lives || bestiole->_isDead) return false;
    }
  }
  const int32_t under = levelPtr->getBlocType(bestiole->getX() / kCell, bestiole->getY() / kCell);
  if (bestiole->animIndex != POSE_DOOR && under != BLOC_EXITDOOR && under != BLOC_SECRETDOOR &&
      under != BLOC_ENIGMODOOR)
    return true;
  // On a door: its pose plays to the end of the level.
  KInput::setHeldKeys(KKeySet());
  for (int32_t f = 0; f < kDoorLimit; f++)
    if (!playFrame(&_run)) {
      *reachedGoal = strcmp(_run.outcome.how, goalName(_settings.goal)) == 0;
      return false;
    }
  return false;
}

void CSolver::keysOfMove(int32_t move, int32_t frames, std::vector<KKeySet> *keys) const {
  KKeySet held;
  if (move <= MOVE_EAT_DOWN) {
    held.set(kArrows[move % 4]);
    if (move >= MOVE_EAT_LEFT) held.set(K_VK_SPACE);
  } else if (move == MOVE_BOMB) {
    held.set(K_VK_B);
  }
  for (int32_t f = 0; f < frames; f++)
    keys->push_back(move == MOVE_BOMB && f == 1 ? KKeySet() : held);
}

void CSolver::buildSolution(int32_t node) {
  std::vector<int32_t> path;
  for (int32_t n = node; n > 0; n = (*_nodes)[static_cast<size_t>(n)].parent) path.push_back(n);
  std::reverse(path.begin(), path.end());
  _solution.clear();
  for (int32_t n : path) {
    const sNode &step = (*_nodes)[static_cast<size_t>(n)];
    _solution.insert(_solution.end(), static_cast<size_t>(step.leadFrames), KKeySet());
    keysOfMove(step.move, step.moveFrames, &_solution);
    _solution.insert(_solution.end(), static_cast<size_t>(step.tailFrames), KKeySet());
  }
  // Played once more from the first frame, as a replay of it will be.
  restoreSnapshot(_root, &_run);
  bool over = false;
  for (const KKeySet &keys : _solution) {
    KInput::setHeldKeys(keys);
    if (!playFrame(&_run)) {
      over = true;
      break;
    }
  }
  _ending = _run.outcome.how;
  _timeLeft = _run.outcome.timeLeft;
  finish(over && strcmp(_ending, goalName(_settings.goal)) == 0 ? SOLVE_SOLVED : SOLVE_NOT_FOUND);
}

void CSolver::finish(ESolveStatus status) {
  _status = status;
  for (sNode &n : *_nodes) {
    delete n.state;
    n.state = nullptr;
  }
  _memoryUsed = 0;
  *_open = sQueue();
}

std::string CSolver::getReplayText() const {
  return KReplay::formatSteps(_solution);
}
