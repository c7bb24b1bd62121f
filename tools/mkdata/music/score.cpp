/*
 * Turns the text notation of a score into one flat list of timed notes. Each line loses its
 * comment first; then a colon marks it as a voice, and otherwise its first word picks a setting, a
 * section or the playing order. Voices collect notes in ticks from their section's start, and only
 * after the last line are the sections laid end to end and the channels' gates applied. Lines take
 * effect as they are read, so channels and the meter must stand above the voices that use them,
 * and sections above the play line. The first fault ends the reading.
 */
#include "music/score.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

struct sDrum {
  const char *name;
  int32_t key;
};

// The General MIDI kit on channel 10, by the names the scores use.
static const sDrum kDrums[] = {
    {"kick2", 35},    {"kick", 36},    {"rim", 37},    {"snare", 38},    {"clap", 39},
    {"snare2", 40},   {"ftom", 41},    {"hat", 42},    {"ftom2", 43},    {"phat", 44},
    {"ltom", 45},     {"ohat", 46},    {"mtom", 47},   {"mtom2", 48},    {"crash", 49},
    {"htom", 50},     {"ride", 51},    {"china", 52},  {"bell", 53},     {"tamb", 54},
    {"splash", 55},   {"cowbell", 56}, {"vibra", 58},  {"hbongo", 60},   {"lbongo", 61},
    {"mconga", 62},   {"hconga", 63},  {"lconga", 64}, {"htimbale", 65}, {"ltimbale", 66},
    {"hagogo", 67},   {"lagogo", 68},  {"cabasa", 69}, {"maracas", 70},  {"whistle", 71},
    {"lwhistle", 72}, {"guiro", 73},   {"lguiro", 74}, {"claves", 75},   {"hblock", 76},
    {"lblock", 77},   {"mcuica", 78},  {"ocuica", 79}, {"mtri", 80},     {"tri", 81},
};

struct sVoice {
  int32_t channel;
  std::vector<sScoreNote> notes; // ticks from the start of the section
};

struct sSection {
  std::string name;
  int32_t bars;
  std::vector<sVoice> voices;
};

class CScoreReader {
public:
  CScoreReader(const std::string &path, sScore *score) : path(path), score(score) {}

  bool read();

  // A reference, not a copy: the string given to the constructor must outlive the reader.
  const std::string &path;
  sScore *score;
  int32_t lineNumber = 0;
  // The current line without its comment; the columns in error messages are offsets into it.
  std::string line;
  std::vector<sSection> sections;
  std::vector<std::string> order;
  bool played = false;

private:
  bool fail(size_t column, const char *format, ...) __attribute__((format(printf, 3, 4)));
  bool readLine();
  bool readChannel(std::istringstream &words);
  bool readVoice(size_t colon);
  bool readNote(const std::string &word, size_t column, int32_t channel, int32_t *duration,
                int32_t tick, std::vector<sScoreNote> *notes, std::vector<size_t> *sounding);
  bool readPitch(const std::string &word, size_t *at, size_t column, int32_t channel, int32_t *key);
  bool assemble();
  size_t columnOf(std::istringstream &words) const;
};

// Takes a column counted from 0 and prints it counted from 1. It returns false in every case, so a
// caller can report and give up in one statement.
bool CScoreReader::fail(size_t column, const char *format, ...) {
  fprintf(stderr, "%s:%d:%zu: ", path.c_str(), lineNumber, column + 1);
  va_list arguments;
  va_start(arguments, format);
  vfprintf(stderr, format, arguments);
  va_end(arguments);
  fputc('\n', stderr);
  return false;
}

// Finds where the next word starts, so it must be called before that word is extracted. Once a
// word has been read up to the line's end, tellg gives -1 and the end of the line is used instead.
size_t CScoreReader::columnOf(std::istringstream &words) const {
  std::streampos at = words.tellg();
  size_t column = at < 0 ? line.size() : static_cast<size_t>(at);
  while (column < line.size() && isspace(static_cast<unsigned char>(line[column]))) column++;
  return column;
}

// The whole word must be a number, so "12x" is refused, and one too big for strtol comes back as
// an extreme that the range test rejects. On failure the value is left as it was.
static bool readNumber(std::istringstream &words, int32_t low, int32_t high, int32_t *value) {
  std::string word;
  if (!(words >> word)) return false;
  char *end = nullptr;
  long number = strtol(word.c_str(), &end, 10);
  if (*end != '\0' || number < low || number > high) return false;
  *value = static_cast<int32_t>(number);
  return true;
}

