// The level world: the grid of 48-pixel cells of the level being played, the
// map records it is read from, the numbers that name what a cell holds, and
// the class that loads, sets up, ticks and answers questions about the grid.
//
// Cells are stored row by row: cell (x, y) is element y * _blocXCount + x.
// The tick and the neighbour tests bound x and y one by one (outside the grid
// is an occupied cell that never changes); the single-cell accessors bound
// only the linear index, so an x one past a row addresses the next row's
// first cell, as the levels were made with.
#pragma once

#include <cstdint>
#include <vector>

class KGraphic;
class KSound;
class KText;
class CPebbrin;

// Behaviour kinds, the values of sSuperBloc::type.
enum EBlocType {
  BLOC_NONE = 0,
  BLOC_ROCK = 1,
  BLOC_DIAMOND = 2,
  BLOC_LAVA = 8,
  BLOC_BOMB = 10,
  BLOC_EXITDOOR = 11,
  BLOC_SECRETDOOR = 12,
  BLOC_ENIGMODOOR = 13,
  BLOC_KEY = 14,
  BLOC_RESERVED = 999 // empty, claimed by a block on its way in
};

// What eating a cell gives, the values of sSuperBloc::eatWhat.
enum EEatWhat {
  EAT_NOTHING = 0,
  EAT_DIAMOND = 1,
  EAT_LIFE = 2,
  EAT_COMPASS = 4,
  EAT_BOMB = 5,
  EAT_EARTH = 6,
  EAT_PILL = 7,
  EAT_ROCK = 10,
  EAT_KEY = 11
};

// Lava cells: the direction lava grows into the cell from, the values of lavaMask.
enum ELavaDirection {
  LAVA_GROWN = -1,
  LAVA_GROWING_LEFT = 0,
  LAVA_GROWING_RIGHT = 1,
  LAVA_GROWING_DOWN = 2,
  LAVA_GROWING_UP = 3
};

// What the set-up makes of a map id.
enum EMapKind {
  MAPKIND_DECORATION, // passable, drawn with the sprite of its id
  MAPKIND_EMPTY,
  MAPKIND_EARTH,
  MAPKIND_BREAKABLE_WALL,
  MAPKIND_SECRET_DOOR,
  MAPKIND_COMPASS,
  MAPKIND_BOMB,
  MAPKIND_PILL,
  MAPKIND_LIFE,
  MAPKIND_EXIT_DOOR,
  MAPKIND_WALL,
  MAPKIND_ROCK,
  MAPKIND_DIAMOND,
  MAPKIND_LAVA,
  MAPKIND_RAT,
  MAPKIND_BAT,
  MAPKIND_SLY,
  MAPKIND_BIRD,
  MAPKIND_WALKER,
  MAPKIND_DARKER,
  MAPKIND_HERO_START,
  MAPKIND_KEY,
  MAPKIND_ENIGMO_DOOR
};

// One run of map ids of one kind; ids in no run are decoration.
struct sMapIdRange {
  int32_t first, last;
  EMapKind kind;
};

extern const sMapIdRange kMapIdTable[];
extern const int kMapIdTableSize;

// The kind of a map id as it stands in the file (-1 and 164 to 172 are empty;
// other negative ids are decoration).
EMapKind getMapKind(int32_t id);

// Map id of the wall that is the target plate of a puzzle level.
const int32_t kTargetPlateId = 28;

// One layer of a map file (the file's layout is read field by field, see
// CLevel_load.cpp).
struct sLayer {
  bool visibility;
  char description[255]; // level maps: the time allowance, in decimal
  int32_t id;
  int32_t blocXCount, blocYCount;
  int32_t blocWidth, blocHeight;
  unsigned char opacity;
  struct sBloc *blocs; // the cells read after the header; owned by the CLevel
  void *selection;
  bool marked, visible;
  char sourcePictureName[260]; // level maps: the tile picture, which names the world skin
  char sourcePicturePath[260];
};

// One cell of a map file.
struct sBloc {
  bool selected;
  int32_t id; // the map id; -1 or 0 for empty
  int32_t refCon;
};

