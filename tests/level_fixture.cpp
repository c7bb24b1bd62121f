// Scratch data folder, map writer and fresh game objects for the level tests.
#include "level_fixture.h"

#include "CMiscObjects.h"
#include "CMonster.h"
#include "CPebbrin.h"
#include "KGraphic.h"
#include "KIniReader.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KReplay.h"
#include "KSaveFile.h"
#include "KSound.h"
#include "KWindow.h"
#include "game.h"
#include "gamestate.h"
#include "main.h"
#include "preferences.h"
#include "progress.h"
#include "sounds.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// Writes the low byte first whatever the machine's own order: 0x6D617064 becomes 64 70 61 6D. The
// vector is not grown, so at + 3 must lie inside it.
void putInt32(std::vector<unsigned char> &bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; i++) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// Copies at most room bytes and adds no end mark; the text ends because the buffer was filled with
// zeros before.
void putText(std::vector<unsigned char> &bytes, size_t at, const std::string &text, size_t room) {
  memcpy(&bytes[at], text.data(), text.size() < room ? text.size() : room);
}

// Binary mode keeps the \r\n exactly as written. ASSERT_NE needs a void function and leaves only
// this one, so a caller goes on after a failure.
void writeText(const std::string &path, const std::vector<std::string> &lines) {
  FILE *file = fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  for (const std::string &line : lines) fprintf(file, "%s\r\n", line.c_str());
  fclose(file);
}

} // namespace

int32_t mapIdOfChar(char c) {
  static const struct {
    char c;
    int32_t id;
  } legend[] = {{'#', 16},  {'b', 2},   {'e', 1},   {'o', 32},  {'*', 48},  {'L', 80},
                {'X', 8},   {'P', 159}, {'T', 28},  {'k', 161}, {'g', 162}, {'s', 3},
                {'c', 4},   {'m', 5},   {'p', 6},   {'l', 7},   {'S', 155}, {'W', 157},
                {'B', 156}, {'V', 140}, {'D', 158}, {'R', 139}, {'~', -1}};
  // A character that is not in the legend, the dot among them, falls through to 0, the empty cell.
  for (const auto &entry : legend)
    if (entry.c == c) return entry.id;
  return 0;
}

// The width comes from the first row alone while the ids come from all of them, so rows of unequal
// length would make width times height disagree with the number of ids.
sMapContents mapFromRows(const std::vector<std::string> &rows) {
  sMapContents contents;
  contents.height = static_cast<int32_t>(rows.size());
  contents.width = rows.empty() ? 0 : static_cast<int32_t>(rows[0].size());
  for (const std::string &row : rows)
    for (char c : row) contents.ids.push_back(mapIdOfChar(c));
  return contents;
}

std::vector<unsigned char> mapFileBytes(const sMapContents &contents) {
  // Layout: 4 bytes of identifier, an 812 byte header and 12 bytes a cell, so 27 cells take 816 +
  // 324 = 1140 bytes. Width and height are taken from the struct and not from the ids, which lets
  // a test announce more cells than it writes.
  std::vector<unsigned char> bytes(4 + 812 + 12 * contents.ids.size() + contents.trailingBytes, 0);
  putInt32(bytes, 0, contents.identifier);
  const size_t h = 4;
  putText(bytes, h + 1, contents.description, 255);
  putInt32(bytes, h + 260, static_cast<uint32_t>(contents.width));
  putInt32(bytes, h + 264, static_cast<uint32_t>(contents.height));
  putInt32(bytes, h + 268, 48);
  putInt32(bytes, h + 272, 48);
  // Pointer values of the editor, which must never be taken from the file.
  putInt32(bytes, h + 280, 0xDEADBEEF);
  putInt32(bytes, h + 284, 0xDEADBEEF);
  putText(bytes, h + 290, contents.picture, 260);
  for (size_t i = 0; i < contents.ids.size(); i++) {
    // The id is the second of a cell's three integers: cell 2 starts at 816 + 24 = 840 and has its
    // id at 844. The first stays zero and the third gets a filler.
    putInt32(bytes, 816 + 12 * i + 4, static_cast<uint32_t>(contents.ids[i]));
    putInt32(bytes, 816 + 12 * i + 8, 0x55555555);
  }
  for (size_t i = 0; i < contents.trailingBytes; i++)
    bytes[816 + 12 * contents.ids.size() + i] = 0xAB;
  return bytes;
}

// An empty vector still creates the file, or empties one that was there.
void writeFile(const std::string &path, const std::vector<unsigned char> &bytes) {
  FILE *file = fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), file);
  fclose(file);
}

