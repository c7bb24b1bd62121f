// The high-score name entry after the last life: who qualifies, the panel's
// slide, the letters typed, Return, and the saves that follow.
#include "CPebbrin.h"
#include "KGamepad.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KSaveFile.h"
#include "draw_fixture.h"
#include "game.h"
#include "highscores.h"
#include "level_fixture.h"
#include "preferences.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const uint16_t kPanelColour = 0x0700;
const int32_t kPanelWidth = 400; // rests at x 120 from the 33rd frame on

class NameEntryTest : public LevelTest {
protected:
  void SetUp() override {
    LevelTest::SetUp();
    saves = dir + "/saves";
    KSaveFile::setSaveFolder(saves.c_str());
    std::filesystem::create_directories(dir + "/interface");
    writeBmp(dir + "/interface/gameoverHi.bmp", kPanelWidth, 200,
             [](int32_t, int32_t) { return kPanelColour; });
    writeBmp(dir + "/interface/alphab.bmp", 780, 32, [](int32_t x, int32_t) {
      return x % 30 == 29 ? kBlue : glyphColour(static_cast<char>('A' + x / 30));
    });
    screen = new KGraphic;
    screen->createPrimarySurface(640, 480, 16, false);
    KGraphic::setBackBuffer(screen);
    for (int i = 0; i < 5; i++) table[i] = highscores[i];
  }
  void TearDown() override {
    // The hero is deleted with his panel still open: the sanitizer build
    // reports it if the panel is not freed with him.
    for (int i = 0; i < 5; i++) highscores[i] = table[i];
    KGraphic::setBackBuffer(nullptr);
    delete screen;
    KSaveFile::setSaveFolder("");
    LevelTest::TearDown();
  }

  // Opens the entry for a score, with the keys held from then on.
  void open(int32_t score, const std::vector<std::string> &keys) {
    bestiole->setScore(score);
    holdKeys(keys);
    bestiole->loadHighscorePanel();
  }
  // Frames of the entry, as the game loop plays them; true once it is over.
  bool play(int frames) {
    for (int i = 0; i < frames; i++) {
      if (bestiole->handleHighscorePanel()) return true;
      KInput::step();
    }
    return false;
  }
  std::string name() { return std::string(bestiole->highName, 3); }
  std::string savedFile(const char *file) {
    std::ifstream in(saves + "/" + file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  uint16_t px(int32_t x, int32_t y) { return screen->getPixels()[y * 640 + x]; }

  std::string saves;
  KGraphic *screen = nullptr;
  sHighscore table[5];
};

TEST_F(NameEntryTest, OnlyAScoreAboveTheFifthQualifies) {
  const struct {
    int32_t score;
    bool qualifies;
  } cases[] = {{0, false}, {10, false}, {11, true}, {500, true}};
  for (const auto &c : cases) {
    bestiole->setScore(c.score);
    EXPECT_EQ(bestiole->isHighScore(), c.qualifies) << c.score;
  }
  highscores[4].score = 30;
  bestiole->setScore(30);
  EXPECT_FALSE(bestiole->isHighScore());
}

TEST_F(NameEntryTest, LettersTypedInTurnThenReturnRecordsAndSaves) {
  gCurrentLevel = 4;
  open(35, {"33* -", "C", "-", "A B", "-", "3* E", "-", "D", "-", "RETURN", "100* -"});
  EXPECT_FALSE(play(33));
  EXPECT_EQ(bestiole->_hiposX, 120);
  EXPECT_EQ(name(), "aaa") << "keys are not read while the panel slides in";
  EXPECT_FALSE(play(2));
  EXPECT_EQ(name(), "CBa") << "of two letters held, the latest in the alphabet";
  EXPECT_FALSE(play(2));
  EXPECT_EQ(name(), "DBE") << "a fourth letter replaces the first; a held one is typed once";
  EXPECT_EQ(bestiole->highNameCount, 1);
  EXPECT_TRUE(savedFile("highs.raw").empty());

  EXPECT_FALSE(play(1));
  EXPECT_EQ(bestiole->_higoAway, 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(highscores[2].name), 3), "DBE");
  EXPECT_EQ(highscores[2].score, 35);
  EXPECT_EQ(highscores[4].score, 20);
  EXPECT_EQ(savedFile("highs.raw").substr(16, 5), std::string("DBE\0\x23", 5));
  EXPECT_EQ(savedFile("preferences.raw").substr(12), std::string("\x04\0\0\0", 4));

  // The panel goes on to the right and the entry ends once it is off screen.
  EXPECT_TRUE(play(33));
  EXPECT_GT(bestiole->_hiposX, 640);
}

// The pad's way, beside typing: Up and Down pick the current letter, Right
// or Space (the pad's A) moves on, Left goes back, each once a press.
TEST_F(NameEntryTest, TheArrowsPickTheLettersAsAPadDoes) {
  open(35, {"33* -", "UP", "-", "2* UP", "-", "RIGHT", "-", "DOWN", "-", "SPACE", "-", "LEFT", "-",
            "UP", "-", "RETURN", "100* -"});
  EXPECT_FALSE(play(33));
  // Every state the entry goes through: the name and the current letter.
  std::vector<std::string> states;
  for (int frame = 0; frame < 40 && !bestiole->_higoAway; frame++) {
    play(1);
    const std::string state = name() + std::to_string(bestiole->highNameCount);
    if (states.empty() || states.back() != state) states.push_back(state);
  }
  EXPECT_EQ(states,
            (std::vector<std::string>{"Aaa0", "Baa0", "Baa1", "BZa1", "BZa2", "BZa1", "BAa1"}));
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(highscores[2].name), 3), "BAa");
}

