// levelc: the level compiler. Reads the level sources of a folder, checks
// them, and writes the map files and the two index files the game reads.
//
//   levelc LEVELS ROOT
//
// LEVELS holds L001.txt ..., S<n>.txt, E<n>.txt and order.txt; the files go to
// ROOT/data. A bad source is reported with its file, line and column, and
// nothing is written.
#include "levelset.h"

#include <cstdio>

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: levelc LEVELS ROOT\n");
    return 2;
  }
  sLevelSet set;
  std::vector<sSourceError> errors;
  if (!readLevelSet(argv[1], &set, &errors)) {
    for (const sSourceError &e : errors) fprintf(stderr, "%s\n", e.text().c_str());
    return 1;
  }
  std::string error;
  if (!writeLevelSet(set, argv[2], &error)) {
    fprintf(stderr, "levelc: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
