// screen_menu: where the main menu's parts lie on the 640 x 480 screen, for
// the pictures laid over it.
#pragma once

// The board on the left that holds the entries, the options, the controls
// and the high scores, framed on every side as the panels on the right are.
static const double kBoardX = 2, kBoardY = 116, kBoardW = 410, kBoardH = 318, kBoardFrame = 10;
// The three entries, each 300 x 60 at x 49.
static const int kEntryX = 49, kEntryWidth = 300, kEntryHeight = 60;
static const int kEntryY[3] = {176, 245, 314};
