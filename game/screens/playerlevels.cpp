#include "playerlevels.h"

#include "CLevel.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "KWindow.h"
#include "draftfiles.h"
#include "editorscreen.h"
#include "editortext.h"
#include "pictures.h"
#include "playerlevels_list.h"
#include "preferences.h"
#include "recording.h"
#include "sounds.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The list's rows, as data\intro\playerlevels.bmp lays them out; the lit row
// is copied from playerlevelsfocus.bmp.
const int32_t kRowX1 = 390, kRowX2 = 625, kRowTop = 142, kRowPitch = 24, kRowHeight = 22;
const int32_t kRows = 11;
const size_t kNameChars = 22;
// The miniature's square, and the message line under everything.
const int32_t kSquareX1 = 38, kSquareX2 = 338, kSquareMiddle = 263;
const int32_t kMessageX = 20, kMessageY = 456;
const size_t kMessageChars = 60;
// A held arrow steps again after this many frames, then every few.
const int32_t kFirstRepeat = 24, kRepeat = 5;

struct sScreen {
  std::vector<sPlayerLevel> levels;
  size_t chosen = 0, first = 0;
  int miniature = -1; // the level whose miniature is loaded
  std::string said;   // the outcome of the last play, until another level is chosen
  KGraphic *picture = nullptr, *lit = nullptr;
  CEditorText *text = nullptr;
  int32_t held = 0; // frames the arrow has been held

  void load() {
    picture = loadDataPicture("data\\intro\\playerlevels.bmp");
    lit = loadDataPicture("data\\intro\\playerlevelsfocus.bmp");
    text = new CEditorText;
    miniature = -1;
  }
  void unload() {
    freeDataPicture(&picture);
    freeDataPicture(&lit);
    delete text;
    text = nullptr;
    if (levelPtr) levelPtr->freeMiniLevel();
  }

  // Read again after an edit, the chosen level kept by its name.
  void read(const std::string &keep) {
    levels = listPlayerLevels();
    chosen = 0;
    for (size_t i = 0; i < levels.size(); i++)
      if (levels[i].name == keep) chosen = i;
    miniature = -1;
  }
  const sPlayerLevel *current() const { return levels.empty() ? nullptr : &levels[chosen]; }

  void step(int delta) {
    if (levels.empty()) return;
    const int32_t n = static_cast<int32_t>(levels.size());
    chosen = static_cast<size_t>((static_cast<int32_t>(chosen) + delta + n) % n);
    said.clear();
    if (!snd_menuBip || snd_menuBip->isPlaying()) return;
    snd_menuBip->playSample();
    snd_menuBip->setVolume(prefs.volumeZik / 2);
  }

  void drawMiniature() {
    const sPlayerLevel *level = current();
    if (!level) {
      text->drawCentred("no levels of your own yet", kSquareX1, kSquareX2, kSquareMiddle - 20, 30);
      text->drawCentred("press e to make one", kSquareX1, kSquareX2, kSquareMiddle + 4, 30);
      return;
    }
    if (!level->readable) {
      text->drawCentred("cannot be read", kSquareX1, kSquareX2, kSquareMiddle - 8, 30);
      return;
    }
    if (miniature != static_cast<int>(chosen)) {
      if (!levelPtr) levelPtr = new CLevel;
      levelPtr->FreeLevel();
      levelPtr->freeMiniLevel();
      const std::string map = writePlayerLevelMap(level->source);
      if (!map.empty() && levelPtr->LoadLevelFile(map.c_str(), 0, level->source.type, false))
        levelPtr->LoadMiniLevel();
      miniature = static_cast<int>(chosen);
    }
    if (levelPtr) levelPtr->displayMiniLevel();
  }

  void drawList() {
    if (chosen < first) first = chosen;
    if (chosen >= first + kRows) first = chosen - kRows + 1;
    for (size_t i = first; i < levels.size() && i < first + kRows; i++) {
      const int32_t y = kRowTop + static_cast<int32_t>(i - first) * kRowPitch;
      if (i == chosen && lit) lit->blitRect(kRowX1, y, kRowX2, y + kRowHeight, kRowX1, y);
      std::string name = levels[i].name;
      if (name.size() > kNameChars) name = name.substr(0, kNameChars - 2) + "..";
      text->draw(name, kRowX1 + 8, y + (kRowHeight - kEditorGlyphHeight) / 2, kNameChars);
    }
  }

