// KMiscTools: the program's folder and data file names, the clock, waits,
// message boxes, the year and the browser.
//
// The game names its files with backslashes and in the letter case of the
// system it was made on ("data\Intro\IntroGauche.bmp"). Here a name becomes a
// '/' path; "data\..." names go to the data folder (beside the executable, or
// the installed one, or --data), and a name whose exact path is missing is
// looked up again component by component without regard to case. A name never
// leaves its folder: a ".." component names a file that does not exist.
#include "KMiscTools.h"

#include "KWindow.h"

#include <SDL.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <map>
#include <spawn.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

char s_currentFilePath[PATH_MAX];
char s_builtPath[PATH_MAX];
uint64_t s_unitsPerSecond;
bool s_headless;
std::string s_dataFolderOverride;
// Case-insensitive matches found so far: "<folder>/<lowercased name>" -> name on disk.
std::map<std::string, std::string> s_foldCache;
// Browser launchers not yet reaped.
std::vector<pid_t> s_launchers;
bool s_refusalReported;

// The name that stands for a refused one: it does not exist in the folder.
const char kRefusedName[] = ".refused-name";

bool pathExists(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

bool isDirectory(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string lowered(const std::string &s) {
  std::string out(s);
  for (char &c : out) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return out;
}

// The entry of folder whose name matches name without regard to case; empty when none.
std::string findFolded(const std::string &folder, const std::string &name) {
  const std::string key = folder + "/" + lowered(name);
  auto it = s_foldCache.find(key);
  if (it != s_foldCache.end()) {
    if (pathExists(folder + "/" + it->second)) return it->second;
    s_foldCache.erase(it);
  }
  DIR *dir = opendir(folder.c_str());
  if (!dir) return std::string();
  std::string found;
  while (struct dirent *entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  if (!found.empty()) s_foldCache[key] = found;
  return found;
}

// Splits a '/' name into its components, dropping empty and "." ones; false
// when a component climbs out with "..".
bool splitName(const std::string &name, std::vector<std::string> &parts) {
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    std::string part = name.substr(start, end - start);
    if (part == "..") return false;
    if (!part.empty() && part != ".") parts.push_back(part);
    start = end + 1;
  }
  return true;
}

// A portable copy (or a build) keeps its data folder beside the executable.
bool dataBesideProgram() {
  return isDirectory(std::string(s_currentFilePath) + "/data");
}

// The folder of an installed game's own files: its data and pebbrin.ini.
std::string installedFolder() {
  // Wherever its prefix was moved: <prefix>/bin and <prefix>/share.
  std::string besidePrefix = std::string(s_currentFilePath) + "/../share/pebbrin";
  if (isDirectory(besidePrefix + "/data")) return besidePrefix;
  return PEBBRIN_INSTALLED_FOLDER;
}

std::string dataFolder() {
  if (!s_dataFolderOverride.empty()) return s_dataFolderOverride;
  if (dataBesideProgram()) return std::string(s_currentFilePath) + "/data";
  return installedFolder() + "/data";
}

// The game's other files (pebbrin.ini) sit where its data folder does: in an
// installed game's share/pebbrin, else beside the executable.
std::string gameFolder() {
  if (!dataBesideProgram()) {
    std::string installed = installedFolder();
    if (isDirectory(installed + "/data")) return installed;
  }
  return s_currentFilePath;
}

// Joins the components below base, finding each one without regard to case
// when the exact path is missing.
std::string resolveBelow(const std::string &base, const std::vector<std::string> &parts,
                         size_t first) {
  std::string exact = base;
  for (size_t i = first; i < parts.size(); i++) exact += "/" + parts[i];
  if (pathExists(exact)) return exact;
  std::string path = base;
  for (size_t i = first; i < parts.size(); i++) {
    std::string next = path + "/" + parts[i];
    if (!pathExists(next)) {
      std::string match = findFolded(path, parts[i]);
      if (!match.empty()) next = path + "/" + match;
    }
    path = next;
  }
  return path;
}

std::string buildPath(const char *filename) {
  std::string name(filename ? filename : "");
  if (!name.empty() && (name[0] == '\\' || name[0] == ':' || name[0] == '/')) name.erase(0, 1);
  for (char &c : name)
    if (c == '\\') c = '/';
  std::vector<std::string> parts;
  if (!splitName(name, parts)) {
    if (!s_refusalReported) {
      fprintf(stderr, "makeFilePath: refused a name that leaves its folder: %s\n", filename);
      s_refusalReported = true;
    }
    return std::string(s_currentFilePath) + "/" + kRefusedName;
  }
  if (!parts.empty() && strcasecmp(parts[0].c_str(), "data") == 0)
    return resolveBelow(dataFolder(), parts, 1);
  return resolveBelow(gameFolder(), parts, 0);
}

void setProgramFolder(const char *path) {
  snprintf(s_currentFilePath, sizeof(s_currentFilePath), "%s", path);
  size_t len = strlen(s_currentFilePath);
  while (len > 1 && s_currentFilePath[len - 1] == '/') s_currentFilePath[--len] = '\0';
}

void reapLaunchers() {
  for (size_t i = 0; i < s_launchers.size();) {
    if (waitpid(s_launchers[i], nullptr, WNOHANG) != 0) {
      s_launchers.erase(s_launchers.begin() + static_cast<long>(i));
    } else {
      i++;
    }
  }
}

} // namespace

void KMiscTools::initMiscTools() {
  char exe[PATH_MAX];
  ssize_t len = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
  if (len > 0) {
    exe[len] = '\0';
    char *slash = strrchr(exe, '/');
    if (slash == exe) {
      slash[1] = '\0';
    } else if (slash) {
      *slash = '\0';
    }
    setProgramFolder(exe);
  } else if (char *base = SDL_GetBasePath()) {
    setProgramFolder(base);
    SDL_free(base);
  } else {
    fprintf(stderr, "initMiscTools: the program's folder is unknown, using the current one\n");
    setProgramFolder(".");
  }
  initMillisecond();
}

const char *KMiscTools::makeFilePath(const char *filename) {
  memset(s_builtPath, 0, sizeof(s_builtPath));
  if (s_currentFilePath[0] == '\0') initMiscTools();
  std::string path = buildPath(filename);
  if (path.size() >= sizeof(s_builtPath)) {
    fprintf(stderr, "makeFilePath: the path of %s is too long (%zu bytes)\n",
            filename ? filename : "", path.size());
    exit(1);
  }
  memcpy(s_builtPath, path.c_str(), path.size() + 1);
  return s_builtPath;
}

void KMiscTools::messageBox(const char *title, const char *text) {
  if (!title) title = "";
  if (!text) text = "";
  fprintf(stderr, "%s: %s\n", title, text);
  if (!s_headless)
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, SDL_GetKeyboardFocus());
}

