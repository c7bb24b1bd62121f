// The configuration file beside the executable. Every INI file the game reads
// is written with CR LF line ends.
#include "steps.h"

bool makeConfigFile(COutput &out, const CFonts &) {
  return out.writeText("pebbrin.ini", "[DATA]\r\nSITE=www.pebbrin.example\r\n");
}
