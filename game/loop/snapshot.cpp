// Taking and restoring the whole game. Each object's values are listed once,
// in a function that pairs every live field with its saved copy; taking and
// restoring walk the same list in opposite directions, so they cannot differ.
#include "snapshot.h"

#include "CPebbrin.h"

#include <cstring>

namespace {

// Copies live into saved.
struct sSave {
  // Plain assignment, so the saved field should have a type that holds every value of the live
  // one.
  template <class T> void operator()(const T &live, T &saved) const { saved = live; }
  // Arrays cannot be assigned, so the three letters of highName take this overload, which is
  // preferred to the template.
  void operator()(const char (&live)[3], char (&saved)[3]) const { memcpy(saved, live, 3); }
};

// Copies saved into live.
struct sRestore {
  // The const sides are swapped from sSave, so a restore cannot write into the snapshot.
  template <class T> void operator()(T &live, const T &saved) const { live = saved; }
  void operator()(char (&live)[3], const char (&saved)[3]) const { memcpy(live, saved, 3); }
};

// The types are template parameters so that one list serves both ways: Values is const when
// restoring. A field added to the level needs a line here and a member in sLevelValues, or it
// keeps its present value through a restore.
template <class Level, class Values, class Copy>
void eachLevelValue(Level &l, Values &v, const Copy &copy) {
  copy(l._levelIndex, v.levelIndex);
  copy(l._levelType, v.levelType);
  copy(l._blocXCount, v.blocXCount);
  copy(l._blocYCount, v.blocYCount);
  copy(l._blocTotal, v.blocTotal);
  copy(l._curScrollX, v.curScrollX);
  copy(l._curScrollY, v.curScrollY);
  copy(l.oldPebbrinPosX, v.oldPebbrinPosX);
  copy(l.oldPebbrinPosY, v.oldPebbrinPosY);
  copy(l._sentAway, v.sentAway);
  copy(l._gotSolved, v.gotSolved);
  copy(l._panelPosX, v.panelPosX);
  copy(l._panelSpeedX, v.panelSpeedX);
  copy(l._diamondCount, v.diamondCount);
  copy(l._diamondQuota, v.diamondQuota);
  copy(l._diamondLeftToWin, v.diamondLeftToWin);
  copy(l._timeLeft, v.timeLeft);
  copy(l._normalTime, v.normalTime);
  copy(l._GameOvpanelPosX, v.gameOverPanelPosX);
  copy(l._gameOverspeedX, v.gameOverSpeedX);
  copy(l._exitDoorX, v.exitDoorX);
  copy(l._exitDoorY, v.exitDoorY);
}

// The hero's position, counters and animation all go through here; a field left out would make
// play after a rewind differ from the first time.
template <class Hero, class Values, class Copy>
void eachHeroValue(Hero &h, Values &v, const Copy &copy) {
  copy(h.highName, v.highName);
  copy(h.highNameCount, v.highNameCount);
  copy(h._hiposX, v.hiposX);
  copy(h._hispeedX, v.hispeedX);
  copy(h._higoAway, v.higoAway);
  copy(h.posX, v.posX);
  copy(h.posY, v.posY);
  copy(h.speedX, v.speedX);
  copy(h.speedY, v.speedY);
  copy(h.startX, v.startX);
  copy(h.startY, v.startY);
  copy(h.displayX, v.displayX);
  copy(h.displayY, v.displayY);
  copy(h.animTimer, v.animTimer);
  copy(h.animCount, v.animCount);
  copy(h.animIndex, v.animIndex);
  copy(h.score, v.score);
  copy(h._playerscore, v.playerscore);
  copy(h._isDigging, v.isDigging);
  copy(h._lifeCount, v.lifeCount);
  copy(h._bombCount, v.bombCount);
  copy(h._compassCount, v.compassCount);
  copy(h._pillCount, v.pillCount);
  copy(h._isDead, v.isDead);
  copy(h._blinkingTimer, v.blinkingTimer);
  copy(h._blinking, v.blinking);
  copy(h._blinkingSpeed, v.blinkingSpeed);
  copy(h._sourceX, v.sourceX);
  copy(h._sourceY, v.sourceY);
  copy(h._progression, v.progression);
  copy(h._transition, v.transition);
  copy(h._keyCount, v.keyCount);
  copy(h._isFlyingLife, v.isFlyingLife);
  copy(h._flyingLifeX, v.flyingLifeX);
  copy(h._flyingLifeY, v.flyingLifeY);
  copy(h._flyingLifeSpeedX, v.flyingLifeSpeedX);
  copy(h._flyingLifeSpeedY, v.flyingLifeSpeedY);
  copy(h._flyingProgress, v.flyingProgress);
}

// Three of these are globals, so only run differs between callers. It is copied whole, the
// assisted flag included, which restoreSnapshot has to correct.
template <class Loop, class Values, class Copy>
void eachLoopValue(Loop &run, Values &v, const Copy &copy) {
  copy(gLevel, v.level);
  copy(gCurrentLevel, v.currentLevel);
  copy(isHardMode, v.hardMode);
  copy(run, v.run);
}

// Taking and restoring use all four objects without further tests, so both ask this first.
bool isPlaying() {
  return levelPtr && bestiole && monsters && cmiscObjects;
}

} // namespace

