// Retry and rewind driven through solutions: going back k frames gives the
// very state the game had at that frame, and the same future from it; a retry
// gives the level's start back; in a secret or puzzle level F2 is a death and
// nothing goes back behind it.
#include "CLevel.h"
#include "KGraphic.h"
#include "KSaveFile.h"
#include "assist.h"
#include "rewind.h"
#include "rewind_buffer.h"
#include "scratch_dir.h"
#include "snapshot.h"
#include "solution_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

// A save folder where the one-time notice was already shown: nothing waits
// for a key inside a frame.
class HelpTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!startWithGameData()) GTEST_SKIP() << "the level data is not generated";
    KSaveFile::setSaveFolder(saves.path.c_str());
    saves.write("helpnotice.raw", std::string(1, '\1'));
    KGraphic::setDrawing(false);
  }
  void TearDown() override { withdrawHelp(); }

  void beginHelped(const sSolution &s, sGameRun *run) {
    beginSolutionGame(s, run);
    offerHelp(*run);
  }
  ScratchDir saves;
};

bool holdKeys(sGameRun *run, KKeySet keys, int32_t frames) {
  for (int32_t i = 0; i < frames; i++) {
    KInput::setHeldKeys(keys);
    if (!playFrame(run)) return false;
  }
  return true;
}

KKeySet only(EKeyboardLayout key) {
  KKeySet keys;
  keys.set(key);
  return keys;
}

// Backspace is held at a few stops of a level's solution, play going on
// between them: at stop i, after the frame first + i * apart, for
// 1 + i % held frames (held alone for one stop).
struct sRewindCase {
  const char *level;
  int32_t first, stops, apart, held;
};

// Stops that end on every frame between two snapshots (the keys kept are
// played again up to 7 frames), one across many snapshots and their whole
// ones, one back to the level's start, and one past the frames kept (L051 is
// long enough).
const sRewindCase kRewinds[] = {
    {"L014", 700, 16, 13, 3},
    {"L067", 1500, 1, 0, 150},
    {"E062", 400, 1, 0, 200},
    {"L051", 3000, 1, 0, 1000},
};

// The whole game as bytes, the help's mark left out (a rewound game is
// helped, the straight one is not). The values are taken field by field, as
// records assigned whole may or may not carry their padding; the cells and the
// monster pool are only ever copied whole, so they are taken as they are.
class CGameBytes {
public:
  explicit CGameBytes(const sGameRun &run) {
    sGameSnapshot s;
    takeSnapshot(run, &s);
    addModules(s.values.modules);
    add(s.values.level, s.values.currentLevel, s.values.hardMode);
    addRun(s.values.run);
    addLevel(s.values.levelValues);
    addHero(s.values.hero);
    add(s.values.pebbrX, s.values.pebbrY);
    for (const sFifty &f : s.values.fifties) add(f.alive, f.x, f.y, f.speedy, f.timer);
    for (const sExplo &e : s.values.explo) add(e.alive, e.x, e.y, e.timer, e.anim);
    bytes.append(reinterpret_cast<const char *>(s.pool), sizeof(s.pool));
    bytes.append(reinterpret_cast<const char *>(s.cells.data()),
                 s.cells.size() * sizeof(sSuperBloc));
  }
  std::string bytes;

private:
  template <class... T> void add(const T &...fields) {
    (bytes.append(reinterpret_cast<const char *>(&fields), sizeof(fields)), ...);
  }
  void addModules(const sGameModuleStates &m) {
    add(m.level.subtimer, m.level.doorIsOpened, m.draw.timerboussole, m.draw.comptboussol,
        m.draw.yesSelected);
    const sHeroModuleState &h = m.hero;
    add(h.coefSpeed, h.idleTimer, h.oldBombDown, h.bouclier, h.bouclierTimer, h.waitTimer,
        h.flyingFrame, h.flyingTimer, h.lettertimer);
    add(m.monsters.darkerTimer, m.effects.oldTleft, m.random);
  }
  void addRun(const sGameRun &r) {
    add(r.settings.level, r.settings.type, r.settings.stopAfterLevel);
    const sLevelOutcome &o = r.outcome;
    bytes += o.how;
    add(o.level, o.type, o.finished, o.frames, o.score, o.lives, o.timeLeft, o.heroX, o.heroY);
    add(r.gameOver, r.frames, r.highscoreHandled, r.highscoreStarted);
  }
  void addLevel(const sLevelValues &l) {
    add(l.levelIndex, l.levelType, l.blocXCount, l.blocYCount, l.blocTotal, l.curScrollX,
        l.curScrollY, l.oldPebbrinPosX, l.oldPebbrinPosY, l.sentAway, l.gotSolved, l.panelPosX,
        l.panelSpeedX, l.diamondCount, l.diamondQuota, l.diamondLeftToWin, l.timeLeft, l.normalTime,
        l.gameOverPanelPosX, l.gameOverSpeedX, l.exitDoorX, l.exitDoorY);
  }
  void addHero(const sHeroValues &h) {
    add(h.highName, h.highNameCount, h.hiposX, h.hispeedX, h.higoAway, h.posX, h.posY, h.speedX,
        h.speedY, h.startX, h.startY, h.displayX, h.displayY, h.animTimer, h.animCount, h.animIndex,
        h.score, h.playerscore, h.isDigging, h.lifeCount, h.bombCount, h.compassCount, h.pillCount,
        h.isDead, h.blinkingTimer, h.blinking, h.blinkingSpeed, h.sourceX, h.sourceY, h.progression,
        h.transition, h.keyCount, h.isFlyingLife, h.flyingLifeX, h.flyingLifeY, h.flyingLifeSpeedX,
        h.flyingLifeSpeedY, h.flyingProgress);
  }
};

