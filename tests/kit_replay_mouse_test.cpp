// The pointer in replays: its lines read and written, played through the
// input's steps, refused when hostile, and recorded only where the game
// looked at it.
#include "KInput.h"
#include "KReplay.h"

#include "scratch_dir.h"
#include <SDL.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class KReplayMouseTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    KInput::initInput(nullptr);
  }
  void TearDown() override {
    KInput::stopRecord();
    KReplay::unload();
  }
  // The pointer the current step has, read as the game reads it.
  static std::string seen() {
    const short x = KInput::getMouseX(), y = KInput::getMouseY();
    return std::to_string(x) + "," + std::to_string(y) + (KInput::getLeftButtonState() ? "L" : "") +
           (KInput::getRightButtonState() ? "R" : "");
  }
  ScratchDir scratch;
};

const char *const kHeader =
    "# Pebbrin replay: the keys held at each step (a frame, or a pass of a wait).\n"
    "# [COUNT*] KEY KEY ...   ('-' for no key)\n";

TEST(KReplayMouseLines, ParseWriteBackOrSayWhy) {
  struct {
    const char *line;
    bool ok;
    const char *what; // a part of the reason, for a refused pointer line
    sMouseState mouse;
  } cases[] = {
      {"MOUSE 120 45 -", true, "", {120, 45, false, false}},
      {"  mouse 0 7 left   # a remark", true, "", {0, 7, true, false}},
      {"MOUSE\t-32768\t32767\tRIGHT LEFT\r", true, "", {-32768, 32767, true, true}},
      {"MOUSE 3 4 RIGHT#remark", true, "", {3, 4, false, true}},
      {"MOUSE 32768 0 -", false, "x must be a whole number from -32768 to 32767", {}},
      {"MOUSE 0 -32769 -", false, "y must be", {}},
      {"MOUSE 99999999999999999999999999999999999999 0 -", false, "x must be", {}},
      {"MOUSE 1e3 0 -", false, "x must be", {}},
      {"MOUSE 0x10 0 -", false, "x must be", {}},
      {"MOUSE - 0 -", false, "x must be", {}},
      {"MOUSE 1", false, "a pointer line is \"MOUSE X Y BUTTON ...\"", {}},
      {"MOUSE 1 2", false, "no buttons: write '-'", {}},
      {"MOUSE 1 2 MIDDLE", false, "unknown mouse button 'MIDDLE'", {}},
      {"MOUSE 1 2 LEFT\x01\xff", false, "unknown mouse button", {}},
      {"MOUSE 1 2 - LEFT", false, "'-' means no button", {}},
      // Not pointer lines at all: nothing to say.
      {"LEFT", false, "", {}},
      {"# MOUSE 1 2 -", false, "", {}},
      {"MOUSEY 1 2 -", false, "", {}},
      {"3* MOUSE 1 2 -", false, "", {}},
      {"", false, "", {}},
  };
  for (const auto &c : cases) {
    sMouseState mouse;
    std::string what = "stale";
    EXPECT_EQ(KReplay::parseMouseLine(c.line, &mouse, &what), c.ok) << c.line;
    if (!c.ok) {
      if (*c.what)
        EXPECT_NE(what.find(c.what), std::string::npos) << c.line << ": " << what;
      else
        EXPECT_EQ(what, "") << c.line;
      continue;
    }
    EXPECT_EQ(mouse, c.mouse) << c.line;
    sMouseState back;
    EXPECT_TRUE(KReplay::parseMouseLine(KReplay::formatMouseLine(mouse).c_str(), &back, &what));
    EXPECT_EQ(back, mouse) << c.line;
  }
  EXPECT_EQ(KReplay::formatMouseLine({5, -6, true, false}), "MOUSE 5 -6 LEFT");
  EXPECT_EQ(KReplay::formatMouseLine({0, 0, true, true}), "MOUSE 0 0 LEFT RIGHT");
  EXPECT_EQ(KReplay::formatMouseLine({}), "MOUSE 0 0 -");

  // The keys' reader takes no pointer, with or without a count, and says why.
  for (const char *line : {"MOUSE 1 2 -", "3* MOUSE 1 2 -", "LEFT MOUSE"}) {
    int32_t count = 0;
    KKeySet keys;
    std::string what;
    EXPECT_FALSE(KReplay::parseLine(line, &count, &keys, &what)) << line;
    EXPECT_NE(what.find("MOUSE is no key"), std::string::npos) << line << ": " << what;
  }
}

