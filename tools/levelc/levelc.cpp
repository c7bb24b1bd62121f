/*
 * Chooses by the argument count and the first argument between a whole level folder and a single
 * source, and turns the outcome into the exit status. Either way the reading and checking come
 * first, so a fault found in a source ends the run before the writer is called.
 */
#include "levelc.h"

#include "levelfile.h"
#include "levelset.h"

#include <cstdio>
#include <cstring>

namespace {

const char *const kUsage =
    "usage: levelc LEVELS ROOT\n"
    "       levelc --one SOURCE MAP\n"
    "\n"
    "  LEVELS ROOT       compile the level set of the folder LEVELS (L001.txt, S005.txt,\n"
    "                    E010.txt ... and order.txt) into ROOT/data: a map file a level in\n"
    "                    ROOT/data/maps, and levels.ini and levelsorder.ini\n"
    "  --one SOURCE MAP  compile one level source into the map file MAP; a source named\n"
    "                    like the set's takes its type from its name, any other is a\n"
    "                    normal level\n"
    "\n"
    "A fault is reported with its file, line and column, and nothing is written.\n";

int compileSet(const char *folder, const char *root) {
  sLevelSet set;
  std::vector<sSourceError> errors;
  // The reader collects the faults of all the files, so one run shows every one it found, where
  // compileOne stops at its first.
  if (!readLevelSet(folder, &set, &errors)) {
    for (const sSourceError &e : errors) fprintf(stderr, "%s\n", e.text().c_str());
    return 1;
  }
  std::string error;
  if (!writeLevelSet(set, root, &error)) {
    fprintf(stderr, "levelc: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

int compileOne(const char *source, const char *map) {
  sLevelSource level;
  sSourceError error;
  if (!readLevelSourceFile(source, &level, &error)) {
    fprintf(stderr, "%s\n", error.text().c_str());
    return 1;
  }
  std::string why;
  if (!writeLevelMapFile(level, map, &why)) {
    fprintf(stderr, "levelc: %s\n", why.c_str());
    return 1;
  }
  return 0;
}

} // namespace

int levelcMain(int argc, char **argv) {
  if (argc == 2 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) {
    fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 4 && strcmp(argv[1], "--one") == 0) return compileOne(argv[2], argv[3]);
  // The dash test keeps an incomplete "levelc --one SOURCE", which also has three arguments with
  // the program's name, from being taken for a folder named --one.
  if (argc == 3 && argv[1][0] != '-') return compileSet(argv[1], argv[2]);
  fputs(kUsage, stderr);
  return 2;
}