TEST_F(HelpTest, RewindingGivesTheWholeStateOfThatFrameAndTheSameFuture) {
  for (const sRewindCase &c : kRewinds) {
    const sSolution s = solutionOf(c.level);
    std::map<size_t, std::string> rewound; // the frame each stop went back to, and the game there
    sGameRun run;
    beginHelped(s, &run);
    for (int32_t i = 0; i < c.stops; i++) {
      const int32_t stop = c.first + i * c.apart;
      ASSERT_TRUE(playSteps(s, &run, static_cast<size_t>(run.frames), static_cast<size_t>(stop)))
          << c.level;
      const int32_t held = c.stops == 1 ? c.held : 1 + i % c.held;
      ASSERT_TRUE(holdKeys(&run, only(K_VK_BACK), held)) << c.level;
      const int32_t back = stop - run.frames;
      const int32_t asked = kRewindFramesPerFrame * held;
      if (asked <= CRewindBuffer::kKeptFrames)
        EXPECT_EQ(back, std::min(asked, stop)) << c.level << " from frame " << stop;
      else
        EXPECT_GE(back, CRewindBuffer::kKeptFrames) << c.level;
      rewound[static_cast<size_t>(run.frames)] = CGameBytes(run).bytes;
    }
    EXPECT_TRUE(run.assisted) << c.level;
    // Let go: the rest of the solution plays on from there.
    playSteps(s, &run, static_cast<size_t>(run.frames), s.steps.size());
    const std::string helpedEnd = gameState(run);
    EXPECT_TRUE(run.assisted) << c.level;
    withdrawHelp();
    endGame(&run);

    // The same solution played straight, stopped at each of those frames and at its end.
    beginSolutionGame(s, &run);
    for (const auto &at : rewound) {
      playSteps(s, &run, static_cast<size_t>(run.frames), at.first);
      EXPECT_TRUE(CGameBytes(run).bytes == at.second) << c.level << " at frame " << at.first;
    }
    playSteps(s, &run, static_cast<size_t>(run.frames), s.steps.size());
    EXPECT_EQ(gameState(run), helpedEnd) << c.level;
    EXPECT_FALSE(run.assisted) << c.level;
    endGame(&run);
  }
}

TEST_F(HelpTest, RetryStartsTheLevelAgainOncePerPress) {
  const sSolution s = solutionOf("L014");
  sGameRun run;
  beginSolutionGame(s, &run);
  playSteps(s, &run, 0, s.steps.size());
  const std::string straightEnd = gameState(run);
  endGame(&run);
  beginHelped(s, &run);
  ASSERT_TRUE(playSteps(s, &run, 0, 900));
  // The frame F2 goes down in is not played: the next one is the level's
  // first, as at a straight start. F2 held on over the first frames of the
  // new start: one retry only.
  ASSERT_TRUE(holdKeys(&run, only(K_VK_F2), 1));
  EXPECT_EQ(run.frames, 0);
  const size_t held = 10;
  for (size_t i = 0; i < held; i++) {
    KKeySet keys = s.steps[i];
    keys.set(K_VK_F2);
    ASSERT_TRUE(holdKeys(&run, keys, 1));
  }
  EXPECT_EQ(run.frames, static_cast<int32_t>(held));
  playSteps(s, &run, held, s.steps.size());
  EXPECT_EQ(gameState(run), straightEnd);
  EXPECT_TRUE(run.assisted);
  endGame(&run);
}

TEST_F(HelpTest, InASecretOrPuzzleLevelRetryIsADeathThatRewindCannotUndo) {
  for (const char *name : {"E062", "S045"}) {
    const sSolution s = solutionOf(name);
    sGameRun run;
    beginHelped(s, &run);
    ASSERT_TRUE(playSteps(s, &run, 0, 300)) << name;
    ASSERT_TRUE(holdKeys(&run, only(K_VK_F2), 1)) << name;
    EXPECT_TRUE(run.assisted) << name;
    holdKeys(&run, only(K_VK_BACK), 2000);
    EXPECT_STREQ(run.outcome.how, "died") << name;
    EXPECT_FALSE(run.outcome.finished) << name;
    withdrawHelp();
    endGame(&run);
  }
}

TEST_F(HelpTest, AGamePlayedStraightIsNotMarked) {
  const sSolution s = solutionOf("L014");
  sGameRun run;
  beginHelped(s, &run);
  playSteps(s, &run, 0, s.steps.size());
  EXPECT_STREQ(run.outcome.how, "exit");
  EXPECT_FALSE(run.assisted);
  endGame(&run);
}

} // namespace
