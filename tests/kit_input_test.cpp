// Keys: the logical table, folding, steps, waits, replays and recordings.
#include "KInput.h"
#include "KReplay.h"
#include "KWindow.h"

#include "scratch_dir.h"
#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Posts key events to SDL's queue, or hands replay text to KInput, and checks which logical keys
// read as held after a step. Queued events change nothing until KInput::step() runs, so the order
// is push, step, then poll. The KReplay tests need no fixture, as they only turn text into key
// sets and back. Recordings join the two halves: live steps are written to a file, then played and
// compared. KInput is used through static calls, so its state outlives a test, and the fixture
// initialises it before each test and ends a recording after it.
class KInputTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    KInput::initInput(nullptr);
  }
  // This also runs after a failed ASSERT and after tests that never recorded, so stopRecord has to
  // accept being called with no recording open. Its answer is ignored here.
  void TearDown() override { KInput::stopRecord(); }
  // Only the type and the scancode are set; everything else, the key symbol included, stays zero.
  // Pushed events do not alter SDL's own keyboard state, so a step has to learn of the key from
  // the queue. SDL copies the event, so the local may go out of scope.
  static void key(SDL_Scancode scancode, bool down) {
    SDL_Event e;
    SDL_zero(e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = scancode;
    SDL_PushEvent(&e);
  }
  std::string write(const char *name, const std::string &text) { return scratch.write(name, text); }
  ScratchDir scratch;
  // Declared after scratch because members are initialised in declaration order and this one reads
  // scratch.path.
  const std::string dir = scratch.path;
};

TEST_F(KInputTest, TableRowsAreTheirIdsWithClassicCodes) {
  for (int i = 0; i < K_VK_COUNT; i++) {
    // The table is indexed by id, so a row moved or inserted in the wrong place breaks look-ups.
    // The name check below also proves that no two ids share a name.
    EXPECT_EQ(KeyboardLayout[i].toucheID, i);
    EXPECT_EQ(keyFromName(keyName(i)), i) << keyName(i);
  }
  // A sample of rows against the Windows virtual-key codes, where letters and digits equal their
  // ASCII codes: A is 0x41 and 0 is 0x30.
  struct {
    int id;
    int code;
  } rows[] = {
      {K_VK_LEFT, 0x25},      {K_VK_UP, 0x26},      {K_VK_DOWN, 0x28},    {K_VK_RIGHT, 0x27},
      {K_VK_SPACE, 0x20},     {K_VK_L_SHIFT, 0xA0}, {K_VK_R_SHIFT, 0xA1}, {K_VK_RETURN, 0x0D},
      {K_VK_L_CONTROL, 0xA2}, {K_VK_F1, 0x70},      {K_VK_ESCAPE, 0x1B},  {K_VK_A, 0x41},
      {K_VK_Z, 0x5A},         {K_VK_0, 0x30},       {K_VK_NUM9, 0x69},    {K_VK_OEM_7, 0xDE}};
  for (const auto &row : rows) EXPECT_EQ(KeyboardLayout[row.id].KeyCode, row.code);
  EXPECT_EQ(keyFromName("NOPE"), -1);
}

TEST_F(KInputTest, ShiftControlAndAltFoldTogether) {
  // One physical key of each pair goes down, and both logical sides must read as held. Space is
  // never pressed and shows that the folding does not spill over to other keys.
  key(SDL_SCANCODE_RSHIFT, true);
  key(SDL_SCANCODE_LCTRL, true);
  key(SDL_SCANCODE_RALT, true);
  KInput::step();
  EXPECT_TRUE(KInput::isPressed(K_VK_MENU)) << "either Alt key is Alt";
  EXPECT_TRUE(KInput::isPressed(K_VK_L_SHIFT));
  EXPECT_TRUE(KInput::isPressed(K_VK_R_SHIFT));
  EXPECT_TRUE(KInput::isPressed(K_VK_R_CONTROL));
  EXPECT_TRUE(KInput::isPressed(K_VK_L_CONTROL));
  EXPECT_FALSE(KInput::isPressed(K_VK_SPACE));
}