// One runtime cell. A zeroed record is an empty, impassable nothing; a
// "cleared" cell is all zero but passable.
struct sSuperBloc {
  bool selected;
  int32_t id; // content and sprite number; 0 is empty
  int32_t refCon;
  float x1, y1, x2, y2; // source rectangle of the current picture
  int32_t timer;
  int32_t maxTimer;
  int32_t startAnim;
  int32_t anim;
  int32_t maxAnim;
  bool passable;
  bool edible;
  bool animated;
  int32_t eatWhat;
  bool loopAnim;
  int32_t type;
  float speedx;
  float depx;
  float speedy;
  float depy;
  int32_t slipping;
  int32_t beingEatenTimer; // grace frames of a just-emptied cell
  bool isPebbrin;
  int32_t lavaTimer;
  int32_t lavaMask;
  bool beingEaten;
  int32_t beingEatenDirection;
  int32_t beingEatenStep;
  int32_t beingEatenStepTime;
  bool isSourceLava;
  bool explosable;
};

// Makes the cell a cleared one: all zero but passable (CLevel_celltype.cpp).
void clearCell(sSuperBloc *cell);

// State of the level world that lives outside any one level, gathered so it
// can be reset and copied with the rest of a game.
struct sLevelModuleState {
  int32_t subtimer;  // frames towards the next clock tick; runs on across levels
  bool doorIsOpened; // the puzzle reward was given and every plate is still covered
};

extern sLevelModuleState levelModuleState;
// Back to the state of a program just started.
void resetLevelModuleState();

// --- Level drawing, panels and miniature: module state (CLevel_draw.cpp) ---
struct sLevelDrawState {
  int32_t timerboussole; // frames since the compass needle last turned
  int32_t comptboussol;  // x offset of the spinning needle's frame, 0 to 336
  bool yesSelected;      // the game-over question's highlighted answer
};
extern sLevelDrawState levelDrawState;
void resetLevelDrawState();
// --- end of level drawing module state ---

class CLevel {
public:
  CLevel();
  ~CLevel();

  // Map files and level loading (CLevel_load.cpp).
  // Reads normal level levelIndex's map of type 'L', 'S' or 'E'; with
  // loadGraphics also dresses and sets it up. False when no map was read, the
  // level then being left as it was.
  bool LoadLevel(int32_t levelIndex, char levelType, bool loadGraphics);
  // The same from the map file at path, for a level outside the set (one
  // being edited); it plays as normal level levelIndex.
  bool LoadLevelFile(const char *path, int32_t levelIndex, char levelType, bool loadGraphics);
  // Reads a background map (a full path) and computes its cells' pictures.
  void loadBackScroll(const char *filename);
  // Gives every background cell the rectangle of its tile in the background sheet.
  void PrecalculateBackGroundLevel();
  // Releases the background map; the level then has no background.
  void freeBackScroll();
  // Empties the level: no grid, no world skin.
  void FreeLevel();

  // World skin and sprite positions (CLevel_graphics.cpp).
  // Dresses the loaded map in its world skin and sets the level's clock.
  bool LoadGraphics();
  void SetBlocSize(int32_t w, int32_t h);
  // Top-left corner of sprite bid in the background sheet and the block
  // sheet; 0 without a sheet wide enough for one sprite.
  int32_t GetFondBlocLeft(int32_t bid);
  int32_t GetFondBlocTop(int32_t bid);
  int32_t GetBlocLeft(int32_t bid);
  int32_t GetBlocTop(int32_t bid);

  int32_t GetScrollX() { return _curScrollX; }
  int32_t GetScrollY() { return _curScrollY; }

  // Level set-up (CLevel_setup.cpp).
  // Map cells into runtime cells; places the hero's start and fills the monster pool.
  void PrecalculateLevel();
  // Restarts the level clock from the level's allowance, at most 999.
  void resetTime();
  // A secret or puzzle level.
  bool isSecretLevel();

  // World tick (CLevel_tick.cpp).
  // One frame: puzzle check, clock, then every cell.
  void AnimateLevel();

  // Falling and slipping blocks (CLevel_fall.cpp).
  // The hero stands on (x, y); true when a resting rock or diamond is above him.
  bool setPebbrinPos(int32_t x, int32_t y);
  // Starts the slip of a resting block off a rock or diamond below, left first.
  void CanRockSlip(int32_t x, int32_t y);
  void CanDiamondSlip(int32_t x, int32_t y);

  // Pushing (CLevel_push.cpp).
  // Whether the block can move one cell sideways (direction -1 or +1); with
  // pushit, starts the move.
  bool isPushableRock(int32_t bx, int32_t by, int32_t direction, bool pushit);
  bool isPushableDiamond(int32_t bx, int32_t by, int32_t direction, bool pushit);

