// The main menu run headless from a replay, in the scratch data folder of the
// level tests: either the menu alone (no shutdown, so only what the menu
// writes itself reaches the save folder) or the whole program. Keys are given
// from the first frame in which the menu answers them, once its halves are in.
#pragma once

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CPebbrin.h"
#include "KInput.h"
#include "KReplay.h"
#include "KWindow.h"
#include "game.h"
#include "level_fixture.h"
#include "main.h"
#include "menus.h"
#include "preferences.h"
#include "sounds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class MenuTest : public LevelTest {
protected:
  void SetUp() override {
    LevelTest::SetUp();
    leaveObjectsToTheGame();
    gCurrentLevel = 1;
    prefs.volumeZik = 50;
    prefs.volumeSFX = 50;
    prefs.detail = true;
    resetMenuModuleState();
  }
  // The menu's two blank frames, then the 55 frames of the slide that answer no key.
  static std::vector<std::string> afterTheSlide(const std::vector<std::string> &keys) {
    std::vector<std::string> lines = {"57* -"};
    lines.insert(lines.end(), keys.begin(), keys.end());
    return lines;
  }

  // Runs doMenu; true when it did not end before the replay was used up.
  bool runMenu(const std::vector<std::string> &keys) {
    KReplay::unload();
    gameWindow = new KWindow;
    EXPECT_TRUE(gameWindow->createGameWindow(640, 480, 16, true, "Pebbrin"));
    KInput::initInput(KWindow::getWindowHandle());
    LoadSounds();
    // As in the program, the replay starts after the window's clearing frames.
    const std::vector<std::string> lines = afterTheSlide(keys);
    holdKeys(lines);
    const int32_t before = KInput::getStepCount();
    doMenu();
    const int32_t steps = KInput::getStepCount() - before;
    // In the program's order: the sounds hold the event queue open, and the
    // window's quit event must go with it.
    FreeSounds();
    delete gameWindow;
    gameWindow = nullptr;
    return steps >= stepsOf(lines);
  }

  // Runs `pebbrin --headless` with the keys, after the menu's slide, as its replay.
  int runMenuProgram(const std::vector<std::string> &keys) {
    return runProgram(afterTheSlide(keys));
  }

  // The bytes of a save file, "" when there is none.
  std::string saved(const char *name) const {
    std::ifstream in(dir + "/saves/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Each line is one step, "N* keys" N steps.
  static long stepsOf(const std::vector<std::string> &lines) {
    long steps = 0;
    for (const std::string &line : lines) {
      char *end = nullptr;
      const long n = strtol(line.c_str(), &end, 10);
      steps += end != line.c_str() && *end == '*' ? n : 1;
    }
    return steps;
  }
};
