// KLog: the kit's log. The game builds it in the mode that opens no file.
#pragma once

#include <cstdio>

enum KLogFileType { kLogKeepFilesOpen = 1, kLogOpenAndCloseFiles = 2 };

class KLog {
public:
  explicit KLog(KLogFileType kLogFileType);
  ~KLog();

  bool _logInfo;
  FILE *_info;
  bool _logError;
  FILE *_error;
  bool _logFatal;
  FILE *_fatal;
  bool _logDebug;
  FILE *_debug;
  KLogFileType _logFileType;
};

extern KLog _kLog;
