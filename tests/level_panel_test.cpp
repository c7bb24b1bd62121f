// The level panel (its slide, the diamonds it fixes, its numbers) and the
// game-over question.
#include "draw_fixture.h"

#include "KGraphic.h"
#include "KInput.h"
#include "KSound.h"
#include "KText.h"
#include "KWindow.h"
#include "sounds.h"

#include <SDL_mixer.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Must differ from 0, the cleared screen, because the tests find the panel by counting the pixels
// that are no longer 0.
const uint16_t kPanelColour = 0x7100;

} // namespace

class LevelPanelTest : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    loadDressed({"#####", "#...#", "#####"});
    givePanel(400, 190);
    delete levelPtr->numbersText->_surf_Fonts;
    levelPtr->numbersText->_surf_Fonts = makeDigitsPicture();
    // The table has to belong to the picture set just above, since it tells which glyph of it
    // stands for which character.
    levelPtr->numbersText->_fontTable = kTestDigits;
  }

  // Puts the panel at the start of its slide: wholly hidden, with its right edge at the left
  // border of the screen, and not yet sent away.
  void givePanel(int32_t w, int32_t h) {
    delete levelPtr->surf_panel;
    levelPtr->surf_panel = makePicture(w, h, [](int32_t, int32_t) { return kPanelColour; });
    levelPtr->_panelPosX = static_cast<float>(-w);
    levelPtr->_panelSpeedX = 8;
    levelPtr->_sentAway = false;
  }
};

TEST_F(LevelPanelTest, PanelFixesTheDiamondsThatOpenTheDoor) {
  // The L rows fit 78 in 100, rounded down but at least 1: 10 diamonds give 7.8 and so 7, and none
  // still gives 1. The S rows fit one in twenty: 30 gives 1 and 40 gives 2. The puzzle rows stay
  // at 1 whatever the count.
  struct Case {
    char type;
    int32_t diamonds, needed;
  } cases[] = {
      {'L', 10, 7}, {'L', 1, 1}, {'L', 0, 1}, {'L', 100, 78}, {'S', 30, 1},
      {'S', 40, 2}, {'S', 0, 1}, {'E', 0, 1}, {'E', 25, 1},
  };
  for (const Case &c : cases) {
    levelPtr->_levelType = c.type;
    levelPtr->_diamondCount = c.diamonds;
    // A leftover value that no row expects, so a count that displayPanel failed to set would show.
    levelPtr->_diamondLeftToWin = -3;
    levelPtr->_panelPosX = 0;
    levelPtr->displayPanel();
    EXPECT_EQ(levelPtr->getDiamondLeftToOpenDoor(), c.needed) << c.type << " " << c.diamonds;
  }

  // Once the panel has left, diamonds collected count again.
  levelPtr->_levelType = 'L';
  levelPtr->_diamondLeftToWin = 3;
  // At 640 the panel is past the right edge, and displayPanel must leave the count alone, or each
  // diamond collected would be undone on the next frame.
  levelPtr->_panelPosX = 640;
  levelPtr->displayPanel();
  EXPECT_EQ(levelPtr->getLeftDiamond(), 3);
}

TEST_F(LevelPanelTest, ASolvedPuzzleKeepsItsDoorOpenWhileThePanelShows) {
  levelPtr->_levelType = 'E';
  levelPtr->_panelPosX = 0;
  // An unsolved puzzle would be set to 1 here; once it is solved the count must stay at 0, or the
  // open door would ask for a diamond again.
  levelPtr->_gotSolved = true;
  levelPtr->_diamondLeftToWin = 0;
  levelPtr->displayPanel();
  EXPECT_EQ(levelPtr->getDiamondLeftToOpenDoor(), 0);
}