  // Eating and collecting (CLevel_eat.cpp).
  // The eater moving by (dx, dy) eats the cell; answers its eat value, 0 when refused.
  int32_t eatBloc(int32_t bx, int32_t by, int32_t dx, int32_t dy, bool fromPebbrin);
  // The same for a neighbour eaten or pushed without moving.
  int32_t budEatBloc(int32_t bx, int32_t by, int32_t dx, int32_t dy, bool fromPebbrin);

  // Changing a cell's kind (CLevel_celltype.cpp).
  // Turns the cell into an empty cell, a diamond, a lit bomb or a reserved cell.
  bool setBlocType(int32_t bx, int32_t by, int32_t newType);

  // Lava (CLevel_lava.cpp).
  // Removes the lava that has spread; the map's lava stays.
  void resetLava();

  // Doors (CLevel_doors.cpp).
  // Starts opening the first exit door, column by column from the bottom row up.
  void OpenDoor();
  // Gives the puzzle reward and opens the door when every target plate carries a rock.
  void openEnigmoDoor();

  // Questions about one cell (CLevel_cells.cpp).
  // A rock, a diamond or lava.
  bool isKillingBloc(int32_t bx, int32_t by);
  // The block of the cell touches a 48-pixel object at level pixels (objetX, objetY).
  bool isOverlappingBloc(int32_t bx, int32_t by, int32_t objetX, int32_t objetY);
  // Rectangles that only touch along an edge overlap.
  bool RectOverlap(float bx1, float by1, float bx2, float by2, float ax1, float ay1, float ax2,
                   float ay2);
  int32_t getBlocType(int32_t bx, int32_t by);
  bool isBeingPushed(int32_t bx, int32_t by);
  bool getBlocExplosableState(int32_t bx, int32_t by);
  bool isBlocEdible(int32_t bx, int32_t by);
  bool isBlocPassable(int32_t bx, int32_t by);
  // The Darker may enter the cell, eating it if edible.
  bool isBlocNotBusyDarker(int32_t bx, int32_t by, int32_t spdx, int32_t spdy);
  // Another monster may enter the cell.
  bool isBlocZeroNotBusy(int32_t bx, int32_t by);
  // In pixels.
  int32_t getLevelWidth();

  // The cell (x, y) with x and y each inside the grid, else null.
  // Inline: the tick asks it several times for every cell of every frame.
  sSuperBloc *cellAt(int32_t x, int32_t y) {
    if (!superBlocsPtr || x < 0 || y < 0 || x >= _blocXCount || y >= _blocYCount) return nullptr;
    return &superBlocsPtr[y * _blocXCount + x];
  }
  // The cell of linear index by * _blocXCount + bx when that index is inside
  // the grid, else null.
  sSuperBloc *cellAtIndex(int32_t bx, int32_t by);

  // --- Level drawing, panels and miniature (CLevel_skin/draw/panel/mini.cpp) ---
  // Creates the pictures every level shares (panel digits, eating and lava
  // masks, bomb frames), replacing any made before; the constructor's part.
  void loadSharedPictures();
  // Loads the world skin named by _backgroundID and _levelType: panel, block
  // and background sheets, background map, and starts the level's tune; the
  // picture part of LoadGraphics.
  void loadSkinPictures();
  // The status line's compass, and bomb icon with the count from 2 bombs.
  void displayBombs();
  // The status line's key, when the hero carries exactly one.
  void displayKey(int32_t keycount);

  // Draws the view around the hero (level pixels) and tells the hero where he shows.
  void DisplayLevel(float heroX, float heroY, CPebbrin *hero);
  // A cell drawn through its eating mask at screen (x, y).
  void displayEatenBloc(sSuperBloc *superBlocPtr, int32_t x, int32_t y);
  // A lava cell drawn through its growing-lava mask at screen (x, y).
  void displayLavaBloc(sSuperBloc *superBlocPtr, int32_t x, int32_t y);
  // The needle toward the exit door, when the hero has the compass.
  void displayCompass();
  // x on the block sheet of the compass frame to show; turns the spinning needle.
  int32_t getCompassFrame();
  // Finds the block sprites without a transparent pixel, which are then drawn
  // with an opaque copy (the same pixels, faster) and hide the background
  // behind them. LoadGraphics calls it; whoever replaces surf_blocs otherwise
  // calls it too.
  void findOpaqueSprites();
  std::vector<bool> _opaqueSprites; // by sprite number, for _opaqueSheet
  const KGraphic *_opaqueSheet = nullptr;