// Reads pairs of a setting and its number until the line runs out. Channels count from 1 in the
// text and from 0 in the array. A second line for the same channel changes just the settings it
// names.
bool CScoreReader::readChannel(std::istringstream &words) {
  size_t column = columnOf(words);
  int32_t number = 0;
  if (!readNumber(words, 1, 16, &number)) return fail(column, "expected a channel 1..16");
  sScoreChannel &channel = score->channels[number - 1];
  channel.used = true;
  std::string setting;
  for (column = columnOf(words); words >> setting; column = columnOf(words)) {
    int32_t *value = nullptr;
    int32_t high = 127;
    // On the drum channel this leaves the pointer null, so "program" is reported there as an
    // unknown setting.
    if (setting == "program" && number - 1 != kDrumChannel) value = &channel.program;
    if (setting == "volume") value = &channel.volume;
    if (setting == "pan") value = &channel.pan;
    if (setting == "reverb") value = &channel.reverb;
    if (setting == "chorus") value = &channel.chorus;
    if (setting == "velocity") value = &channel.velocity;
    if (setting == "gate") value = &channel.gate, high = 100;
    if (!value) return fail(column, "unknown channel setting '%s'", setting.c_str());
    size_t valueColumn = columnOf(words);
    if (!readNumber(words, setting == "gate" || setting == "velocity" ? 1 : 0, high, value))
      return fail(valueColumn, "'%s' needs a number up to %d", setting.c_str(), high);
  }
  return true;
}

// Reads one pitch from the word at *at and moves *at to the character that ended it, where
// readNote carries on. Neither *at nor *key changes on failure.
bool CScoreReader::readPitch(const std::string &word, size_t *at, size_t column, int32_t channel,
                             int32_t *key) {
  size_t end = *at;
  while (end < word.size() && word[end] != '+' && word[end] != '/' && word[end] != '^' &&
         word[end] != '_' && word[end] != '.')
    end++;
  std::string name = word.substr(*at, end - *at);
  if (channel == kDrumChannel) {
    for (const sDrum &drum : kDrums) {
      if (name == drum.name) {
        *key = drum.key;
        *at = end;
        return true;
      }
    }
    return fail(column + *at, "unknown drum '%s'", name.c_str());
  }
  static const int32_t kSteps[] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
  if (name.size() < 2 || name[0] < 'a' || name[0] > 'g')
    return fail(column + *at, "expected a note such as c4, f#3 or bb2, found '%s'", name.c_str());
  // Semitones above c, to which the octave adds 12 for each step, with octave 0 starting at 12. So
  // c4 is 0 + 5 * 12 = 60, and bb2 is 11 - 1 + 3 * 12 = 46.
  int32_t pitch = kSteps[name[0] - 'a'];
  size_t digits = 1;
  if (name[1] == '#') pitch++, digits = 2;
  if (name[1] == 'b' && name.size() > 2) pitch--, digits = 2;
  if (digits + 1 != name.size() || !isdigit(static_cast<unsigned char>(name[digits])))
    return fail(column + *at, "expected a note such as c4, f#3 or bb2, found '%s'", name.c_str());
  *key = (name[digits] - '0' + 1) * 12 + pitch;
  // The highest note that fits is g9, 7 + 120 = 127; g#9 gives 128 and is refused. The lowest,
  // cb0, is 11, so no test for negative keys is needed.
  if (*key > 127) return fail(column + *at, "'%s' is above the MIDI range", name.c_str());
  *at = end;
  return true;
}

