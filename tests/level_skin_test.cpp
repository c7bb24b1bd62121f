// The world skins a level is dressed in, the pictures every level shares,
// and the bomb and key of the status line.
#include "draw_fixture.h"

#include "CMiscObjects.h"
#include "CPebbrin.h"
#include "KGraphic.h"
#include "KSound.h"
#include "KText.h"
#include "sounds.h"

#include <filesystem>
#include <string>
#include <vector>

// Runs level loading and the status line against small files made on the spot, each recognisable
// by one property: block and background pictures by their single colour, panels by their width,
// back maps by their column count. After loading, the tests read those properties back from the
// level to learn which file was chosen. The files must be on disk before the level loads them.
class LevelSkinTest : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    // The musiques folder is left out because the skin test deletes it and makes it again for each
    // case.
    for (const char *folder : {"niveaux", "perso", "maps"})
      std::filesystem::create_directories(dir + "/" + folder);
  }
  // A picture file of the data folder, all one colour.
  void picture(const std::string &name, int32_t w, int32_t h, uint16_t colour) {
    writeBmp(dir + "/" + name, w, h, [colour](int32_t, int32_t) { return colour; });
  }
  void backMap(const std::string &name, int32_t w, int32_t h) {
    sMapContents map;
    map.width = w;
    map.height = h;
    // Id 1 puts the left edge of a cell's tile at 32 instead of 0, so a check on x1 can tell a
    // placed cell from a zeroed one.
    map.ids.assign(static_cast<size_t>(w * h), 1);
    writeFile(dir + "/maps/" + name, mapFileBytes(map));
  }
};

// A normal level takes its world's panel, while type S takes hidden.bmp, 250 wide, and type E
// puzzle.bmp, 300 wide, with a tune of its own. The picture name is matched whatever its case. An
// unknown name gives skin 0 with the jungle's background, panel and tune.
TEST_F(LevelSkinTest, MapPictureNameAndLevelTypeChooseTheSkin) {
  picture("niveaux/jungle.bmp", 768, 528, 0x1001);
  picture("niveaux/space.bmp", 768, 528, 0x1005);
  picture("niveaux/odd.bmp", 768, 528, 0x1009);
  picture("niveaux/jungleback.bmp", 256, 256, 0x2001);
  picture("niveaux/spaceback.bmp", 256, 256, 0x2005);
  picture("niveaux/junglepanel.bmp", 200, 190, 0x3001);
  picture("niveaux/spacepanel.bmp", 210, 190, 0x3005);
  picture("niveaux/hidden.bmp", 250, 100, 0x3100);
  picture("niveaux/puzzle.bmp", 300, 100, 0x3200);
  backMap("bkjungle.mapd", 64, 64);
  backMap("bkspace.mapd", 40, 30);
  struct Case {
    const char *picture;
    char type;
    int32_t skin;
    uint16_t blocs, fond;
    float panelWidth;
    int32_t backWidth;
    const char *tune;
  } cases[] = {
      {"Jungle.BMP", 'L', 1, 0x1001, 0x2001, 200, 64, "jungle.wav"},
      {"space.bmp", 'L', 5, 0x1005, 0x2005, 210, 40, "spacemain.wav"},
      {"space.bmp", 'E', 5, 0x1005, 0x2005, 300, 40, "decompte.wav"},
      {"space.bmp", 'S', 5, 0x1005, 0x2005, 250, 40, "spacemain.wav"},
      // An unknown world: the jungle's pictures and tune, but its own blocks.
      {"odd.bmp", 'L', 0, 0x1009, 0x2001, 200, 64, "jungle.wav"},
  };
  const std::string tunes = dir + "/musiques";
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.picture << " " << c.type);
    // Only the tune the level must play exists, so a stream shows it was the one.
    std::filesystem::remove_all(tunes);
    std::filesystem::create_directories(tunes);
    writeSilentWav(tunes + "/" + c.tune, 1);
    sMapContents map = mapFromRows({"###", "#P#", "###"});
    map.picture = c.picture;
    addLevel(1, c.type, map);
    levelPtr->FreeLevel();
    // Set beforehand so that the check after loading shows that LoadLevel clears it.
    levelPtr->_sentAway = true;
    ASSERT_TRUE(levelPtr->LoadLevel(1, c.type, true));
    EXPECT_EQ(levelPtr->_backgroundID, c.skin);
    ASSERT_TRUE(levelPtr->surf_blocs && levelPtr->surf_blocs->hasSurface());
    EXPECT_EQ(levelPtr->surf_blocs->getPixels()[0], c.blocs);
    ASSERT_TRUE(levelPtr->surf_fond && levelPtr->surf_fond->hasSurface());
    EXPECT_EQ(levelPtr->surf_fond->getPixels()[0], c.fond);
    ASSERT_NE(levelPtr->surf_panel, nullptr);
    EXPECT_EQ(levelPtr->surf_panel->fimageWidth, c.panelWidth);
    EXPECT_EQ(levelPtr->_panelPosX, -c.panelWidth) << "waiting off the left edge";
    EXPECT_EQ(levelPtr->_panelSpeedX, 8.0f);
    EXPECT_FALSE(levelPtr->_sentAway);
    EXPECT_EQ(levelPtr->_backblocXCount, c.backWidth);
    EXPECT_EQ(levelPtr->backLevelPtr[0].x1, 32.0f) << "back cells placed on the new sheet";
    ASSERT_NE(snd_Music, nullptr);
    EXPECT_NE(snd_Music->_stream, nullptr) << "plays " << c.tune;
  }
}

