// KIniReader: the file's bytes are held as they are, with no terminator, so
// every search here is bounded by memIniLen.
#include "KIniReader.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// First occurrence of a non-empty needle in [from, end); null when there is none.
const char *findBytes(const char *from, const char *end, const char *needle) {
  const char *found = std::search(from, end, needle, needle + strlen(needle));
  return found == end ? nullptr : found;
}

// The end of a value: its carriage return, else (a file with bare line feeds
// or a last line with no line end) its line feed, else the end of the text.
const char *valueEnd(const char *value, const char *end) {
  const char *cr = static_cast<const char *>(memchr(value, '\r', static_cast<size_t>(end - value)));
  if (cr) return cr;
  const char *lf = static_cast<const char *>(memchr(value, '\n', static_cast<size_t>(end - value)));
  return lf ? lf : end;
}

} // namespace

KIniReader::KIniReader() : memIni(nullptr), memIniLen(0) {
  iniFilename[0] = '\0';
}

KIniReader::~KIniReader() {
  delete[] memIni;
  memIni = nullptr;
}

bool KIniReader::setIni(const char *iniFile) {
  if (!iniFile) return false;
  snprintf(iniFilename, sizeof(iniFilename), "%s", iniFile);
  FILE *file = fopen(iniFile, "rb");
  if (!file) return false;
  delete[] memIni;
  memIni = nullptr;
  memIniLen = 0;
  long size = -1;
  if (fseek(file, 0, SEEK_END) == 0) size = ftell(file);
  if (size <= 0 || size > INT32_MAX || fseek(file, 0, SEEK_SET) != 0) {
    fclose(file);
    return false;
  }
  memIni = new (std::nothrow) char[static_cast<size_t>(size)];
  if (!memIni) {
    fclose(file);
    return false;
  }
  // A short read holds what came, and only that.
  const size_t got = fread(memIni, 1, static_cast<size_t>(size), file);
  fclose(file);
  if (got == 0) {
    delete[] memIni;
    memIni = nullptr;
    return false;
  }
  memIniLen = static_cast<int32_t>(got);
  return true;
}

bool KIniReader::getString(const char *section, const char *variable, char *buffer,
                           int32_t bufferlen) {
  if (!buffer || bufferlen <= 1) return false;
  memset(buffer, 0, static_cast<size_t>(bufferlen));
  if (!memIni || memIniLen <= 0 || !section || !variable) return false;
  const char *end = memIni + memIniLen;

  char sectionName[256];
  snprintf(sectionName, sizeof(sectionName), "[%s]", section);
  const char *sectionPosition = findBytes(memIni, end, sectionName);
  if (!sectionPosition) return false;

  // Not bounded by the section's end nor by a line's start: a key missing from
  // its section is taken from a later one, and "L1=" is found inside "EL1=".
  char variableName[256];
  snprintf(variableName, sizeof(variableName), "%s=", variable);
  const char *variablePosition = findBytes(sectionPosition, end, variableName);
  if (!variablePosition) return false;

  const char *value = variablePosition + strlen(variableName);
  size_t length = static_cast<size_t>(valueEnd(value, end) - value);
  if (length >= static_cast<size_t>(bufferlen)) length = static_cast<size_t>(bufferlen) - 1;
  memcpy(buffer, value, length);
  return true;
}

int32_t KIniReader::getValue(const char *section, const char *variable) {
  char values[256];
  if (!getString(section, variable, values, sizeof(values))) return 0;
  const long value = strtol(values, nullptr, 10);
  return static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}
