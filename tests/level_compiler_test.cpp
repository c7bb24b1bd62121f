// The level compiler: sources refused with the file, line and column of the
// fault, and the map and index files it writes for the game.
#include "CLevel.h"
#include "KGraphic.h"
#include "KIniReader.h"
#include "KMiscTools.h"
#include "levelc.h"
#include "levelfile.h"
#include "levelset.h"
#include "levelsource.h"
#include "main.h"
#include "route.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Feeds level texts written in the tests through parsing, reading a set, writing its files and the
// command line, and compares the results with exact values. parseLevelSource turns one text into
// an sLevelSource or fills in an sSourceError, and parseRoute then expands the route text kept in
// that level. The set tests write sources into a scratch folder, gather them with readLevelSet,
// pass the same set to writeLevelSet and load the maps with the game's own CLevel. The command
// tests call levelcMain in this process and judge it by its exit status, its captured output and
// the files it leaves.
const char *const kGood = "world: jungle\n"
                          "time: 120\n"
                          "title: A test\n"
                          "grid:\n"
                          "######\n"
                          "#P.*X#\n"
                          "######\n";

// The header must end in a newline, or "grid:" would run on from its last line.
std::string withGrid(const std::string &header, const std::string &grid) {
  return header + "grid:\n" + grid;
}

TEST(LevelCompilerTest, RefusesBadSourcesWithWhereTheFaultIs) {
  const std::string header = "world: jungle\ntime: 120\n";
  struct sCase {
    const char *what;
    std::string file, text;
    int line, column;
    const char *message; // a part of it
  } cases[] = {
      {"an unknown character", "L001.txt", withGrid(header, "#####\n#P?X#\n#####\n"), 5, 3,
       "unknown character '?'"},
      {"ragged rows", "L001.txt", withGrid(header, "#####\n#P.X#\n####\n"), 6, 5, "cells long"},
      {"no hero", "L001.txt", withGrid(header, "#####\n#..X#\n#####\n"), 4, 1, "no hero"},
      {"two heroes", "L001.txt", withGrid(header, "######\n#P.PX#\n######\n"), 5, 4, "second hero"},
      {"no exit", "L001.txt", withGrid(header, "#####\n#P..#\n#####\n"), 4, 1, "no exit"},
      {"a gap in the wall", "L001.txt", withGrid(header, "#####\n#P.X.\n#####\n"), 5, 5,
       "not walled in"},
      {"a breakable wall as border", "L001.txt", withGrid(header, "##b##\n#P.X#\n#####\n"), 4, 3,
       "not walled in"},
      {"a grid over 50 cells", "L001.txt",
       withGrid(header, std::string(51, '#') + "\n#P" + std::string(47, '.') + "X#\n" +
                            std::string(51, '#') + "\n"),
       4, 1, "at most 50 x 50"},
      {"a short time", "L001.txt", withGrid("world: jungle\ntime: 49\n", "#####\n#P.X#\n#####\n"),
       0, 0, "from 50 to 999"},
      {"a long time", "L001.txt", withGrid("world: jungle\ntime: 1000\n", "#####\n#P.X#\n#####\n"),
       0, 0, "from 50 to 999"},
      {"an unknown world", "L001.txt", withGrid("world: moon\ntime: 99\n", "#####\n#P.X#\n#####\n"),
       0, 0, "the world must be"},
      {"a puzzle without plates", "E001.txt", withGrid(header, "#####\n#PoX#\n#####\n"), 4, 1,
       "needs target plates"},
      {"a puzzle with a diamond", "E001.txt", withGrid(header, "######\n#PT*X#\n######\n"), 5, 4,
       "no diamonds"},
      {"a plate in the top row", "L001.txt", withGrid(header, "##T##\n#P.X#\n#####\n"), 4, 3,
       "top row"},
      {"an enigmo door without a key", "L001.txt", withGrid(header, "#####\n#PgX#\n#####\n"), 4, 1,
       "needs a key"},
      {"no grid", "L001.txt", header, 0, 0, "no 'grid:'"},
      {"a bad legend", "L001.txt", withGrid(header + "legend: x 17\n", "#####\n#P.X#\n#####\n"), 3,
       9, "legend entry"},
  };
  for (const sCase &c : cases) {
    // Both are new for each case, so a place or message left by an earlier case cannot satisfy
    // this one.
    sLevelSource level;
    sSourceError error;
    EXPECT_FALSE(parseLevelSource(c.file, c.text, &level, &error)) << c.what;
    EXPECT_EQ(error.file, c.file) << c.what;
    EXPECT_EQ(error.line, c.line) << c.what;
    EXPECT_EQ(error.column, c.column) << c.what;
    EXPECT_NE(error.message.find(c.message), std::string::npos) << c.what << ": " << error.text();
  }
}

