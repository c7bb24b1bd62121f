// Drawing the level around the hero: the scroll, the parallax background, the
// cells (whole, bitten away, or lava still growing in), and the compass.
#include "CLevel.h"

#include "CPebbrin.h"
#include "KGraphic.h"
#include "grid.h"
#include "preferences.h"

#include <algorithm>
#include <cstdint>

sLevelDrawState levelDrawState = {0, 0, false};

void resetLevelDrawState() {
  levelDrawState = sLevelDrawState{0, 0, false};
}

namespace {

const int32_t kViewTop = 75; // the score bar above the view
const int32_t kBackTile = 32;
const int32_t kBackColumns = 20; // tiles drawn: one more than this on each axis
const int32_t kBackRows = 15;
const int32_t kCompassSheetY = 288;
const int32_t kNeedles = 384; // x of the first needle frame on the block sheet
const int32_t kNear = 144;    // three cells: the needle spins

// One axis of the scroll: the first cell drawn, the pixels of it scrolled
// past, the cell after the last one drawn, and the hero's place in the view.
struct sAxis {
  int32_t start, rem, end, hero;
};

// The hero (at level pixel pos) kept at heroPlace of a view of view pixels on
// a level of count cells of cell pixels, held at the level's edges; a level
// smaller than the view is centred, its scroll then negative.
sAxis scrollAxis(int32_t pos, float heroPos, int32_t cell, int32_t count, int32_t view,
                 int32_t heroPlace) {
  sAxis a;
  const int32_t cells = view / cell;
  if (count * cell <= view) {
    const int32_t scroll = -((view - count * cell) / 2);
    a.start = 0;
    a.rem = scroll;
    a.end = count;
    a.hero = pos - scroll;
    return a;
  }
  a.start = pos / cell - cells / 2;
  a.rem = pos % cell;
  a.hero = heroPlace;
  if (a.start < 0) {
    a.start = 0;
    a.rem = 0;
    a.hero = static_cast<int32_t>(heroPos);
  }
  a.end = a.start + cells + 2;
  if (a.end > count) a.end = count;
  if ((a.end - a.start) * cell - a.rem <= view) {
    a.start = a.end - cells - 1;
    a.rem = cell - view % cell;
    a.hero = view - (count * cell - pos);
  }
  return a;
}

// The three steps of a cut-away cell: its block into the scratch, the mask
// frame over it (white keeps the block), the scratch onto the screen keyed.
void drawThroughMask(KGraphic *blocs, KGraphic *scratch, KGraphic *mask, int32_t column,
                     int32_t row, const sSuperBloc *cell, int32_t x, int32_t y) {
  if (!blocs || !scratch || !mask) return;
  blocs->blitRectToSurface(scratch, static_cast<int32_t>(cell->x1), static_cast<int32_t>(cell->y1),
                           static_cast<int32_t>(cell->x2), static_cast<int32_t>(cell->y2), 0, 0);
  mask->blitAlphaRectBlue(scratch, column * kCell, row * kCell, column * kCell + kCell,
                          row * kCell + kCell, 0, 0);
  scratch->blitAlphaRect(0, 0, kCell, kCell, x, y);
}

// The cells drawn this frame, and those that will cover their whole square
// with opaque pixels (the background behind them need not be drawn).
struct sCells {
  static const int32_t kMax = 16;
  int32_t firstRow, endRow, firstColumn, endColumn;
  bool opaque[kMax][kMax]; // the cell's picture is an opaque sprite
  bool hidden[kMax][kMax]; // and it is drawn whole at its place
};

// Whether the cell's picture is a whole sprite without a transparent pixel.
bool isOpaqueSprite(const CLevel &level, const sSuperBloc &cell) {
  if (level._opaqueSheet != level.surf_blocs || level._opaqueSprites.empty()) return false;
  const int32_t bw = level._blocWidth, bh = level._blocHeight;
  const int32_t x1 = static_cast<int32_t>(cell.x1), y1 = static_cast<int32_t>(cell.y1);
  if (static_cast<float>(x1) != cell.x1 || static_cast<float>(y1) != cell.y1) return false;
  if (cell.x2 - cell.x1 != static_cast<float>(bw) || cell.y2 - cell.y1 != static_cast<float>(bh))
    return false;
  if (x1 < 0 || y1 < 0) return false;
  const int32_t column = x1 / bw, row = y1 / bh;
  if (column * bw != x1 || row * bh != y1) return false;
  const int32_t perRow = level.surf_blocs->_imageWidth / bw;
  if (column >= perRow) return false;
  const size_t n = static_cast<size_t>(row * perRow + column);
  return n < level._opaqueSprites.size() && level._opaqueSprites[n];
}

void markHiddenSquares(const CLevel &level, sCells *cells) {
  for (int32_t y = cells->firstRow; y < cells->endRow; y++)
    for (int32_t x = cells->firstColumn; x < cells->endColumn; x++) {
      const int32_t row = y - cells->firstRow, column = x - cells->firstColumn;
      if (row >= sCells::kMax || column >= sCells::kMax) continue;
      const sSuperBloc &c = level.superBlocsPtr[y * level._blocXCount + x];
      const bool opaque = c.id > 0 && isOpaqueSprite(level, c);
      cells->opaque[row][column] = opaque;
      cells->hidden[row][column] = opaque && !c.beingEaten &&
                                   !(c.lavaMask >= 0 && c.type == BLOC_LAVA) &&
                                   c.type != BLOC_BOMB && c.depx == 0 && c.depy == 0;
    }
}

// Floor division, for the level pixels left of or above a centred small level.
int32_t floorDiv(int32_t a, int32_t b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

bool isHiddenCell(const sCells &cells, int32_t x, int32_t y) {
  if (y < cells.firstRow || y >= cells.endRow || x < cells.firstColumn || x >= cells.endColumn)
    return false;
  const int32_t row = y - cells.firstRow, column = x - cells.firstColumn;
  return row < sCells::kMax && column < sCells::kMax && cells.hidden[row][column];
}

// Copies the background tile b to screen (x, y), leaving out the parts that
// cells will cover with opaque pixels. A tile lies over at most 2 x 2 cells:
// it is cut along their grid into as few copies as the covered parts allow.
void drawTile(const CLevel &level, const sCells &cells, const sSuperBloc &b, int32_t x, int32_t y) {
  const int32_t bw = level._blocWidth, bh = level._blocHeight;
  const int32_t x0 = std::max<int32_t>(x, 0), y0 = std::max<int32_t>(y, 0);
  const int32_t x1 = std::min<int32_t>(x + kBackTile, KGraphic::getScreenWidth());
  const int32_t y1 = std::min<int32_t>(y + kBackTile, KGraphic::getScreenHeight());
  if (x0 >= x1 || y0 >= y1) return;
  // Screen pixel sx shows level pixel sx + scroll x; sy shows sy - 75 + scroll y.
  const int32_t dx = level._curScrollX, dy = level._curScrollY - kViewTop;
  const int32_t cx = floorDiv(x0 + dx, bw), cy = floorDiv(y0 + dy, bh);
  // Where the tile crosses the cells' grid (x1 or y1 when it does not).
  const int32_t splitX = std::min<int32_t>(x1, (cx + 1) * bw - dx);
  const int32_t splitY = std::min<int32_t>(y1, (cy + 1) * bh - dy);
  const bool crossX = splitX < x1, crossY = splitY < y1;
  const bool hidden[2][2] = {
      {isHiddenCell(cells, cx, cy), crossX && isHiddenCell(cells, cx + 1, cy)},
      {crossY && isHiddenCell(cells, cx, cy + 1),
       crossX && crossY && isHiddenCell(cells, cx + 1, cy + 1)}};
  auto copy = [&](int32_t px0, int32_t py0, int32_t px1, int32_t py1) {
    const int32_t sx = static_cast<int32_t>(b.x1) + px0 - x;
    const int32_t sy = static_cast<int32_t>(b.y1) + py0 - y;
    const int32_t sx2 = sx + px1 - px0, sy2 = sy + py1 - py0;
    // A part wholly left of or above the sheet shows nothing, as the whole
    // tile would; blitRect would read an end of -1 as the sheet's size.
    if (sx2 <= 0 || sy2 <= 0) return;
    level.surf_fond->blitRect(sx, sy, sx2, sy2, px0, py0);
  };
  // One band of rows: the parts of its (one or two) cells not covered.
  auto band = [&](const bool *h, int32_t py0, int32_t py1) {
    if (!h[0] && (!crossX || !h[1]))
      copy(x0, py0, x1, py1);
    else if (!h[0])
      copy(x0, py0, splitX, py1);
    else if (crossX && !h[1])
      copy(splitX, py0, x1, py1);
  };
  if (!crossY || (hidden[0][0] == hidden[1][0] && hidden[0][1] == hidden[1][1])) {
    band(hidden[0], y0, y1);
  } else {
    band(hidden[0], y0, splitY);
    band(hidden[1], splitY, y1);
  }
}

// The far background, at two thirds of the level's scroll, where the cells
// will not cover it.
void drawBackground(const CLevel &level, const sCells &cells) {
  int32_t bgx = (2 * (level._curScrollX + kCell)) / 3;
  int32_t bgy = (2 * (level._curScrollY + kCell)) / 3;
  int32_t tx = bgx / kBackTile, ty = bgy / kBackTile;
  if (tx <= 0) tx = bgx = 0;
  if (ty <= 0) ty = bgy = 0;
  if (ty + kBackRows >= level._backblocYCount) {
    ty = level._backblocYCount - kBackRows;
    bgy = 0;
  }
  if (tx + kBackColumns >= level._backblocXCount) {
    tx = level._backblocXCount - kBackColumns;
    bgx = 0;
  }
  const int32_t offX = bgx % kBackTile, offY = bgy % kBackTile;
  for (int32_t j = 0; j <= kBackRows; j++) {
    const int32_t by = ty + j;
    if (by < 0 || by >= level._backblocYCount) continue;
    for (int32_t i = 0; i <= kBackColumns; i++) {
      const int32_t bx = tx + i;
      if (bx < 0 || bx >= level._backblocXCount) continue;
      drawTile(level, cells, level.backLevelPtr[by * level._backblocXCount + bx],
               i * kBackTile - offX, kViewTop + j * kBackTile - offY);
    }
  }
}

} // namespace

void CLevel::DisplayLevel(float heroX, float heroY, CPebbrin *hero) {
  if (!surf_blocs || !surf_fond) return;
  const int32_t bw = _blocWidth, bh = _blocHeight;
  if (bw <= 0 || bh <= 0) return;
  const int32_t hx = static_cast<int32_t>(heroX), hy = static_cast<int32_t>(heroY);
  const sAxis ax =
      scrollAxis(hx, heroX, bw, _blocXCount, _screenWidth, (_screenWidth - kCell) / 2 - 8);
  const sAxis ay =
      scrollAxis(hy, heroY, bh, _blocYCount, _screenHeight, (_screenHeight - kCell) / 2 + 14);
  _curScrollX = ax.start * bw + ax.rem;
  _curScrollY = ay.start * bh + ay.rem;
  if (hero) hero->SetHeroDisplayCoords(ax.hero, ay.hero);
  // Everything below only draws.
  if (!KGraphic::isDrawing()) return;
  if (!prefs.detail) KGraphic::setWorldView(0, 0, 0, 0, true);

  // The cells drawn: from the row before the first when it is 3 or more (a
  // block entering from above shows), never a row 480 pixels below the view's
  // top, and only cells of the grid.
  sCells cells;
  cells.firstRow = ay.start >= 3 ? ay.start - 1 : ay.start;
  if (cells.firstRow < 0) cells.firstRow = 0;
  cells.firstColumn = ax.start < 0 ? 0 : ax.start;
  cells.endRow = ay.end < _blocYCount ? ay.end : _blocYCount;
  cells.endColumn = ax.end < _blocXCount ? ax.end : _blocXCount;
  for (int32_t y = cells.firstRow; y < cells.endRow; y++)
    if (y * bh - _curScrollY >= 480) cells.endRow = y;
  if (!superBlocsPtr) cells.endRow = cells.firstRow;
  markHiddenSquares(*this, &cells);

  if (prefs.detail && layerBackScroll.blocs && backLevelPtr) drawBackground(*this, cells);

  for (int32_t y = cells.firstRow; y < cells.endRow; y++) {
    const int32_t rowTop = y * bh - _curScrollY;
    for (int32_t x = cells.firstColumn; x < cells.endColumn; x++) {
      sSuperBloc *cell = &superBlocsPtr[y * _blocXCount + x];
      if (cell->id <= 0) continue;
      const int32_t left = x * bw - _curScrollX;
      const int32_t sx = static_cast<int32_t>(static_cast<float>(left) + cell->depx);
      const int32_t sy = static_cast<int32_t>(static_cast<float>(rowTop) + cell->depy + kViewTop);
      if (cell->beingEaten) {
        displayEatenBloc(cell, sx, sy);
      } else if (cell->lavaMask >= 0 && cell->type == BLOC_LAVA) {
        displayLavaBloc(cell, sx, sy);
      } else if (cell->type == BLOC_BOMB) {
        if (surf_bomb)
          surf_bomb->blitAlphaRect(cell->anim * kCell, 0, cell->anim * kCell + kCell, kCell, left,
                                   rowTop + kViewTop);
      } else {
        const int32_t x1 = static_cast<int32_t>(cell->x1), y1 = static_cast<int32_t>(cell->y1);
        const int32_t x2 = static_cast<int32_t>(cell->x2), y2 = static_cast<int32_t>(cell->y2);
        const int32_t row = y - cells.firstRow, column = x - cells.firstColumn;
        const bool opaque = row < sCells::kMax && column < sCells::kMax
                                ? cells.opaque[row][column]
                                : isOpaqueSprite(*this, *cell);
        if (opaque)
          surf_blocs->blitRect(x1, y1, x2, y2, sx, sy);
        else
          surf_blocs->blitAlphaRect(x1, y1, x2, y2, sx, sy);
      }
    }
  }
}

void CLevel::findOpaqueSprites() {
  _opaqueSprites.clear();
  _opaqueSheet = surf_blocs;
  if (!surf_blocs || !surf_blocs->hasSurface() || _blocWidth <= 0 || _blocHeight <= 0) return;
  const int32_t w = surf_blocs->_imageWidth, h = surf_blocs->_imageHeight;
  const int32_t perRow = w / _blocWidth, rows = h / _blocHeight;
  const int32_t low = surf_blocs->_lowColorValue, high = surf_blocs->_highColorValue;
  const uint16_t *pixels = surf_blocs->getPixels();
  _opaqueSprites.assign(static_cast<size_t>(perRow * rows), false);
  for (int32_t n = 0; n < perRow * rows; n++) {
    bool opaque = true;
    const int32_t left = (n % perRow) * _blocWidth, top = (n / perRow) * _blocHeight;
    for (int32_t y = top; y < top + _blocHeight && opaque; y++)
      for (int32_t x = left; x < left + _blocWidth; x++) {
        const int32_t p = pixels[y * w + x];
        // A picture keyed with 0 has no transparent colour (as the copies see it).
        if (low != 0 && p >= low && p <= high) {
          opaque = false;
          break;
        }
      }
    _opaqueSprites[static_cast<size_t>(n)] = opaque;
  }
}

void CLevel::displayEatenBloc(sSuperBloc *superBlocPtr, int32_t x, int32_t y) {
  if (!superBlocPtr) return;
  drawThroughMask(surf_blocs, surf_grignbuffer, surf_grignote, superBlocPtr->beingEatenStep,
                  superBlocPtr->beingEatenDirection, superBlocPtr, x, y);
}

void CLevel::displayLavaBloc(sSuperBloc *superBlocPtr, int32_t x, int32_t y) {
  if (!superBlocPtr) return;
  drawThroughMask(surf_blocs, surf_grignbuffer, surf_lavemask, superBlocPtr->lavaTimer,
                  superBlocPtr->lavaMask, superBlocPtr, x, y);
}

void CLevel::displayCompass() {
  if (!bestiole || bestiole->_compassCount < 1 || !surf_blocs) return;
  const int32_t cframe = getCompassFrame();
  surf_blocs->blitAlphaRect(cframe, kCompassSheetY, cframe + kCell, kCompassSheetY + kCell, 592,
                            384);
}

int32_t CLevel::getCompassFrame() {
  sLevelDrawState &s = levelDrawState;
  if (++s.timerboussole > 1) {
    s.timerboussole = 0;
    s.comptboussol += kCell;
    if (s.comptboussol >= 384) s.comptboussol = 0;
  }
  const int32_t heroX = bestiole ? bestiole->getX() : 0;
  const int32_t heroY = bestiole ? bestiole->getY() : 0;
  const int32_t wx = static_cast<int16_t>(_exitDoorX - heroX);
  const int32_t wy = static_cast<int16_t>(_exitDoorY - heroY);
  const bool nearX = wx > -kNear && wx < kNear;
  const bool nearY = wy > -kNear && wy < kNear;
  if (nearX && nearY) return kNeedles + s.comptboussol;
  if (nearX) return wy > 0 ? 576 : 384;
  if (nearY) return wx > 0 ? 480 : 672;
  if (wx > 0) return wy > 0 ? 528 : 432;
  return wy < 0 ? 720 : 624;
}
