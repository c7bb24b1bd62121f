// KLog: the kit's log. The game's own log opens no file; diagnostics go to stderr.
#include "KLog.h"

KLog _kLog(kLogOpenAndCloseFiles);

KLog::KLog(KLogFileType kLogFileType)
    : _logInfo(false), _info(nullptr), _logError(true), _error(nullptr), _logFatal(true),
      _fatal(nullptr), _logDebug(true), _debug(nullptr), _logFileType(kLogFileType) {
  if (_logFileType != kLogKeepFilesOpen) return;
  // In the current folder, as the log has always been written.
  _info = fopen("infos.log", "w");
  _error = fopen("errors.log", "w");
  _fatal = fopen("fatals.log", "w");
  _debug = fopen("debug.log", "w");
}

KLog::~KLog() {
  if (_logFileType != kLogKeepFilesOpen) return;
  FILE **files[] = {&_info, &_error, &_fatal, &_debug};
  for (FILE **file : files) {
    if (*file) fclose(*file);
    *file = nullptr;
  }
}
