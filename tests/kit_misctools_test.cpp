// KMiscTools: data file names, waits, the year, headless messages; KLog.
#include "KLog.h"
#include "KMiscTools.h"

#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Checks how KMiscTools turns the game's file names into paths on disk, and how it behaves with
// and without a display. Names below "data" go to the folder given to setDataFolder and the rest
// to the program folder, with letter case settled by what the disk holds. The folder and the
// headless flag are set through static calls and outlive a test, so TearDown resets both. The log
// test stands apart and works in a scratch folder made current for its duration.
class KMiscToolsTest : public ::testing::Test {
protected:
  void SetUp() override {
  }
  void TearDown() override {
    KMiscTools::setDataFolder("");
    KMiscTools::setHeadless(false);
  }

  // Creates an empty file along with its parent folders. A failed ASSERT leaves only this helper,
  // not the test that called it.
  void touch(const std::string &relative) {
    fs::path path = fs::path(dir) / relative;
    fs::create_directories(path.parent_path());
    FILE *file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    fclose(file);
  }

  ScratchDir scratch;
  const std::string dir = scratch.path;
};

TEST_F(KMiscToolsTest, ProgramFolderIsTheExecutablesWithoutTrailingSlash) {
  std::string folder = KMiscTools::getProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '/');
  // Both sides are made canonical so that symbolic links in either path cannot make one folder
  // look like two.
  EXPECT_EQ(fs::canonical(folder), fs::canonical("/proc/self/exe").parent_path());
}

TEST_F(KMiscToolsTest, NamesBecomePathsBelowTheProgramFolder) {
  const std::string program = KMiscTools::getProgramFolder();
  // The names are meant to match nothing on disk, since a match could change their letter case and
  // with it the expected path.
  const struct {
    const char *name;
    std::string expected;
  } cases[] = {
      {"pebbrin-none.ini", program + "/pebbrin-none.ini"},
      {"\\pebbrin-none.ini", program + "/pebbrin-none.ini"},
      {"/pebbrin-none.ini", program + "/pebbrin-none.ini"},
      {":pebbrin-none.ini", program + "/pebbrin-none.ini"},
      {"pebbrin-none\\a\\b.ini", program + "/pebbrin-none/a/b.ini"},
      {"pebbrin-none/a/b.ini", program + "/pebbrin-none/a/b.ini"},
      // Only one leading separator is skipped; the second names the same folder.
      {"\\\\pebbrin-none.ini", program + "/pebbrin-none.ini"},
      {"//etc/passwd", program + "/etc/passwd"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KMiscTools::makeFilePath(c.name), c.expected);
  }
}

TEST_F(KMiscToolsTest, DataNamesGoToTheDataFolder) {
  // The folder is given with a trailing slash, and the expected path still has just one before the
  // file name.
  KMiscTools::setDataFolder((dir + "/").c_str());
  for (const char *name : {"data\\levels.ini", "\\data\\levels.ini", "data/levels.ini",
                           "\\\\data\\levels.ini", "DATA\\levels.ini"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(KMiscTools::makeFilePath(name), dir + "/levels.ini");
  }
  // Sharing the first four letters is not enough: the prefix must be a whole folder name.
  EXPECT_EQ(KMiscTools::makeFilePath("database.ini"),
            std::string(KMiscTools::getProgramFolder()) + "/database.ini");
  KMiscTools::setDataFolder("");
  EXPECT_NE(std::string(KMiscTools::makeFilePath("data\\levels.ini")), dir + "/levels.ini");
}

TEST_F(KMiscToolsTest, EveryCallReusesOneBuffer) {
  KMiscTools::setDataFolder(dir.c_str());
  const char *first = KMiscTools::makeFilePath("data\\a.ini");
  const char *second = KMiscTools::makeFilePath("data\\b.ini");
  // The same address comes back, so a caller who needs a path after the next call must copy it
  // first. The check below reads the first pointer and finds the second name.
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, dir + "/b.ini");
}

TEST_F(KMiscToolsTest, LetterCaseIsFoundOnDisk) {
  // The two trees differ only in letter case, so names are matched both from capitals to small
  // letters and the other way.
  touch("lower/intro/introgauche.bmp");
  touch("upper/Intro/IntroGauche.bmp");
  KMiscTools::setDataFolder((dir + "/lower").c_str());
  EXPECT_EQ(KMiscTools::makeFilePath("data\\Intro\\IntroGauche.bmp"),
            dir + "/lower/intro/introgauche.bmp");
  // A missing file keeps the folders found and its own name.
  EXPECT_EQ(KMiscTools::makeFilePath("data\\INTRO\\Missing.bmp"), dir + "/lower/intro/Missing.bmp");
  KMiscTools::setDataFolder((dir + "/upper").c_str());
  EXPECT_EQ(KMiscTools::makeFilePath("data\\intro\\introgauche.bmp"),
            dir + "/upper/Intro/IntroGauche.bmp");
}

