// Map files and level loading: the file layout, the index files, refused maps,
// the empty level after FreeLevel and the background map.
#include "level_fixture.h"

#include "CMonster.h"
#include "CPebbrin.h"
#include "KGraphic.h"
#include "KMiscTools.h"

#include <cstring>
#include <filesystem>

namespace {

// Every cell gets the same id, so a test that changes one cell can tell it from its neighbours.
// The product is taken in 32 bits before the cast, so the helper suits small maps; the refused
// sizes below are set by hand instead.
sMapContents gridOf(int32_t width, int32_t height, int32_t id) {
  sMapContents contents;
  contents.width = width;
  contents.height = height;
  contents.ids.assign(static_cast<size_t>(width * height), id);
  return contents;
}

} // namespace

class LevelLoad : public LevelTest {};

TEST_F(LevelLoad, ReadsTheHeaderAndCellsFieldByField) {
  sMapContents contents = gridOf(20, 15, 16);
  // Cells are stored row by row: with 20 columns, index 21 is column 1 of row 1 and index 299 is
  // the last cell, column 19 of row 14. Ids that differ from the fill of 16 make a shifted read
  // show up.
  contents.ids[21] = 48;
  contents.ids[299] = 159;
  contents.description = "350";
  contents.picture = "Jungle.BMP";
  // Bytes left over after the last cell must not make the load fail.
  contents.trailingBytes = 37;
  // The header takes 816 bytes and each cell 12, so 300 cells add 3600. The later tests cut files
  // at offsets worked out from these two sizes.
  EXPECT_EQ(mapFileBytes(gridOf(20, 15, 0)).size(), 816u + 3600u);
  addLevel(1, 'L', contents);

  ASSERT_TRUE(levelPtr->LoadLevel(1, 'L', false));
  EXPECT_EQ(levelPtr->_blocXCount, 20);
  EXPECT_EQ(levelPtr->_blocYCount, 15);
  EXPECT_EQ(levelPtr->_blocTotal, 300);
  EXPECT_EQ(levelPtr->_blocWidth, 48);
  EXPECT_EQ(levelPtr->_levelType, 'L');
  EXPECT_STREQ(levelPtr->layerStorage.description, "350");
  EXPECT_STREQ(levelPtr->layerStorage.sourcePictureName, "Jungle.BMP");
  EXPECT_EQ(levelPtr->layerStorage.selection, nullptr);
  // A fatal check, because the lines after it read through the pointer.
  ASSERT_NE(levelPtr->layerStorage.blocs, nullptr);
  EXPECT_EQ(levelPtr->layerStorage.blocs[21].id, 48);
  // All four bytes are equal, so the value reads the same in either byte order; this shows that
  // the field comes from its own place in the cell, next to the id.
  EXPECT_EQ(levelPtr->layerStorage.blocs[21].refCon, 0x55555555);
  EXPECT_EQ(levelPtr->layerStorage.blocs[299].id, 159);
  // Without graphics the runtime cells stay zero.
  EXPECT_EQ(levelPtr->superBlocsPtr[21].id, 0);
  EXPECT_FALSE(levelPtr->superBlocsPtr[21].passable);
}

TEST_F(LevelLoad, TheIndexFileGivesTheMapNumberOfEveryType) {
  // The index line sends level 3 to map 17 without naming a type, and the type passed to LoadLevel
  // then picks the S map. The two maps differ in width, 4 against 5 columns, so the count tells
  // which one was read.
  indexLines.push_back("L3=17");
  addLevel(17, 'S', gridOf(4, 3, 1));
  addLevel(2, 'L', gridOf(5, 5, 1));
  ASSERT_TRUE(levelPtr->LoadLevel(3, 'S', false));
  EXPECT_EQ(levelPtr->_blocXCount, 4);
  EXPECT_EQ(levelPtr->_levelType, 'S');
}

