// Start-up and shutdown of Pebbrin, in a fixed order, and the command line.
#include "main.h"

#include "CLevel.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KSaveFile.h"
#include "KSound.h"
#include "KWindow.h"
#include "Welcome.h"
#include "assisted_highscores.h"
#include "editorscreen.h"
#include "fullscreen.h"
#include "game.h"
#include "highscores.h"
#include "levelstart.h"
#include "menus.h"
#include "preferences.h"
#include "progress.h"
#include "recording.h"
#include "records.h"
#include "sounds.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Turns the command line into an sRunOptions, brings the program up, runs the level editor, a
// direct start or the menu, and takes everything down again. Helpers that can end the run early
// answer an exit status, or -1 to go on, and pebbrinMain returns as soon as it gets a status of 0
// or more. Some options act at once on KWindow, KMiscTools and KSaveFile while the arguments are
// read; the others wait in sRunOptions until the part they concern starts. startHeadlessTool is a
// second way in, which fills the same window and index readers without a command line or save
// files.
KWindow *gameWindow = nullptr;
KIniReader iniReader;
KIniReader iniIndexTable;
char siteURL[260] = "";

namespace {

// Goes to stdout for --help, and to stderr below the message when the command line is wrong.
const char *const kUsage =
    "Usage: pebbrin [options]\n"
    "  --windowed            play in a window (skips the welcome dialog)\n"
    "  --fullscreen          play full screen (skips the welcome dialog)\n"
    "  --headless            no window, no sound, no waiting (also without a display)\n"
    "  --frames N            stop after N frames\n"
    "  --screenshot N:FILE   write frame N (from 0) as a PNG picture; may be repeated\n"
    "  --record FILE         write the keys held at every step to FILE\n"
    "  --replay FILE         play the keys of FILE instead of the keyboard; a recording\n"
    "                        the game kept plays its level from the state it starts in\n"
    "  --data DIR            read the data folder from DIR\n"
    "  --save-dir DIR        keep the save files in DIR\n"
    "  --scale N             show the window N times larger, 1 to 16 (default: what fits)\n"
    "  --level N             play level N at once (skips the dialog and the menu); headless\n"
    "                        or with a replay, stop when it is left, print how, and exit\n"
    "                        with status 0 when it was finished, 1 otherwise\n"
    "  --secret, --puzzle    with --level: play that level's secret or puzzle level\n"
    "  --edit [FILE]         open the level editor on a level source, or on a new level\n"
    "  --version             show the version\n"
    "  --help                show this help\n";

// The defaults describe a run without arguments: the welcome dialog, then the menu. The replay and
// record pointers point into argv, and start holds a level's state only when hasStart is true.
struct sRunOptions {
  bool headless = false;
  bool windowChosen = false; // --windowed or --fullscreen: no dialog
  bool windowed = true;
  const char *replay = nullptr;
  const char *record = nullptr;
  int32_t level = 0;     // --level: a direct start, 0 for the menu
  char levelType = 'L';  // --secret 'S', --puzzle 'E'
  bool hasStart = false; // the replay is a recording: its level's start state
  sLevelStart start;
  bool edit = false;    // --edit: the level editor instead of the menu
  std::string editFile; // its level source; empty for a new level
};

// The largest window factor taken: far beyond any display, and small enough
// that the window's size cannot overflow.
const int32_t kMaxWindowScale = 16;

// Takes a whole decimal number from minimum to maximum; *value is left as it was on failure. With
// 1 to 100, "12" gives 12, while "12x", "" and "101" are refused.
bool parseNumber(const char *text, int32_t minimum, int32_t maximum, int32_t *value) {
  char *end = nullptr;
  errno = 0;
  const long n = strtol(text, &end, 10);
  // Each test catches a different failure: errno a number too big for long, end == text a text
  // without digits, *end characters left after the number. The range is tested while n is still a
  // long, so the cast below cannot cut it.
  if (errno != 0 || end == text || *end != 0 || n < minimum || n > maximum) return false;
  *value = static_cast<int32_t>(n);
  return true;
}

// Answers 2, so that a script can tell a wrong command line from a run that failed with 1. The
// argument may be null, and then the colon is left out too.
int usageError(const char *what, const char *arg) {
  fprintf(stderr, "pebbrin: %s%s%s\n%s", what, arg ? ": " : "", arg ? arg : "", kUsage);
  return 2;
}

// The dummy and offscreen drivers count as no display even when DISPLAY is set. Otherwise one of
// DISPLAY and WAYLAND_DISPLAY must be set and not empty.
bool noDisplay() {
  const char *driver = getenv("SDL_VIDEODRIVER");
  if (driver && (strcmp(driver, "dummy") == 0 || strcmp(driver, "offscreen") == 0)) return true;
  const char *x11 = getenv("DISPLAY");
  const char *wayland = getenv("WAYLAND_DISPLAY");
  return (!x11 || !*x11) && (!wayland || !*wayland);
}

// Alt+Return switched the window's mode: the welcome dialog offers it next time.
void keepDisplayMode(bool windowed) {
  isWindowed = windowed;
  saveFullScreenState();
}

// A recording names the level it starts in and the state it starts from: it
// plays as a direct start of that level.
int readReplayStart(sRunOptions *options) {
  // Without --replay there is nothing to read, and -1 lets the start-up go on.
  if (!options->replay) return -1;
  std::vector<KReplay::sStartLine> lines;
  std::string error;
  if (!KReplay::readStartLines(options->replay, &lines, &error)) {
    fprintf(stderr, "pebbrin: bad replay: %s\n", error.c_str());
    return 1;
  }
  if (!parseLevelStart(lines, &options->start, &options->hasStart, &error)) {
    fprintf(stderr, "pebbrin: bad replay: %s:%s\n", options->replay, error.c_str());
    return 1;
  }
  // A plain key file has no start lines: its keys are played in whatever the other options start,
  // be it the menu or the level of --level.
  if (!options->hasStart) return -1;
  // Tested before options->level is overwritten below, while a level above 0 can still only come
  // from --level.
  if (options->level > 0)
    return usageError("a recording starts in its own level: leave out", "--level");
  options->level = options->start.level;
  options->levelType = options->start.type;
  // The level is already known, so the replay starts without waiting for an answer to the welcome
  // dialog.
  options->windowChosen = true;
  return -1;
}

// Reads the command line into the kit's run settings; an exit status, or -1 to go on.
int parseArguments(int argc, char **argv, sRunOptions *options) {
  // Options act in the order given, and a later one replaces an earlier one of the same kind. An
  // option that takes a value skips it with its own i++, after checking it.
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    // Null after the last argument, so each option that needs a value tests it before use.
    const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
    int32_t n = 0;
    if (strcmp(arg, "--help") == 0 || strcmp(arg, "-h") == 0) {
      fputs(kUsage, stdout);
      printf("Save files are kept in %s\n", KSaveFile::getSaveFolder().c_str());
      return 0;
    } else if (strcmp(arg, "--version") == 0) {
      printf("pebbrin %s\n", PEBBRIN_VERSION);
      return 0;
    } else if (strcmp(arg, "--windowed") == 0 || strcmp(arg, "--fullscreen") == 0) {
      options->windowChosen = true;
      options->windowed = strcmp(arg, "--windowed") == 0;
    } else if (strcmp(arg, "--headless") == 0) {
      options->headless = true;
    } else if (strcmp(arg, "--frames") == 0 || strcmp(arg, "--scale") == 0) {
      // One branch serves both options; only the scale has a limit below INT32_MAX.
      const int32_t maximum = strcmp(arg, "--scale") == 0 ? kMaxWindowScale : INT32_MAX;
      if (!value || !parseNumber(value, 1, maximum, &n))
        return usageError("expected a number after", arg);
      if (strcmp(arg, "--frames") == 0)
        KWindow::setFrameLimit(n);
      else
        KWindow::setWindowScale(n);
      i++;
    } else if (strcmp(arg, "--level") == 0) {
      if (!value || !parseNumber(value, 1, 100, &n))
        return usageError("expected a level from 1 to 100 after", arg);
      options->level = n;
      options->windowChosen = true;
      i++;
    } else if (strcmp(arg, "--edit") == 0) {
      options->edit = true;
      options->windowChosen = true;
      // The file is optional, so the next argument is taken only when it does not look like an
      // option: "--edit --windowed" opens a new level in a window.
      if (value && value[0] != '-') {
        options->editFile = value;
        i++;
      }
    } else if (strcmp(arg, "--secret") == 0 || strcmp(arg, "--puzzle") == 0) {
      // Whether a level was given is checked after the loop, so --secret may stand before or after
      // --level.
      options->levelType = strcmp(arg, "--secret") == 0 ? 'S' : 'E';
    } else if (strcmp(arg, "--screenshot") == 0) {
      // The first colon splits the value, so the file name may hold others: "12:a:b.png" is frame
      // 12 and the file "a:b.png".
      const char *colon = value ? strchr(value, ':') : nullptr;
      if (!colon || colon[1] == 0) return usageError("expected N:FILE after", arg);
      // parseNumber wants the text to end with the number, so the part before the colon is copied
      // out. In ":a.png" that part is empty and is refused.
      std::string frame(value, colon - value);
      if (!parseNumber(frame.c_str(), 0, INT32_MAX, &n))
        return usageError("bad frame number in", value);
      KWindow::addScreenshot(n, colon + 1);
      i++;
    } else if (strcmp(arg, "--record") == 0 || strcmp(arg, "--replay") == 0 ||
               strcmp(arg, "--data") == 0 || strcmp(arg, "--save-dir") == 0) {
      if (!value || !*value) return usageError("expected a file or folder after", arg);
      if (strcmp(arg, "--record") == 0)
        options->record = value;
      else if (strcmp(arg, "--replay") == 0)
        options->replay = value;
      else if (strcmp(arg, "--data") == 0)
        KMiscTools::setDataFolder(value);
      else
        KSaveFile::setSaveFolder(value);
      i++;
    } else {
      return usageError("unknown option", arg);
    }
  }
  // These checks need the whole command line, since the options may come in any order.
  if (options->levelType != 'L' && options->level == 0)
    return usageError("--secret and --puzzle need", "--level N");
  if (options->edit && options->level > 0) return usageError("--edit goes without", "--level");
  // Comes last: a recording sets the level and its type itself, and must be compared with the
  // final options.
  return readReplayStart(options);
}

