// output: where mkdata writes. Every file goes below the folder beside the
// executable; pictures can also be written as enlarged PNG previews for review.
// Failures are reported on stderr with the path and the reason.
#pragma once

#include "common/bmp.h"

#include <cstdint>
#include <string>
#include <vector>

class COutput {
public:
  COutput();

  // Writes a picture to the root folder; name uses slashes ("data/intro/icon.bmp").
  bool writePicture(const char *name, const sImage &image);
  // Flattens a drawing with its transparent parts turned to pure blue, then writes it.
  bool writeKeyed(const char *name, cairo_surface_t *canvas);
  // Flattens a drawing onto a background colour (no pure blue left), then writes it.
  bool writeOpaque(const char *name, cairo_surface_t *canvas, sRgb background);
  // Writes a text file exactly as given (callers choose the line ends).
  bool writeText(const char *name, const char *text);

  std::string root;        // the folder beside the executable
  std::string previewRoot; // empty: no PNG previews
  int32_t previewZoom;     // whole-pixel enlargement of the previews
  // Every picture written so far, by name, in order: the contact sheet shows them.
  std::vector<std::string> pictures;
};

// Creates the folder and its parents; false (with a message) when it cannot.
bool makeFolders(const std::string &folder);
