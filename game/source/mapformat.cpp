/*
 * Turns a map held in memory into the bytes of its file. The map is checked first, then small
 * helpers append field after field to one vector, so the order of the calls is the layout: a call
 * added or moved shifts whatever follows.
 */
#include "mapformat.h"

static const size_t kDescriptionSize = 255, kNameSize = 260;
static const size_t kHeaderSize = 812, kCellSize = 12;

static void put8(std::vector<uint8_t> &bytes, uint8_t v) {
  bytes.push_back(v);
}

// Lowest byte first; the unsigned copy makes negative ids shift cleanly, so -1 gives four 255
// bytes and 300 gives 44, 1, 0, 0.
static void put32(std::vector<uint8_t> &bytes, int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; i++) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

static void putZeros(std::vector<uint8_t> &bytes, size_t count) {
  bytes.insert(bytes.end(), count, 0);
}

// A zero-terminated text in a fixed field, the rest zero.
static void putText(std::vector<uint8_t> &bytes, const std::string &text, size_t size) {
  for (char c : text) bytes.push_back(static_cast<uint8_t>(c));
  // Unsigned subtraction: a text longer than its field would wrap. encodeMapFile refuses a text
  // that fills its field, so at least one zero follows.
  putZeros(bytes, size - text.size());
}

std::vector<uint8_t> encodeMapFile(const sMapFile &map) {
  std::vector<uint8_t> bytes;
  if (map.width <= 0 || map.height <= 0 ||
      map.ids.size() != static_cast<size_t>(map.width) * static_cast<size_t>(map.height) ||
      map.description.size() >= kDescriptionSize || map.sourcePictureName.size() >= kNameSize)
    return bytes;
  // A 2 x 1 map takes 4 + 812 + 24 = 840 bytes; the puts below must add up to these sizes.
  bytes.reserve(4 + kHeaderSize + kCellSize * map.ids.size());
  for (char c : {'d', 'p', 'a', 'm'}) put8(bytes, static_cast<uint8_t>(c));
  put8(bytes, 1); // visibility
  putText(bytes, map.description, kDescriptionSize);
  put32(bytes, 0);            // id
  put32(bytes, map.width);    // blocXCount
  put32(bytes, map.height);   // blocYCount
  put32(bytes, map.cellSize); // blocWidth
  put32(bytes, map.cellSize); // blocHeight
  put8(bytes, 255);           // opacity
  putZeros(bytes, 3);         // padding
  put32(bytes, 0);            // blocs: the editor's pointer
  put32(bytes, 0);            // selection
  put8(bytes, 0);             // marked
  put8(bytes, 1);             // visible
  putText(bytes, map.sourcePictureName, kNameSize);
  putText(bytes, "", kNameSize); // sourcePicturePath
  putZeros(bytes, 2);            // padding
  for (int32_t id : map.ids) {
    put8(bytes, 0); // selected
    putZeros(bytes, 3);
    put32(bytes, id);
    put32(bytes, 0); // refCon
  }
  return bytes;
}
