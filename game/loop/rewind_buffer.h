// The recent past of a level in play: a snapshot every few frames and the
// keys of every frame since the oldest one, so any frame of it can be played
// again exactly. Snapshots are packed against the one before them (most of a
// level does not change in a few frames), with a whole one now and then so
// that unpacking never walks far.
#pragma once

#include "KReplay.h"
#include "snapshot.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class CRewindBuffer {
public:
  static constexpr int32_t kSnapshotEvery = 8; // frames between snapshots
  static constexpr int32_t kWholeEvery = 32;   // snapshots between whole ones
  static constexpr int32_t kKeptFrames =
      2160; // 30 seconds at the fastest pace (72 frames a second)

  // Forgets everything; the past starts again at this frame, in this state.
  void start(int32_t frame, const sGameSnapshot &state);
  void clear();
  bool isEmpty() const { return _packed.empty(); }
  // Adds the keys of the frame after the present one; a snapshot of the new
  // present is then due when snapshotDue() says so.
  void addFrame(const KKeySet &keys);
  bool snapshotDue() const;
  void addSnapshot(const sGameSnapshot &state);
  // The first frame kept and the last one played.
  int32_t oldestFrame() const { return _oldest; }
  int32_t presentFrame() const { return _oldest + static_cast<int32_t>(_keys.size()); }
  // The keys of a frame after the oldest one, up to the present.
  const KKeySet &keysOf(int32_t frame) const;
  // The newest snapshot at or before the frame (which must be kept), into
  // *state; answers the frame it holds.
  int32_t snapshotBefore(int32_t frame, sGameSnapshot *state);
  // Forgets the frames after this one: play goes on from it.
  void cutAfter(int32_t frame);
  // The memory held, in bytes.
  size_t bytes() const;

private:
  struct sPacked {
    int32_t frame;
    bool whole; // the bytes of a whole snapshot, else changes to the one before
    std::vector<uint8_t> bytes;
  };
  void forgetOldSegment();
  void unpack(size_t index, std::vector<uint8_t> *flat) const;

  int32_t _oldest = 0;
  std::deque<KKeySet> _keys;
  std::deque<sPacked> _packed;
  std::vector<uint8_t> _newest; // the newest snapshot, flat, to pack the next one against
  std::vector<uint8_t> _flat;   // scratch
};
