// keytable: reads the game's key table (keytable.txt), the one list of its
// keys and the pad's buttons, for the data generator and the tests.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct sKeyRow {
  std::string where;               // "play", "select", "editor" (a page each) or "menus"
  std::vector<std::string> keys;   // arrow names, key caps, "+" and "or"
  std::vector<std::string> pad;    // pad buttons, "+" and "or"; empty for none
  std::string shortText, longText; // the controls screen's words, the help page's
};

namespace keytable {

inline std::string trimmed(const std::string &s) {
  size_t a = s.find_first_not_of(" \t\r");
  size_t b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

inline std::vector<std::string> words(const std::string &s) {
  std::vector<std::string> out;
  size_t at = 0;
  while ((at = s.find_first_not_of(' ', at)) != std::string::npos) {
    size_t end = s.find(' ', at);
    out.push_back(s.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end;
  }
  if (out.size() == 1 && out[0] == "-") out.clear();
  return out;
}

} // namespace keytable

// Reads the table; false, with the file and line named on stderr, when a row
// has not its five fields.
inline bool readKeyTable(const char *path, std::vector<sKeyRow> *rows) {
  FILE *file = fopen(path, "rb");
  if (!file) {
    fprintf(stderr, "keytable: cannot read %s\n", path);
    return false;
  }
  char buffer[1024];
  int line = 0;
  bool good = true;
  while (good && fgets(buffer, sizeof buffer, file)) {
    line++;
    std::string text = keytable::trimmed(buffer);
    if (text.empty() || text[0] == '#') continue;
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1)
      fields.push_back(keytable::trimmed(text.substr(start, bar - start)));
    fields.push_back(keytable::trimmed(text.substr(start)));
    if (fields.size() != 5 || fields[0].empty() || fields[3].empty() || fields[4].empty()) {
      fprintf(stderr, "keytable: %s:%d: a row needs where | keys | pad | short | long\n", path,
              line);
      good = false;
      break;
    }
    rows->push_back(
        {fields[0], keytable::words(fields[1]), keytable::words(fields[2]), fields[3], fields[4]});
  }
  fclose(file);
  return good && !rows->empty();
}
