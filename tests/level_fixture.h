// A scratch data folder for level tests: map files written from a few rows of
// text, the two level index files pointing at them, and the game-wide objects
// (level, hero, monster pool, effects) created fresh for every test.
#pragma once

#include "CLevel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class KSound;

// Everything a map file holds, ready to be written byte by byte.
struct sMapContents {
  uint32_t identifier = 0x6D617064;
  int32_t width = 0, height = 0; // as written in the header
  std::vector<int32_t> ids;      // the cells written; may be fewer than announced
  std::string description = "400";
  std::string picture = "jungle.bmp";
  size_t trailingBytes = 0;
};

// The map ids of the text legend:
//   . empty   # wall (16)   b breakable wall   e earth   o rock (32)   * diamond (48)
//   L lava    X exit door   P hero start       T target plate (28)    k key
//   g enigmo door   s secret door   c compass   m bomb pick-up   p pill   l life
//   S Sly   W Walker   B Bird   V Bat   D Darker   R Rat   ~ id -1
int32_t mapIdOfChar(char c);
// The cells of rows of text of equal length.
sMapContents mapFromRows(const std::vector<std::string> &rows);
// The bytes of a map file.
std::vector<unsigned char> mapFileBytes(const sMapContents &contents);
void writeFile(const std::string &path, const std::vector<unsigned char> &bytes);
// A WAV file of silence that plays for seconds.
void writeSilentWav(const std::string &path, int seconds);

class LevelTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the map as the map file of level letter+number (map number = the
  // level's number) and makes the index files name it.
  void addLevel(int32_t level, char type, const sMapContents &contents);
  void addLevel(int32_t level, char type, const std::vector<std::string> &rows);
  // Writes the map and loads it as normal level 1 (or the given type) with set-up.
  void loadRows(const std::vector<std::string> &rows, char type = 'L');
  // Gives the level a block sheet 768 pixels wide (16 sprites a row).
  void giveBlockSheet();
  // A sound of the set that reports whether it was started; replaces *sound.
  void makeAudible(KSound **sound);

  void tick(int frames = 1);
  // For whole games and screens, which make the level, the hero, the
  // monsters and the effects themselves: frees the fixture's, keeps the saves
  // in the scratch folder and starts from the first level.
  void leaveObjectsToTheGame();
  // Runs the whole program, `pebbrin --headless` on the scratch data and
  // saves, with the keys as its replay and more arguments; its exit status.
  int runProgram(const std::vector<std::string> &keys, const std::vector<std::string> &extra = {});
  // Holds keys from the next step on, as the lines of a replay file
  // ("3* LEFT", "SPACE DOWN", "-" for none); past its end no key is held.
  void holdKeys(const std::vector<std::string> &lines);
  // One frame of play in the game loop's order: the hero, the world, the
  // monsters, the drawing, then the step that takes the next frame's keys
  // (the first line of holdKeys is the first frame's). True when the hero's
  // drawing reports the end of a door pose or of the wait after a death.
  bool playFrame();
  bool playFrames(int frames);
  sSuperBloc &cell(int32_t x, int32_t y);
  // Number of cells of a block type.
  int countType(int32_t type);
  int aliveMonsters();
  int aliveExplosions();
  // The hero, standing on a cell and no longer invincible.
  void placeHero(int32_t x, int32_t y);

  std::string dir;
  std::vector<std::string> indexLines, levelLines;
};
