// KSaveFile: the save folder and atomic saves (temporary file, flush, sync,
// rename), so the old save survives any failure on the way.
#include "KSaveFile.h"

#include "KMiscTools.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string s_saveFolder;

bool isDirectory(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p: creates every missing folder of path; true when path is a folder.
bool makeFolders(const std::string &path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    mkdir(path.substr(0, slash).c_str(), 0755);
  }
  mkdir(path.c_str(), 0755);
  return isDirectory(path);
}

std::string withoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// access(W_OK) alone is not enough (read-only mounts, ACLs): try a file.
bool canCreateFileIn(const std::string &folder) {
  if (access(folder.c_str(), W_OK) != 0) return false;
  std::string probe = folder + "/.pebbrin-write-test-" + std::to_string(getpid());
  int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}

std::string userDataFolder() {
  const char *xdg = getenv("XDG_DATA_HOME");
  // Relative values are to be ignored.
  if (xdg && xdg[0] == '/') return withoutTrailingSlashes(xdg);
  const char *home = getenv("HOME");
  if (!home || !home[0]) {
    const struct passwd *user = getpwuid(getuid());
    home = user ? user->pw_dir : "/tmp";
  }
  return withoutTrailingSlashes(home) + "/.local/share";
}

// Makes sure the folder of a save exists even if it was removed meanwhile.
bool folderReady(const std::string &folder) {
  return isDirectory(folder) || makeFolders(folder);
}

void syncFolder(const std::string &folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

} // namespace

std::string KSaveFile::chooseSaveFolder(const char *programFolder) {
  // Only a portable copy, which carries its data folder, saves beside itself:
  // an installed game's folder (/usr/bin) may be writable, by root.
  if (programFolder && programFolder[0] && isDirectory(std::string(programFolder) + "/data") &&
      canCreateFileIn(programFolder))
    return programFolder;
  std::string folder = userDataFolder() + "/pebbrin";
  if (!makeFolders(folder)) fprintf(stderr, "KSaveFile: cannot create %s\n", folder.c_str());
  return folder;
}

void KSaveFile::setSaveFolder(const char *dir) {
  if (!dir || !dir[0]) {
    s_saveFolder.clear();
    return;
  }
  s_saveFolder = withoutTrailingSlashes(dir);
  if (!makeFolders(s_saveFolder)) fprintf(stderr, "KSaveFile: cannot create %s\n", dir);
}

std::string KSaveFile::getSaveFolder() {
  if (s_saveFolder.empty()) s_saveFolder = chooseSaveFolder(KMiscTools::getProgramFolder());
  return s_saveFolder;
}

std::string KSaveFile::makeSavePath(const char *name) {
  return getSaveFolder() + "/" + (name ? name : "");
}

long KSaveFile::read(const char *name, void *buffer, size_t maxLen) {
  FILE *file = fopen(makeSavePath(name).c_str(), "rb");
  if (!file) return -1;
  const size_t got = maxLen > 0 ? fread(buffer, 1, maxLen, file) : 0;
  fclose(file);
  return static_cast<long>(got);
}

bool KSaveFile::write(const char *name, const void *data, size_t len) {
  const std::string target = makeSavePath(name);
  // A name may hold a folder of the save folder ("levels/mine.txt").
  const std::string folder = target.substr(0, target.find_last_of('/'));
  const std::string temporary = target + ".tmp";
  if (!folderReady(folder)) {
    fprintf(stderr, "KSaveFile: %s not saved: no folder %s\n", target.c_str(), folder.c_str());
    return false;
  }
  FILE *file = fopen(temporary.c_str(), "wb");
  if (!file) {
    fprintf(stderr, "KSaveFile: %s not saved: %s\n", target.c_str(), strerror(errno));
    return false;
  }
  bool ok = len == 0 || fwrite(data, 1, len, file) == len;
  ok = ok && fflush(file) == 0;
  ok = ok && fsync(fileno(file)) == 0;
  ok = fclose(file) == 0 && ok;
  ok = ok && rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    const int error = errno;
    unlink(temporary.c_str());
    fprintf(stderr, "KSaveFile: %s not saved: %s\n", target.c_str(), strerror(error));
    return false;
  }
  syncFolder(folder);
  return true;
}