// A pointer line holds from the next run on, until the next one; the last
// of several before a run counts; the mouse itself is ignored meanwhile.
TEST_F(KReplayMouseTest, APointerLineHoldsFromTheNextRunOn) {
  const std::string path = scratch.write("mouse.replay", "-\n"
                                                         "MOUSE 10 20 LEFT\n"
                                                         "2* RIGHT\n"
                                                         "# a remark between\n"
                                                         "MOUSE 30 40 -\n"
                                                         "MOUSE 50 60 RIGHT\n"
                                                         "SPACE\n"
                                                         "-\n");
  std::string error;
  ASSERT_TRUE(KInput::startReplay(path.c_str(), &error)) << error;
  std::string steps = seen();
  for (int i = 0; i < 5; i++) {
    KInput::onMouse(300, 200, true, true);
    KInput::step();
    steps += std::string(" ") + (KInput::isPressed(K_VK_RIGHT) ? "r" : "") +
             (KInput::isPressed(K_VK_SPACE) ? "s" : "") + seen();
  }
  // At its end the pointer stays where the replay left it, let go.
  EXPECT_EQ(steps, "0,0 r10,20L r10,20L s50,60R 50,60R 50,60");
  EXPECT_TRUE(KInput::isReplayUsedUp());
}

// Without a replay the pointer too changes only at a step.
TEST_F(KReplayMouseTest, TheMouseIsTakenAtTheNextStep) {
  KInput::onMouse(1, 2, false, false);
  KInput::step();
  KInput::onMouse(7, 8, false, true);
  EXPECT_EQ(seen(), "1,2");
  KInput::step();
  EXPECT_EQ(seen(), "7,8R");
  KInput::onMouse(1 << 20, -(1 << 20), true, false);
  KInput::step();
  EXPECT_EQ(seen(), "32767,-32768L");
}

// A hostile or damaged pointer line refuses the whole replay, naming it.
TEST_F(KReplayMouseTest, HostilePointerLinesRefuseTheReplay) {
  const struct {
    const char *line;
    const char *what;
  } cases[] = {
      {"MOUSE 4294967296 0 -", "bad.replay:3: the pointer's x must be"},
      {"MOUSE 0 -99999 LEFT", "bad.replay:3: the pointer's y must be"},
      {"MOUSE 10 10 \x80\x81\x82", "bad.replay:3: unknown mouse button"},
      {"MOUSE", "bad.replay:3: a pointer line is"},
      {"2* MOUSE 1 1 -", "bad.replay:3: MOUSE is no key"},
  };
  for (const auto &c : cases) {
    const std::string path =
        scratch.write("bad.replay", std::string("-\n# x\n") + c.line + "\n-\n");
    std::string error;
    EXPECT_FALSE(KInput::startReplay(path.c_str(), &error)) << c.line;
    EXPECT_NE(error.find(c.what), std::string::npos) << c.line << ": " << error;
    EXPECT_FALSE(KInput::isReplaying());
  }
}

// A recording keeps the pointer only at the steps the game read it, where
// it changed; played back, those steps read the same. A game that never
// reads it is recorded byte for byte as without a mouse.
TEST_F(KReplayMouseTest, RecordingKeepsThePointerWhereItWasRead) {
  const struct {
    sMouseState mouse;
    bool read;
  } script[] = {{{100, 100, false, false}, false}, {{200, 100, true, false}, false},
                {{5, 5, false, false}, true},      {{5, 5, false, false}, true},
                {{6, 5, true, false}, true},       {{7, 5, true, false}, false},
                {{7, 5, false, false}, true}};
  auto record = [&](const std::string &name, bool withMouse, bool reading) {
    std::string error, reads;
    EXPECT_TRUE(KInput::startRecord(scratch.file(name).c_str(), &error)) << error;
    for (const auto &s : script) {
      if (withMouse) KInput::onMouse(s.mouse.x, s.mouse.y, s.mouse.left, s.mouse.right);
      KInput::step();
      if (reading && s.read) reads += seen() + " ";
    }
    EXPECT_TRUE(KInput::stopRecord());
    return reads;
  };
  const std::string reads = record("read.replay", true, true);
  EXPECT_EQ(scratch.read("read.replay"), std::string(kHeader) + "3* -\n"
                                                                "MOUSE 5 5 -\n"
                                                                "2* -\n"
                                                                "MOUSE 6 5 LEFT\n"
                                                                "2* -\n"
                                                                "MOUSE 7 5 -\n"
                                                                "-\n");
  record("unread.replay", true, false);
  record("nomouse.replay", false, false);
  EXPECT_EQ(scratch.read("unread.replay"), std::string(kHeader) + "8* -\n");
  EXPECT_EQ(scratch.read("nomouse.replay"), scratch.read("unread.replay"));

  std::string error;
  ASSERT_TRUE(KInput::startReplay(scratch.file("read.replay").c_str(), &error)) << error;
  std::string replayed;
  for (const auto &s : script) {
    KInput::step();
    if (s.read) replayed += seen() + " ";
  }
  EXPECT_EQ(replayed, reads);
  EXPECT_EQ(reads, "5,5 5,5 6,5L 7,5 ");
}

} // namespace