TEST_F(LevelLoad, WithoutGraphicsNeitherHeroNorMonstersAreTouched) {
  addLevel(1, 'L', {"#P#", "#S#"});
  // The bat and the start at 96 stand for state left by an earlier level. The map itself holds one
  // monster and a hero in column 1, so both loads end with one monster alive and its type has to
  // tell them apart.
  monsters->add(MONSTER_BAT, 10, 10);
  bestiole->SetStartPos(96, 96);
  ASSERT_TRUE(levelPtr->LoadLevel(1, 'L', false));
  EXPECT_EQ(aliveMonsters(), 1);
  EXPECT_EQ(bestiole->startX, 96);
  ASSERT_TRUE(levelPtr->LoadLevel(1, 'L', true));
  EXPECT_EQ(aliveMonsters(), 1);
  EXPECT_EQ(monsters->monsters[0].type, MONSTER_SLY);
  // The hero of the map stands in column 1, and 1 * 48 gives 48.
  EXPECT_EQ(bestiole->startX, 48);
}

// One damaged map. The header claims width and height, while cellsWritten is the number of cells
// really put in the file, so the two may disagree. messageShown tells whether the refusal is
// expected to complain about the identifier.
struct sRefusedMap {
  const char *name;
  int32_t width, height;
  size_t cellsWritten;
  uint32_t identifier;
  bool messageShown;
};

class LevelLoadRefused : public LevelTest, public ::testing::WithParamInterface<sRefusedMap> {};

// A refused map reports false and leaves the loaded level whole.
TEST_P(LevelLoadRefused, LeavesThePreviousLevelWhole) {
  const sRefusedMap &c = GetParam();
  addLevel(1, 'L', gridOf(3, 2, 16));
  // Loaded with graphics, so that the runtime cells are filled too and can be compared after the
  // refusal.
  ASSERT_TRUE(levelPtr->LoadLevel(1, 'L', true));
  // The addresses are kept, not the contents: a load that freed the arrays and built equal ones
  // would still fail the comparison below.
  sSuperBloc *cells = levelPtr->superBlocsPtr;
  sBloc *mapCells = levelPtr->layerStorage.blocs;

  sMapContents bad;
  bad.identifier = c.identifier;
  bad.width = c.width;
  bad.height = c.height;
  bad.ids.assign(c.cellsWritten, 16);
  addLevel(2, 'E', bad);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(levelPtr->LoadLevel(2, 'E', true));
  const std::string err = testing::internal::GetCapturedStderr();
  // Compared with the flag in both directions: a bad size must not be reported as a wrong
  // identifier, and a wrong identifier must not pass in silence.
  EXPECT_EQ(err.find("this is not a maped file") != std::string::npos, c.messageShown) << err;

  // The type is the exception among the fields checked here: it already holds the value of the
  // refused level, while the cells and sizes still belong to the first one.
  EXPECT_EQ(levelPtr->_levelType, 'E');
  EXPECT_EQ(levelPtr->superBlocsPtr, cells);
  EXPECT_EQ(levelPtr->layerStorage.blocs, mapCells);
  EXPECT_EQ(levelPtr->_blocXCount, 3);
  EXPECT_EQ(levelPtr->_blocYCount, 2);
  EXPECT_EQ(levelPtr->_blocTotal, 6);
  // The size is held twice, in the level and in its layer, and both copies have to keep matching
  // the arrays.
  EXPECT_EQ(levelPtr->layerStorage.blocXCount, 3);
  EXPECT_EQ(levelPtr->cellAt(2, 1)->id, 16);
}

// Several sizes would slip past a simple check. -2 * -2 is 4, a positive product that even matches
// the cells written. 0x10000 * 0x10000 is 2^32, which wraps to 0 in 32 bits. 4096 by 4096 has no
// side over 4096 but asks for 16777216 cells. The last identifier is the accepted one with its
// four bytes reversed. The names become test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Level, LevelLoadRefused,
    ::testing::Values(sRefusedMap{"ZeroWidth", 0, 5, 0, 0x6D617064, false},
                      sRefusedMap{"NegativeHeight", 5, -3, 0, 0x6D617064, false},
                      sRefusedMap{"NegativeBoth", -2, -2, 4, 0x6D617064, false},
                      sRefusedMap{"WiderThan4096", 4097, 1, 0, 0x6D617064, false},
                      sRefusedMap{"HugeProduct", 4096, 4096, 0, 0x6D617064, false},
                      sRefusedMap{"Overflowing", 0x10000, 0x10000, 0, 0x6D617064, false},
                      sRefusedMap{"BigEndianIdentifier", 3, 2, 6, 0x6470616D, true}),
    [](const ::testing::TestParamInfo<sRefusedMap> &info) { return info.param.name; });