// Parses a word in fixed order: pitches, hold or rest, then the duration, then accent and
// softening. *duration carries over from word to word, and rests and holds change it too.
// *sounding lists the indices in *notes of the last note or chord, which a later '-' lengthens.
bool CScoreReader::readNote(const std::string &word, size_t column, int32_t channel,
                            int32_t *duration, int32_t tick, std::vector<sScoreNote> *notes,
                            std::vector<size_t> *sounding) {
  std::vector<int32_t> keys;
  size_t at = 0;
  bool hold = word[0] == '-' && (word.size() == 1 || word[1] == '/');
  bool rest = word[0] == 'r' && (word.size() == 1 || word[1] == '/');
  if (hold || rest) {
    at = 1;
  } else {
    for (;;) {
      int32_t key = 0;
      if (!readPitch(word, &at, column, channel, &key)) return false;
      keys.push_back(key);
      if (at >= word.size() || word[at] != '+') break;
      at++;
    }
  }
  if (at < word.size() && word[at] == '/') {
    size_t digits = ++at;
    while (at < word.size() && isdigit(static_cast<unsigned char>(word[at]))) at++;
    // A '/' without digits gives 0 here and is refused below.
    int32_t division = atoi(word.substr(digits, at - digits).c_str());
    // A whole note is 384 ticks, and the division must split it evenly: /3 gives 128, while /5 is
    // refused. 64 divides it too but is over the limit of 32.
    if (division <= 0 || (4 * kTicksPerQuarter) % division != 0 || division > 32)
      return fail(column + digits, "durations are /1 /2 /4 /8 /16 /32 or /3 /6 /12 /24");
    *duration = 4 * kTicksPerQuarter / division;
    // A dot counts only after a written duration: /4. is 96 + 48 = 144 ticks. Later notes without
    // a duration inherit the dotted length.
    if (at < word.size() && word[at] == '.') *duration += *duration / 2, at++;
  }
  int32_t velocity = score->channels[channel].velocity;
  if (at < word.size() && word[at] == '^') velocity += 25, at++;
  if (at < word.size() && word[at] == '_') velocity -= 25, at++;
  if (at != word.size()) return fail(column + at, "unexpected '%s'", word.substr(at).c_str());
  if (hold) {
    if (sounding->empty()) return fail(column, "'-' holds nothing");
    // Holding makes the existing notes longer instead of adding new ones, so they are not struck
    // again.
    for (size_t index : *sounding) (*notes)[index].length += *duration;
    return true;
  }
  // A rest has no keys, so it leaves this list empty and a '-' right after it is an error.
  sounding->clear();
  for (int32_t key : keys) {
    sounding->push_back(notes->size());
    notes->push_back({tick, *duration, channel, key,
                      velocity < 1     ? 1
                      : velocity > 127 ? 127
                                       : velocity});
  }
  return true;
}

// Walks the line word by word with a running tick, checking each bar as it closes. The length
// starts again at a quarter on every voice line, and nothing can be held over from the line
// before.
bool CScoreReader::readVoice(size_t colon) {
  if (sections.empty()) return fail(0, "a voice needs a section above it");
  // Text that is not a number gives 0, which the range test refuses.
  int32_t number = atoi(line.substr(0, colon).c_str());
  if (number < 1 || number > 16 || !score->channels[number - 1].used)
    return fail(0, "the voice's channel is not declared");
  sSection &section = sections.back();
  section.voices.push_back({number - 1, {}});
  std::vector<sScoreNote> &notes = section.voices.back().notes;
  std::vector<size_t> sounding;
  const int32_t barTicks = score->meter * kTicksPerQuarter;
  int32_t duration = kTicksPerQuarter, tick = 0, barStart = 0, bars = 0;
  size_t previousBar = 0, thisBar = 0;
  for (size_t at = colon + 1;;) {
    while (at < line.size() && isspace(static_cast<unsigned char>(line[at]))) at++;
    if (at >= line.size() || line[at] == '|') {
      // A '|' at the very end has already closed the last bar, so no empty bar is counted after
      // it.
      if (at >= line.size() && tick == barStart) break;
      if (tick != barStart + barTicks)
        return fail(at, "bar %d lasts %d ticks; the meter needs %d", bars + 1, tick - barStart,
                    barTicks);
      bars++;
      barStart = tick;
      // After this, the bar just closed owns the notes from previousBar up to, but not including,
      // thisBar; '%' copies that range.
      previousBar = thisBar;
      thisBar = notes.size();
      if (at++ >= line.size()) break;
      continue;
    }
    size_t end = at;
    while (end < line.size() && !isspace(static_cast<unsigned char>(line[end])) && line[end] != '|')
      end++;
    std::string word = line.substr(at, end - at);
    if (word == "%") {
      if (bars == 0 || tick != barStart) return fail(at, "'%%' repeats a whole bar before it");
      sounding.clear();
      for (size_t i = previousBar; i < thisBar; i++) {
        // Copied out before push_back, which may move the vector's storage. As the repeat closes
        // as a bar of its own, a following '%' copies the copy and lands one bar later again.
        sScoreNote copy = notes[i];
        copy.start += barTicks;
        sounding.push_back(notes.size());
        notes.push_back(copy);
      }
      tick += barTicks;
    } else {
      if (!readNote(word, at, number - 1, &duration, tick, &notes, &sounding)) return false;
      tick += duration;
    }
    at = end;
  }
  if (bars != section.bars)
    return fail(line.size(), "the voice has %d bars; section %s has %d", bars, section.name.c_str(),
                section.bars);
  return true;
}