// Answers -1 when input is ready, 1 when a file fails. Both options may be given together, and
// then the replay is started before the recording.
int startInput(const sRunOptions &options) {
  std::string error;
  if (options.replay && !KInput::startReplay(options.replay, &error)) {
    fprintf(stderr, "pebbrin: bad replay: %s\n", error.c_str());
    return 1;
  }
  if (options.record && !KInput::startRecord(options.record, &error)) {
    fprintf(stderr, "pebbrin: cannot record: %s\n", error.c_str());
    return 1;
  }
  return -1;
}

// A direct start: one game from the chosen level. Headless or replayed, it
// stops when that level is left and answers the exit status.
int playDirectly(const sRunOptions &options) {
  // The settings point at options.start rather than copy it, so options must outlive playGame.
  sGameSettings settings;
  settings.level = options.level;
  settings.type = options.levelType;
  settings.stopAfterLevel = options.headless || options.replay;
  if (options.hasStart) {
    // A recording goes on through the levels it went through.
    settings.start = &options.start;
    // The number of levels bounds the game instead of the first exit: a recording with levels = 3
    // must not stop after its first level.
    settings.stopAfterLevel = false;
    settings.levelLimit = options.start.levels;
  }
  const sLevelOutcome outcome = playGame(settings);
  // A game played by hand in a window answers 0 however it ended. The outcome is printed and
  // decides the status only for headless runs and replays.
  if (!settings.stopAfterLevel && !options.hasStart) return 0;
  printf("%s\n", outcomeLine(outcome).c_str());
  return outcome.finished ? 0 : 1;
}

