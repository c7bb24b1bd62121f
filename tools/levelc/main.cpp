// levelc: the level compiler. Reads level sources, checks them, and writes
// the map files (and, for the level set, the two index files) the game reads.
// Its command line is levelc.h.
#include "levelc.h"

int main(int argc, char **argv) {
  return levelcMain(argc, argv);
}