// A route's fault is named by its file line and column, and a route cannot
// expand past its bound, however large the counts written.
TEST(LevelCompilerTest, RouteFaultsNameTheirPlaceAndExpansionIsBounded) {
  sLevelSource level;
  sSourceError error;
  ASSERT_TRUE(parseLevelSource("L001.txt", std::string("route: R3 D2\n  route:  eL Q7\n") + kGood,
                               &level, &error))
      << error.message;
  std::vector<sRouteOp> ops;
  std::string what;
  size_t at = 0;
  EXPECT_FALSE(parseRoute(level.route, &ops, &what, &at));
  EXPECT_NE(what.find("'Q7'"), std::string::npos) << what;
  int line = 0, column = 0;
  // The offset only has meaning together with the level whose route was parsed, since that level
  // is what leads back to file lines.
  routePosition(level, at, &line, &column);
  EXPECT_EQ(line, 2);
  EXPECT_EQ(column, 14);

  ops.clear();
  // The first step alone reaches the bound of 100000 and is accepted, so the blame falls on R1,
  // which starts at offset 8 after seven characters and a space.
  EXPECT_FALSE(parseRoute("R100000 R1", &ops, &what, &at));
  EXPECT_NE(what.find("expands past 100000 steps at 'R1'"), std::string::npos) << what;
  EXPECT_EQ(at, 8u);
  EXPECT_LE(ops.size(), static_cast<size_t>(kMaxRouteOps));
  ops.clear();
  EXPECT_TRUE(parseRoute("R3 w40 eL X", &ops, &what)) << what;
  // R3 expands to three steps, while w40, eL and X give one each: 3 + 1 + 1 + 1 = 6. The count
  // after w does not multiply it.
  EXPECT_EQ(ops.size(), 6u);
}

// The set's names give a level its type and number; any other name holds a
// normal level, so a player's level may be called anything.
TEST(LevelCompilerTest, AnyFileNameHoldsALevelAndTheSetsNamesGiveItsType) {
  const struct {
    const char *file;
    char type;
    int32_t number;
  } cases[] = {
      {"levels/E010.txt", 'E', 10}, {"S005.txt", 'S', 5},          {"L000.txt", 'L', 0},
      {"level1.txt", 'L', 0},       {"/home/me/My level", 'L', 0}, {"E10.txt", 'L', 0},
  };
  // One text has to pass under all three types, so it has the plate a puzzle needs and no diamond,
  // which a puzzle refuses. E10.txt has two digits instead of three and so falls back to type L,
  // number 0.
  const std::string puzzle = withGrid("world: maya\ntime: 99\n", "######\n#PoTX#\n######\n");
  for (const auto &c : cases) {
    sLevelSource level;
    sSourceError error;
    EXPECT_TRUE(parseLevelSource(c.file, puzzle, &level, &error)) << c.file << ": " << error.text();
    EXPECT_EQ(level.type, c.type) << c.file;
    EXPECT_EQ(level.number, c.number) << c.file;
  }
}

