// The high-score name entry after the last life: stand-ins until the screens
// around play land. No score qualifies yet, so a game over goes straight to
// the continue question.
#include "CPebbrin.h"

bool CPebbrin::isHighScore() { return false; }
void CPebbrin::loadHighscorePanel() {}
bool CPebbrin::handleHighscorePanel() { return true; }
void CPebbrin::freeHighscorePanel() {}
