// The game loop: one frame of play after another in a fixed order, the level
// changes through the doors, the pause, and the end of a game.
#include "game.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CPebbrin.h"
#include "KInput.h"
#include "KSound.h"
#include "KWindow.h"
#include "assist.h"
#include "assisted_highscores.h"
#include "ending.h"
#include "grid.h"
#include "keys.h"
#include "levelstart.h"
#include "preferences.h"
#include "progress.h"
#include "recording.h"
#include "sounds.h"
#include "tally.h"

int32_t gLevel = 1;
int32_t gCurrentLevel = 1;

namespace {

// The frames a death shows before a game that stops at it ends.
const int32_t kDeathShownFrames = 50;

void createGame(const sGameSettings &settings) {
  monsters = new CMonster;
  bestiole = new CPebbrin;
  bestiole->loadSurfaces();
  gLevel = settings.level;
  // The level selection's preview object gives way to the game's level.
  delete levelPtr;
  levelPtr = new CLevel;
  if (settings.mapFile)
    levelPtr->LoadLevelFile(settings.mapFile, gLevel, settings.type, true);
  else
    levelPtr->LoadLevel(gLevel, settings.type, true);
  cmiscObjects = new CMiscObjects;
  bestiole->ResetPos();
  cmiscObjects->setBitmaps(levelPtr->surf_blocs);
  cmiscObjects->resetFifty();
}

void destroyGame() {
  KInput::waitForKeyRelease(K_VK_ESCAPE);
  if (bestiole) bestiole->freeHighscorePanel();
  delete cmiscObjects;
  cmiscObjects = nullptr;
  delete monsters;
  monsters = nullptr;
  delete bestiole;
  bestiole = nullptr;
  delete levelPtr;
  levelPtr = nullptr;
}

// The hero has left the level: the tally, then the secret or puzzle level
// behind the door he took, or the next normal level. Answers the new level's type.
char changeLevel(const sGameRun &run) {
  char type = 'L';
  if (bestiole->isOnSecretDoor()) {
    type = 'S';
  } else if (bestiole->isOnEnigmoDoor(true)) {
    type = 'E';
  }
  levelPtr->FreeLevel();
  ShowDecomptePanel(0);
  if (type == 'L') {
    gLevel++;
    prefs.lastPlayed = gLevel;
    gCurrentLevel = gLevel;
    if (gLevel >= 101) {
      gLevel = 1;
      showTheEnd();
    }
    saveMaxLevel(gLevel);
  }
  sLevelStart start;
  takeWorldStart(&start, gLevel, type);
  levelPtr->LoadLevel(gLevel, type, true);
  cmiscObjects->setBitmaps(levelPtr->surf_blocs);
  bestiole->ResetPos();
  takeHeroStart(&start);
  start.helped = run.assisted;
  if (run.settings.recorded) beginLevelRecording(start);
  return type;
}

// How the level was left when the hero's drawing reported its end. The door
// tests come in the order the level change asks them.
const char *howLeft() {
  if (bestiole->_isDead) return "died";
  if (bestiole->isOnSecretDoor()) return "secret door";
  if (bestiole->isOnEnigmoDoor(false)) return "enigmo door";
  return "exit";
}

void recordOutcome(sLevelOutcome *outcome, const char *how, bool finished, int32_t frames) {
  outcome->how = how;
  outcome->finished = finished;
  outcome->frames = frames;
  outcome->score = bestiole->getScore();
  outcome->lives = bestiole->getLifeCount();
  outcome->timeLeft = levelPtr->getTimeLeft();
  outcome->heroX = bestiole->getX() / kCell;
  outcome->heroY = bestiole->getY() / kCell;
}

} // namespace

void beginGame(sGameRun *run, const sGameSettings &settings) {
  sLevelStart start;
  if (settings.start) putWorldStart(*settings.start);
  takeWorldStart(&start, settings.level, settings.type);
  createGame(settings);
  if (settings.start) putHeroStart(*settings.start);
  takeHeroStart(&start);
  run->settings = settings;
  run->settings.start = nullptr;
  // A map file is no level of the set: its games keep no record of one.
  run->settings.recorded = settings.recorded && !settings.mapFile;
  run->outcome = sLevelOutcome{gLevel, settings.type, false, "quit", 0, 0, 0, 0, 0, 0};
  run->gameOver = false;
  run->frames = 0;
  run->highscoreHandled = false;
  run->highscoreStarted = false;
  // A recording of a helped game plays back as one.
  run->assisted = settings.start && settings.start->helped;
  start.helped = run->assisted;
  run->levelsLeft = 0;
  run->deadFor = 0;
  if (run->settings.recorded) beginGameRecording(start);
}