TEST(LevelCompilerTest, ReadsTheHeaderTheGridAndExtraLegendEntries) {
  sLevelSource level;
  sSourceError error;
  // The '#' that opens a remark in the header is a wall in the grid. The extra symbol 1 stands in
  // the top row, so this also shows that id 17 is accepted as part of the border.
  const std::string text = "# remark\nworld: ice\ntime: 300\nlegend: 1 = 17\ngrid:\n"
                           "#1###\n#P*X#\n#####\n";
  ASSERT_TRUE(parseLevelSource("levels/S012.txt", text, &level, &error)) << error.text();
  EXPECT_EQ(level.type, 'S');
  EXPECT_EQ(level.number, 12);
  EXPECT_EQ(level.world, "ice");
  EXPECT_EQ(level.time, 300);
  EXPECT_EQ(level.width, 5);
  EXPECT_EQ(level.height, 3);
  // Cells are stored row by row, at y * width + x. With a width of 5, the 1 at (1, 0) is cell 1,
  // and P, * and X in the second row are cells 6, 7 and 8.
  EXPECT_EQ(level.ids[1], 17);
  EXPECT_EQ(level.ids[6], 159);
  EXPECT_EQ(level.ids[7], 48);
  EXPECT_EQ(level.ids[8], 8);
}

// The set filled by read() stays in the fixture for writeLevelSet. GoogleTest builds a new fixture
// for each test, so no test sees another's files or set.
class LevelSetTest : public ::testing::Test {
protected:
  void add(const std::string &name, const std::string &text) { dir.write(name, text); }
  bool read(std::vector<sSourceError> *errors) { return readLevelSet(dir.path, &set, errors); }
  ScratchDir dir;
  sLevelSet set;
};

TEST_F(LevelSetTest, DoorsNeedTheirLevelsAndTheOrderItsSources) {
  // The k is there so that L001 passes on its own, as an enigmo door without a key is refused at
  // parsing. What remains are faults between files: s has no S001, g has no E001, E002 has no
  // L002, and the order names an absent L003.
  add("L001.txt", withGrid("world: maya\ntime: 99\n", "#######\n#PskgX#\n#######\n"));
  add("E002.txt", withGrid("world: maya\ntime: 99\n", "######\n#PoTX#\n######\n"));
  add("order.txt", "L001\nL003\n");
  std::vector<sSourceError> errors;
  EXPECT_FALSE(read(&errors));
  std::string all;
  for (const sSourceError &e : errors) all += e.text() + "\n";
  // All four must come from a single read, so readLevelSet has to go on collecting after the first
  // fault.
  for (const char *fault :
       {"no secret level", "no puzzle level", "no normal level of its number has an enigmo door",
        "L003.txt is missing"})
    EXPECT_NE(all.find(fault), std::string::npos) << fault << " in:\n" << all;
}

TEST_F(LevelSetTest, WritesMapsTheGameLoadsAndIndexFilesWithCrLf) {
  add("L001.txt", withGrid("world: metal\ntime: 250\n", "######\n#PskX#\n######\n"));
  // This source answers the s in L001, without which the set would be refused. It is left out of
  // order.txt, so it appears in levels.ini but not in levelsorder.ini.
  add("S001.txt", kGood);
  add("order.txt", "# order\nL001\n");
  add("notes.txt", "the set reads only its own names");
  std::vector<sSourceError> errors;
  ASSERT_TRUE(read(&errors)) << errors[0].text();
  std::string error;
  ASSERT_TRUE(writeLevelSet(set, dir.path, &error)) << error;
  EXPECT_EQ(dir.read("data/levels.ini"),
            "[LEVELS]\r\nL1=data\\maps\\L001.mapd\r\nS1=data\\maps\\S001.mapd\r\n");
  EXPECT_EQ(dir.read("data/levelsorder.ini"), "[INDEX]\r\nL1=1\r\n");

  KMiscTools::setDataFolder((dir.path + "/data").c_str());
  KGraphic::setScreenSize(640, 480, 16);
  // LoadLevel is given only a number and a type, so both global readers are pointed at the new
  // index files before it is called.
  ASSERT_TRUE(iniReader.setIni(KMiscTools::makeFilePath("data\\levels.ini")));
  ASSERT_TRUE(iniIndexTable.setIni(KMiscTools::makeFilePath("data\\levelsorder.ini")));
  CLevel level;
  ASSERT_TRUE(level.LoadLevel(1, 'L', false));
  EXPECT_EQ(level._blocXCount, 6);
  EXPECT_EQ(level._blocYCount, 3);
  ASSERT_TRUE(level.LoadLevel(1, 'S', false));
  KMiscTools::setDataFolder("");
}

