// Whole frames of play on small maps, driven by replays: the end state of
// each scenario (frames, score, lives, bombs, the hero's cell, the living
// monsters and a hash of the grid) is compared as a few lines of text, so a
// change in the order of a frame or in any rule shows up here.
#include "CMonster.h"
#include "CPebbrin.h"
#include "level_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class ScenarioTest : public LevelTest {
protected:
  // Plays until the replay has run out or the level is left.
  std::string play(const std::vector<std::string> &rows, const std::vector<std::string> &keys,
                   int frames) {
    loadRows(rows);
    bestiole->ResetPos();
    holdKeys(keys);
    int played = 0;
    while (played < frames) {
      played++;
      if (playFrame()) break;
    }
    return endState(played);
  }

  std::string endState(int frames) {
    uint32_t hash = 2166136261u;
    for (int32_t i = 0; i < levelPtr->_blocTotal; i++) {
      const sSuperBloc &c = levelPtr->superBlocsPtr[i];
      for (int32_t v : {c.id, c.type}) {
        hash = (hash ^ static_cast<uint32_t>(v)) * 16777619u;
      }
    }
    char text[256];
    snprintf(text, sizeof(text),
             "frames %d\nscore %d lives %d bombs %d\nhero %d,%d\nmonsters %d\ngrid %08x\n", frames,
             static_cast<int>(bestiole->getScore()), static_cast<int>(bestiole->getLifeCount()),
             static_cast<int>(bestiole->getbombCount()), static_cast<int>(bestiole->getX() / 48),
             static_cast<int>(bestiole->getY() / 48), aliveMonsters(), hash);
    return text;
  }
};

TEST_F(ScenarioTest, DiggingToADiamondAndOutThroughTheDoor) {
  // One of the two diamonds opens the door; the hero leaves through it.
  const std::string end =
      play({"##########", "#Peeee*ee#", "#eeeeeeee#", "#*eeeeeeX#", "##########"},
           {"168* RIGHT", "400* DOWN"}, 2000);
  EXPECT_EQ(end, "frames 247\nscore 57 lives 3 bombs 0\nhero 8,3\nmonsters 0\ngrid 046b61fb\n");
}

TEST_F(ScenarioTest, ARockFallsOnTheHeroWhoGlidesBackToTheStart) {
  // He digs in under the rock, which rests on him, then steps down from
  // under it: it follows him and crushes him.
  const std::string end =
      play({"########", "#P.o...#", "#..e...#", "#..e..X#", "########"},
           {"24* RIGHT", "24* DOWN", "24* RIGHT", "10* -", "24* DOWN", "400* -"}, 600);
  EXPECT_EQ(end, "frames 600\nscore 2 lives 2 bombs 0\nhero 1,1\nmonsters 0\ngrid c790ecb5\n");
}

TEST_F(ScenarioTest, ABombTurnsTheRocksAroundItIntoDiamonds) {
  const std::string end =
      play({"##########", "#Pm.o.eee#", "#...b.eee#", "#....o..X#", "##########"},
           {"48* RIGHT", "B", "-", "96* LEFT", "200* -"}, 400);
  EXPECT_EQ(end, "frames 400\nscore 0 lives 3 bombs 0\nhero 1,1\nmonsters 0\ngrid 11ee5aed\n");
  EXPECT_EQ(countType(BLOC_DIAMOND), 1) << "the rock in the blast";
  EXPECT_EQ(countType(BLOC_ROCK), 1) << "the rock outside it";
}

TEST_F(ScenarioTest, AWalkerAndTheHeroMeetAndBothDie) {
  // The Walker comes as far as it can (the start cell stops monsters); once
  // his first invincibility is over the hero walks into it.
  const std::string end =
      play({"############", "#P........W#", "#..........#", "#.........X#", "############"},
           {"240* -", "400* RIGHT"}, 700);
  EXPECT_EQ(end, "frames 700\nscore 0 lives 2 bombs 0\nhero 9,1\nmonsters 0\ngrid ee6b26c7\n");
}

} // namespace