TEST_F(LevelPanelTest, PanelSlidesInRestsInTheMiddleAndLeavesOnceSentAway) {
  const float middle = (640 - 400) / 2.0f;
  int frames = 0;
  // The cap turns a panel that gets stuck into a failed check instead of an endless loop.
  while (levelPtr->_panelPosX < middle && frames < 1000) {
    // Acting while the left edge is left of middle / 2 does not send it away.
    levelPtr->animatePanel(levelPtr->_panelPosX < middle / 2);
    frames++;
  }
  EXPECT_EQ(frames, 74);
  EXPECT_FALSE(levelPtr->_sentAway);
  levelPtr->animatePanel(false);
  // An exact comparison of floats: the last step may pass the middle, and the next call has to put
  // the panel on 120 itself.
  EXPECT_EQ(levelPtr->_panelPosX, middle) << "it rests exactly in the middle";
  levelPtr->animatePanel(false);
  EXPECT_EQ(levelPtr->_panelPosX, middle);

  levelPtr->animatePanel(true);
  EXPECT_TRUE(levelPtr->_sentAway);
  float last = levelPtr->_panelPosX, lastStep = 0;
  while (levelPtr->_panelPosX < 640) {
    levelPtr->animatePanel(false);
    const float step = levelPtr->_panelPosX - last;
    // Each step must be longer than the one before, starting from a standstill.
    EXPECT_GT(step, lastStep) << "faster and faster";
    lastStep = step;
    last = levelPtr->_panelPosX;
  }
  levelPtr->animatePanel(false);
  EXPECT_EQ(levelPtr->_panelPosX, last) << "gone for good";
  fillScreen(0);
  // Zero is a value displayPanel would replace if the panel still showed, so it has to survive the
  // call below.
  levelPtr->_diamondLeftToWin = 0;
  levelPtr->displayPanel();
  EXPECT_EQ(countColour(0, 0, 640, 480, 0), 640 * 480);
  EXPECT_EQ(levelPtr->_diamondLeftToWin, 0);
}

TEST_F(LevelPanelTest, AnActionSendsThePanelOutEvenBeforeItReachesTheMiddle) {
  levelPtr->_panelPosX = 61; // past middle / 2 = 60
  levelPtr->animatePanel(true);
  EXPECT_TRUE(levelPtr->_sentAway);
  // The same call that sends the panel away already moves it.
  EXPECT_GT(levelPtr->_panelPosX, 61);
}

TEST_F(LevelPanelTest, NormalLevelPanelShowsDiamondsAndTimeSecretAndPuzzleNone) {
  for (char type : {'L', 'S', 'E'}) {
    SCOPED_TRACE(type);
    levelPtr->_levelType = type;
    levelPtr->_diamondCount = 10;
    levelPtr->_timeLeft = 400;
    // The fraction matters: the picture is drawn at 100, while the end of the number is worked out
    // from 100.75 and cut to whole pixels afterwards.
    levelPtr->_panelPosX = 100.75f;
    fillScreen(0);
    levelPtr->displayPanel();
    EXPECT_EQ(countColour(0, 0, 640, 480, 0), 640 * 480 - 400 * 190) << "panel at (100, 120)";
    EXPECT_EQ(px(100, 120), kPanelColour);
    EXPECT_EQ(px(99, 120), 0);
    // The far corner of the picture: 100 + 399 and 120 + 189.
    EXPECT_EQ(px(499, 309), kPanelColour);
    const bool numbers = type == 'L';
    // "7" ends at 100.75 + 118 = 218 with kerning 2: it starts at 218 - 12.
    EXPECT_EQ(px(206, 242), numbers ? glyphColour('7') : kPanelColour);
    EXPECT_EQ(px(205, 242), kPanelColour);
    // "400" is 36 pixels wide, centred between 200 and 264.
    EXPECT_EQ(px(214, 282), numbers ? glyphColour('4') : kPanelColour);
    EXPECT_EQ(px(226, 282), numbers ? glyphColour('0') : kPanelColour);
    // The last digit: the text starts at 200 + (64 - 36) / 2 = 214 and each digit is 12 wide,
    // which gives 214, 226 and 238.
    EXPECT_EQ(px(238, 293), numbers ? glyphColour('0') : kPanelColour);
    EXPECT_EQ(px(213, 282), kPanelColour);
  }
}

// The question, driven by a replay: one line per frame of the question.
class GameOverTest : public LevelPanelTest {
protected:
  void SetUp() override {
    LevelPanelTest::SetUp();
    std::filesystem::create_directories(dir + "/interface");
    // The frame and the two answers each have a colour of their own, so a single pixel tells which
    // of them is lit.
    writeBmp(dir + "/interface/gameover.bmp", 300, 240, [](int32_t, int32_t) { return 0x0841; });
    writeBmp(dir + "/interface/gameoverYes.bmp", 264, 46, [](int32_t, int32_t) { return 0x07E0; });
    writeBmp(dir + "/interface/gameoverNo.bmp", 264, 46, [](int32_t, int32_t) { return 0xF800; });
  }

