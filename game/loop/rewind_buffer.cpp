// The rewind buffer: snapshots laid flat as bytes, each packed as the runs of
// bytes that changed since the snapshot before it.
#include "rewind_buffer.h"

#include <cstring>

namespace {

// Equal stretches shorter than this stay inside a run: a run costs two words.
const size_t kShortestGap = 8;
// Bytes compared at once when skipping equal stretches; it sets only the speed, since the byte
// loop after it finds the exact start of a change.
const size_t kBlock = 64;

// The order is values, pool, cells, and unflatten reads it back the same way. The number of cells
// is not written: it follows from the total size.
void flatten(const sGameSnapshot &s, std::vector<uint8_t> *flat) {
  const size_t cells = s.cells.size() * sizeof(sSuperBloc);
  flat->resize(sizeof(s.values) + sizeof(s.pool) + cells);
  uint8_t *at = flat->data();
  memcpy(at, &s.values, sizeof(s.values));
  at += sizeof(s.values);
  memcpy(at, s.pool, sizeof(s.pool));
  at += sizeof(s.pool);
  // An empty vector may answer a null data(), which memcpy must not be given even for zero bytes.
  if (cells) memcpy(at, s.cells.data(), cells);
}

// Needs bytes laid out by flatten: with less than the two fixed parts the subtraction for the
// cells would wrap around.
void unflatten(const std::vector<uint8_t> &flat, sGameSnapshot *s) {
  const uint8_t *at = flat.data();
  memcpy(&s->values, at, sizeof(s->values));
  at += sizeof(s->values);
  memcpy(s->pool, at, sizeof(s->pool));
  at += sizeof(s->pool);
  const size_t cells = (flat.size() - sizeof(s->values) - sizeof(s->pool)) / sizeof(sSuperBloc);
  s->cells.resize(cells);
  if (cells) memcpy(s->cells.data(), at, cells * sizeof(sSuperBloc));
}

// Copied with memcpy because a run of any length may come before, so the word need not be aligned.
void putWord(std::vector<uint8_t> *out, uint32_t word) {
  const size_t at = out->size();
  out->resize(at + sizeof(word));
  memcpy(out->data() + at, &word, sizeof(word));
}

// The changes from before to after (of the same size): runs of a word of
// equal bytes skipped, a word of length and the new bytes.
void packChanges(const std::vector<uint8_t> &before, const std::vector<uint8_t> &after,
                 std::vector<uint8_t> *out) {
  // Say 100 bytes differ only at 10 and 15: the gap of 4 between them is under kShortestGap, so
  // one run comes out, skip 10, length 6 and bytes 10 to 15, 14 bytes in all. Identical snapshots
  // give no bytes.
  out->clear();
  const size_t size = after.size();
  size_t done = 0;
  size_t i = 0;
  while (i < size) {
    // Most of a level is the same a few frames on: whole blocks go by first.
    while (i + kBlock <= size && memcmp(before.data() + i, after.data() + i, kBlock) == 0)
      i += kBlock;
    while (i < size && before[i] == after[i]) i++;
    if (i == size) break;
    const size_t start = i;
    size_t end = i;
    while (i < size) {
      if (before[i] != after[i]) {
        end = ++i;
        continue;
      }
      size_t gap = i;
      while (gap < size && gap - i < kShortestGap && before[gap] == after[gap]) gap++;
      // end stays just past the last changed byte, so the equal bytes looked at here never enter
      // the run.
      if (gap == size || gap - i >= kShortestGap) break;
      i = gap;
    }
    // The skip counts from the end of the run before, as applyChanges moves on.
    putWord(out, static_cast<uint32_t>(start - done));
    putWord(out, static_cast<uint32_t>(end - start));
    out->insert(out->end(), after.begin() + static_cast<long>(start),
                after.begin() + static_cast<long>(end));
    done = end;
    i = end;
  }
  out->shrink_to_fit();
}

// Works in place: flat must hold the very snapshot the changes were packed against. Bytes after
// the last run are left as they are.
void applyChanges(const std::vector<uint8_t> &changes, std::vector<uint8_t> *flat) {
  size_t at = 0;
  size_t read = 0;
  while (read + 2 * sizeof(uint32_t) <= changes.size()) {
    uint32_t skip, length;
    memcpy(&skip, changes.data() + read, sizeof(skip));
    memcpy(&length, changes.data() + read + sizeof(skip), sizeof(length));
    read += 2 * sizeof(uint32_t);
    at += skip;
    memcpy(flat->data() + at, changes.data() + read, length);
    at += length;
    read += length;
  }
}

} // namespace

