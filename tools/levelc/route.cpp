/*
 * Turns route text into operations, plays them on the running game and records the keys held on
 * each frame. parseRoute builds the list; playRoute starts a fresh game, passes each operation to
 * runOp, and makes the message, the replay and, after a failure, the picture. Frames are played
 * through sDriver::frame, so the replay holds just what was played. The helpers read the game's
 * shared hero, level and monsters, so they belong between beginGame and endGame.
 */
#include "route.h"

#include "CLevel.h"
#include "CMonster.h"
#include "CPebbrin.h"
#include "KInput.h"
#include "KReplay.h"
#include "game.h"
#include "gamestate.h"

#include <cstdlib>
#include <sstream>

namespace {

// The longest a step may take: a push is 48 frames.
const long kStepLimit = 120;
// The longest the door's pose may be waited for.
const long kEndLimit = 600;

// Both values are written even on failure, so a token such as w40 leaves dx and dy at 0. Rows
// count downwards, so D is +1.
bool directionOf(char c, int32_t *dx, int32_t *dy) {
  *dx = c == 'R' ? 1 : c == 'L' ? -1 : 0;
  *dy = c == 'D' ? 1 : c == 'U' ? -1 : 0;
  return *dx != 0 || *dy != 0;
}

// An absent count is accepted and leaves *n as the caller set it, so a plain R keeps parseRoute's
// 1. R3 gives 3, while R0, R-3 and R3x are refused.
bool parseCount(const std::string &digits, int32_t *n) {
  if (digits.empty()) return true;
  char *end = nullptr;
  const long v = strtol(digits.c_str(), &end, 10);
  if (*end != 0 || v < 1 || v > 100000) return false;
  *n = static_cast<int32_t>(v);
  return true;
}

EKeyboardLayout arrow(int32_t dx, int32_t dy) {
  if (dx < 0) return K_VK_LEFT;
  if (dx > 0) return K_VK_RIGHT;
  return dy < 0 ? K_VK_UP : K_VK_DOWN;
}

// Plays frames with chosen keys and keeps them for the replay.
struct sDriver {
  sGameRun run;
  std::vector<KKeySet> keys;
  bool over = false;

  // One frame holding keys; false once the game has ended.
  bool frame(const KKeySet &held) {
    if (over) return false;
    KInput::setHeldKeys(held);
    // Recorded before it is played, so the frame that ends the game is in the replay too.
    keys.push_back(held);
    if (!playFrame(&run)) over = true;
    return !over;
  }
  int32_t cellX() { return bestiole->getX() / 48; }
  int32_t cellY() { return bestiole->getY() / 48; }
  bool aligned() { return bestiole->getX() % 48 == 0 && bestiole->getY() % 48 == 0; }
};

std::string where(sDriver &d) {
  std::ostringstream s;
  s << "at frame " << d.keys.size() << " in cell (" << d.cellX() << ", " << d.cellY() << ")";
  return s.str();
}

// Runs one operation; false with *message when it went wrong.
bool runOp(sDriver &d, const sRouteOp &op, std::string *message) {
  KKeySet none, held;
  const int32_t lives = bestiole->getLifeCount();
  switch (op.op) {
  case ROUTE_STEP: {
    held.set(arrow(op.dx, op.dy));
    const int32_t x = d.cellX(), y = d.cellY();
    for (long f = 0; f < kStepLimit; f++) {
      if (!d.frame(held)) return true;
      // Tested before arrival, so a death that puts the hero on another whole cell is not counted
      // as a finished step.
      if (bestiole->getLifeCount() < lives) break;
      // The cell alone is not enough: moving left from x 96, cellX is already 1 at x 95. The step
      // is done only when the hero is also aligned, at x 48.
      if (d.aligned() && (d.cellX() != x || d.cellY() != y)) return true;
    }
    break;
  }
  case ROUTE_EAT:
    held.set(K_VK_SPACE);
    held.set(arrow(op.dx, op.dy));
    d.frame(held);
    return true;
  case ROUTE_WAIT:
    for (int32_t f = 0; f < op.frames && d.frame(none); f++)
      if (bestiole->getLifeCount() < lives) break;
    break;
  case ROUTE_BOMB:
  case ROUTE_SELF_DESTRUCT:
    held.set(op.op == ROUTE_BOMB ? K_VK_B : K_VK_F1);
    d.frame(held);
    // The empty frame releases the key, so two B in a row give two separate presses: B, none, B,
    // none.
    d.frame(none);
    return true;
  case ROUTE_END:
    for (long f = 0; f < kEndLimit; f++)
      if (!d.frame(none)) return true;
    *message = "the level did not end " + where(d);
    return false;
  }
  // Waits come here, and steps that broke off or ran out of frames. A game that ended during a
  // wait is no error; playRoute reports its outcome.
  if (d.over) return true;
  if (bestiole->getLifeCount() < lives) {
    *message = "the hero was killed " + where(d) + " during " + op.token;
    return false;
  }
  if (op.op == ROUTE_STEP) {
    *message = "the step " + op.token + " did not finish " + where(d);
    return false;
  }
  return true;
}

// The grid as the designer writes it, with the hero and the living
// monsters where they stand, to see where a route went wrong.
std::string levelPicture() {
  if (!levelPtr || !levelPtr->superBlocsPtr) return "";
  const int32_t w = levelPtr->_blocXCount, h = levelPtr->_blocYCount;
  std::vector<std::string> rows(h, std::string(w, '.'));
  for (int32_t y = 0; y < h; y++) {
    for (int32_t x = 0; x < w; x++) {
      const sSuperBloc &c = levelPtr->superBlocsPtr[y * w + x];
      // The tests below overwrite this first choice, so a bloc's type wins over its edible and
      // passable flags.
      char ch = c.id == 0 ? '.' : c.edible ? 'e' : c.passable ? ',' : '#';
      if (c.type == BLOC_ROCK) ch = 'o';
      if (c.type == BLOC_DIAMOND) ch = '*';
      if (c.type == BLOC_LAVA) ch = 'L';
      if (c.type == BLOC_EXITDOOR) ch = 'X';
      if (c.type == BLOC_BOMB) ch = 'm';
      // A blast empties a breakable wall's cell but leaves it marked.
      if (c.explosable && !c.passable) ch = 'b';
      rows[y][x] = ch;
    }
  }
  static const char kMonsterChars[] = "?SWBVDR";
  // The whole pool is scanned, so slots not alive are skipped; the type indexes kMonsterChars, 1
  // giving S and 6 giving R.
  for (int32_t i = 0; i < CMonster::kPoolSize; i++) {
    const sMonster *m = monsters->getMonsterPtr(i);
    const int32_t x = static_cast<int32_t>(m->posX) / 48, y = static_cast<int32_t>(m->posY) / 48;
    if (m->alive && m->type >= 1 && m->type <= 6 && x >= 0 && x < w && y >= 0 && y < h)
      rows[y][x] = kMonsterChars[m->type];
  }
  const int32_t hx = bestiole->getX() / 48, hy = bestiole->getY() / 48;
  if (hx < w && hy < h) rows[hy][hx] = 'P';
  std::string text;
  for (const std::string &row : rows) text += row + "\n";
  return text;
}

} // namespace