bool playFrame(sGameRun *run) {
  sLevelOutcome *outcome = &run->outcome;
  const bool stopAfterLevel = run->settings.stopAfterLevel;
  if (helpTakesFrame(run)) return true;
  if (run->frames < INT32_MAX) run->frames++;
  readHardModeChord();
  if (KInput::isPressed(K_VK_ESCAPE)) {
    gCurrentLevel = gLevel;
    recordOutcome(outcome, "escape", false, run->frames);
    keepLevelRun(*run, true);
    return false;
  }
  if (KInput::isPressed(K_VK_P) && bestiole->getLifeCount() >= 1) doThePause();
  if (bestiole->getLifeCount() >= 1) {
    run->gameOver = false;
    levelPtr->animatePanel(bestiole->doInput());
  }
  levelPtr->AnimateLevel();
  monsters->animate();
  levelPtr->DisplayLevel(static_cast<float>(bestiole->getX()), static_cast<float>(bestiole->getY()),
                         bestiole);
  monsters->display();
  if (bestiole->getLifeCount() >= 1) {
    if (bestiole->displayPebbrin()) {
      recordOutcome(outcome, howLeft(), !bestiole->_isDead, run->frames);
      run->levelsLeft++;
      const int32_t limit = run->settings.levelLimit;
      const bool ends = stopAfterLevel || (limit > 0 && run->levelsLeft >= limit);
      keepLevelRun(*run, ends);
      if (ends) return false;
      outcome->type = changeLevel(*run);
      outcome->level = gLevel;
      run->frames = 0;
    }
    run->deadFor = bestiole->_isDead ? run->deadFor + 1 : 0;
    if (run->settings.stopAtDeath && run->deadFor >= kDeathShownFrames) {
      recordOutcome(outcome, "died", false, run->frames);
      keepLevelRun(*run, true);
      return false;
    }
  } else {
    if (!run->gameOver) {
      recordOutcome(outcome, "died", false, run->frames);
      // A game's recording ends at its first game over: what follows hangs
      // on the high scores of the save folder.
      keepLevelRun(*run, true);
    }
    run->gameOver = true;
    if (stopAfterLevel || run->settings.levelLimit > 0) return false;
  }
  cmiscObjects->display();
  gGameWasHelped = run->assisted;
  if (!run->gameOver) {
    levelPtr->displayPanel();
  } else if (!run->highscoreHandled && (run->highscoreStarted || bestiole->isHighScore())) {
    run->highscoreStarted = true;
    if (bestiole->handleHighscorePanel()) run->highscoreHandled = true;
  } else {
    const int32_t answer = levelPtr->showGameOver();
    if (answer == 6) {
      recordOutcome(outcome, "game over", false, run->frames);
      return false;
    }
    if (answer == 5) {
      bestiole->reInitPebbrinCounters();
      bestiole->ResetPos();
      run->gameOver = false;
      run->highscoreHandled = false;
      run->highscoreStarted = false;
    }
  }
  keepPlayedFrame(*run);
  return true;
}

void endGame(sGameRun *run) {
  endRecordings(*run);
  destroyGame();
}

sLevelOutcome playGame(const sGameSettings &settings) {
  sGameRun run;
  sGameSettings recorded = settings;
  recorded.recorded = true;
  beginGame(&run, recorded);
  offerHelp(run);
  while (playFrame(&run)) {
    KWindow::flipBackBuffer(true);
    if (KWindow::isQuit()) {
      // A quit with replay steps left was asked for (a close request, SIGTERM).
      const char *how = !KInput::isReplaying()     ? "quit"
                        : KInput::isReplayUsedUp() ? "replay ended"
                                                   : "stopped";
      recordOutcome(&run.outcome, how, false, run.frames);
      break;
    }
  }
  withdrawHelp();
  endGame(&run);
  return run.outcome;
}

void startGame(int32_t startingLevel) {
  sGameSettings settings;
  settings.level = startingLevel;
  playGame(settings);
}

void readHardModeChord() {
  if (isHardMode || !isChordHeld(kHardModeChord)) return;
  isHardMode = true;
  if (snd_eatBonus) {
    snd_eatBonus->playSample();
    snd_eatBonus->setVolume(prefs.volumeSFX);
  }
}

void doThePause() {
  KInput::waitForKeyRelease(K_VK_P);
  while (!KWindow::isQuit()) {
    if (KInput::isPressed(K_VK_P)) {
      KInput::waitForKeyRelease(K_VK_P);
      return;
    }
    KInput::waitPass();
  }
}
