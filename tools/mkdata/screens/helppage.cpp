// The help page, data/help/index.html. Its text is the page kept beside this
// file (help/index.html); each {{name}} in it becomes a picture cut from
// the game's own sprite sheets, already written by the earlier steps, shown
// twice its size as data/help/<name>.png. A sheet that is not there leaves its
// pictures out of the page rather than failing the whole data set.
#include "steps.h"

#include "common/readback.h"
#include "world/worlds.h"

#include "keytable.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

static const int kSprite = 48, kZoom = 2;

struct sCell {
  int column, row; // of 48 x 48 sprites on the sheet
};

static const sCell kNoCell = {-1, -1};

struct sHelpPicture {
  const char *name;
  const char *sheet; // below the output folder
  sCell top;
  sCell below; // a second sprite drawn under the first, or kNoCell
};

// Items, doors and diamonds look the same in every world: the jungle sheet
// stands for all. Block sprite n is at column n mod 16, row n / 16.
static const char *const kBlocks = "data/niveaux/jungle.bmp";
static const char *const kHero = "data/perso/belette.bmp";

static const sHelpPicture kPictures[] = {
    {"earth", kBlocks, {1, 0}, kNoCell},
    {"breakable", kBlocks, {2, 0}, kNoCell},
    {"secret-door", kBlocks, {3, 0}, kNoCell},
    {"compass", kBlocks, {4, 0}, kNoCell},
    {"bomb", kBlocks, {5, 0}, kNoCell},
    {"pill", kBlocks, {6, 0}, kNoCell},
    {"heart-item", kBlocks, {7, 0}, kNoCell},
    {"door-closed", kBlocks, {8, 0}, kNoCell},
    {"door-open", kBlocks, {14, 0}, kNoCell},
    {"wall", kBlocks, {0, 1}, kNoCell},
    {"rock", kBlocks, {0, 2}, kNoCell},
    {"rock-on-plate", kBlocks, {0, 2}, {12, 1}}, // the plate is sprite 28
    {"diamond", kBlocks, {0, 3}, kNoCell},
    {"lava", kBlocks, {0, 5}, kNoCell},
    {"key", kBlocks, {1, 10}, kNoCell},
    {"puzzle-door", kBlocks, {2, 10}, kNoCell},
    // The hero's rows: 1 digging right, 5 pushing right, 6 standing, 16 the flying life.
    {"hero", kHero, {0, 6}, kNoCell},
    {"hero-dig", kHero, {4, 1}, kNoCell},
    {"hero-push", kHero, {4, 5}, kNoCell},
    {"heart", kHero, {0, 16}, kNoCell},
    // Each monster in its clearest pose: facing right (row 0), or, for the
    // bat's wings and the Darker's red eyes, from the front (row 2).
    {"sly", "data/perso/slymon.bmp", {0, 0}, kNoCell},
    {"walker", "data/perso/guarder.bmp", {0, 0}, kNoCell},
    {"bird", "data/perso/flyber.bmp", {2, 0}, kNoCell},
    {"bat", "data/perso/bat.bmp", {0, 2}, kNoCell},
    {"darker", "data/perso/pebbrinnoir.bmp", {0, 2}, kNoCell},
    {"rat", "data/perso/rat.bmp", {0, 0}, kNoCell},
};

// What changes from world to world, shown as <world>-<what>.
struct sWorldPicture {
  const char *what;
  sCell cell;
};

static const sWorldPicture kWorldPictures[] = {
    {"earth", {1, 0}}, {"wall", {0, 1}}, {"breakable", {2, 0}}, {"rock", {0, 2}}};

struct sJob {
  std::string name, sheet;
  std::vector<sCell> cells;
};

static std::vector<sJob> helpPictures() {
  std::vector<sJob> jobs;
  for (const sHelpPicture &p : kPictures) {
    sJob job = {p.name, p.sheet, {p.top}};
    if (p.below.column >= 0) job.cells.push_back(p.below);
    jobs.push_back(job);
  }
  for (const sWorld &world : kWorlds)
    for (const sWorldPicture &p : kWorldPictures)
      jobs.push_back({std::string(world.name) + "-" + p.what,
                      std::string("data/niveaux/") + world.name + ".bmp",
                      {p.cell}});
  return jobs;
}

// The sheets read so far; an empty image stands for one that is not there.
class CSheets {
public:
  explicit CSheets(const std::string &root) : root(root) {}

  const sImage &get(const std::string &name) {
    auto found = sheets.find(name);
    if (found != sheets.end()) return found->second;
    sImage &sheet = sheets[name];
    if (!readBmp(root + "/" + name, &sheet))
      fprintf(stderr, "mkdata: the help page goes without the pictures of %s: not there\n",
              name.c_str());
    return sheet;
  }

private:
  std::string root;
  std::map<std::string, sImage> sheets;
};

static bool holds(const sImage &sheet, sCell cell) {
  return (cell.column + 1) * kSprite <= sheet.width && (cell.row + 1) * kSprite <= sheet.height;
}