void writeSilentWav(const std::string &path, int seconds) {
  const uint32_t rate = 8000;
  // Two bytes a sample on one channel: 5 seconds give 80000 bytes of data and a file of 80044.
  // Zero is silence for 16 bit samples, so the data needs no writing.
  const uint32_t dataBytes = rate * static_cast<uint32_t>(seconds) * 2;
  std::vector<unsigned char> bytes(44 + dataBytes, 0);
  memcpy(&bytes[0], "RIFF", 4);
  putInt32(bytes, 4, 36 + dataBytes);
  memcpy(&bytes[8], "WAVEfmt ", 8);
  putInt32(bytes, 16, 16);
  // One 32 bit write fills two 16 bit fields, the lower half first: format 1, then 1 channel.
  putInt32(bytes, 20, 1 | (1u << 16)); // PCM, mono
  putInt32(bytes, 24, rate);
  putInt32(bytes, 28, rate * 2);
  putInt32(bytes, 32, 2 | (16u << 16)); // block align, bits
  memcpy(&bytes[36], "data", 4);
  putInt32(bytes, 40, dataBytes);
  writeFile(path, bytes);
}

// The level, the hero, the monsters and the effects, whoever made them.
static void freeGameObjects() {
  // Each pointer is cleared after its delete, so the call in TearDown does no harm when a test has
  // already given up the fixture's objects.
  delete levelPtr;
  levelPtr = nullptr;
  delete bestiole;
  bestiole = nullptr;
  delete monsters;
  monsters = nullptr;
  delete cmiscObjects;
  cmiscObjects = nullptr;
}

void LevelTest::SetUp() {
  // A writable array, because mkdtemp puts the chosen name in place of the X's.
  char pattern[] = "/tmp/pebbrin_level_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  dir = pattern;
  std::filesystem::create_directories(dir + "/maps");
  // The sounds of a test play on the silent driver, whatever the runner sets.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  KMiscTools::setHeadless(true);
  // No window: the game's flips must not wait either.
  KWindow::setPaced(false);
  KMiscTools::setDataFolder(dir.c_str());
  KGraphic::setScreenSize(640, 480, 16);
  resetModuleStates();
  isHardMode = false;
  isCheatMode = false;
  prefs.volumeSFX = 40;
  // The section lines come first; addLevel appends its entries below them and writes the lists
  // out.
  indexLines = {"[INDEX]"};
  levelLines = {"[LEVELS]"};
  // Made last, so that the constructors run with the scratch folder, the screen size and the reset
  // states in place.
  levelPtr = new CLevel;
  bestiole = new CPebbrin;
  monsters = new CMonster;
  cmiscObjects = new CMiscObjects;
}

void LevelTest::TearDown() {
  KSaveFile::setSaveFolder("");
  freeGameObjects();
  FreeSounds();
  KMiscTools::setDataFolder("");
  // The folder goes last, after the objects and sounds are freed and the game's folders no longer
  // point into it.
  std::filesystem::remove_all(dir);
}

// Afterwards the four object pointers are null, so cell, tick and the other helpers that use them
// must wait until the game has made its own.
void LevelTest::leaveObjectsToTheGame() {
  freeGameObjects();
  KSaveFile::setSaveFolder((dir + "/saves").c_str());
  availLevel = 1;
}

int LevelTest::runProgram(const std::vector<std::string> &keys,
                          const std::vector<std::string> &extra) {
  std::string text;
  for (const std::string &line : keys) text += line + "\n";
  const std::string replay = dir + "/run.replay";
  writeFile(replay, std::vector<unsigned char>(text.begin(), text.end()));
  std::vector<std::string> args = {"pebbrin",    "--headless",   "--data",   dir,
                                   "--save-dir", dir + "/saves", "--replay", replay};
  // All arguments must be in place before argv takes pointers into the strings; a later insert
  // could move them and leave those pointers dangling.
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(&a[0]);
  // An earlier run's replay, used up, must not quit this one's first frames.
  KReplay::unload();
  return pebbrinMain(static_cast<int>(argv.size()), argv.data());
}

