// A game lost to the end: a qualifying score enters its name, then the
// continue question is answered both ways.
#include "CPebbrin.h"
#include "game.h"
#include "highscores.h"
#include "level_fixture.h"
#include "preferences.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class GameOverRunTest : public LevelTest {
protected:
  void SetUp() override {
    LevelTest::SetUp();
    leaveObjectsToTheGame();
    addLevel(1, 'L', {"#################", "#Peeeeeeeeeeeeee#", "#################"});
  }
  // Twelve cells of earth, then three self-destructs once each new life's
  // invincibility is over, then the three initials and Return.
  std::vector<std::string> loseAndSign() {
    std::vector<std::string> keys = {"288* -", "288* RIGHT"};
    for (int life = 0; life < 3; life++) keys.insert(keys.end(), {"F1", "450* -"});
    keys.insert(keys.end(), {"A", "-", "B", "-", "C", "-", "RETURN", "80* -"});
    return keys;
  }
  int scoreOf(const char *name) {
    for (const sHighscore &h : highscores)
      if (memcmp(h.name, name, 3) == 0) return h.score;
    return -1;
  }
};

TEST_F(GameOverRunTest, ANewHighScoreIsSignedThenNoEndsTheGame) {
  std::vector<std::string> keys = loseAndSign();
  keys.insert(keys.end(), {"RETURN", "10* -"});
  holdKeys(keys);
  sGameSettings settings;
  const sLevelOutcome outcome = playGame(settings);
  EXPECT_STREQ(outcome.how, "game over");
  EXPECT_EQ(outcome.lives, 0);
  EXPECT_EQ(scoreOf("ABC"), 12) << "the fifth place";
  EXPECT_EQ(highscores[3].score, 20);
  EXPECT_EQ(std::filesystem::file_size(dir + "/saves/highs.raw"), 40u)
      << "saved as soon as it was signed";
}

TEST_F(GameOverRunTest, YesStartsTheLevelAgainWithThreeLivesAndNoScore) {
  std::vector<std::string> keys = loseAndSign();
  keys.insert(keys.end(), {"UP", "-", "RETURN", "30* -", "ESCAPE"});
  holdKeys(keys);
  sGameSettings settings;
  const sLevelOutcome outcome = playGame(settings);
  EXPECT_STREQ(outcome.how, "escape");
  EXPECT_EQ(outcome.level, 1);
  EXPECT_EQ(outcome.lives, 3);
  EXPECT_EQ(outcome.score, 0);
  EXPECT_EQ(outcome.heroX, 1) << "back at the start";
}

} // namespace