TEST_F(KMiscToolsTest, NamesNeverClimbOutOfTheirFolder) {
  // This file sits just above the data folder, so a name that did climb would reach an existing
  // file and fail the check.
  touch("secret.txt");
  touch("data/level.ini");
  KMiscTools::setDataFolder((dir + "/data").c_str());
  for (const char *name : {"data\\..\\secret.txt", "data/../../secret.txt", "..\\secret.txt"}) {
    SCOPED_TRACE(name);
    std::string path = KMiscTools::makeFilePath(name);
    EXPECT_FALSE(fs::exists(path)) << path;
    EXPECT_EQ(path.find(".."), std::string::npos) << path;
  }
}

TEST_F(KMiscToolsTest, TooLongAPathEndsTheProgram) {
  // The name alone has PATH_MAX characters, so it cannot fit whatever folder goes before it.
  // EXPECT_EXIT runs the call in a child process and matches the text against its stderr.
  std::string name(PATH_MAX, 'a');
  EXPECT_EXIT(KMiscTools::makeFilePath(name.c_str()), ::testing::ExitedWithCode(1), "too long");
}

TEST_F(KMiscToolsTest, PauseWaitsOnlyWhenAsked) {
  uint32_t start = KMiscTools::getMilliseconds();
  KMiscTools::pause(0, false);
  KMiscTools::pause(-5, false);
  KMiscTools::setHeadless(true);
  KMiscTools::pause(600000, false);
  // The headless wait asked for ten minutes, so a bound of one minute proves it was skipped and
  // still leaves room for a slow machine. The unsigned difference stays right if the counter
  // wraps.
  EXPECT_LT(KMiscTools::getMilliseconds() - start, 60000u);

  KMiscTools::setHeadless(false);
  start = KMiscTools::getMilliseconds();
  KMiscTools::pause(20, false);
  // Only the lower bound is checked, as the system may wake the program later than asked.
  EXPECT_GE(KMiscTools::getMilliseconds() - start, 20u);
}

TEST_F(KMiscToolsTest, YearIsTheLocalOne) {
  time_t now = time(nullptr);
  struct tm local;
  ASSERT_NE(localtime_r(&now, &local), nullptr);
  // tm_year counts from 1900.
  EXPECT_EQ(KMiscTools::getYear(), local.tm_year + 1900);
}

TEST_F(KMiscToolsTest, HeadlessMessagesGoToStderrOnly) {
  KMiscTools::setHeadless(true);
  ::testing::internal::CaptureStderr();
  // The percent signs must come out unchanged, which shows that the text is not used as a format
  // string.
  KMiscTools::messageBox("Error", "data\\missing.bmp %s%n");
  KMiscTools::launchURL("file:///nowhere/help.html", true);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Error: data\\missing.bmp %s%n\n"), std::string::npos) << err;
  EXPECT_NE(err.find("file:///nowhere/help.html"), std::string::npos) << err;
}

TEST(KLogTest, TheGamesLogOpensNoFile) {
  EXPECT_EQ(_kLog._logFileType, kLogOpenAndCloseFiles);
  EXPECT_EQ(_kLog._info, nullptr);
  EXPECT_EQ(_kLog._debug, nullptr);

  ScratchDir scratch;
  const char *pattern = scratch.path.c_str();
  fs::path previous = fs::current_path();
  // The log files are opened by bare names, so they land in the current folder.
  fs::current_path(pattern);
  { KLog quiet(kLogOpenAndCloseFiles); }
  // Checked before the second log exists, because that one leaves four files here.
  EXPECT_TRUE(fs::is_empty(pattern));
  {
    KLog kept(kLogKeepFilesOpen);
    EXPECT_NE(kept._error, nullptr);
    EXPECT_FALSE(kept._logInfo);
    EXPECT_TRUE(kept._logFatal);
  }
  for (const char *name : {"infos.log", "errors.log", "fatals.log", "debug.log"})
    EXPECT_TRUE(fs::exists(name)) << name;
  // The checks above are EXPECTs, which do not leave the test, so a failed one still gets the old
  // folder restored.
  fs::current_path(previous);
}

} // namespace