TEST_F(KInputTest, KeysChangeOnlyAtSteps) {
  key(SDL_SCANCODE_SPACE, true);
  EXPECT_FALSE(KInput::isPressed(K_VK_SPACE)) << "an event is not seen before the next step";
  KInput::step();
  EXPECT_TRUE(KInput::isPressed(K_VK_SPACE));
  // Polling does not use the press up.
  EXPECT_TRUE(KInput::isPressed(K_VK_SPACE)) << "two polls in one frame both see the key";
  // Pressed and released between two steps: never seen.
  key(SDL_SCANCODE_LEFT, true);
  key(SDL_SCANCODE_LEFT, false);
  KInput::step();
  EXPECT_FALSE(KInput::isPressed(K_VK_LEFT));
}

TEST_F(KInputTest, WaitForKeyReleaseReturnsOnReleaseOrQuit) {
  // The step counter shows whether the wait ran a step; with the key already up it must not.
  int32_t before = KInput::getStepCount();
  KInput::waitForKeyRelease(K_VK_RETURN);
  EXPECT_EQ(KInput::getStepCount(), before) << "a key that is up returns at once";

  key(SDL_SCANCODE_RETURN, true);
  KInput::step();
  // The release is only queued here, so the wait has to step by itself to see it. A wait that
  // merely polled would never end.
  key(SDL_SCANCODE_RETURN, false);
  KInput::waitForKeyRelease(K_VK_RETURN);
  EXPECT_FALSE(KInput::isPressed(K_VK_RETURN));

  key(SDL_SCANCODE_RETURN, true);
  KInput::step();
  KWindow::terminate(); // a close request ends the wait with the key still held
  KInput::waitForKeyRelease(K_VK_RETURN);
  EXPECT_TRUE(KWindow::isQuit());
}

// A count of 0 with success marks a line that holds no step, blank or a remark, while names
// without a count mean one step. Names are accepted in either letter case and with extra blanks: "
// 3* right  space " gives count 3 and is written back as "RIGHT SPACE".
TEST(KReplayTest, ParsesLines) {
  struct {
    const char *line;
    bool ok;
    int32_t count;
    const char *keys; // the line written back for one step
  } cases[] = {
      {"LEFT", true, 1, "LEFT"},
      {"  3* right  space ", true, 3, "RIGHT SPACE"},
      {"-", true, 1, "-"},
      {"12* -", true, 12, "-"},
      {"", true, 0, "-"},
      {"# a comment", true, 0, "-"},
      {"120* -          # 120 steps with no key held", true, 120, "-"},
      {"RIGHT SPACE\t#both", true, 1, "RIGHT SPACE"},
      {"3* # no key named", false, 0, ""},
      {"FOO", false, 0, ""},
      {"3 LEFT", false, 0, ""},
      {"0* LEFT", false, 0, ""},
      {"- LEFT", false, 0, ""},
      {"3*", false, 0, ""},
  };
  for (const auto &c : cases) {
    // Starts at -1 so that a parse which succeeds without setting the count cannot pass for 0.
    int32_t count = -1;
    KKeySet keys;
    std::string what;
    EXPECT_EQ(KReplay::parseLine(c.line, &count, &keys, &what), c.ok) << c.line;
    if (!c.ok) {
      // A refused line must give a reason; its count and keys are not looked at.
      EXPECT_FALSE(what.empty()) << c.line;
      continue;
    }
    EXPECT_EQ(count, c.count) << c.line;
    EXPECT_EQ(KReplay::formatLine(1, keys), c.keys) << c.line;
  }
  KKeySet keys;
  keys.set(K_VK_UP).set(K_VK_B);
  EXPECT_EQ(KReplay::formatLine(40, keys), "40* UP B");
}

// Every run written reads back as the same run: a one-step run whose first
// key is a digit keeps its "1*", or it would read as a count.
TEST(KReplayTest, EveryFormattedLineParsesBack) {
  // The runs cover digit and other keys, no keys at all, and a count of 1000000000, which still
  // fits in 32 bits.
  const struct {
    int32_t count;
    std::vector<int> keys;
  } cases[] = {{1, {K_VK_7}}, {1, {K_VK_0, K_VK_LEFT}}, {1, {K_VK_LEFT, K_VK_7}}, {30, {}}, {1, {}},
               {2, {K_VK_9}}, {1, {K_VK_NUM5}},         {1000000000, {K_VK_1}}};
  for (const auto &c : cases) {
    KKeySet keys;
    for (int k : c.keys) keys.set(k);
    const std::string line = KReplay::formatLine(c.count, keys);
    int32_t count = 0;
    KKeySet back;
    std::string what;
    EXPECT_TRUE(KReplay::parseLine(line.c_str(), &count, &back, &what)) << line << ": " << what;
    EXPECT_EQ(count, c.count) << line;
    EXPECT_EQ(back, keys) << line;
  }
}