TEST_F(LevelLoad, MissingEmptyOrTruncatedFilesAreRefusedSilently) {
  addLevel(1, 'L', gridOf(3, 2, 16));
  ASSERT_TRUE(levelPtr->LoadLevel(1, 'L', false));
  // Written over the file that addLevel made, so the index entries still lead to it and the file
  // itself is what fails.
  writeFile(dir + "/maps/L001.mapd", {});
  std::vector<unsigned char> shortHeader = mapFileBytes(gridOf(3, 2, 16));
  // Leaves 504 of the 816 header bytes, so the file ends inside the header and no size in it may
  // be relied on.
  shortHeader.resize(4 + 500);

  testing::internal::CaptureStderr();
  EXPECT_FALSE(levelPtr->LoadLevel(1, 'L', false)); // empty file
  EXPECT_FALSE(levelPtr->LoadLevel(1, 'S', false)); // no LEVELS entry
  EXPECT_FALSE(levelPtr->LoadLevel(9, 'L', false)); // no INDEX entry: map 0
  writeFile(dir + "/maps/L001.mapd", shortHeader);
  EXPECT_FALSE(levelPtr->LoadLevel(1, 'L', false));
  std::filesystem::remove(dir + "/maps/L001.mapd");
  EXPECT_FALSE(levelPtr->LoadLevel(1, 'L', false));
  // The short word matches the wording for levels as well as that for background maps, and one
  // capture covers all five refusals.
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("maped"), std::string::npos);
  // Still the 3 by 2 level loaded first, after five failures in a row.
  EXPECT_EQ(levelPtr->_blocTotal, 6);
}

TEST_F(LevelLoad, CellsMissingFromAShortFileAreEmpty) {
  sMapContents contents = gridOf(4, 3, 16);
  std::vector<unsigned char> bytes = mapFileBytes(contents);
  // That is 883 bytes. The sixth cell has 7 of its 12 bytes, too few to count, so 12 - 5 = 7 cells
  // are reported missing. A file cut inside its cells still loads, unlike one cut inside its
  // header.
  bytes.resize(816 + 12 * 5 + 7); // five whole cells and part of a sixth
  addLevel(1, 'L', contents);
  // Has to follow addLevel, which writes the complete file under the same name along with the
  // entries that lead to it.
  writeFile(dir + "/maps/L001.mapd", bytes);
  testing::internal::CaptureStderr();
  ASSERT_TRUE(levelPtr->LoadLevel(1, 'L', true));
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "L001.mapd is cut short: 7 of its 12 cells are missing"),
            std::string::npos);
  for (int32_t i = 0; i < 12; i++)
    EXPECT_EQ(levelPtr->layerStorage.blocs[i].id, i < 5 ? 16 : 0) << i;
  // The last cell, index 2 * 4 + 3 = 11, is one of the missing ones: id 0 makes it an open cell
  // instead of a wall.
  EXPECT_TRUE(levelPtr->cellAt(3, 2)->passable);
}

TEST_F(LevelLoad, MapTextsAreTerminatedWithinTheirFields) {
  sMapContents contents = gridOf(2, 2, 0);
  // 300 characters are more than either field holds, so both texts must be cut with room left for
  // the terminator: 254 characters remain of one and 259 of the other.
  contents.description = std::string(300, '7');
  contents.picture = std::string(300, 'a');
  addLevel(1, 'L', contents);
  ASSERT_TRUE(levelPtr->LoadLevel(1, 'L', true));
  EXPECT_EQ(strlen(levelPtr->layerStorage.description), 254u);
  EXPECT_EQ(strlen(levelPtr->layerStorage.sourcePictureName), 259u);
  EXPECT_EQ(strlen(levelPtr->layerStorage.sourcePicturePath), 0u);
  // An allowance of 254 sevens is no number from 50 to 1000.
  EXPECT_EQ(levelPtr->_timeLeft, 400);
}