// With no game in play the snapshot is left as it was, not emptied.
void takeSnapshot(const sGameRun &run, sGameSnapshot *s) {
  if (!isPlaying()) return;
  sGameValues &v = s->values;
  v.modules = captureModuleStates();
  eachLoopValue(run, v, sSave());
  eachLevelValue(*levelPtr, v.levelValues, sSave());
  // assign reuses the memory of an earlier snapshot; without cells the old ones must be cleared,
  // or they would pass for this level's.
  if (levelPtr->superBlocsPtr)
    s->cells.assign(levelPtr->superBlocsPtr, levelPtr->superBlocsPtr + levelPtr->_blocTotal);
  else
    s->cells.clear();
  eachHeroValue(*bestiole, v.hero, sSave());
  v.pebbrX = monsters->pebbrX;
  v.pebbrY = monsters->pebbrY;
  // All the slots are copied, dead ones too: a killed Darker needs its start position to come
  // back.
  memcpy(s->pool, monsters->monsters, sizeof(s->pool));
  memcpy(v.fifties, cmiscObjects->fifties, sizeof(v.fifties));
  memcpy(v.explo, cmiscObjects->explo, sizeof(v.explo));
}

bool restoreSnapshot(const sGameSnapshot &s, sGameRun *run) {
  if (!isPlaying()) return false;
  const sGameValues &v = s.values;
  const sLevelValues &l = v.levelValues;
  // Loading is skipped when the same level is in play with an array of the right size, the usual
  // case when rewinding.
  if (levelPtr->_levelIndex != l.levelIndex || levelPtr->_levelType != l.levelType ||
      levelPtr->_blocTotal != l.blocTotal || !levelPtr->superBlocsPtr) {
    if (!levelPtr->LoadLevel(l.levelIndex, l.levelType, true)) return false;
    // The effects are handed the block picture the level holds after loading.
    cmiscObjects->setBitmaps(levelPtr->surf_blocs);
  }
  // The cells are copied below by the snapshot's count into the level's array, so both counts must
  // agree. A snapshot with no cells for a level of 200 is refused here.
  if (levelPtr->_blocTotal != l.blocTotal || s.cells.size() != static_cast<size_t>(l.blocTotal))
    return false;
  // Comes after any loading, so that the snapshot's counters replace whatever loading left in
  // them.
  restoreModuleStates(v.modules);
  // Help once used stays used, whatever state play goes back to.
  const bool assisted = run->assisted || v.run.assisted;
  // This overwrites *run, so the assisted flag is worked out before it and put back after it: set
  // now and clear in the snapshot, it ends set.
  eachLoopValue(*run, v, sRestore());
  run->assisted = assisted;
  eachLevelValue(*levelPtr, l, sRestore());
  if (!s.cells.empty())
    memcpy(levelPtr->superBlocsPtr, s.cells.data(), s.cells.size() * sizeof(sSuperBloc));
  eachHeroValue(*bestiole, v.hero, sRestore());
  monsters->pebbrX = v.pebbrX;
  monsters->pebbrY = v.pebbrY;
  // Slots keep their places, which matters because animate moves the monsters in slot order.
  memcpy(monsters->monsters, s.pool, sizeof(s.pool));
  memcpy(cmiscObjects->fifties, v.fifties, sizeof(v.fifties));
  memcpy(cmiscObjects->explo, v.explo, sizeof(v.explo));
  return true;
}

// Counts capacity, not size: a snapshot reused after a larger level keeps the larger memory. The
// pool is inside sizeof(s).
size_t snapshotBytes(const sGameSnapshot &s) {
  return sizeof(s) + s.cells.capacity() * sizeof(sSuperBloc);
}
