// KIniReader: look-ups are plain byte searches in the held text, bounded by
// its length, with the quirks the game's files rely on.
#include "KIniReader.h"

#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

class KIniReaderTest : public ::testing::Test {
protected:

  std::string writeFile(const std::string &name, const std::string &bytes) {
    std::string path = dir + "/" + name;
    FILE *file = fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (file) {
      fwrite(bytes.data(), 1, bytes.size(), file);
      fclose(file);
    }
    return path;
  }

  // A reader holding exactly these bytes.
  void hold(const std::string &bytes) {
    ASSERT_TRUE(ini.setIni(writeFile("t.ini", bytes).c_str()));
  }

  ScratchDir scratch;
  const std::string dir = scratch.path;
  KIniReader ini;
};

struct LookUp {
  const char *text;
  const char *section;
  const char *key;
  bool found;
  const char *value;
};

TEST_F(KIniReaderTest, LookUpsFollowTheByteSearch) {
  const LookUp cases[] = {
      {"[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "A", "y", true, "2"},      // taken from a later section
      {"[INDEX]\r\nEL1=7\r\nL1=3\r\n", "INDEX", "L1", true, "7"}, // found inside a longer key
      {"[A]\r\nx = 5\r\n", "A", "x", false, ""},
      {"[A]\r\nX=5\r\n", "A", "x", false, ""},
      {"[a]\r\nx=5\r\n", "A", "x", false, ""},
      {"[A]\r\nx=abc  ; remark\r\n", "A", "x", true, "abc  ; remark"},
      {"[A]\r\nx=\r\n", "A", "x", true, ""},
      {"x=1\r\n[A]\r\n", "A", "x", false, ""}, // only at or after the header
      {"[A]\r\nx=last", "A", "x", true, "last"},
      {"[A]\nx=lf\ny=2\n", "A", "x", true, "lf"},
      {"[A]\nx=lf\ny=2\r\n", "A", "x", true, "lf\ny=2"}, // a later carriage return still ends it
      {"[A]\r\nx", "A", "x", false, ""},                 // "x=" would run past the end
      {"[A", "A", "x", false, ""},
  };
  for (const LookUp &c : cases) {
    SCOPED_TRACE(c.text);
    hold(c.text);
    char buffer[64];
    memset(buffer, 'z', sizeof(buffer));
    EXPECT_EQ(ini.getString(c.section, c.key, buffer, sizeof(buffer)), c.found);
    EXPECT_STREQ(buffer, c.value);
  }
}

TEST_F(KIniReaderTest, GetValueReadsADecimalPrefix) {
  const struct {
    const char *value;
    int32_t expected;
  } cases[] = {{"12abc", 12}, {" -3", -3}, {"abc", 0},
               {"", 0},       {"+8", 8},   {"99999999999", INT32_MAX}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.value);
    hold(std::string("[S]\r\nv=") + c.value + "\r\n");
    EXPECT_EQ(ini.getValue("S", "v"), c.expected);
  }
  EXPECT_EQ(ini.getValue("S", "missing"), 0);
}

TEST_F(KIniReaderTest, LongValuesAreCutToTheBuffer) {
  std::string value(300, '7');
  value[0] = '1';
  hold("[S]\r\nv=" + value + "\r\n");
  char buffer[260];
  ASSERT_TRUE(ini.getString("S", "v", buffer, sizeof(buffer)));
  EXPECT_EQ(std::string(buffer), value.substr(0, 259));
  // getValue sees 255 digits: far beyond 32 bits.
  EXPECT_EQ(ini.getValue("S", "v"), INT32_MAX);
  // Only the first 255 characters reach getValue: the 8 is the 256th.
  hold("[S]\r\nv=" + std::string(254, ' ') + "78\r\n");
  EXPECT_EQ(ini.getValue("S", "v"), 7);
}

TEST_F(KIniReaderTest, TinyBuffers) {
  hold("[S]\r\nv=5\r\n");
  char buffer[2] = {'a', 'b'};
  EXPECT_FALSE(ini.getString("S", "v", buffer, 1));
  EXPECT_EQ(buffer[0], 'a');
  EXPECT_FALSE(ini.getString("S", "missing", buffer, 2));
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(buffer[1], 0);
  EXPECT_TRUE(ini.getString("S", "v", buffer, 2));
  EXPECT_STREQ(buffer, "5");
}

TEST_F(KIniReaderTest, SetIniReplacesOrKeepsTheText) {
  char buffer[16];
  EXPECT_FALSE(ini.getString("S", "v", buffer, sizeof(buffer))); // nothing held yet
  hold("[S]\r\nv=5\r\n");
  EXPECT_EQ(ini.memIniLen, 10);

  EXPECT_FALSE(ini.setIni((dir + "/missing.ini").c_str()));
  EXPECT_EQ(ini.getValue("S", "v"), 5);

  EXPECT_FALSE(ini.setIni(writeFile("empty.ini", "").c_str()));
  EXPECT_EQ(ini.memIni, nullptr);
  EXPECT_EQ(ini.memIniLen, 0);
  EXPECT_FALSE(ini.getString("S", "v", buffer, sizeof(buffer)));
  EXPECT_STREQ(buffer, "");

  // A folder opens but has no bytes to hold.
  hold("[S]\r\nv=5\r\n");
  EXPECT_FALSE(ini.setIni(dir.c_str()));
  EXPECT_EQ(ini.getValue("S", "v"), 0);
}

TEST_F(KIniReaderTest, LongFileNamesAreCutAndTerminated) {
  std::string name(400, 'n');
  EXPECT_FALSE(ini.setIni(name.c_str()));
  EXPECT_EQ(strlen(ini.iniFilename), sizeof(ini.iniFilename) - 1);
}

} // namespace