// The first snapshot is whole, so unpack has a place to start from.
void CRewindBuffer::start(int32_t frame, const sGameSnapshot &state) {
  clear();
  _oldest = frame;
  flatten(state, &_newest);
  _packed.push_back(sPacked{frame, true, _newest});
}

void CRewindBuffer::clear() {
  _keys.clear();
  _packed.clear();
  _newest.clear();
  _oldest = 0;
}

// The present frame is counted from the keys, so adding a set moves it on by one.
void CRewindBuffer::addFrame(const KKeySet &keys) {
  if (_packed.empty()) return;
  _keys.push_back(keys);
}

bool CRewindBuffer::snapshotDue() const {
  return !_packed.empty() && presentFrame() - _packed.back().frame >= kSnapshotEvery;
}

// Call it after addFrame, since the snapshot is filed under the present frame.
void CRewindBuffer::addSnapshot(const sGameSnapshot &state) {
  if (_packed.empty()) return;
  int32_t sinceWhole = 0;
  for (auto it = _packed.rbegin(); it != _packed.rend() && !it->whole; ++it) sinceWhole++;
  flatten(state, &_flat);
  // After a whole snapshot come 31 packed ones, then the 32nd is whole again. A change of size
  // also forces a whole one, as packChanges compares equal lengths.
  sPacked packed{
      presentFrame(), sinceWhole + 1 >= kWholeEvery || _flat.size() != _newest.size(), {}};
  if (packed.whole)
    packed.bytes = _flat;
  else
    packChanges(_newest, _flat, &packed.bytes);
  _packed.push_back(std::move(packed));
  // Only after packing may this state become the one the next is packed against; the old bytes
  // become scratch.
  _newest.swap(_flat);
  forgetOldSegment();
}

// The past is dropped only up to the next whole snapshot, as packed ones are useless without it.
// With whole ones at frames 0 and 256, the first stretch goes at frame 2416.
void CRewindBuffer::forgetOldSegment() {
  size_t second = 1;
  while (second < _packed.size() && !_packed[second].whole) second++;
  if (second >= _packed.size() || presentFrame() - _packed[second].frame < kKeptFrames) return;
  const int32_t newOldest = _packed[second].frame;
  _packed.erase(_packed.begin(), _packed.begin() + static_cast<long>(second));
  // The first keys are those of frame _oldest + 1, so this leaves the keys of newOldest + 1 in
  // front.
  _keys.erase(_keys.begin(), _keys.begin() + (newOldest - _oldest));
  _oldest = newOldest;
}

const KKeySet &CRewindBuffer::keysOf(int32_t frame) const {
  return _keys[static_cast<size_t>(frame - _oldest - 1)];
}

void CRewindBuffer::unpack(size_t index, std::vector<uint8_t> *flat) const {
  size_t whole = index;
  while (!_packed[whole].whole) whole--;
  *flat = _packed[whole].bytes;
  for (size_t i = whole + 1; i <= index; i++) applyChanges(_packed[i].bytes, flat);
}

// The buffer must not be empty. With snapshots at 0, 8 and 16, frame 21 gives 16, and the caller
// plays 17 to 21 again from their keys.
int32_t CRewindBuffer::snapshotBefore(int32_t frame, sGameSnapshot *state) {
  size_t index = _packed.size() - 1;
  while (index > 0 && _packed[index].frame > frame) index--;
  unpack(index, &_flat);
  unflatten(_flat, state);
  return _packed[index].frame;
}

void CRewindBuffer::cutAfter(int32_t frame) {
  if (_packed.empty()) return;
  while (presentFrame() > frame && !_keys.empty()) _keys.pop_back();
  bool cut = false;
  while (_packed.size() > 1 && _packed.back().frame > frame) {
    _packed.pop_back();
    cut = true;
  }
  // _newest must match the last snapshot left, or the next one would be packed against a state no
  // longer kept.
  if (cut) unpack(_packed.size() - 1, &_newest);
}

size_t CRewindBuffer::bytes() const {
  size_t total =
      sizeof(*this) + _keys.size() * sizeof(KKeySet) + _newest.capacity() + _flat.capacity();
  for (const sPacked &p : _packed) total += sizeof(p) + p.bytes.capacity();
  return total;
}
