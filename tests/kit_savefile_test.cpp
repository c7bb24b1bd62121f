// KSaveFile: the save folder's choice and saves that never lose the old file.
#include "KSaveFile.h"

#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// These tests run the save code against real files in a scratch folder, which the fixture forces
// as the save folder before each test and resets afterwards, because that choice is static state
// shared by the whole process. Failures are provoked through the system itself: a file size limit,
// folders standing where files should go, and permission bits. After a refused write the tests
// look at both the old content and any leftover temporary.
class KSaveFileTest : public ::testing::Test {
protected:
  void SetUp() override { KSaveFile::setSaveFolder(dir.c_str()); }
  void TearDown() override { KSaveFile::setSaveFolder(""); }

  // Puts an environment variable back as it was when the test began.
  struct SavedEnv {
    // The value is copied because a later setenv or unsetenv may invalidate the pointer getenv
    // returned.
    explicit SavedEnv(const char *n) : name(n), had(getenv(n) != nullptr) {
      if (had) value = getenv(n);
    }
    // A variable that was unset is removed again, not set to empty. As a destructor this also runs
    // when a failed ASSERT leaves the test early.
    ~SavedEnv() {
      if (had) {
        setenv(name, value.c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
    const char *name;
    bool had;
    std::string value;
  };

  std::string readBack(const char *name) {
    char buffer[256];
    // A negative count means the file could not be read; content beyond 256 bytes would be cut off
    // here.
    long got = KSaveFile::read(name, buffer, sizeof(buffer));
    return got < 0 ? "<missing>" : std::string(buffer, static_cast<size_t>(got));
  }

  bool noTemporaryLeft() {
    for (const auto &entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".tmp") return false;
    return true;
  }

  ScratchDir scratch;
  // Must stay declared after scratch, since members are initialised in declaration order.
  const std::string dir = scratch.path;
};

TEST_F(KSaveFileTest, WriteReplacesAndReadReturnsTheBytes) {
  EXPECT_EQ(readBack("highs.raw"), "<missing>");
  ASSERT_TRUE(KSaveFile::write("highs.raw", "first", 5));
  ASSERT_TRUE(KSaveFile::write("highs.raw", "second", 6));
  EXPECT_EQ(readBack("highs.raw"), "second");
  EXPECT_EQ(KSaveFile::makeSavePath("highs.raw"), dir + "/highs.raw");
  char two[2];
  // A buffer smaller than the file is no error: 2 of the 6 bytes are returned.
  EXPECT_EQ(KSaveFile::read("highs.raw", two, sizeof(two)), 2);
  EXPECT_TRUE(noTemporaryLeft());
}

TEST_F(KSaveFileTest, AFailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(KSaveFile::write("prefs.raw", "old", 3));
  // A full disk, as far as this process can tell: writes past 16 bytes fail.
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 16;
  // By default SIGXFSZ ends the process; ignored, it lets the oversized write fail with an error
  // instead.
  auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string big(4096, 'x');
  bool written = KSaveFile::write("prefs.raw", big.data(), big.size());
  // The limit covers every file the process writes, so it is lifted before any expectation can
  // print. Only the soft limit was lowered, which is why it can be raised again.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(readBack("prefs.raw"), "old");
  EXPECT_TRUE(noTemporaryLeft());
}

TEST_F(KSaveFileTest, ATargetThatCannotBeReplacedIsLeftAlone) {
  fs::create_directory(dir + "/level.raw");
  EXPECT_FALSE(KSaveFile::write("level.raw", "1", 1));
  EXPECT_TRUE(fs::is_directory(dir + "/level.raw"));
  EXPECT_TRUE(noTemporaryLeft());

  // Someone else's folder in the temporary's place is not removed either.
  ASSERT_TRUE(KSaveFile::write("max.raw", "7", 1));
  // noTemporaryLeft is not asked here, as this folder's own .tmp extension would make it return
  // false.
  fs::create_directory(dir + "/max.raw.tmp");
  EXPECT_FALSE(KSaveFile::write("max.raw", "8", 1));
  EXPECT_EQ(readBack("max.raw"), "7");
  EXPECT_TRUE(fs::is_directory(dir + "/max.raw.tmp"));
}

TEST_F(KSaveFileTest, AForcedFolderIsCreated) {
  std::string nested = dir + "/a/b/c";
  // The trailing slash is dropped from the stored folder, as the comparison below shows.
  KSaveFile::setSaveFolder((nested + "/").c_str());
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_EQ(KSaveFile::getSaveFolder(), nested);
  EXPECT_TRUE(KSaveFile::write("fullscreen.stt", "\1", 1));
  EXPECT_TRUE(fs::exists(nested + "/fullscreen.stt"));
}

TEST_F(KSaveFileTest, TheFolderFallsBackToTheUsersDataFolder) {
  const std::string home = dir + "/home";
  const std::string xdg = dir + "/xdg";
  const std::string unusable = dir + "/no-such-program-folder";
  // A portable copy carries its data folder; an installed game's folder
  // (/usr/bin, writable by root) does not, and never takes the saves.
  const std::string portable = dir + "/portable";
  const std::string installed = dir + "/bin";
  fs::create_directories(portable + "/data");
  fs::create_directories(installed);
  SavedEnv savedHome("HOME"), savedXdg("XDG_DATA_HOME");
  setenv("HOME", home.c_str(), 1);
  // A null xdgDataHome means unset. Empty and relative values must give the same result as unset:
  // the folder under HOME.
  const struct {
    const char *xdgDataHome;
    std::string programFolder;
    std::string expected;
  } cases[] = {
      {xdg.c_str(), portable, portable},
      {xdg.c_str(), installed, xdg + "/pebbrin"},
      {xdg.c_str(), unusable, xdg + "/pebbrin"},
      {nullptr, unusable, home + "/.local/share/pebbrin"},
      {"", unusable, home + "/.local/share/pebbrin"},
      {"relative/xdg", unusable, home + "/.local/share/pebbrin"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.expected);
    if (c.xdgDataHome) {
      setenv("XDG_DATA_HOME", c.xdgDataHome, 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(KSaveFile::chooseSaveFolder(c.programFolder.c_str()), c.expected);
    // Choosing also creates the folder: nothing in the test makes xdg or home beforehand.
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
  // Root ignores permission bits, so the folder would still be writable and the case would prove
  // nothing.
  if (geteuid() != 0) {
    // A folder that exists but cannot be written to.
    fs::create_directories(dir + "/readonly/data");
    // Write permission goes only after the data folder is made inside. With that folder present,
    // only the lack of write access can turn the choice to XDG_DATA_HOME.
    chmod((dir + "/readonly").c_str(), 0555);
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    EXPECT_EQ(KSaveFile::chooseSaveFolder((dir + "/readonly").c_str()), xdg + "/pebbrin");
  }
}

} // namespace