  // Asks until answered or the frames run out; gives the answer and the frames asked.
  int32_t ask(const std::string &replay, int *frames, int limit = 200) {
    const std::string path = dir + "/keys.replay";
    FILE *file = fopen(path.c_str(), "w");
    fputs(replay.c_str(), file);
    fclose(file);
    std::string error;
    EXPECT_TRUE(KInput::startReplay(path.c_str(), &error)) << error;
    int32_t answer = 0;
    // Counting starts at 1 and the break comes before the increment, so frames ends as the number
    // of the frame that gave the answer. If nothing answers, limit - 1 frames are asked.
    for (*frames = 1; *frames < limit; (*frames)++) {
      fillScreen(0);
      answer = levelPtr->showGameOver();
      if (answer != 0) break;
      // Comes after the question, because the first line of the replay is already in force on the
      // first frame.
      KInput::step();
    }
    return answer;
  }
};

TEST_F(GameOverTest, UpThenDownThenReturnStops) {
  int frames = 0;
  // UP moves to yes and DOWN back to no, so RETURN confirms no, which is answer 6; yes is 5. The
  // two idle frames make RETURN the fifth.
  EXPECT_EQ(ask("2* -\nUP\nDOWN\nRETURN\n5* -\n", &frames), 6);
  EXPECT_EQ(frames, 5);
  // Answering also releases the three pictures, and the next question has to load them again.
  EXPECT_EQ(levelPtr->surf_gameOver, nullptr);
  EXPECT_EQ(levelPtr->surf_yes, nullptr);
  EXPECT_EQ(levelPtr->surf_no, nullptr);
}

TEST_F(GameOverTest, SpaceConfirmsAndYesIsRememberedForTheNextGameOver) {
  int frames = 0;
  EXPECT_EQ(ask("-\nUP\nSPACE\n5* -\n", &frames), 5);
  // No UP this time: the answer 5 comes from the highlight left by the first question.
  EXPECT_EQ(ask("-\nRETURN\n5* -\n", &frames), 5) << "yes is still highlighted";
}

TEST_F(GameOverTest, TheFirstQuestionHighlightsNoAndUpBeepsOnce) {
  makeAudible(&snd_menuBip);
  fillScreen(0);
  EXPECT_EQ(levelPtr->showGameOver(), 0);
  // The question starts hidden at minus its own width, 300, and its first frame has already moved
  // it by 9.975.
  EXPECT_EQ(levelPtr->_GameOvpanelPosX, -300 + 9.975f) << "it comes in from the left";
  EXPECT_FALSE(snd_menuBip->isPlaying());

  snd_menuBip->setGlobalVolumes(100, 100);
  // Asked for two frames only: a slow machine lets a longer run outlast the beep.
  int frames = 0;
  ask("UP\n", &frames, 3);
  EXPECT_TRUE(snd_menuBip->isPlaying());
  // SDL_mixer's full volume is 128, and 40 percent of it is 51.2, cut to 51. The argument -1 reads
  // the volume without changing it.
  EXPECT_EQ(Mix_Volume(snd_menuBip->_channel, -1), 51) << "the whole effects volume, 40";
  EXPECT_TRUE(levelDrawState.yesSelected);
}

TEST_F(GameOverTest, QuestionRestsInTheMiddle) {
  int frames = 0;
  EXPECT_EQ(ask("150* -\n", &frames), 0);
  // (640 - 300) / 2 is 170. The answers are 264 wide and centred in the picture, so they start 18
  // further right, at 188.
  EXPECT_EQ(levelPtr->_GameOvpanelPosX, 170.0f);
  EXPECT_EQ(px(170, 120), 0x0841);
  EXPECT_EQ(px(169, 120), 0);
  EXPECT_EQ(countColour(188, 280, 264, 46, 0xF800), 264 * 46) << "no is lit, opaque";
  EXPECT_EQ(px(188, 226), 0x0841) << "yes is not";
}
