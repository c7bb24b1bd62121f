// The game's one key table: every pad button it shows gives one of the keys
// of its row in the kit's mapping, and the help page is written from it.
#include "KGamepad.h"
#include "KInput.h"
#include "keytable.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kTable = std::string(PEBBRIN_SOURCE_DIR) + "/tools/keytable/keytable.txt";

// The kit's keys a table word stands for.
KKeySet keysOfWord(const std::string &word) {
  // CTRL and SHIFT stand for the left key alone; that is enough, as the test asks only for a key
  // in common.
  static const struct {
    const char *word;
    int key;
  } kKeys[] = {{"LEFT", K_VK_LEFT},  {"UP", K_VK_UP},         {"RIGHT", K_VK_RIGHT},
               {"DOWN", K_VK_DOWN},  {"SPACE", K_VK_SPACE},   {"CTRL", K_VK_L_CONTROL},
               {"ESC", K_VK_ESCAPE}, {"RETURN", K_VK_RETURN}, {"SHIFT", K_VK_L_SHIFT},
               {"ALT", K_VK_MENU},   {"TAB", K_VK_TAB},       {"BACKSPACE", K_VK_BACK}};
  KKeySet keys;
  for (const auto &k : kKeys)
    if (word == k.word) keys.set(k.key);
  // Relies on the letter codes being consecutive: 'C' gives K_VK_A + 2. A lone "F" is taken here
  // as the letter, since the function keys below need at least two characters.
  if (keys.none() && word.size() == 1 && word[0] >= 'A' && word[0] <= 'Z')
    keys.set(K_VK_A + (word[0] - 'A'));
  if (keys.none() && word.size() == 1 && word[0] >= '0' && word[0] <= '9')
    keys.set(K_VK_0 + (word[0] - '0'));
  // "F10" gives K_VK_F1 + 10 - 1. A number has to follow the F, because std::stoi throws if it
  // finds none. A word that matches nothing returns an empty set, which the caller reports.
  if (keys.none() && word.size() >= 2 && word[0] == 'F')
    keys.set(K_VK_F1 + std::stoi(word.substr(1)) - 1);
  return keys;
}

// The keys a pad word gives in the kit's mapping; false for an unknown word.
bool keysOfPadWord(const std::string &word, KKeySet *keys) {
  static const struct {
    const char *word;
    SDL_GameControllerButton button;
  } kButtons[] = {{"A", SDL_CONTROLLER_BUTTON_A},
                  {"B", SDL_CONTROLLER_BUTTON_B},
                  {"X", SDL_CONTROLLER_BUTTON_X},
                  {"Y", SDL_CONTROLLER_BUTTON_Y},
                  {"START", SDL_CONTROLLER_BUTTON_START},
                  {"BACK", SDL_CONTROLLER_BUTTON_BACK},
                  {"LB", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
                  {"RB", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
                  {"LS", SDL_CONTROLLER_BUTTON_LEFTSTICK},
                  {"RS", SDL_CONTROLLER_BUTTON_RIGHTSTICK}};
  // Cleared first, so an unknown word leaves an empty set and not the keys of an earlier one.
  keys->reset();
  // Both words mean all four directions, so the keys of the four pad buttons are joined into one
  // set.
  if (word == "DPAD" || word == "STICK") {
    for (SDL_GameControllerButton b :
         {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
          SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN})
      *keys |= KGamepad::keysOfButton(b);
    return true;
  }
  for (const auto &b : kButtons)
    if (word == b.word) {
      *keys = KGamepad::keysOfButton(b.button);
      return true;
    }
  return false;
}

// The keys of a row are gathered into one set, and each pad word must share at least one key with
// it. A button may give more than the row shows: one giving TAB and SHIFT passes on a row that
// lists only TAB.
TEST(KeyTableTest, EveryPadButtonShownGivesAKeyOfItsRow) {
  std::vector<sKeyRow> rows;
  ASSERT_TRUE(readKeyTable(kTable.c_str(), &rows));
  for (const sKeyRow &row : rows) {
    SCOPED_TRACE(row.longText);
    EXPECT_TRUE(row.where == "play" || row.where == "select" || row.where == "editor" ||
                row.where == "menus")
        << row.where;
    KKeySet rowKeys;
    for (const std::string &word : row.keys) {
      // These words only join the others in the row and name no key.
      if (word == "+" || word == "or") continue;
      const KKeySet keys = keysOfWord(word);
      EXPECT_TRUE(keys.any()) << "no such key: " << word;
      rowKeys |= keys;
    }
    for (const std::string &word : row.pad) {
      if (word == "+" || word == "or") continue;
      KKeySet padKeys;
      // An unknown pad word ends the test, whereas an unknown key word is reported and the loop
      // goes on.
      ASSERT_TRUE(keysOfPadWord(word, &padKeys)) << "no such pad button: " << word;
      EXPECT_TRUE((padKeys & rowKeys).any()) << word << " gives none of the row's keys";
    }
  }
}

TEST(KeyTableTest, TheHelpPageListsEveryRow) {
  std::vector<sKeyRow> rows;
  ASSERT_TRUE(readKeyTable(kTable.c_str(), &rows));
  std::ifstream in(std::string(PEBBRIN_BUILD_DIR) + "/data/help/index.html");
  const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A page that could not be opened also reads as an empty string, so this catches a missing file.
  ASSERT_FALSE(page.empty());
  // The text is looked for byte for byte, so the page must carry each longText exactly as the
  // table has it.
  for (const sKeyRow &row : rows)
    EXPECT_NE(page.find(row.longText), std::string::npos) << row.longText;
}

} // namespace