void readIndex(KIniReader *reader, const char *name) {
  // An index that cannot be read is reported, but the start-up goes on.
  const char *path = KMiscTools::makeFilePath(name);
  if (!reader->setIni(path)) fprintf(stderr, "pebbrin: cannot read %s\n", path);
}

} // namespace

int pebbrinMain(int argc, char **argv) {
  sRunOptions options;
  int status = parseArguments(argc, argv, &options);
  if (status >= 0) return status;
  // A machine without a display is treated as if --headless had been given, and no dialog may open
  // there, even if --fullscreen was asked for.
  if (options.headless || noDisplay()) {
    options.headless = true;
    options.windowChosen = true;
    options.windowed = true;
  }
  KMiscTools::setHeadless(options.headless);
  KSound::setEnabled(!options.headless);

  KIniReader *configuration = new KIniReader();
  // The dialog needs the program's folder for its pictures and the help page.
  KMiscTools::initMiscTools();
  // isWindowed must be settled before the window is created below: by the options here, or else in
  // the welcome dialog. When the dialog answers false, the program ends with status 0 before any
  // window exists.
  if (options.windowChosen) {
    isWindowed = options.windowed;
  } else if (!ShowWelcomeDialog()) {
    delete configuration;
    KInput::stopRecord();
    return 0;
  }

  KMiscTools::initMiscTools();
  gameWindow = new KWindow();

  const char *configurationFile = KMiscTools::makeFilePath("pebbrin.ini");
  if (!configuration->setIni(configurationFile))
    fprintf(stderr, "pebbrin: no configuration file %s\n", configurationFile);
  configuration->getString("DATA", "SITE", siteURL, sizeof(siteURL));

  KGraphic::setScreenSize(640, 480, 16);
  if (!gameWindow->createGameWindow(640, 480, 16, isWindowed, "Pebbrin")) {
    // The early exits undo only what exists so far; the scores and preferences are not loaded yet,
    // so none are saved.
    delete gameWindow;
    gameWindow = nullptr;
    delete configuration;
    KInput::stopRecord();
    return 1;
  }
  // Set once the window exists, so a mode chosen on the command line is not stored unless the
  // player switches it later.
  KWindow::setDisplayModeListener(keepDisplayMode);
  KInput::initInput(KWindow::getWindowHandle());
  // A replay starts with the game's first frame, after the window's own
  // clearing flips, so it plays the same as the keys a tool drove.
  status = startInput(options);
  if (status >= 0) {
    delete gameWindow;
    gameWindow = nullptr;
    delete configuration;
    return status;
  }
  loadHighscores();
  loadHelpedHighscores();
  readIndex(&iniReader, "data\\levels.ini");
  readIndex(&iniIndexTable, "data\\levelsorder.ini");
  loadPrefs();
  LoadSounds();
  loadMaxLevel();
  loadRecords();
  KInput::hidePointer();

  int result = 0;
  // The editor comes first, then a level, then the menu. The menu gives no status, so result stays
  // 0 after it.
  if (options.edit)
    result = runLevelEditor(options.editFile);
  else if (options.level > 0)
    result = playDirectly(options);
  else
    doMenu();

  freeMenu();
  saveHighscores();
  KInput::showPointer();
  FreeSounds();
  savePrefs();
  // The level selection keeps its miniature's level when it returns.
  delete levelPtr;
  levelPtr = nullptr;
  delete gameWindow;
  gameWindow = nullptr;
  delete configuration;
  // A recording that could not be written is a failed run.
  if (!KInput::stopRecord()) result = 1;
  return result;
}

bool startHeadlessTool(const char *dataFolder, const char *title) {
  // Must come before SDL starts its video, which reads this variable. The last argument, 1,
  // replaces a driver the user has set.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  KMiscTools::setHeadless(true);
  KSound::setEnabled(false);
  // The folder must be set before the paths of the index files are made from it below.
  KMiscTools::setDataFolder(dataFolder);
  KMiscTools::initMiscTools();
  KGraphic::setScreenSize(640, 480, 16);
  // A second call keeps the existing window and only reads the index files again, from the folder
  // now given.
  if (!gameWindow) {
    gameWindow = new KWindow();
    if (!gameWindow->createGameWindow(640, 480, 16, true, title)) return false;
  }
  // Both index files are needed here, unlike in the game's own start-up; when the first fails, the
  // second is not tried.
  return iniReader.setIni(KMiscTools::makeFilePath("data\\levels.ini")) &&
         iniIndexTable.setIni(KMiscTools::makeFilePath("data\\levelsorder.ini"));
}
