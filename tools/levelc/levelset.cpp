/*
 * Gathers a folder's level sources and its playing order into one set, checks them against each
 * other, and writes the map files and the two index files from it. Reading goes on after a fault,
 * so that the caller gets a list of them, and the cross check runs only on a set that was read
 * without one. Writing stops at the first failure and checks nothing itself, so a set should have
 * passed the reading first.
 */
#include "levelset.h"

#include "levelfile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The message in readOrder spells this number out, so the two change together.
const int32_t kMaxNormalLevels = 100;

sSourceError errorIn(const std::string &file, int line, const std::string &message) {
  sSourceError e;
  e.file = file;
  e.line = line;
  e.message = message;
  return e;
}

void readOrder(const std::string &folder, sLevelSet *set, std::vector<sSourceError> *errors) {
  const std::string path = folder + "/order.txt";
  std::string text, why;
  if (!readSourceText(path, &text, &why)) {
    errors->push_back(errorIn(path, 0, "cannot read the playing order: " + why));
    return;
  }
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(lines, line)) {
    lineNo++;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    char type = 0;
    int32_t number = 0;
    // With ".txt" added the source file's own name rule serves here too: L001 passes, while S005,
    // L1 and L000 are refused.
    if (!parseLevelFileName(line + ".txt", &type, &number) || type != 'L') {
      errors->push_back(errorIn(path, lineNo, "expected a normal level's name like L001"));
      continue;
    }
    // A repeated level is reported but still added; the fault alone makes readLevelSet fail.
    if (std::find(set->order.begin(), set->order.end(), number) != set->order.end())
      errors->push_back(errorIn(path, lineNo, line + " is already in the order"));
    set->order.push_back(number);
  }
  if (set->order.size() > static_cast<size_t>(kMaxNormalLevels))
    errors->push_back(errorIn(path, 0, "more than 100 normal levels"));
}

// The doors of a normal level need the levels behind them, and every secret
// or puzzle level needs the normal level it is reached from.
void crossCheck(const sLevelSet &set, const std::string &folder,
                std::vector<sSourceError> *errors) {
  // The pointers go into set.levels, which must not change while the map is in use.
  std::map<std::pair<char, int32_t>, const sLevelSource *> byName;
  for (const sLevelSource &l : set.levels) byName[{l.type, l.number}] = &l;
  // True when that level exists and at least one of its cells has the id. A missing level counts
  // as one without the door.
  const auto has = [&](char type, int32_t number, int32_t id) {
    const auto found = byName.find({type, number});
    return found != byName.end() &&
           std::count(found->second->ids.begin(), found->second->ids.end(), id) > 0;
  };
  // Id 3 is the secret door and 162 the enigmo door, 's' and 'g' in the default legend. S005, for
  // example, needs an L005 with at least one cell of id 3.
  for (const sLevelSource &l : set.levels) {
    if (l.type == 'L' && has('L', l.number, 3) && !byName.count({'S', l.number}))
      errors->push_back(errorIn(l.file, 0, "it has a secret door but no secret level"));
    if (l.type == 'L' && has('L', l.number, 162) && !byName.count({'E', l.number}))
      errors->push_back(errorIn(l.file, 0, "it has an enigmo door but no puzzle level"));
    if (l.type == 'S' && !has('L', l.number, 3))
      errors->push_back(errorIn(l.file, 0, "no normal level of its number has a secret door"));
    if (l.type == 'E' && !has('L', l.number, 162))
      errors->push_back(errorIn(l.file, 0, "no normal level of its number has an enigmo door"));
  }
  // Only this direction is checked: a normal level that order.txt leaves out is no fault here.
  for (int32_t number : set.order) {
    if (!byName.count({'L', number})) {
      char name[16];
      snprintf(name, sizeof(name), "L%03d", static_cast<int>(number));
      errors->push_back(errorIn(folder + "/order.txt", 0, std::string(name) + ".txt is missing"));
    }
  }
}

} // namespace

std::string mapFileName(const sLevelSource &level) {
  char name[16];
  snprintf(name, sizeof(name), "%c%03d.mapd", level.type, static_cast<int>(level.number));
  return name;
}

bool readLevelSet(const std::string &folder, sLevelSet *set, std::vector<sSourceError> *errors) {
  *set = sLevelSet();
  std::vector<std::string> files;
  std::error_code ec;
  // With ec given, a folder that can't be opened yields no entries instead of an exception, and is
  // reported after the loop.
  for (const fs::directory_entry &entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    char type = 0;
    int32_t number = 0;
    if (entry.is_regular_file() && parseLevelFileName(name, &type, &number))
      files.push_back(entry.path().string());
  }
  if (ec) errors->push_back(errorIn(folder, 0, "cannot read the folder: " + ec.message()));
  // A directory is listed in no fixed order; sorting makes levels.ini come out the same every
  // time.
  std::sort(files.begin(), files.end());
  for (const std::string &file : files) {
    sLevelSource level;
    sSourceError error;
    if (readLevelSourceFile(file, &level, &error))
      set->levels.push_back(level);
    else
      errors->push_back(error);
  }
  readOrder(folder, set, errors);
  // After a fault a level may be absent from the set, and the cross check would report it as
  // missing as well. The result also rests on errors, which is not cleared here, so the caller
  // passes it in empty.
  if (errors->empty()) crossCheck(*set, folder, errors);
  return errors->empty();
}

// The key has the bare number and the file name the padded one: S005 gives
// "S5=data\maps\S005.mapd".
std::string levelsIni(const sLevelSet &set) {
  std::string text = "[LEVELS]\r\n";
  for (const sLevelSource &l : set.levels)
    text += l.type + std::to_string(l.number) + "=data\\maps\\" + mapFileName(l) + "\r\n";
  return text;
}

// Playing numbers count from 1: an order of 7, 3 gives L1=7 and L2=3.
std::string levelsOrderIni(const sLevelSet &set) {
  std::string text = "[INDEX]\r\n";
  for (size_t i = 0; i < set.order.size(); i++)
    text += "L" + std::to_string(i + 1) + "=" + std::to_string(set.order[i]) + "\r\n";
  return text;
}

bool writeLevelSet(const sLevelSet &set, const std::string &root, std::string *error) {
  const std::string maps = root + "/data/maps";
  std::error_code ec;
  fs::create_directories(maps, ec);
  if (ec) {
    *error = "cannot make " + maps + ": " + ec.message();
    return false;
  }
  // The maps go first, so the index files are not rewritten when a map could not be.
  for (const sLevelSource &l : set.levels)
    if (!writeLevelMapFile(l, maps + "/" + mapFileName(l), error)) return false;
  return writeFileBytes(root + "/data/levels.ini", levelsIni(set), error) &&
         writeFileBytes(root + "/data/levelsorder.ini", levelsOrderIni(set), error);
}
