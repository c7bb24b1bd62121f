// leveldesign: the design checks of the level set, played on the real game,
// headless. For each level it says whether walking straight to the exit
// finishes it (it must not), whether its idea (its needs: line) is needed,
// whether each door is reached by its replay and leads into the level
// behind, and how much of the clock the best solution leaves.
//
//   leveldesign [--full] [--seconds N] [--known FILE] LEVELS ROOT [NAME ...]
//
// LEVELS is the folder of the sources with solutions/ and doors/ in it,
// ROOT the folder holding the compiled data/; a NAME (L001, or a beginning
// of names: L01, S) picks levels. The plain form plays the replays and
// searches 10 seconds a needs: word (what CI runs); --full also searches for
// a better solution than the replay's, N seconds a search (60). FILE lists
// the failures known and left to the level set's next edition, one
// "NAME what" a line ("S015 straight walk"): they are reported, not
// counted, and one that passes again must leave the list. With --undecided
// FILE, the plain form does not search again a needs: check listed there as
// left undecided on the same source (its bytes' hash); --record rewrites FILE
// with the needs: checks this run left undecided, keeping the lines of the
// levels it did not check.
// Exit status 0 when no check failed, 1 when one did, 2 for a bad command line.
#include "designchecks.h"
#include "levelfile.h"
#include "main.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

int usage(const char *why) {
  fprintf(stderr,
          "leveldesign: %s\nusage: leveldesign [--full] [--seconds N] [--known FILE] "
          "[--undecided FILE [--record]] LEVELS ROOT [NAME ...]\n",
          why);
  return 2;
}

const char *resultText(ECheckResult r) {
  return r == CHECK_PASSED ? "ok" : r == CHECK_FAILED ? "FAILED" : "undecided";
}

// The known failures, "NAME what" a line; # starts a remark.
bool readKnown(const std::string &path, std::set<std::string> *known) {
  std::ifstream in(path);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty() && line[0] != '#') known->insert(line);
  }
  return true;
}

// A needs: check left undecided on a source: "L070 needs bombs 3fa2..." a
// line, the hash last.
struct sUndecided {
  std::string level, what, hash;
};

bool readUndecided(const std::string &path, std::vector<sUndecided> *list) {
  std::ifstream in(path);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    const size_t first = line.find(' '), last = line.rfind(' ');
    if (line.empty() || line[0] == '#' || first == std::string::npos || first == last) continue;
    list->push_back(
        {line.substr(0, first), line.substr(first + 1, last - first - 1), line.substr(last + 1)});
  }
  return true;
}

bool writeUndecided(const std::string &path, std::vector<sUndecided> list) {
  std::sort(list.begin(), list.end(), [](const sUndecided &a, const sUndecided &b) {
    return a.level != b.level ? a.level < b.level : a.what < b.what;
  });
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "# The needs: checks the solver left undecided, each on the source whose\n"
         "# bytes have the hash given: leveldesign does not search them again while\n"
         "# the source stays the same. Written by leveldesign --record.\n";
  for (const sUndecided &u : list) out << u.level << " " << u.what << " " << u.hash << "\n";
  return static_cast<bool>(out);
}

// FNV-1a of a file's bytes, in hex: tells a source changed since.
std::string sourceHash(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  uint64_t hash = 1469598103934665603ull;
  for (char c; in.get(c);) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  char text[17];
  snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

bool isPicked(const std::vector<std::string> &names, const std::string &name) {
  if (names.empty()) return true;
  for (const std::string &n : names)
    if (name.compare(0, n.size(), n) == 0) return true;
  return false;
}

} // namespace

