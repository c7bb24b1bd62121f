// KWindow: the one game window showing the 640 x 480 back buffer (scaled by a
// whole factor where it fits, letterboxed, in a window the player may resize
// or in desktop full screen), the window's size kept in "windowsize.stt", the frame
// pacing, the window events and the suspension while the window is inactive.
// Headless runs have no window: frames are counted, screenshots written, and
// flips do not wait.
#pragma once

#include <cstdint>
#include <string>

class KGraphic;

class KWindow {
public:
  KWindow();
  ~KWindow();

  bool createGameWindow(short width, short height, short depth, bool windowed,
                        const char *windowTitle);
  static void *getWindowHandle();
  static void setTitle(const char *title);
  // Shows the frame, paces it (the display's refresh, at least 14 ms a frame),
  // handles the window's events, and waits while the window is inactive.
  static void flipBackBuffer(bool waitForVbl = true);
  static bool isQuit();
  static void terminate();
  // Handles every pending window event; never waits.
  static void processEvents();

  // Run settings from the command line, given before createGameWindow.
  static void setFrameLimit(int32_t frames); // quit after this many frames (0: none)
  static void addScreenshot(int32_t frame, const char *pngFile); // write the back buffer of a frame
  static void setWindowScale(int scale);                         // 0: the largest that fits
  // Frames shown so far; it stops growing at INT32_MAX.
  static int32_t getFrameCount();
  // Frame pacing on or off; headless windows start unpaced.
  static void setPaced(bool paced);

  // Alt+Return switches between a window and full screen at any moment; the
  // kit handles it alone (that Return never reaches the game). The listener
  // hears the new mode, so that the game can keep the choice.
  static void setDisplayModeListener(void (*listener)(bool windowed));
  static void toggleFullScreen();
  static bool isFullScreen();

  short _sourceScreenDepth;
  short _gameScreenDepth;
  int32_t _windowID;
};
