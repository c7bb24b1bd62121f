/*
 * Moves levels between disk and memory: source text comes in through readSourceText to the parser,
 * and a parsed level goes out through levelMapFile and encodeMapFile to writeFileBytes. The
 * functions that can fail return false and leave the reason in an output string or error.
 */
#include "levelfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

bool readSourceText(const std::string &path, std::string *text, std::string *why) {
  text->clear();
  errno = 0;
  FILE *file = fopen(path.c_str(), "rb");
  if (!file) {
    *why = "cannot read it: " + std::string(strerror(errno));
    return false;
  }
  char buffer[4096];
  size_t got = 0;
  // A file of exactly the limit passes the size test, and a longer one overshoots by at most one
  // buffer, which is how the check below tells them apart.
  while ((got = fread(buffer, 1, sizeof(buffer), file)) > 0 && text->size() <= kMaxSourceBytes)
    text->append(buffer, got);
  const bool damaged = ferror(file) != 0;
  fclose(file);
  if (damaged) {
    *why = "cannot read it";
    return false;
  }
  if (text->size() > kMaxSourceBytes) {
    *why = "it is larger than " + std::to_string(kMaxSourceBytes >> 20) +
           " MiB, far too large for a level source";
    return false;
  }
  return true;
}

bool readLevelSourceFile(const std::string &path, sLevelSource *level, sSourceError *error) {
  std::string text, why;
  if (readSourceText(path, &text, &why)) return parseLevelSource(path, text, level, error);
  *level = sLevelSource();
  *error = sSourceError();
  error->file = path;
  error->message = why;
  return false;
}

sMapFile levelMapFile(const sLevelSource &level) {
  sMapFile map;
  map.description = std::to_string(level.time);
  map.sourcePictureName = level.world + ".bmp";
  map.width = level.width;
  map.height = level.height;
  map.ids = level.ids;
  return map;
}

bool writeFileBytes(const std::string &path, const std::string &bytes, std::string *why) {
  errno = 0;
  FILE *file = fopen(path.c_str(), "wb");
  bool written = file && fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Buffered bytes may reach the disk only at fclose, so its failure counts as a failed write.
  if (file && fclose(file) != 0) written = false;
  if (!written) *why = "cannot write " + path + ": " + strerror(errno);
  return written;
}

bool writeLevelMapFile(const sLevelSource &level, const std::string &path, std::string *why) {
  const std::vector<uint8_t> bytes = encodeMapFile(levelMapFile(level));
  // Tested before the file is opened, so a refused level leaves an existing map as it was.
  if (bytes.empty()) {
    *why = "no map can hold " + level.file;
    return false;
  }
  return writeFileBytes(path, std::string(bytes.begin(), bytes.end()), why);
}