TEST_F(LevelLoad, APictureNameCannotLeaveTheDataFolder) {
  // The rule looks at whole path parts: "..ice.bmp" merely starts with two dots and is kept, while
  // "x/.." ends in a parent step and is dropped. Backslashes count as separators and a drive
  // letter as an absolute path, whatever the platform.
  const struct {
    const char *name;
    bool kept;
  } cases[] = {{"jungle.bmp", true},     {"sub/ice.bmp", true},       {"..ice.bmp", true},
               {"../jungle.bmp", false}, {"a\\..\\..\\b.bmp", false}, {"x/..", false},
               {"/etc/passwd", false},   {"\\jungle.bmp", false},     {"C:\\ice.bmp", false}};
  for (const auto &c : cases) {
    sMapContents contents = gridOf(2, 2, 0);
    contents.picture = c.name;
    addLevel(1, 'L', contents);
    // A refused name does not refuse the map: the load succeeds and the name is left empty.
    ASSERT_TRUE(levelPtr->LoadLevel(1, 'L', false));
    EXPECT_STREQ(levelPtr->layerStorage.sourcePictureName, c.kept ? c.name : "") << c.name;
  }
}

TEST_F(LevelLoad, AFreedLevelIsEmptyAndEveryAccessorIsNeutral) {
  loadRows({"#####", "#o*e#", "#####"});
  levelPtr->FreeLevel();
  EXPECT_EQ(levelPtr->_blocXCount, 0);
  EXPECT_EQ(levelPtr->_blocYCount, 0);
  EXPECT_EQ(levelPtr->_blocTotal, 0);
  EXPECT_EQ(levelPtr->_backblocTotal, 0);
  EXPECT_EQ(levelPtr->_backgroundID, 0);
  EXPECT_EQ(levelPtr->superBlocsPtr, nullptr);
  EXPECT_EQ(levelPtr->layerStorage.blocs, nullptr);

  // The game loop frees before it loads; a load that fails leaves it empty.
  EXPECT_FALSE(levelPtr->LoadLevel(1, 'S', true));
  // A puzzle with no plates counts as solved on its first tick, so an empty level of this type
  // would be solved at once if AnimateLevel did not stop before looking.
  levelPtr->_levelType = 'E';
  levelPtr->_timeLeft = 0;
  for (int i = 0; i < 100; i++) levelPtr->AnimateLevel();
  EXPECT_FALSE(levelPtr->_gotSolved);
  EXPECT_FALSE(levelPtr->setPebbrinPos(1, 1));
  EXPECT_EQ(levelPtr->getBlocType(1, 0), 0);
  EXPECT_FALSE(levelPtr->isKillingBloc(0, 0));
  EXPECT_FALSE(levelPtr->isBlocZeroNotBusy(2, 0));
  EXPECT_FALSE(levelPtr->isBlocPassable(0, 0));
  EXPECT_FALSE(levelPtr->isBlocEdible(0, 0));
  EXPECT_FALSE(levelPtr->isOverlappingBloc(0, 0, 0, 0));
  EXPECT_FALSE(levelPtr->isPushableRock(1, 0, 1, true));
  EXPECT_FALSE(levelPtr->setBlocType(0, 0, BLOC_BOMB));
  EXPECT_EQ(levelPtr->eatBloc(0, 0, 1, 0, true), 0);
  EXPECT_EQ(levelPtr->budEatBloc(0, 0, 1, 0, true), 0);
  EXPECT_FALSE(levelPtr->isBlocNotBusyDarker(0, 0, 1, 0));
  // These four give no result to compare. The cell array is null here, so returning at all shows
  // that they test for an empty level first.
  levelPtr->resetLava();
  levelPtr->OpenDoor();
  levelPtr->CanRockSlip(0, 0);
  levelPtr->CanDiamondSlip(0, 0);
  // A hundred ticks with no time left have cost no life, since the empty level does not run its
  // clock out on the hero.
  EXPECT_EQ(bestiole->getLifeCount(), 3);
}

