// mkdata: draws and writes the game's data files.
//
//   mkdata FOLDER [--png PREVIEWS [--zoom N]] [--contact FILE.png]
//
// FOLDER is the folder beside the executable: pictures, sounds and music go to FOLDER/data/...
// and the configuration file to FOLDER/pebbrin.ini. --png also writes every
// picture as a PNG below PREVIEWS, enlarged N times, to look at while drawing.
// --contact also writes one PNG with every picture of the run side by side,
// labelled with its name, to review the whole data set at a glance.
// The output is the same on every run; any failure ends with a non-zero status.
#include "contactsheet.h"
#include "steps.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

struct sStep {
  const char *what;
  bool (*make)(COutput &out, const CFonts &fonts);
};

static const sStep kSteps[] = {
    {"the configuration file", makeConfigFile},
    {"the welcome picture", makeWelcomePicture},
    {"the window icon", makeWindowIcon},
    {"the desktop icons", makeDesktopIcons},
    {"the welcome dialog", makeWelcomeDialog},
    {"the block sheets", makeBlockSheets},
    {"the eating and lava masks", makeMasks},
    {"the bomb", makeBombFrames},
    {"the backgrounds and their maps", makeBackgrounds},
    {"the level panels", makePanels},
    {"the panel digits", makePanelDigits},
    {"the miniature sheets", makeMiniSheets},
    {"the hero's sheet", makeHeroSheet},
    {"the explosion", makeExplosionSheet},
    {"the monster sheets", makeMonsterSheets},
    {"the interface pictures", makeInterfacePictures},
    {"the screens", makeScreenPictures},
    {"the help page", makeHelpPage},
    {"the sound effects", makeSoundEffects},
    {"the music", makeMusic},
};

static int usage() {
  fprintf(stderr, "usage: mkdata FOLDER [--png PREVIEWS [--zoom N]] [--contact FILE.png]\n");
  return 2;
}

// contact stays null without --contact.
static bool readArguments(int argc, char **argv, COutput *out, const char **contact) {
  if (argc < 2 || argv[1][0] == '-') return false;
  out->root = argv[1];
  for (int i = 2; i < argc; i++) {
    if (i + 1 < argc && strcmp(argv[i], "--png") == 0) {
      out->previewRoot = argv[++i];
    } else if (i + 1 < argc && strcmp(argv[i], "--zoom") == 0) {
      out->previewZoom = atoi(argv[++i]);
      if (out->previewZoom < 1 || out->previewZoom > 16) return false;
    } else if (i + 1 < argc && strcmp(argv[i], "--contact") == 0) {
      *contact = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

int main(int argc, char **argv) {
  COutput out;
  const char *contact = nullptr;
  if (!readArguments(argc, argv, &out, &contact)) return usage();
  if (!makeFolders(out.root)) return 1;
  CFonts fonts;
  if (!fonts.load()) return 1;
  for (const sStep &step : kSteps) {
    if (!step.make(out, fonts)) {
      fprintf(stderr, "mkdata: could not make %s\n", step.what);
      return 1;
    }
  }
  if (contact && !writeContactSheet(out, fonts, contact)) return 1;
  return 0;
}