void KMiscTools::pause(int32_t milliseconds, bool pollevents) {
  const uint32_t start = getMilliseconds();
  for (;;) {
    // Signed, so that a clock that went back ends the wait.
    const int32_t elapsed = static_cast<int32_t>(getMilliseconds() - start);
    if (elapsed < 0) return;
    if (pollevents) KWindow::processEvents();
    if (elapsed >= milliseconds || s_headless || KWindow::isQuit()) return;
    SDL_Delay(1);
  }
}

int32_t KMiscTools::getYear() {
  time_t now = time(nullptr);
  struct tm local;
  if (!localtime_r(&now, &local)) return 0;
  return local.tm_year + 1900;
}

void KMiscTools::initMillisecond() {
  s_unitsPerSecond = SDL_GetPerformanceFrequency();
}

uint32_t KMiscTools::getMilliseconds() {
  if (s_unitsPerSecond == 0) initMillisecond();
  const uint64_t counts = SDL_GetPerformanceCounter();
  // Seconds and remainder apart: counts * 1000 would overflow after some
  // months of uptime on a nanosecond counter.
  const uint64_t ms =
      counts / s_unitsPerSecond * 1000 + counts % s_unitsPerSecond * 1000 / s_unitsPerSecond;
  return static_cast<uint32_t>(ms);
}

void KMiscTools::launchURL(const char *url, bool maximised) {
  // The browser decides its own window size.
  (void)maximised;
  if (!url) return;
  if (s_headless) {
    fprintf(stderr, "launchURL: %s (not opened, headless)\n", url);
    return;
  }
  reapLaunchers();
  // The address is one argument of xdg-open, never shell text.
  std::string program = "xdg-open";
  std::string address = url;
  char *argv[] = {&program[0], &address[0], nullptr};
  pid_t pid;
  int err = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (err != 0) {
    fprintf(stderr, "launchURL: cannot start xdg-open: %s\n", strerror(err));
    return;
  }
  s_launchers.push_back(pid);
}

void KMiscTools::setHeadless(bool value) {
  s_headless = value;
}

bool KMiscTools::isHeadless() {
  return s_headless;
}

void KMiscTools::setDataFolder(const char *dir) {
  s_dataFolderOverride = dir ? dir : "";
  while (s_dataFolderOverride.size() > 1 && s_dataFolderOverride.back() == '/')
    s_dataFolderOverride.pop_back();
}

const char *KMiscTools::getProgramFolder() {
  if (s_currentFilePath[0] == '\0') initMiscTools();
  return s_currentFilePath;
}
