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
// counted, and one that passes again must leave the list.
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
          "leveldesign: %s\nusage: leveldesign [--full] [--seconds N] [--known FILE] LEVELS ROOT "
          "[NAME ...]\n",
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

bool isPicked(const std::vector<std::string> &names, const std::string &name) {
  if (names.empty()) return true;
  for (const std::string &n : names)
    if (name.compare(0, n.size(), n) == 0) return true;
  return false;
}

} // namespace

int main(int argc, char **argv) {
  bool full = false;
  long seconds = 60;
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
      if (!readKnown(argv[++i], &known)) return usage(("cannot read " + std::string(argv[i])).c_str());
    } else if (arg.size() > 1 && arg[0] == '-') {
      return usage(("unknown option " + arg).c_str());
    } else {
      args.push_back(arg);
    }
  }
  if (args.size() < 2) return usage("a levels folder and a root folder are needed");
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
  for (const std::string &file : files) {
    sLevelSource source;
    sSourceError fault;
    if (!readLevelSourceFile(file, &source, &fault)) {
      printf("%s\n", fault.text().c_str());
      failed++;
      continue;
    }
    for (const sCheck &c : checkLevel(source, settings)) {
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
  return failed ? 1 : 0;
}