void LevelTest::addLevel(int32_t level, char type, const sMapContents &contents) {
  char name[64];
  snprintf(name, sizeof(name), "%c%03d.mapd", type, static_cast<int>(level));
  writeFile(dir + "/maps/" + name, mapFileBytes(contents));
  // For level 1 of type S this adds L1=1 to the order list and S1=data\maps\S001.mapd to the level
  // list. The lists grow with each call, so several levels can exist together; adding a level
  // again replaces its map and repeats the same lines.
  indexLines.push_back("L" + std::to_string(level) + "=" + std::to_string(level));
  levelLines.push_back(std::string(1, type) + std::to_string(level) + "=data\\maps\\" + name);
  writeText(dir + "/levelsorder.ini", indexLines);
  writeText(dir + "/levels.ini", levelLines);
  // Both tables are set again after the files are complete, so they take in the new level.
  ASSERT_TRUE(iniIndexTable.setIni(KMiscTools::makeFilePath("data\\levelsorder.ini")));
  ASSERT_TRUE(iniReader.setIni(KMiscTools::makeFilePath("data\\levels.ini")));
}

void LevelTest::addLevel(int32_t level, char type, const std::vector<std::string> &rows) {
  addLevel(level, type, mapFromRows(rows));
}

void LevelTest::loadRows(const std::vector<std::string> &rows, char type) {
  addLevel(1, type, rows);
  ASSERT_TRUE(levelPtr->LoadLevel(1, type, true));
}

// Only the sizes are set and no picture is loaded, which is enough for working out a sprite's
// place: 768 / 48 = 16 to a row.
void LevelTest::giveBlockSheet() {
  delete levelPtr->surf_blocs;
  levelPtr->surf_blocs = new KGraphic;
  levelPtr->surf_blocs->fimageWidth = 768;
  levelPtr->surf_blocs->fimageHeight = 768;
}

// Takes the address of the pointer so that the game's own variable gets the new sound. Five
// seconds leave a started sound playing while the test looks at it.
void LevelTest::makeAudible(KSound **sound) {
  const std::string wav = dir + "/sound.wav";
  writeSilentWav(wav, 5);
  delete *sound;
  *sound = new KSound;
  ASSERT_TRUE((*sound)->loadSample(wav.c_str(), 0, false));
}

// Advances the level alone; the hero's input, the monsters and the drawing need playFrame.
void LevelTest::tick(int frames) {
  for (int i = 0; i < frames; i++) levelPtr->AnimateLevel();
}

// Cells are stored row by row: in a level 9 wide, cell (3, 1) is index 12. The place is not
// checked, and the reference must not be kept once another level is loaded.
sSuperBloc &LevelTest::cell(int32_t x, int32_t y) {
  return levelPtr->superBlocsPtr[y * levelPtr->_blocXCount + x];
}

int LevelTest::countType(int32_t type) {
  int n = 0;
  for (int32_t i = 0; i < levelPtr->_blocTotal; i++)
    if (levelPtr->superBlocsPtr[i].type == type) n++;
  return n;
}

int LevelTest::aliveMonsters() {
  int n = 0;
  for (const sMonster &m : monsters->monsters)
    if (m.alive) n++;
  return n;
}

int LevelTest::aliveExplosions() {
  int n = 0;
  for (const sExplo &e : cmiscObjects->explo)
    if (e.alive) n++;
  return n;
}

void LevelTest::placeHero(int32_t x, int32_t y) {
  // Positions are in pixels, so cell 10 becomes 480.
  bestiole->posX = 48 * x;
  bestiole->posY = 48 * y;
  bestiole->_blinking = 20;
}

void LevelTest::holdKeys(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &line : lines) text += line + "\n";
  const std::string path = dir + "/keys.replay";
  writeFile(path, std::vector<unsigned char>(text.begin(), text.end()));
  std::string error;
  ASSERT_TRUE(KInput::startReplay(path.c_str(), &error)) << error;
}

bool LevelTest::playFrame() {
  // A hero without lives gives no input, but the world, the monsters and the drawing go on.
  if (bestiole->getLifeCount() >= 1) levelPtr->animatePanel(bestiole->doInput());
  levelPtr->AnimateLevel();
  monsters->animate();
  levelPtr->DisplayLevel(static_cast<float>(bestiole->getX()), static_cast<float>(bestiole->getY()),
                         bestiole);
  monsters->display();
  // The life count is read again because the world and the monsters have moved since. The answer
  // is stored rather than returned at once, so the effects and the key step still run in the last
  // frame.
  const bool left = bestiole->getLifeCount() >= 1 && bestiole->displayPebbrin();
  cmiscObjects->display();
  // The flip ends a frame and takes the keys of the next.
  KInput::step();
  return left;
}

// Stops at the first frame that reports an end; false means that all frames were played, or that
// none was asked for.
bool LevelTest::playFrames(int frames) {
  for (int i = 0; i < frames; i++)
    if (playFrame()) return true;
  return false;
}