// Steps held in memory, written as a replay's lines and read back: runs
// merged, a digit key's one-step run kept apart; a bad line is named.
TEST(KReplayTest, StepsInMemoryRoundTripThroughTheirText) {
  KKeySet left, seven, none;
  left.set(K_VK_LEFT);
  seven.set(K_VK_7);
  // Seven steps make four lines. Only neighbouring equal steps merge, so the two runs of the 7 key
  // stay apart.
  const std::vector<KKeySet> steps = {left, left, left, seven, none, none, seven};
  const std::string text = KReplay::formatSteps(steps);
  EXPECT_EQ(text, "3* LEFT\n1* 7\n2* -\n1* 7\n");
  std::vector<KKeySet> back;
  std::string what;
  // The remark adds no step, so the steps read back must equal the originals exactly.
  ASSERT_TRUE(KReplay::parseSteps("# a remark\n" + text, &back, &what)) << what;
  EXPECT_EQ(back, steps);
  // The second line lacks the star after its count. Lines are numbered from 1 in the message.
  EXPECT_FALSE(KReplay::parseSteps("3* LEFT\n2 LEFT\n", &back, &what));
  EXPECT_EQ(what.rfind("line 2: ", 0), 0u) << what;
  // The explicit length of 5 keeps the NUL in the string; built from the literal alone it would be
  // a valid "LEFT".
  EXPECT_FALSE(KReplay::parseSteps(std::string("LEFT\0", 5), &back, &what));
}

// What a replay file holds beyond its lines: a NUL byte makes it no replay
// (and /dev/zero ends at once); remarks and an unended last line have no
// length limit.
TEST_F(KInputTest, ReplayFilesWithNulBytesAndLongRemarks) {
  std::string error;
  EXPECT_FALSE(KInput::startReplay(
      write("nul.replay", std::string("-\nLEFT\0garbage\n", 15)).c_str(), &error));
  EXPECT_NE(error.find("nul.replay:2: a NUL byte"), std::string::npos) << error;
  EXPECT_FALSE(KInput::startReplay("/dev/zero", &error));
  EXPECT_NE(error.find("/dev/zero:1: a NUL byte"), std::string::npos) << error;

  const std::string remark(20000, 'x');
  const std::string path = write("long.replay", "# " + remark + "\nRIGHT # " + remark +
                                                    "\n2* UP  " + std::string(5000, ' '));
  ASSERT_TRUE(KInput::startReplay(path.c_str(), &error)) << error;
  // The first line is in force as soon as startReplay returns, before any step.
  EXPECT_TRUE(KInput::isPressed(K_VK_RIGHT));
  KInput::step();
  EXPECT_TRUE(KInput::isPressed(K_VK_UP));
  KInput::step();
  EXPECT_TRUE(KInput::isPressed(K_VK_UP));
  // The last line has been taken but still counts as playing. Only the next step, which finds
  // nothing left, marks the replay as used up.
  EXPECT_FALSE(KInput::isReplayUsedUp());
  KInput::step();
  EXPECT_TRUE(KInput::isReplayUsedUp());
  // TearDown ends only a recording, so the replay is unloaded here.
  KReplay::unload();
}

// A recording that cannot be written is said, and the run fails.
TEST_F(KInputTest, ARecordingThatCannotBeWrittenIsReported) {
  std::string error;
  // On Linux this device opens normally and refuses the data written to it, so the start succeeds
  // and the failure is reported by stopRecord.
  ASSERT_TRUE(KInput::startRecord("/dev/full", &error)) << error;
  for (int i = 0; i < 3; i++) KInput::step();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(KInput::stopRecord());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write the recording /dev/full"),
            std::string::npos);
  // An earlier failure must not carry over into the next recording.
  ASSERT_TRUE(KInput::startRecord((dir + "/fine.replay").c_str(), &error)) << error;
  KInput::step();
  EXPECT_TRUE(KInput::stopRecord());
}