bool CScoreReader::readLine() {
  // A comment's '#' starts the line or follows a space; a sharp follows its note.
  for (size_t at = 0; at < line.size(); at++) {
    if (line[at] == '#' && (at == 0 || isspace(static_cast<unsigned char>(line[at - 1])))) {
      line.erase(at);
      break;
    }
  }
  // The comment is already gone, so a colon inside one cannot turn the line into a voice.
  size_t colon = line.find(':');
  if (colon != std::string::npos) return readVoice(colon);
  std::istringstream words(line);
  std::string keyword;
  if (!(words >> keyword)) return true;
  size_t column = columnOf(words);
  if (keyword == "tempo") {
    if (!readNumber(words, 40, 240, &score->tempo)) return fail(column, "tempo is 40..240");
  } else if (keyword == "meter") {
    if (!readNumber(words, 1, 8, &score->meter)) return fail(column, "meter is 1..8");
  } else if (keyword == "channel") {
    // Returns at once because readChannel consumes the rest of the line, leaving no extra words to
    // check for.
    return readChannel(words);
  } else if (keyword == "section") {
    sSection section;
    if (!(words >> section.name)) return fail(column, "a section needs a name");
    column = columnOf(words);
    if (!readNumber(words, 1, 64, &section.bars)) return fail(column, "bars are 1..64");
    sections.push_back(section);
  } else if (keyword == "play") {
    std::string name;
    for (column = columnOf(words); words >> name; column = columnOf(words)) {
      bool known = false;
      for (const sSection &section : sections) known = known || section.name == name;
      if (!known) return fail(column, "no section named '%s' above", name.c_str());
      // Names add up, so a second play line continues the order of the first.
      order.push_back(name);
    }
    played = true;
  } else {
    return fail(line.find(keyword), "unknown keyword '%s'", keyword.c_str());
  }
  std::string extra;
  column = columnOf(words);
  if (words >> extra) return fail(column, "unexpected '%s'", extra.c_str());
  return true;
}

bool CScoreReader::assemble() {
  if (!played || order.empty()) return fail(0, "the score has no 'play' line");
  const int32_t barTicks = score->meter * kTicksPerQuarter;
  int32_t start = 0;
  for (const std::string &name : order) {
    for (const sSection &section : sections) {
      if (section.name != name) continue;
      for (const sVoice &voice : section.voices) {
        int32_t gate = score->channels[voice.channel].gate;
        // Taken by value: a section played again needs its notes with their original start and
        // length.
        for (sScoreNote note : voice.notes) {
          note.start += start;
          // The gate shortens the sound but not the rhythm, as starts stay put: a quarter at gate
          // 90 sounds for 96 * 90 / 100 = 86 ticks. Held time is already in the length, so it is
          // cut once. A /32 at gate 1 would round to 0, hence the minimum of one tick.
          note.length = note.length * gate / 100;
          if (note.length < 1) note.length = 1;
          score->notes.push_back(note);
        }
      }
      // Moves on by the declared bars, not by the last note's end, so closing rests keep their
      // time.
      start += section.bars * barTicks;
    }
  }
  score->lengthTicks = start;
  return true;
}

bool CScoreReader::read() {
  std::ifstream file(path);
  if (!file) {
    fprintf(stderr, "%s: cannot open: %s\n", path.c_str(), strerror(errno));
    return false;
  }
  while (std::getline(file, line)) {
    lineNumber++;
    if (!readLine()) return false;
  }
  return assemble();
}

// Starts from default settings, so nothing of an earlier score remains. After a failure the
// settings may be partly filled in, but the note list is still empty.
bool readScore(const std::string &path, sScore *score) {
  *score = sScore();
  CScoreReader reader(path, score);
  return reader.read();
}
