// KIniReader: a small INI text held in memory, answering look-ups of one value
// by section and key with a plain byte search (no trimming, no comments).
#pragma once

#include <cstdint>

class KIniReader {
public:
  KIniReader();
  ~KIniReader();

  // Reads the whole file; false (and the old text kept) when it cannot be opened.
  bool setIni(const char *iniFile);
  // Copies the value of [section] variable= into buffer; false when not found.
  bool getString(const char *section, const char *variable, char *buffer, int32_t bufferlen);
  // The value read as a decimal integer; 0 when not found.
  int32_t getValue(const char *section, const char *variable);

  char iniFilename[260];
  char *memIni;
  int32_t memIniLen;
};