int main(int argc, char **argv) {
  bool full = false, record = false;
  long seconds = 60;
  std::string undecidedPath;
  std::vector<sUndecided> undecidedList;
  std::set<std::string> known;
  std::vector<std::string> args;
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    if (arg == "--full") {
      full = true;
    } else if (arg == "--seconds" && i + 1 < argc) {
      char *end = nullptr;
      seconds = strtol(argv[++i], &end, 10);
      if (*end || seconds < 1 || seconds > 86400) return usage("bad --seconds");
    } else if (arg == "--known" && i + 1 < argc) {
      if (!readKnown(argv[++i], &known))
        return usage(("cannot read " + std::string(argv[i])).c_str());
    } else if (arg == "--undecided" && i + 1 < argc) {
      // A list not written yet is an empty one, for --record to start.
      undecidedPath = argv[++i];
      if (std::filesystem::exists(undecidedPath) && !readUndecided(undecidedPath, &undecidedList))
        return usage(("cannot read " + undecidedPath).c_str());
    } else if (arg == "--record") {
      record = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return usage(("unknown option " + arg).c_str());
    } else {
      args.push_back(arg);
    }
  }
  if (args.size() < 2) return usage("a levels folder and a root folder are needed");
  if (record && undecidedPath.empty()) return usage("--record needs --undecided FILE");
  const std::string levels = args[0], data = args[1] + "/data";
  const std::vector<std::string> names(args.begin() + 2, args.end());
  if (!startHeadlessTool(data.c_str(), "leveldesign")) {
    fprintf(stderr, "leveldesign: no compiled levels in %s\n", data.c_str());
    return 1;
  }
  sDesignSettings settings;
  settings.solutions = levels + "/solutions";
  settings.doors = levels + "/doors";
  if (full) {
    settings.needsMilliseconds = static_cast<uint32_t>(seconds) * 1000;
    settings.searchMilliseconds = static_cast<uint32_t>(seconds) * 1000;
  }
  std::vector<std::string> files;
  std::error_code error;
  for (const auto &entry : std::filesystem::directory_iterator(levels, error)) {
    const std::string file = entry.path().filename().string();
    char type;
    int32_t number;
    if (!parseLevelFileName(file, &type, &number)) continue;
    if (!isPicked(names, file.substr(0, 4))) continue;
    files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  if (files.empty()) return usage(("no level sources in " + levels).c_str());
  int failed = 0, undecided = 0, tolerated = 0;
  std::set<std::string> checked;
  std::vector<sUndecided> leftUndecided;
  for (const std::string &file : files) {
    sLevelSource source;
    sSourceError fault;
    if (!readLevelSourceFile(file, &source, &fault)) {
      printf("%s\n", fault.text().c_str());
      failed++;
      continue;
    }
    const std::string name = std::filesystem::path(file).filename().string().substr(0, 4);
    const std::string hash = sourceHash(file);
    checked.insert(name);
    settings.undecidedBefore.clear();
    if (!full)
      for (const sUndecided &u : undecidedList)
        if (u.level == name && u.hash == hash)
          settings.undecidedBefore.insert(u.level + " " + u.what);
    for (const sCheck &c : checkLevel(source, settings)) {
      if (c.result == CHECK_UNDECIDED && c.what.compare(0, 6, "needs ") == 0)
        leftUndecided.push_back({c.level, c.what, hash});
      const bool isKnown = known.count(c.level + " " + c.what) > 0;
      const char *result = resultText(c.result);
      if (isKnown && c.result == CHECK_FAILED) {
        result = "known";
        tolerated++;
      } else if (isKnown) {
        result = "FAILED: passes now, take it off the known list";
        failed++;
      } else {
        failed += c.result == CHECK_FAILED;
      }
      undecided += c.result == CHECK_UNDECIDED;
      printf("%s %s: %s (%s)\n", c.level.c_str(), c.what.c_str(), result, c.detail.c_str());
    }
    fflush(stdout);
  }
  printf("%zu levels: %d checks failed, %d known failures, %d undecided\n", files.size(), failed,
         tolerated, undecided);
  if (record) {
    for (const sUndecided &u : undecidedList)
      if (!checked.count(u.level)) leftUndecided.push_back(u);
    if (!writeUndecided(undecidedPath, leftUndecided)) {
      fprintf(stderr, "leveldesign: cannot write %s\n", undecidedPath.c_str());
      return 1;
    }
  }
  return failed ? 1 : 0;
}
