// The help page as a player's browser shows it: Chromium, headless, renders
// the generated page, every picture it names must load, and its picture must
// show the page rather than a blank sheet.
#include "scratch_dir.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

extern char **environ;

namespace {

const std::string kHelpFolder = std::string(PEBBRIN_BUILD_DIR) + "/data/help";

std::string findOnPath(const char *name) {
  const char *path = getenv("PATH");
  std::string folders = path ? path : "/usr/bin";
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string candidate = folders.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

// Runs Chromium headless on a page with extra arguments; its standard output
// goes to outFile. False when it could not run or failed.
bool runChromium(const std::string &chromium, const std::string &profile,
                 const std::vector<std::string> &extra, const std::string &page,
                 const std::string &outFile) {
  // The flags keep it off the network, which this machine may not have.
  std::vector<std::string> args = {chromium,
                                   "--headless",
                                   "--disable-gpu",
                                   "--disable-quic",
                                   "--no-first-run",
                                   "--disable-background-networking",
                                   "--disable-component-update",
                                   "--disable-sync",
                                   "--user-data-dir=" + profile};
  // Chromium refuses to start as root with its sandbox on.
  if (geteuid() == 0) args.push_back("--no-sandbox");
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back("file://" + page);
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int err = posix_spawn(&pid, chromium.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The number of distinct colours of a PNG picture, 0 when it cannot be read.
size_t colourCount(const std::string &file, uint32_t *width, uint32_t *height) {
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return 0;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return 0;
  *width = image.width;
  *height = image.height;
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 2 < pixels.size(); i += 3)
    colours.insert(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
  return colours.size();
}

class HelpPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    chromium = findOnPath("chromium");
    if (chromium.empty()) GTEST_SKIP() << "no chromium on PATH (scripts/deps.sh test installs it)";
    ASSERT_TRUE(std::filesystem::exists(kHelpFolder + "/index.html")) << "no generated help page";
  }
  std::string chromium;
  ScratchDir scratch;
};

TEST_F(HelpPageTest, EveryPictureOfThePageLoadsInTheBrowser) {
  // A copy of the page that, once loaded, writes into its title how many of
  // its pictures the browser could not show.
  const std::string copy = scratch.file("help");
  std::filesystem::copy(kHelpFolder, copy, std::filesystem::copy_options::recursive);
  std::ifstream in(copy + "/index.html");
  std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t end = page.rfind("</body>");
  ASSERT_NE(end, std::string::npos);
  page.insert(end, "<script>addEventListener('load', () => {"
                   " const all = [...document.images];"
                   " const broken = all.filter(i => !i.complete || i.naturalWidth === 0);"
                   " document.title = 'pictures ' + all.length + ' broken ' + broken.length"
                   " + ' ' + broken.map(i => i.getAttribute('src')).join(' ');"
                   "});</script>");
  std::ofstream(copy + "/checked.html") << page;

  const std::string dom = scratch.file("dom.html");
  ASSERT_TRUE(
      runChromium(chromium, scratch.file("profile"), {"--dump-dom"}, copy + "/checked.html", dom));
  const std::string text = scratch.read("dom.html");
  const size_t at = text.find("<title>pictures ");
  ASSERT_NE(at, std::string::npos) << "the page's check did not run";
  const std::string title = text.substr(at + 7, text.find("</title>", at) - at - 7);
  EXPECT_EQ(title.find("pictures 0 "), std::string::npos) << title;
  EXPECT_NE(title.find(" broken 0 "), std::string::npos) << title;
}

TEST_F(HelpPageTest, ThePageRendersAsAPictureThatIsNotBlank) {
  const std::string shot = scratch.file("help.png");
  ASSERT_TRUE(runChromium(chromium, scratch.file("profile"),
                          {"--window-size=1024,1400", "--screenshot=" + shot},
                          kHelpFolder + "/index.html", scratch.file("out.txt")));
  uint32_t width = 0, height = 0;
  const size_t colours = colourCount(shot, &width, &height);
  EXPECT_EQ(width, 1024u);
  EXPECT_EQ(height, 1400u);
  // Text, sprites and gradients: a blank or half-drawn page has a handful.
  EXPECT_GT(colours, 500u);
}

} // namespace
