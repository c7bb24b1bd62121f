#include "solver_walk.h"

#include "CLevel.h"
#include "CPebbrin.h"
#include "grid.h"

#include <cstdlib>

namespace {

const int32_t kDx[4] = {-1, 1, 0, 0};
const int32_t kDy[4] = {0, 0, -1, 1};
// A bomb's fuse leaves time for about this many steps.
const int32_t kFleeSteps = 8;

// The hero walks into it without pushing anything or leaving the level:
// empty, a passable picture (his start), earth or a pick-up.
bool isWalkable(const sSuperBloc &c) {
  return c.id == 0 || (c.type == BLOC_NONE && (c.passable || c.edible));
}

// Out of the blast (three cells by three) of the bomb to be laid at (bx, by)
// and of every lit one.
bool isSafe(int32_t x, int32_t y, int32_t bx, int32_t by) {
  if (std::abs(x - bx) <= 1 && std::abs(y - by) <= 1) return false;
  for (int32_t cy = y - 1; cy <= y + 1; cy++)
    for (int32_t cx = x - 1; cx <= x + 1; cx++) {
      const sSuperBloc *c = levelPtr->cellAt(cx, cy);
      if (c && c->type == BLOC_BOMB) return false;
    }
  return true;
}

} // namespace

bool fleeWalk(int32_t firstStep, std::vector<int8_t> *steps) {
  steps->clear();
  const int32_t w = levelPtr->_blocXCount, h = levelPtr->_blocYCount;
  const int32_t hx = bestiole->getX() / kCell, hy = bestiole->getY() / kCell;
  const int32_t fx = hx + kDx[firstStep], fy = hy + kDy[firstStep];
  const sSuperBloc *first = levelPtr->cellAt(fx, fy);
  if (!first || !isWalkable(*first)) return false;
  // Breadth first from the first cell; the step that reached each cell.
  std::vector<int8_t> from(static_cast<size_t>(w * h), -1);
  std::vector<int32_t> queue = {fy * w + fx};
  from[static_cast<size_t>(fy * w + fx)] = static_cast<int8_t>(firstStep);
  from[static_cast<size_t>(hy * w + hx)] = 4; // the start, never walked back to
  std::vector<int32_t> depth = {1};
  for (size_t i = 0; i < queue.size(); i++) {
    const int32_t at = queue[i], x = at % w, y = at / w;
    if (isSafe(x, y, hx, hy)) {
      for (int32_t c = at; c != hy * w + hx;) {
        const int8_t d = from[static_cast<size_t>(c)];
        steps->insert(steps->begin(), d);
        c = (c % w - kDx[d]) + (c / w - kDy[d]) * w;
      }
      return true;
    }
    if (depth[i] >= kFleeSteps) continue;
    for (int32_t d = 0; d < 4; d++) {
      const int32_t nx = x + kDx[d], ny = y + kDy[d];
      const sSuperBloc *c = levelPtr->cellAt(nx, ny);
      if (!c || !isWalkable(*c) || from[static_cast<size_t>(ny * w + nx)] >= 0) continue;
      from[static_cast<size_t>(ny * w + nx)] = static_cast<int8_t>(d);
      queue.push_back(ny * w + nx);
      depth.push_back(depth[i] + 1);
    }
  }
  return false;
}
