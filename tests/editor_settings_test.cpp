// The level's settings panel, driven by held keys as the game's steps give
// them: each row changes its value within its bounds, and the title keeps
// what is typed.
#include "KInput.h"
#include "editorsettings.h"

#include <gtest/gtest.h>

#include <bitset>
#include <initializer_list>
#include <string>

namespace {

// One step holding keys, then one holding none, so that each key is a press.
void press(CEditorSettings *settings, CEditorKeys *keys, CLevelDraft *draft,
           std::initializer_list<EKeyboardLayout> held) {
  std::bitset<K_VK_COUNT> down;
  for (EKeyboardLayout k : held) down.set(k);
  for (const std::bitset<K_VK_COUNT> &step : {down, std::bitset<K_VK_COUNT>()}) {
    KInput::setHeldKeys(step);
    keys->update();
    settings->handle(*keys, draft);
  }
}

TEST(EditorSettingsTest, EachRowChangesItsValueWithinItsBounds) {
  CLevelDraft draft;
  std::string why;
  ASSERT_TRUE(draft.open(
      "mine.txt", "world: moon\ntime: 995\ntitle: A\xc3\xa9\ngrid:\n###\n#P#\n#X#\n###\n", &why))
      << why;
  CEditorSettings settings;
  CEditorKeys keys;
  settings.open();
  press(&settings, &keys, &draft, {K_VK_LEFT}); // the width, already the least
  EXPECT_EQ(draft.width(), 3);
  press(&settings, &keys, &draft, {K_VK_DOWN});
  press(&settings, &keys, &draft, {K_VK_RIGHT});
  EXPECT_EQ(draft.height(), 5);
  press(&settings, &keys, &draft, {K_VK_DOWN});
  press(&settings, &keys, &draft, {K_VK_LEFT});
  EXPECT_EQ(draft.source().world, "jungle") << "a world the game lacks becomes the first";
  press(&settings, &keys, &draft, {K_VK_LEFT});
  EXPECT_EQ(draft.source().world, "ice") << "round the six worlds";
  press(&settings, &keys, &draft, {K_VK_DOWN});
  press(&settings, &keys, &draft, {K_VK_RIGHT});
  EXPECT_EQ(draft.source().time, 999);

  press(&settings, &keys, &draft, {K_VK_DOWN});
  press(&settings, &keys, &draft, {K_VK_BACK}); // "é" is two bytes, gone at once
  press(&settings, &keys, &draft, {K_VK_SPACE});
  EXPECT_EQ(draft.source().title, "A") << "no blank at the end of the level's title";
  press(&settings, &keys, &draft, {K_VK_L_SHIFT, K_VK_B});
  press(&settings, &keys, &draft, {K_VK_2});
  EXPECT_EQ(draft.source().title, "A B2") << "the blank typed waited for its word";

  press(&settings, &keys, &draft, {K_VK_DOWN});
  press(&settings, &keys, &draft, {K_VK_RIGHT});
  press(&settings, &keys, &draft, {K_VK_SPACE});
  press(&settings, &keys, &draft, {K_VK_LEFT});
  press(&settings, &keys, &draft, {K_VK_SPACE});
  EXPECT_NE(draft.text().find("needs: push bombs\n"), std::string::npos) << draft.text();
  press(&settings, &keys, &draft, {K_VK_SPACE});
  ASSERT_EQ(draft.source().needs.size(), 1u);
  EXPECT_EQ(draft.source().needs[0], NEED_PUSH);

  press(&settings, &keys, &draft, {K_VK_F3});
  EXPECT_FALSE(settings.isOpen());
  int undone = 0;
  while (draft.undo()) undone++;
  EXPECT_EQ(draft.text(), "world: moon\ntime: 995\ntitle: A\xc3\xa9\ngrid:\n###\n#P#\n#X#\n###\n");
  EXPECT_GE(undone, 8);
}

} // namespace