// Appends to *ops without clearing it, and operations read before a bad token stay there on
// failure. R3 becomes three equal entries, w40 a single one with frames 40.
bool parseRoute(const std::string &text, std::vector<sRouteOp> *ops, std::string *error,
                size_t *badAt) {
  const char *const blanks = " \t\r\n";
  for (size_t at = text.find_first_not_of(blanks), end; at != std::string::npos;
       at = end == std::string::npos ? end : text.find_first_not_of(blanks, end)) {
    end = text.find_first_of(blanks, at);
    const std::string token = text.substr(at, end == std::string::npos ? end : end - at);
    sRouteOp op;
    op.token = token;
    int32_t count = 1;
    bool ok = true;
    if (directionOf(token[0], &op.dx, &op.dy)) {
      op.op = ROUTE_STEP;
      ok = parseCount(token.substr(1), &count);
    } else if (token.size() == 2 && token[0] == 'e' && directionOf(token[1], &op.dx, &op.dy)) {
      op.op = ROUTE_EAT;
    } else if (token[0] == 'w' && token.size() > 1) {
      op.op = ROUTE_WAIT;
      ok = parseCount(token.substr(1), &op.frames);
    } else if (token == "B" || token == "F" || token == "X") {
      op.op = token == "B" ? ROUTE_BOMB : token == "F" ? ROUTE_SELF_DESTRUCT : ROUTE_END;
    } else {
      ok = false;
    }
    if (!ok) {
      *error = "unknown route step '" + token + "'";
      if (badAt) *badAt = at;
      return false;
    }
    // Checked before the copies are made: with 99999 operations held, R is still taken and R2 is
    // refused.
    if (static_cast<int64_t>(ops->size()) + count > kMaxRouteOps) {
      *error =
          "the route expands past " + std::to_string(kMaxRouteOps) + " steps at '" + token + "'";
      if (badAt) *badAt = at;
      return false;
    }
    for (int32_t i = 0; i < count; i++) ops->push_back(op);
  }
  return true;
}

sRouteResult playRoute(int32_t level, char type, const std::vector<sRouteOp> &ops) {
  sRouteResult result;
  sDriver d;
  sGameSettings settings;
  settings.level = level;
  settings.type = type;
  settings.stopAfterLevel = true;
  // As a game just started, whatever levels were played before.
  resetModuleStates();
  beginGame(&d.run, settings);
  bool ok = true;
  for (const sRouteOp &op : ops) {
    if (d.over) break;
    ok = runOp(d, op, &result.message);
    if (!ok) break;
  }
  // Running out of operations is a failure even if nothing went wrong, since there is no outcome
  // to report yet.
  if (ok && !d.over) {
    ok = false;
    result.message = "the route ends before the level does, " + where(d);
  }
  result.frames = static_cast<long>(d.keys.size());
  if (ok) {
    const sLevelOutcome &o = d.run.outcome;
    result.finished = o.finished;
    result.timeLeft = o.timeLeft;
    result.lives = o.lives;
    result.message = std::string(o.finished ? "finished" : "not finished") + " (" + o.how +
                     ") at frame " + std::to_string(o.frames) + " with " +
                     std::to_string(o.timeLeft) + " time left";
  }
  // Taken before endGame, while the failed run's level can still be read. A game that ended
  // without finishing the level is not a failure here and gets no picture.
  if (!ok) result.picture = levelPicture();
  KInput::setHeldKeys(KKeySet());
  endGame(&d.run);
  result.replay = KReplay::formatSteps(d.keys);
  return result;
}
