// levelc: the level compiler's command line, apart from main so that the
// tests run it as the build does.
//
//   levelc LEVELS ROOT         the level set of the folder LEVELS into ROOT/data
//   levelc --one SOURCE MAP    one level source, of any file name, into the map file MAP
#pragma once

// Runs the compiler on its arguments; the exit status (0 done, 1 a fault
// reported on stderr, 2 a wrong command line, with the usage).
int levelcMain(int argc, char **argv);