// The pad presses of a name entered with the pad alone: a button held for a
// few steps, then let go.
const struct {
  SDL_GameControllerButton button;
} kPadName[] = {{SDL_CONTROLLER_BUTTON_DPAD_DOWN},  {SDL_CONTROLLER_BUTTON_A},
                {SDL_CONTROLLER_BUTTON_DPAD_UP},    {SDL_CONTROLLER_BUTTON_DPAD_UP},
                {SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, {SDL_CONTROLLER_BUTTON_DPAD_UP},
                {SDL_CONTROLLER_BUTTON_START}};
SDL_Joystick *s_pad = nullptr;
int s_padStep = 0;

// From the 40th step on, each press lasts three steps and three more apart.
void pressThePadsName() {
  const int at = s_padStep++ - 40;
  const int press = at / 6;
  for (const auto &p : kPadName) SDL_JoystickSetVirtualButton(s_pad, p.button, 0);
  if (at >= 0 && at % 6 < 3 && press < static_cast<int>(std::size(kPadName)))
    SDL_JoystickSetVirtualButton(s_pad, kPadName[press].button, 1);
}

TEST_F(NameEntryTest, ANameIsEnteredWithThePadAlone) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
  const int index = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0);
  s_pad = SDL_JoystickOpen(index);
  ASSERT_TRUE(KGamepad::start());
  s_padStep = 0;
  KInput::setStepListener(pressThePadsName);
  bestiole->setScore(35);
  bestiole->loadHighscorePanel();
  bool over = false;
  for (int frame = 0; frame < 200 && !over; frame++) over = play(1);
  KInput::setStepListener(nullptr);
  EXPECT_TRUE(over);
  // Down from an untouched letter is Z, then A moves on; Up twice is B, Right
  // moves on, Up is A; Start records.
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(highscores[2].name), 3), "ZBA");
  KGamepad::stop();
  SDL_JoystickClose(s_pad);
  SDL_JoystickDetachVirtual(index);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST_F(NameEntryTest, ReturnWhileSlidingInRecordsTheSmallLetters) {
  // Return still held from the play is waited out when the entry opens.
  open(15, {"3* RETURN", "-", "RETURN", "100* -"});
  EXPECT_FALSE(play(1));
  EXPECT_EQ(highscores[4].score, 10);
  EXPECT_FALSE(play(1));
  EXPECT_EQ(bestiole->_hiposX, -kPanelWidth + 2 * 16);
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(highscores[4].name), 3), "aaa");
  EXPECT_EQ(highscores[4].score, 15);
}

TEST_F(NameEntryTest, ThePanelShowsTheLettersWithABlinkingCursor) {
  open(35, {"100* -"});
  const int32_t y = 266 + 10;
  const int32_t x = 120 + 72 + 10; // in the first letter
  const struct {
    int frames; // played in all
    bool cursorShown;
  } moments[] = {{33, false}, {61, false}, {62, true}, {91, true}, {92, false}};
  int played = 0;
  for (const auto &m : moments) {
    play(m.frames - played);
    played = m.frames;
    SCOPED_TRACE(m.frames);
    EXPECT_EQ(px(121, 121), kPanelColour);
    EXPECT_EQ(px(x, y), m.cursorShown ? glyphColour('A') : kPanelColour);
    EXPECT_EQ(px(x + 30, y), glyphColour('A')) << "small letters use their capital's picture";
    EXPECT_EQ(px(x + 60, y), glyphColour('A'));
  }
}

} // namespace
