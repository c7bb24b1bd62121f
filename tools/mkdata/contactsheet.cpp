/*
 * Puts every picture written in this run on one PNG, each with its name and size below it. The
 * pictures are read back from disk and measured, laid out in rows to find the sheet's height,
 * copied pixel by pixel and finally labelled. It has to run after the last picture is written,
 * because out.pictures decides what appears.
 */
#include "contactsheet.h"

#include "common/readback.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

static const int32_t kWidth = 2048, kMargin = 12, kGap = 16, kStripGap = 4;
static const int32_t kLabelSize = 12, kLabelHeight = 18, kChecker = 8;
static const int32_t kStripWidth = kWidth - 2 * kMargin;
static const uint32_t kBackground = 0x303038, kCheckerLight = 0xc8c8c8, kCheckerDark = 0x969696;

struct sTile {
  std::string label;
  sImage image;
  int32_t x, y, width, height; // the tile's place, label included
};

// Rounds up: strips are 2048 - 24 = 2024 pixels wide, so a picture 5000 wide is cut into 3,
// stacked below each other.
static int32_t strips(const sImage &image) {
  return (image.width + kStripWidth - 1) / kStripWidth;
}

// The gap lies only between strips, so the last one is taken off: 3 strips of height 32 take 3 *
// 36 - 4 = 104.
static int32_t pictureHeight(const sImage &image) {
  return strips(image) * (image.height + kStripGap) - kStripGap;
}

static bool readTiles(const COutput &out, cairo_t *measure, std::vector<sTile> *tiles) {
  for (const std::string &name : out.pictures) {
    sTile tile;
    if (!readBmp(out.root + "/" + name, &tile.image)) {
      fprintf(stderr, "mkdata: cannot read %s back for the contact sheet\n", name.c_str());
      return false;
    }
    tile.label =
        name + "  " + std::to_string(tile.image.width) + " x " + std::to_string(tile.image.height);
    cairo_text_extents_t extents;
    cairo_text_extents(measure, tile.label.c_str(), &extents);
    // The advance is cut to a whole number, and the added pixel makes up for the lost fraction.
    int32_t labelWidth = static_cast<int32_t>(extents.x_advance) + 1;
    // The limit lets any tile fit on a row of its own. A longer label does not widen the tile
    // beyond that.
    tile.width = std::min(kStripWidth, std::max(tile.image.width, labelWidth));
    tile.height = pictureHeight(tile.image) + kLabelHeight;
    tiles->push_back(tile);
  }
  return true;
}

// Rows from the top left, in the order the pictures were written; gives the height.
static int32_t layOut(std::vector<sTile> *tiles) {
  int32_t x = kMargin, y = kMargin, rowHeight = 0;
  for (sTile &tile : *tiles) {
    // The first tile of a row is placed without this test. After a tile 1500 wide, x is 12 + 1500
    // + 16 = 1528; one of 600 would end at 2128, past 2036, and starts a new row.
    if (x > kMargin && x + tile.width > kWidth - kMargin) {
      x = kMargin;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    tile.x = x, tile.y = y;
    x += tile.width + kGap;
    rowHeight = std::max(rowHeight, tile.height);
  }
  return y + rowHeight + kMargin;
}

static void drawPicture(cairo_surface_t *sheet, const sTile &tile) {
  unsigned char *data = cairo_image_surface_get_data(sheet);
  int32_t stride = cairo_image_surface_get_stride(sheet);
  const sImage &image = tile.image;
  for (int32_t y = 0; y < image.height; y++)
    for (int32_t x = 0; x < image.width; x++) {
      int32_t strip = x / kStripWidth;
      // With a strip width of 2024, picture column 2030 lands in strip 1, 6 pixels from the tile's
      // left edge.
      int32_t dx = tile.x + x % kStripWidth, dy = tile.y + strip * (image.height + kStripGap) + y;
      const uint8_t *p = image.pixels.data() + (static_cast<size_t>(y) * image.width + x) * 3;
      // Pixels in the key colour show as a checkerboard, so transparent parts can be told from
      // painted ones.
      bool key = p[0] == kKeyBlue.r && p[1] == kKeyBlue.g && p[2] == kKeyBlue.b;
      bool light = ((x / kChecker) + (y / kChecker)) % 2 == 0;
      uint32_t colour = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
      reinterpret_cast<uint32_t *>(data + static_cast<size_t>(dy) * stride)[dx] =
          key ? (light ? kCheckerLight : kCheckerDark) : colour;
    }
}

bool writeContactSheet(const COutput &out, const CFonts &fonts, const char *path) {
  // Labels have to be measured before the sheet exists, because its height depends on the layout.
  // A surface of one pixel is enough for that.
  cairo_surface_t *scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t *measure = cairo_create(scratch);
  fonts.use(measure, kFontRegular, kLabelSize);
  std::vector<sTile> tiles;
  bool read = readTiles(out, measure, &tiles);
  cairo_destroy(measure);
  cairo_surface_destroy(scratch);
  if (!read) return false;

  int32_t height = layOut(&tiles);
  cairo_surface_t *sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, height);
  if (cairo_surface_status(sheet) != CAIRO_STATUS_SUCCESS) {
    fprintf(stderr, "mkdata: the contact sheet would be too big (%d x %d)\n", kWidth, height);
    cairo_surface_destroy(sheet);
    return false;
  }
  cairo_t *cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, ((kBackground >> 16) & 255) / 255.0, ((kBackground >> 8) & 255) / 255.0,
                       (kBackground & 255) / 255.0);
  cairo_paint(cr);
  // drawPicture writes to the surface's memory directly. Cairo has to finish its own drawing
  // before that, and be told of the change before it draws the labels.
  cairo_surface_flush(sheet);
  for (const sTile &tile : tiles) drawPicture(sheet, tile);
  cairo_surface_mark_dirty(sheet);
  fonts.use(cr, kFontRegular, kLabelSize);
  cairo_set_source_rgb(cr, 0.9, 0.9, 0.86);
  for (const sTile &tile : tiles) {
    // The text's baseline lies 5 pixels above the tile's foot, inside the 18 pixels kept for the
    // label.
    cairo_move_to(cr, tile.x, tile.y + tile.height - 5);
    cairo_show_text(cr, tile.label.c_str());
  }
  cairo_destroy(cr);
  cairo_status_t status = cairo_surface_write_to_png(sheet, path);
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS) {
    fprintf(stderr, "mkdata: cannot write %s: %s\n", path, cairo_status_to_string(status));
    return false;
  }
  return true;
}