  // Moves the level panel: in from the left, at rest in the middle, out to
  // the right once the player acts (sentAway) with its left edge at half its
  // resting x or beyond.
  void animatePanel(bool sentAway);
  // Draws the level panel and, while it shows, fixes the diamonds that open the door.
  void displayPanel();
  // The game-over question, one frame: 0 still asking, 5 go on, 6 stop.
  int32_t showGameOver();
  // Moves the game-over panel toward the middle; always 0.
  int32_t animateGameOverPanel();
  // What the score bar, the hero and the tally read.
  int32_t getTimeLeft() { return _timeLeft; }
  int32_t getLeftDiamond() { return _diamondLeftToWin; }
  int32_t getDiamondLeftToOpenDoor() { return _diamondLeftToWin; }
  bool gotSolved() { return _gotSolved; }
  signed char getLevelType() { return _levelType; }

  // The miniature of the level selection, drawn from the map cells alone:
  // (re)loads its small sheet, draws it, frees it; always true.
  bool LoadMiniLevel();
  void displayMiniLevel();
  bool freeMiniLevel();
  // Where tile bid lies in the small sheet; 0 without a usable sheet.
  int32_t GetTinyBlocLeft(int32_t bid);
  int32_t GetTinyBlocTop(int32_t bid);
  // --- end of level drawing, panels and miniature ---

  KGraphic *surf_blocs;
  KGraphic *surf_miniblocs;
  KGraphic *surf_fond;
  sLayer layerStorage;
  sLayer layerBackScroll;
  int32_t _backblocXCount, _backblocYCount;
  int32_t _backblocWidth, _backblocHeight;
  int32_t _backblocTotal;
  int32_t _blocXCount, _blocYCount;
  int32_t _blocWidth, _blocHeight;
  int32_t _backgroundID;
  int32_t _screenWidth, _screenHeight;
  int32_t _curScrollX, _curScrollY;
  int32_t _blocTotal;
  sSuperBloc *superBlocsPtr;
  sSuperBloc *backLevelPtr;
  int32_t oldPebbrinPosX, oldPebbrinPosY;
  KGraphic *surf_grignote;
  KGraphic *surf_grignbuffer;
  KGraphic *surf_lavemask;
  KGraphic *surf_bomb;
  KGraphic *surf_panel;
  KGraphic *surf_gameOver, *surf_yes, *surf_no;
  bool _sentAway;
  bool _gotSolved;
  float _panelPosX, _panelSpeedX;
  int32_t _diamondCount;
  int32_t _diamondQuota;
  int32_t _diamondLeftToWin;
  int32_t _timeLeft;
  int32_t _normalTime;
  int32_t _levelIndex;
  KText *numbersText;
  float _GameOvpanelPosX, _gameOverspeedX;
  int32_t _exitDoorX, _exitDoorY;
  signed char _levelType;

private:
  void animateCell(int32_t x, int32_t y);
  void stepAnimation(int32_t x, int32_t y, sSuperBloc *p);
  void fallRock(int32_t x, int32_t y, sSuperBloc *p);
  void fallDiamond(int32_t x, int32_t y, sSuperBloc *p);
  void slideBlock(int32_t x, int32_t y, sSuperBloc *p);
  bool slipOff(int32_t x, int32_t y, int32_t direction, bool diamond);
  void spreadLava(int32_t x, int32_t y, sSuperBloc *lava);
  void setUpCell(int32_t x, int32_t y, int32_t id, sSuperBloc *cell, char *title);
  void setSpriteRect(sSuperBloc *cell, int32_t sprite);
  void releaseTarget(sSuperBloc *cell);
  void startEatenCell(sSuperBloc *cell, int32_t dx, int32_t dy);
  void startCollectedDiamond(sSuperBloc *cell);
  // Starts an effect at volume; with onlyWhenSilent, not while it still plays.
  static void playSound(KSound *sound, int volume, bool onlyWhenSilent);
};

// Game-wide objects the level world reads.
extern CLevel *levelPtr;
extern bool isHardMode;  // extra monsters from the next set-up on
extern bool isCheatMode; // the set-up names the level's special cells in the title