// levelc's command line, run as the build runs it.
class LevelcCommandTest : public ::testing::Test {
protected:
  // Takes its arguments by value because it puts the program name in front of them. Each call
  // replaces out and err, so they describe the latest run only.
  int run(std::vector<std::string> args) {
    args.insert(args.begin(), "levelc");
    std::vector<char *> argv;
    // The pointers lead into the strings of args, so they are gathered after the insertion, which
    // may move those strings.
    for (std::string &arg : args) argv.push_back(&arg[0]);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = levelcMain(static_cast<int>(argv.size()), argv.data());
    out = testing::internal::GetCapturedStdout();
    err = testing::internal::GetCapturedStderr();
    return status;
  }
  ScratchDir dir;
  std::string out, err;
};

TEST_F(LevelcCommandTest, OneFileModeCompilesASourceOfAnyNameAsTheSetDoes) {
  const std::string text = withGrid("world: ice\ntime: 300\n", "######\n#P*oX#\n######\n");
  dir.write("My first level", text);
  // The same text is compiled under a free name and as L001. The maps must match byte for byte, so
  // neither the name nor the number may find its way into a map.
  ASSERT_EQ(run({"--one", dir.file("My first level"), dir.file("mine.mapd")}), 0) << err;
  dir.write("L001.txt", text);
  dir.write("order.txt", "L001\n");
  ASSERT_EQ(run({dir.path, dir.path}), 0) << err;
  // Two empty reads would compare equal below, so the map must first be shown to have content.
  EXPECT_FALSE(dir.read("mine.mapd").empty());
  EXPECT_EQ(dir.read("mine.mapd"), dir.read("data/maps/L001.mapd"));
}

TEST_F(LevelcCommandTest, AFaultyFileIsReportedWhereItIsAndNothingIsWritten) {
  // An empty text means the file is not created, which makes the missing case. Only the fault
  // inside the grid carries a line and column; the other two concern the whole file.
  const struct {
    const char *name;
    std::string text;
    const char *report; // after the file's path
  } cases[] = {
      {"broken.lvl", withGrid("world: ice\ntime: 300\n", "#####\n#P?X#\n#####\n"),
       ":5:3: unknown character '?'"},
      {"huge.txt", std::string(kMaxSourceBytes + 1, '#'), ": it is larger than 1 MiB"},
      {"missing.txt", "", ": cannot read it"},
  };
  for (const auto &c : cases) {
    if (!c.text.empty()) dir.write(c.name, c.text);
    EXPECT_EQ(run({"--one", dir.file(c.name), dir.file("out.mapd")}), 1) << c.name;
    EXPECT_NE(err.find(dir.file(c.name) + c.report), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.mapd"))) << c.name;
  }
}

TEST_F(LevelcCommandTest, AWrongCommandLineShowsTheUsage) {
  // Two plain arguments select the set mode, so "--one" with a single path must be refused and not
  // taken as LEVELS and ROOT. The last two entries have the right count for one-file mode but lack
  // its option.
  const std::vector<std::vector<std::string>> wrong = {
      {}, {"--one"}, {"--one", "a.txt"}, {"--two", "a", "b"}, {"a", "b", "c"}};
  for (const auto &args : wrong) {
    EXPECT_EQ(run(args), 2) << args.size();
    EXPECT_NE(err.find("usage: levelc LEVELS ROOT\n       levelc --one SOURCE MAP\n"),
              std::string::npos)
        << err;
  }
  // Help that was asked for is a success and goes to standard output, whereas the usage after a
  // mistake goes to standard error with status 2.
  EXPECT_EQ(run({"--help"}), 0);
  EXPECT_NE(out.find("--one SOURCE MAP  compile one level source"), std::string::npos) << out;
  EXPECT_EQ(err, "");
}

} // namespace