// The sprites one under the other, each pixel doubled, pure blue made transparent.
static bool writeEnlarged(const std::string &path, const sImage &sheet,
                          const std::vector<sCell> &cells) {
  int32_t size = kSprite * kZoom;
  cairo_surface_t *png = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size,
                                                    size * static_cast<int32_t>(cells.size()));
  unsigned char *data = cairo_image_surface_get_data(png);
  int32_t stride = cairo_image_surface_get_stride(png);
  for (size_t i = 0; i < cells.size(); i++)
    for (int32_t y = 0; y < size; y++) {
      uint32_t *row = reinterpret_cast<uint32_t *>(data + (i * size + y) * stride);
      for (int32_t x = 0; x < size; x++) {
        size_t sx = cells[i].column * kSprite + x / kZoom, sy = cells[i].row * kSprite + y / kZoom;
        const uint8_t *p = sheet.pixels.data() + (sy * sheet.width + sx) * 3;
        bool key = p[0] == kKeyBlue.r && p[1] == kKeyBlue.g && p[2] == kKeyBlue.b;
        row[x] = key ? 0 : 0xff000000u | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
      }
    }
  cairo_surface_mark_dirty(png);
  cairo_status_t status = cairo_surface_write_to_png(png, path.c_str());
  cairo_surface_destroy(png);
  if (status != CAIRO_STATUS_SUCCESS)
    fprintf(stderr, "mkdata: cannot write %s: %s\n", path.c_str(), cairo_status_to_string(status));
  return status == CAIRO_STATUS_SUCCESS;
}

// Writes every picture it can; tags maps each name to its <img> tag, or to
// nothing when its sheet is not there.
static bool writePictures(const COutput &out, std::map<std::string, std::string> *tags) {
  CSheets sheets(out.root);
  for (const sJob &job : helpPictures()) {
    const sImage &sheet = sheets.get(job.sheet);
    bool complete = true;
    for (const sCell &cell : job.cells) complete = complete && holds(sheet, cell);
    std::string &tag = (*tags)[job.name];
    if (!complete) {
      if (sheet.width > 0)
        fprintf(stderr, "mkdata: %s is too small for the help page's %s\n", job.sheet.c_str(),
                job.name.c_str());
      continue;
    }
    if (!writeEnlarged(out.root + "/data/help/" + job.name + ".png", sheet, job.cells))
      return false;
    int32_t height = kSprite * kZoom * static_cast<int32_t>(job.cells.size());
    tag = "<img src=\"" + job.name + ".png\" width=\"" + std::to_string(kSprite * kZoom) +
          "\" height=\"" + std::to_string(height) + "\" alt=\"\">";
  }
  return true;
}

static bool readTemplate(const char *path, std::string *text) {
  FILE *file = fopen(path, "rb");
  if (!file) {
    fprintf(stderr, "mkdata: cannot read the help page %s\n", path);
    return false;
  }
  char chunk[4096];
  size_t got;
  while ((got = fread(chunk, 1, sizeof chunk, file)) > 0) text->append(chunk, got);
  fclose(file);
  return true;
}

// Replaces every {{name}} by its tag; a name that is not a picture is a
// mistake in the page.
static bool fillIn(std::string *page, const std::map<std::string, std::string> &tags) {
  for (size_t open = page->find("{{"); open != std::string::npos; open = page->find("{{", open)) {
    size_t close = page->find("}}", open);
    if (close == std::string::npos) {
      fprintf(stderr, "mkdata: the help page has a {{ without its }}\n");
      return false;
    }
    std::string name = page->substr(open + 2, close - open - 2);
    auto tag = tags.find(name);
    if (tag == tags.end()) {
      fprintf(stderr, "mkdata: the help page asks for an unknown picture \"%s\"\n", name.c_str());
      return false;
    }
    page->replace(open, close + 2 - open, tag->second);
    open += tag->second.size();
  }
  return true;
}

// A key or a pad button as the page shows it.
static std::string keyHtml(const std::string &name, bool pad) {
  static const struct {
    const char *name, *shown;
  } kShown[] = {{"LEFT", "&larr;"},
                {"UP", "&uarr;"},
                {"RIGHT", "&rarr;"},
                {"DOWN", "&darr;"},
                {"SPACE", "Space"},
                {"CTRL", "Ctrl"},
                {"ESC", "Esc"},
                {"RETURN", "Return"},
                {"SHIFT", "Shift"},
                {"ALT", "Alt"},
                {"DPAD", "d-pad"},
                {"STICK", "left stick"},
                {"START", "Start"},
                {"BACK", "Back"},
                {"LS", "left stick click"},
                {"RS", "right stick click"}};
  if (name == "+" || name == "or") return name;
  std::string shown = name;
  for (const auto &k : kShown)
    if (name == k.name) shown = k.shown;
  return std::string(pad ? "<kbd class=\"pad\">" : "<kbd>") + shown + "</kbd>";
}

static std::string keysHtml(const std::vector<std::string> &names, bool pad) {
  std::string html;
  for (const std::string &name : names) html += (html.empty() ? "" : " ") + keyHtml(name, pad);
  return html.empty() ? "&ndash;" : html;
}

// The key lists of the page, one table for play, the menus, the level selection
// with watching and the player's levels, and the level editor, from the game's key table.
static bool keyTables(std::map<std::string, std::string> *tags) {
  std::vector<sKeyRow> table;
  if (!readKeyTable(MKDATA_KEYTABLE, &table)) return false;
  for (const char *where : {"play", "menus", "select", "editor"}) {
    std::string html = "<table>\n    <tr><th>Keyboard</th><th>Pad</th><th></th></tr>\n";
    for (const sKeyRow &row : table) {
      if (row.where != where) continue;
      html += "    <tr><td>" + keysHtml(row.keys, false) + "</td><td>" + keysHtml(row.pad, true) +
              "</td><td>" + row.longText + "</td></tr>\n";
    }
    (*tags)[std::string("keys-") + where] = html + "  </table>";
  }
  return true;
}

bool makeHelpPage(COutput &out, const CFonts &) {
  std::string page;
  std::map<std::string, std::string> tags;
  return makeFolders(out.root + "/data/help") && writePictures(out, &tags) && keyTables(&tags) &&
         readTemplate(MKDATA_HELP "/index.html", &page) && fillIn(&page, tags) &&
         out.writeText("data/help/index.html", page.c_str());
}