// A damaged map may hold any id: its sprite lies far off the sheet, and
// finding its row must not overflow (the sanitizer build stops on it).
TEST_F(LevelLoad, HugeCellIdsLieFarOffTheSheet) {
  levelPtr->surf_fond = new KGraphic;
  // Tile positions are worked out from this width alone, so the picture needs no surface.
  levelPtr->surf_fond->fimageWidth = 320;
  sMapContents contents = gridOf(2, 1, 0);
  contents.ids = {INT32_MAX, INT32_MIN};
  const std::string path = dir + "/maps/bk.mapd";
  writeFile(path, mapFileBytes(contents));
  levelPtr->loadBackScroll(path.c_str());
  ASSERT_EQ(levelPtr->_backblocTotal, 2);
  // With ten tiles a row the row is 214748364, and times 32 that is far beyond 32 bits, so the
  // position is held at the limit. Both sides round to the same float.
  EXPECT_EQ(levelPtr->backLevelPtr[0].y1, static_cast<float>(INT32_MAX));
  EXPECT_EQ(levelPtr->backLevelPtr[1].y1, static_cast<float>(INT32_MIN));
  levelPtr->freeBackScroll();

  delete levelPtr->surf_blocs;
  levelPtr->surf_blocs = new KGraphic;
  levelPtr->surf_blocs->fimageWidth = 768; // sixteen sprites a row
  // Row 134217727 times 48 would pass the 32-bit range as well, so the result stops at the limit.
  EXPECT_EQ(levelPtr->GetBlocTop(INT32_MAX), INT32_MAX);
  EXPECT_EQ(levelPtr->GetBlocTop(INT32_MIN), INT32_MIN);
  EXPECT_EQ(levelPtr->GetBlocTop(17), 48) << "ids on the sheet as ever";
}

TEST_F(LevelLoad, BackgroundMapCellsFindTheirTiles) {
  levelPtr->surf_fond = new KGraphic;
  levelPtr->surf_fond->fimageWidth = 320; // ten tiles a row
  sMapContents contents = gridOf(3, 2, 0);
  // Column is id % 10 and row is id / 10, each times 32: 23 gives column 3, row 2, so (96, 64).
  // Division truncates toward zero, so -7 stays in row 0 with column -7, which puts it at -224.
  contents.ids = {-1, 9, 10, 23, -7, 0};
  const std::string path = dir + "/maps/bk.mapd";
  writeFile(path, mapFileBytes(contents));
  levelPtr->loadBackScroll(path.c_str());
  ASSERT_EQ(levelPtr->_backblocTotal, 6);
  EXPECT_EQ(levelPtr->_backblocWidth, 32);
  // Only -1 counts as tile 0; -7 lies left of the sheet and shows nothing.
  const float expected[6][2] = {{0, 0}, {288, 0}, {0, 32}, {96, 64}, {-224, 0}, {0, 0}};
  for (int i = 0; i < 6; i++) {
    EXPECT_EQ(levelPtr->backLevelPtr[i].x1, expected[i][0]) << i;
    EXPECT_EQ(levelPtr->backLevelPtr[i].y1, expected[i][1]) << i;
    EXPECT_EQ(levelPtr->backLevelPtr[i].x2, expected[i][0] + 32) << i;
  }

  // Freed first, so that the checks after the next load show that a refused map put nothing in its
  // place.
  levelPtr->freeBackScroll();
  contents.identifier = 0x12345678;
  writeFile(path, mapFileBytes(contents));
  testing::internal::CaptureStderr();
  levelPtr->loadBackScroll(path.c_str());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("background map is not a maped file"),
            std::string::npos);
  EXPECT_EQ(levelPtr->_backblocXCount, 0);
  EXPECT_EQ(levelPtr->backLevelPtr, nullptr);

  // An empty or missing background map is named (found by the damaged-data sweep).
  for (bool missing : {false, true}) {
    // The empty file comes first and the removal second; both must give the same message, with the
    // full path in it.
    if (missing)
      std::filesystem::remove(path);
    else
      writeFile(path, {});
    testing::internal::CaptureStderr();
    levelPtr->loadBackScroll(path.c_str());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no background map (" + path + ")"),
              std::string::npos)
        << (missing ? "missing" : "empty");
    EXPECT_EQ(levelPtr->backLevelPtr, nullptr);
  }
}
