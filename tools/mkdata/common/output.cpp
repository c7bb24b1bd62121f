/*
 * Turns finished drawings and texts into files below the root folder, creating the folders on the
 * way. The keyed and opaque variants only flatten the canvas and pass it to writePicture, which
 * writes the BMP, records its name and then adds the preview. root has to be set before the first
 * write, and previewRoot before the first picture that needs a preview.
 */
#include "common/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

COutput::COutput() : previewZoom(1) {}

static void reportFailure(const std::string &path) {
  fprintf(stderr, "mkdata: cannot write %s: %s\n", path.c_str(), strerror(errno));
}

bool makeFolders(const std::string &folder) {
  // The search starts at 1 so that a leading slash is not taken for an empty folder name. "/a/b"
  // makes "/a" at the first step, then finds no more slashes and makes "/a/b".
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    std::string part = folder.substr(0, slash);
    if (!part.empty() && mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
      reportFailure(part);
      return false;
    }
    if (slash == std::string::npos) return true;
  }
}

static bool makeParentFolders(const std::string &path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 || makeFolders(path.substr(0, slash));
}

static bool writePreview(const std::string &path, const sImage &image, int32_t zoom) {
  cairo_surface_t *surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width * zoom, image.height * zoom);
  unsigned char *data = cairo_image_surface_get_data(surface);
  int32_t stride = cairo_image_surface_get_stride(surface);
  for (int32_t y = 0; y < image.height * zoom; y++) {
    uint32_t *row = reinterpret_cast<uint32_t *>(data + y * stride);
    for (int32_t x = 0; x < image.width * zoom; x++) {
      // Whole-number division repeats each pixel: at zoom 3, columns 0 to 2 show picture column 0
      // and columns 3 to 5 show column 1.
      const uint8_t *p =
          image.pixels.data() + (static_cast<size_t>(y / zoom) * image.width + x / zoom) * 3;
      row[x] = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
  }
  cairo_surface_mark_dirty(surface);
  cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    fprintf(stderr, "mkdata: cannot write %s: %s\n", path.c_str(), cairo_status_to_string(status));
    return false;
  }
  return true;
}

bool COutput::writePicture(const char *name, const sImage &image) {
  std::string path = root + "/" + name;
  if (!makeParentFolders(path)) return false;
  errno = 0;
  if (!writeBmp(path.c_str(), image)) {
    reportFailure(path);
    return false;
  }
  // Recorded before the preview is tried, so a failed preview still leaves the name listed.
  pictures.push_back(name);
  if (previewRoot.empty()) return true;
  std::string preview = previewRoot + "/" + name;
  // Swaps the last four characters, so the name has to end in a dot and three letters.
  preview.replace(preview.size() - 4, 4, ".png");
  return makeParentFolders(preview) && writePreview(preview, image, previewZoom);
}

bool COutput::writeKeyed(const char *name, cairo_surface_t *canvas) {
  return writePicture(name, flattenKeyed(canvas));
}

bool COutput::writeOpaque(const char *name, cairo_surface_t *canvas, sRgb background) {
  return writePicture(name, flattenOpaque(canvas, background));
}

bool COutput::writeText(const char *name, const char *text) {
  std::string path = root + "/" + name;
  if (!makeParentFolders(path)) return false;
  errno = 0;
  FILE *file = fopen(path.c_str(), "wb");
  bool written = file && fwrite(text, 1, strlen(text), file) == strlen(text);
  if (file && fclose(file) != 0) written = false;
  if (!written) reportFailure(path);
  return written;
}
