// The thin executable: everything lives in pebbrin_core.
#include "main.h"

int main(int argc, char **argv) { return pebbrinMain(argc, argv); }