TEST_F(LevelSkinTest, SharedPicturesComeWithTheLevel) {
  picture("niveaux/panelnum.bmp", 196, 27, 0x0123);
  picture("perso/grignote.bmp", 768, 192, kWhite);
  picture("perso/lavemask.bmp", 768, 192, kWhite);
  picture("perso/bombe.bmp", 1920, 48, 0x0456);
  // The test makes its own level because the constructor loads the shared pictures, and these
  // files had to be written first.
  CLevel level;
  for (KGraphic *p :
       {level.surf_grignote, level.surf_grignbuffer, level.surf_lavemask, level.surf_bomb}) {
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->hasSurface());
  }
  EXPECT_NE(level.surf_grignote, level.surf_grignbuffer) << "the scratch is a picture of its own";
  ASSERT_NE(level.numbersText, nullptr);
  EXPECT_EQ(level.numbersText->getStringWidth("10", 0), 38);
}

TEST_F(LevelSkinTest, StatusLineShowsBombsWithTheirCountFromTwoAndTheKey) {
  loadDressed({"###", "#.#", "###"});
  delete cmiscObjects->kSmallNumbers;
  cmiscObjects->kSmallNumbers = new KText("missing.bmp", kTestDigits);
  // The test writes no missing.bmp, so the glyphs are swapped for a picture built in memory; the
  // old one is deleted first so that it does not leak.
  delete cmiscObjects->kSmallNumbers->_surf_Fonts;
  cmiscObjects->kSmallNumbers->_surf_Fonts = makeDigitsPicture();
  struct Case {
    int32_t bombs;
    bool icon, number;
  } cases[] = {{0, false, false}, {-1, false, false}, {1, true, false}, {3, true, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.bombs);
    bestiole->_bombCount = c.bombs;
    fillScreen(0);
    levelPtr->displayBombs();
    // The icon's 48 by 48 pixels fill the corner from (592, 432) to (640, 480); zero and negative
    // counts draw nothing.
    EXPECT_EQ(px(592, 432), c.icon ? blocColour(500) : 0);
    // "3" is 10 pixels wide, centred between 596 and 640.
    EXPECT_EQ(px(613, 454), c.number ? glyphColour('3') : (c.icon ? blocColour(500) : 0));
    // Counting black over the whole screen shows that the digit stays within the icon's square.
    EXPECT_EQ(countColour(0, 0, 640, 480, 0), 640 * 480 - (c.icon ? 48 * 48 : 0));
  }
  delete cmiscObjects->kSmallNumbers;
  // Null keeps later code from using or deleting the freed text.
  cmiscObjects->kSmallNumbers = nullptr;

  for (int32_t keys : {0, 1, 2}) {
    fillScreen(0);
    levelPtr->displayKey(keys);
    // The key shows for a count of exactly 1; 2 draws nothing, as 0 does. Its 27 columns from 560
    // end at 587, left of the bomb's place at 592.
    EXPECT_EQ(countColour(560, 436, 27, 36, blocColour(163)), keys == 1 ? 27 * 36 : 0) << keys;
    EXPECT_EQ(countColour(0, 0, 640, 480, 0), 640 * 480 - (keys == 1 ? 27 * 36 : 0));
  }
}