TEST_F(KInputTest, MalformedReplayNamesItsLine) {
  std::string path = write("bad.replay", "# header\nLEFT\n\n2* UP\nSPACEBAR\n");
  std::string error;
  EXPECT_FALSE(KInput::startReplay(path.c_str(), &error));
  EXPECT_NE(error.find("bad.replay:5"), std::string::npos) << error;
  EXPECT_NE(error.find("SPACEBAR"), std::string::npos) << error;
  // One bad line refuses the whole file, even though good lines come before it.
  EXPECT_FALSE(KInput::isReplaying());
  EXPECT_FALSE(KInput::startReplay((dir + "/missing").c_str(), &error));
}

TEST_F(KInputTest, ReplayDrivesStepsWaitsAndEndsTheRun) {
  std::string path = write("play.replay", "RIGHT\n2* RIGHT SPACE\n3* SPACE\nESCAPE\n");
  std::string error;
  ASSERT_TRUE(KInput::startReplay(path.c_str(), &error)) << error;
  key(SDL_SCANCODE_LEFT, true); // the keyboard is ignored while replaying
  EXPECT_TRUE(KInput::isPressed(K_VK_RIGHT));
  KInput::step();
  EXPECT_TRUE(KInput::isPressed(K_VK_RIGHT));
  EXPECT_TRUE(KInput::isPressed(K_VK_SPACE));
  EXPECT_FALSE(KInput::isPressed(K_VK_LEFT));
  // Every pass of a wait takes one line: the release comes five steps on.
  int32_t before = KInput::getStepCount();
  // The first step took one of the two "RIGHT SPACE" steps. The wait takes the other, then three
  // of SPACE, then ESCAPE, where Space is up: 1 + 3 + 1 = 5.
  KInput::waitForKeyRelease(K_VK_SPACE);
  EXPECT_EQ(KInput::getStepCount() - before, 5);
  EXPECT_TRUE(KInput::isPressed(K_VK_ESCAPE));
  EXPECT_FALSE(KWindow::isQuit());
  // ESCAPE lasted its full step; this step finds no line left, so it raises the quit and lets go
  // of the keys.
  KInput::step();
  EXPECT_TRUE(KWindow::isQuit()) << "the end of the replay asks the game to quit";
  EXPECT_FALSE(KInput::isPressed(K_VK_ESCAPE));
}

TEST_F(KInputTest, RecordingReplaysTheSameSteps) {
  std::string path = dir + "/rec.replay";
  std::string error;
  ASSERT_TRUE(KInput::startRecord(path.c_str(), &error)) << error;
  // Each row is one step. SDL_SCANCODE_UNKNOWN posts no event, so the keys stay as they were and
  // the recording gets runs longer than one step.
  struct {
    SDL_Scancode scancode;
    bool down;
  } script[] = {{SDL_SCANCODE_UNKNOWN, false}, {SDL_SCANCODE_RIGHT, true},
                {SDL_SCANCODE_UNKNOWN, false}, {SDL_SCANCODE_RSHIFT, true},
                {SDL_SCANCODE_RIGHT, false},   {SDL_SCANCODE_RSHIFT, false}};
  std::string seen;
  for (const auto &s : script) {
    if (s.scancode != SDL_SCANCODE_UNKNOWN) key(s.scancode, s.down);
    KInput::step();
    seen += std::string(KInput::isPressed(K_VK_RIGHT) ? "R" : ".") +
            (KInput::isPressed(K_VK_R_SHIFT) ? "S" : ".");
  }
  // The recording must be finished before the same file is opened as a replay.
  KInput::stopRecord();
  ASSERT_TRUE(KInput::startReplay(path.c_str(), &error)) << error;
  std::string replayed;
  for (size_t i = 0; i < sizeof(script) / sizeof(script[0]); i++) {
    // startReplay already puts the first line in force, yet this loop steps before it polls. The
    // two strings therefore match only if the recording opens with the keys held when it began;
    // without that line the replay would run one step ahead.
    KInput::step();
    replayed += std::string(KInput::isPressed(K_VK_RIGHT) ? "R" : ".") +
                (KInput::isPressed(K_VK_R_SHIFT) ? "S" : ".");
  }
  EXPECT_EQ(replayed, seen);
  // The fixed text guards against both runs agreeing only because no key was ever seen. Each step
  // adds two characters, Right then Shift.
  EXPECT_EQ(seen, "..R.R.RS.S..");
}

} // namespace