  std::string messageLine() const {
    if (!said.empty()) return said;
    const sPlayerLevel *level = current();
    if (!level) return "e makes a level, saved among your own";
    if (!level->readable) return "cannot be read: " + level->why;
    const sLevelSource &s = level->source;
    std::string line = std::to_string(chosen + 1) + " of " + std::to_string(levels.size()) + ": ";
    if (!s.title.empty()) line += s.title + ", ";
    return line + s.world + ", " + std::to_string(s.width) + " x " + std::to_string(s.height);
  }

  void draw() {
    KGraphic::setDefaultWorldView();
    if (picture) picture->blitRect(0, 0, -1, -1, 0, 0);
    drawMiniature();
    drawList();
    text->draw(messageLine(), kMessageX, kMessageY, kMessageChars);
  }

  // Another screen takes the window, then this one comes back as it was.
  void play() {
    const sPlayerLevel *level = current();
    if (!level || !level->readable) {
      said = level ? "it cannot be read, so it cannot be played" : "no level to play";
      return;
    }
    const std::string name = level->name;
    const sLevelSource source = level->source;
    unload();
    sLevelOutcome outcome;
    const bool played = playPlayerLevel(source, &outcome);
    load();
    playTune("data\\musiques\\decompte.wav");
    said = played ? name + ": " + (outcome.finished ? "finished" : "not finished") + " (" +
                        outcome.how + "), " + std::to_string(outcome.frames) + " frames"
                  : name + ": its map could not be written";
    // Without a screen, the outcome goes where a test or a tool reads it.
    if (KMiscTools::isHeadless())
      printf("played %s: %s\n", name.c_str(), played ? outcomeLine(outcome).c_str() : "not played");
  }

  // The chosen level, or a new one when there is none or fresh is asked.
  void edit(bool fresh) {
    const sPlayerLevel *level = fresh ? nullptr : current();
    if (level && !level->readable) {
      said = "it cannot be read, so the editor cannot open it";
      return;
    }
    // A new level is chosen on the way back, once saved: the editor names it so.
    const std::string name = level ? level->name : newPlayerLevelName();
    unload();
    runLevelEditor(level ? level->path : "");
    // The Escape that left the editor does not leave this screen too.
    KInput::waitForKeyRelease(K_VK_ESCAPE);
    KInput::hidePointer();
    load();
    playTune("data\\musiques\\decompte.wav");
    read(name);
    said.clear();
  }
};

} // namespace

void ShowPlayerLevels() {
  sScreen screen;
  screen.read("");
  screen.load();
  bool wasDown = true; // an arrow held on entry waits for its repeat
  while (!KWindow::isQuit()) {
    const bool back = KInput::isPressed(K_VK_LEFT) || KInput::isPressed(K_VK_UP);
    const bool next = KInput::isPressed(K_VK_RIGHT) || KInput::isPressed(K_VK_DOWN);
    if (back || next) {
      if (!wasDown || ++screen.held > kFirstRepeat) {
        screen.step(next ? 1 : -1);
        if (wasDown) screen.held = kFirstRepeat - kRepeat;
      }
    } else {
      screen.held = 0;
    }
    wasDown = back || next;
    if (KInput::isPressed(K_VK_ESCAPE)) {
      KInput::waitForKeyRelease(K_VK_ESCAPE);
      break;
    }
    if (KInput::isPressed(K_VK_RETURN) || KInput::isPressed(K_VK_SPACE)) {
      KInput::waitForKeyRelease(K_VK_RETURN);
      KInput::waitForKeyRelease(K_VK_SPACE);
      screen.play();
      continue;
    }
    if (KInput::isPressed(K_VK_E) || KInput::isPressed(K_VK_N)) {
      const bool fresh = KInput::isPressed(K_VK_N);
      KInput::waitForKeyRelease(K_VK_E);
      KInput::waitForKeyRelease(K_VK_N);
      screen.edit(fresh);
      continue;
    }
    screen.draw();
    KWindow::flipBackBuffer(true);
  }
  screen.unload();
}
