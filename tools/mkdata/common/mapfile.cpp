/*
 * Encodes a map in memory and writes it in one go, so a map that cannot be encoded leaves no file
 * or folder behind.
 */
#include "common/mapfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

bool writeMapFile(const COutput &out, const char *name, const sMapFile &map) {
  std::vector<uint8_t> bytes = encodeMapFile(map);
  if (bytes.empty()) {
    fprintf(stderr, "mkdata: the map %s does not fit the map format\n", name);
    return false;
  }
  std::string path = out.root + "/" + name;
  if (!makeFolders(path.substr(0, path.rfind('/')))) return false;
  errno = 0;
  FILE *file = fopen(path.c_str(), "wb");
  bool written = file && fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Closing flushes the last buffered bytes, so a full disk may show only here.
  if (file && fclose(file) != 0) written = false;
  if (!written) fprintf(stderr, "mkdata: cannot write %s: %s\n", path.c_str(), strerror(errno));
  return written;
}
