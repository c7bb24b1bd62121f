// A jungle level drawn with the generated pictures, written as a PNG beside
// the build (screenshots/level_jungle.png) for a person to look at, with a few
// checks that the level, its background and its panel are where they belong.
#include "CLevel.h"
#include "CPebbrin.h"
#include "KGraphic.h"
#include "level_fixture.h"
#include "preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kGenerated = std::string(PEBBRIN_BUILD_DIR) + "/data";

class LevelScreenshotTest : public LevelTest {
protected:
  // The generated pictures, maps and tunes, seen from the test's data folder.
  void linkGeneratedData() {
    for (const char *folder : {"niveaux", "perso", "interface", "musiques", "bruits"}) {
      if (fs::exists(kGenerated + "/" + folder))
        fs::create_directory_symlink(kGenerated + "/" + folder, dir + "/" + folder);
    }
    // Only the background maps: the test writes its own level maps, which
    // must not go through a link into the game's.
    if (fs::exists(kGenerated + "/maps")) {
      for (const auto &entry : fs::directory_iterator(kGenerated + "/maps")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("bk", 0) == 0) fs::create_symlink(entry.path(), dir + "/maps/" + name);
      }
    }
  }
  // Frames of play with the level panel, sent away or not; the last one stays on screen.
  void playFrames(int frames, bool panelSentAway) {
    for (int frame = 0; frame < frames; frame++) {
      levelPtr->AnimateLevel();
      drawView();
      levelPtr->animatePanel(panelSentAway);
      levelPtr->displayPanel();
    }
  }
  void drawView() {
    KGraphic::setWorldView(0, 0, 0, 0, true);
    levelPtr->DisplayLevel(static_cast<float>(bestiole->getX()),
                           static_cast<float>(bestiole->getY()), bestiole);
  }
  // The black pixels of a screen row between x0 and x1.
  int blackPixels(const uint16_t *screen, int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; x++) n += screen[y * 640 + x] == 0;
    return n;
  }
};

TEST_F(LevelScreenshotTest, AJungleLevelShowsItsCellsBackgroundAndPanel) {
  if (!fs::exists(kGenerated + "/niveaux/jungle.bmp") ||
      !fs::exists(kGenerated + "/maps/bkjungle.mapd"))
    GTEST_SKIP() << "the jungle pictures are not generated in " << kGenerated;
  KGraphic::setScreenSize(640, 480, 16);
  KGraphic screen;
  screen.createPrimarySurface(640, 480, 16, false);
  KGraphic::setBackBuffer(&screen);
  linkGeneratedData();
  levelPtr->loadSharedPictures(); // the level was made before the pictures were there
  prefs.detail = true;
  loadRows({
      "######################",
      "#eeeeeeeeeeeeeeeeeeee#",
      "#eoeee*eeeoo..ee*eeeX#",
      "#eeeeeeee..o.e*eeeeee#",
      "#ee*eeeeeP...eeeboeee#",
      "#eeee.....eeeeLLeeeee#",
      "#eoeeeee*eeeeeeeee*ee#",
      "#ee...eeeeeoeeekeeeee#",
      "#ee*eeeoeeeeeeeeeeeee#",
      "#eeeeeeeeeeeeeeeeeeee#",
      "#bbbbbbbbbbbbbbbbbbbb#",
      "######################",
  });
  playFrames(100, false);
  fs::create_directories(std::string(PEBBRIN_BUILD_DIR) + "/screenshots");
  const std::string png = std::string(PEBBRIN_BUILD_DIR) + "/screenshots/level_jungle.png";
  EXPECT_TRUE(screen.savePNG(png.c_str()));

  const uint16_t *s = screen.getPixels();
  EXPECT_EQ(blackPixels(s, 30, 0, 640), 640) << "the score bar's place stays black";
  for (int y : {80, 200, 470})
    EXPECT_LT(blackPixels(s, y, 0, 640), 64) << "the view is filled on row " << y;
  // The panel rests in the middle of the view: its pixels differ from the
  // frame drawn without it.
  KGraphic withPanel;
  withPanel.grabBackBuffer();
  drawView();
  int changed = 0;
  for (int i = 0; i < 640 * 480; i++) changed += withPanel.getPixels()[i] != s[i];
  EXPECT_GT(changed, 200 * 150) << "the panel covers a good part of the view";

  // Sent away, the panel slides out and the whole view shows.
  playFrames(100, true);
  const std::string played = std::string(PEBBRIN_BUILD_DIR) + "/screenshots/level_jungle_play.png";
  EXPECT_TRUE(screen.savePNG(played.c_str()));
  withPanel.grabBackBuffer();
  drawView();
  for (int i = 0; i < 640 * 480; i++) ASSERT_EQ(withPanel.getPixels()[i], s[i]) << "pixel " << i;
  KGraphic::setBackBuffer(nullptr);
}

} // namespace
