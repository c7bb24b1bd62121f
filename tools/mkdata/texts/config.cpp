// The configuration file beside the executable. Every INI file the game reads
// is written with CR LF line ends.
#include "steps.h"
#include "texts/site.h"

#include <string>

bool makeConfigFile(COutput &out, const CFonts &) {
  const std::string text = std::string("[DATA]\r\nSITE=") + kSiteAddress + "\r\n";
  return out.writeText("pebbrin.ini", text.c_str());
}
