// The high-score screen of the main menu: each entry's name and score on its row.
#include "highscore_screen.h"

#include "KGraphic.h"
#include "KInput.h"
#include "KText.h"
#include "highscores.h"

#include <cstdio>

namespace {

const int32_t kFrameY = 126;
const int32_t kFirstRowY = 159;
const int32_t kRowStep = 55;
const int32_t kNameX = 280;      // names start here
const int32_t kScoreRight = 245; // scores end here

} // namespace

bool displayHighScores(KGraphic *frame, KText *letters, KText *digits, const sHighscore *table) {
  if (frame) frame->blitRect(1, 0, frame->_imageWidth, frame->_imageHeight, 0, kFrameY);
  for (int i = 0; i < 5; i++) {
    const int32_t y = kFirstRowY + kRowStep * i;
    const sHighscore &entry = table[i];
    char text[16];
    snprintf(text, sizeof(text), "%c%c%c", entry.name[0], entry.name[1], entry.name[2]);
    if (letters) letters->drawStringFromLeft(text, kNameX, y, 0);
    snprintf(text, sizeof(text), "%d", static_cast<int>(entry.score));
    if (digits) digits->drawStringFromRight(text, kScoreRight, y, 0);
  }
  // Return and Escape do not leave: the table stays until the menu's idle count runs out.
  return KInput::isPressed(K_VK_UP) || KInput::isPressed(K_VK_DOWN) ||
         KInput::isPressed(K_VK_SPACE);
}
