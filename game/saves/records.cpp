// The personal records, one entry per level finished, in "records.raw".
#include "records.h"

#include "KSaveFile.h"

#include <cstdio>
#include <cstring>
#include <vector>

// Keeps the best points, time left and frames for each level and type in s_records, where frames 0
// marks an empty slot. addLevelRun merges a finished run into its slot and rewrites the whole
// file; loadRecords empties the table and refills it only if readEntries accepts the file. Lookups
// go through slot, which turns away unknown types and levels outside 1 to 100. saveRecords and
// readEntries both spell out the file's layout and must agree.
const char *const kRecordsFile = "records.raw";

namespace {

const int32_t kLevels = 100;
const char kTypes[3] = {'L', 'S', 'E'};
const size_t kHeaderBytes = 12;
const size_t kEntryBytes = 20;
// 12 + 20 * 3 * 100 = 6012 bytes, every level finished in all three types.
const size_t kMaxBytes = kHeaderBytes + kEntryBytes * 3 * kLevels;

// Column 0 stays empty, so a level number is its own index.
sLevelRecord s_records[3][kLevels + 1];

int typeIndex(char type) {
  for (int i = 0; i < 3; i++)
    if (kTypes[i] == type) return i;
  return -1;
}

sLevelRecord *slot(int32_t level, char type) {
  const int t = typeIndex(type);
  if (t < 0 || level < 1 || level > kLevels) return nullptr;
  return &s_records[t][level];
}

void putInt(std::vector<unsigned char> *bytes, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8)
    bytes->push_back(static_cast<unsigned char>(v >> shift));
}

int32_t getInt(const unsigned char *p) {
  // Only the top byte needs the cast: as an int, 128 or more shifted by 24 would run into the sign
  // bit.
  return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) |
                              (static_cast<uint32_t>(p[3]) << 24));
}

void saveRecords() {
  std::vector<unsigned char> bytes = {'P', 'B', 'R', 'C', 1, 0, 0, 0};
  std::vector<unsigned char> entries;
  int32_t count = 0;
  for (int t = 0; t < 3; t++)
    for (int32_t level = 1; level <= kLevels; level++) {
      const sLevelRecord &r = s_records[t][level];
      if (r.frames == 0) continue;
      count++;
      putInt(&entries, level);
      entries.insert(entries.end(), {static_cast<unsigned char>(kTypes[t]), 0, 0, 0});
      putInt(&entries, r.points);
      putInt(&entries, r.timeLeft);
      putInt(&entries, r.frames);
    }
  putInt(&bytes, count);
  bytes.insert(bytes.end(), entries.begin(), entries.end());
  // A failed write keeps the new records for this run only.
  KSaveFile::write(kRecordsFile, bytes.data(), bytes.size());
}

// Every entry is checked before any is taken: a damaged file gives nothing.
const char *readEntries(const unsigned char *bytes, long size) {
  // The size is tested first, so the reads of the header below stay within the bytes the file
  // gave.
  if (size < static_cast<long>(kHeaderBytes) || memcmp(bytes, "PBRC", 4) != 0)
    return "not a records file";
  if (bytes[4] != 1) return "a version this game does not know";
  const int32_t count = getInt(bytes + 8);
  // The count is bounded before it is multiplied; two entries need exactly 12 + 40 = 52 bytes.
  if (count < 0 || count > 3 * kLevels ||
      size != static_cast<long>(kHeaderBytes + kEntryBytes * static_cast<size_t>(count)))
    return "its size does not match its entries";
  // Starts zeroed, because the test for a repeated level takes frames other than 0 as already
  // seen.
  sLevelRecord read[3][kLevels + 1] = {};
  for (int32_t i = 0; i < count; i++) {
    const unsigned char *e = bytes + kHeaderBytes + kEntryBytes * static_cast<size_t>(i);
    const int32_t level = getInt(e);
    const int t = typeIndex(static_cast<char>(e[4]));
    const sLevelRecord r = {getInt(e + 8), getInt(e + 12), getInt(e + 16)};
    if (t < 0 || level < 1 || level > kLevels || r.timeLeft < 0 || r.frames <= 0)
      return "an entry out of range";
    if (read[t][level].frames != 0) return "a level twice";
    read[t][level] = r;
  }
  memcpy(s_records, read, sizeof(s_records));
  return nullptr;
}

} // namespace

void loadRecords() {
  memset(s_records, 0, sizeof(s_records));
  // One byte more than the largest file tells a longer one.
  std::vector<unsigned char> bytes(kMaxBytes + 1);
  const long got = KSaveFile::read(kRecordsFile, bytes.data(), bytes.size());
  // A negative result ends quietly, but an empty file goes on and is reported as damaged.
  if (got < 0) return;
  if (const char *why = readEntries(bytes.data(), got))
    fprintf(stderr,
            "pebbrin: %s is damaged (%s): ignored, written anew at the next level finished\n",
            KSaveFile::makeSavePath(kRecordsFile).c_str(), why);
}

sLevelRecord levelRecord(int32_t level, char type) {
  const sLevelRecord *r = slot(level, type);
  return r ? *r : sLevelRecord{0, 0, 0};
}

bool addLevelRun(int32_t level, char type, const sLevelRecord &run) {
  sLevelRecord *r = slot(level, type);
  if (!r || run.frames <= 0) return false;
  // A first run is taken whole; otherwise negative points would lose to the empty slot's 0.
  const bool first = r->frames == 0;
  // Each value is kept on its own: 500 points in 900 frames, then 400 in 800, leaves 500 and 800
  // and returns true. Equal frames return false.
  const bool fastest = first || run.frames < r->frames;
  if (first || run.points > r->points) r->points = run.points;
  // A negative time must not reach the file, since readEntries would then refuse all of it.
  const int32_t timeLeft = run.timeLeft < 0 ? 0 : run.timeLeft;
  if (first || timeLeft > r->timeLeft) r->timeLeft = timeLeft;
  if (fastest) r->frames = run.frames;
  saveRecords();
  return fastest;
}
