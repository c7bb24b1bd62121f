// A scratch folder for one test, removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class ScratchDir {
public:
  ScratchDir() {
    char pattern[] = "/tmp/pebbrin-test-XXXXXX";
    if (mkdtemp(pattern)) path = pattern;
    EXPECT_FALSE(path.empty()) << "cannot make a scratch folder";
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  ScratchDir(const ScratchDir &) = delete;
  ScratchDir &operator=(const ScratchDir &) = delete;

  // The full name of a file in the folder.
  std::string file(const std::string &name) const { return path + "/" + name; }
  // Writes bytes into a file of the folder and gives its full name.
  std::string write(const std::string &name, const std::string &bytes) const {
    std::string full = file(name);
    std::ofstream(full, std::ios::binary) << bytes;
    return full;
  }
  // The whole content of a file of the folder, "" when there is none.
  std::string read(const std::string &name) const {
    std::ifstream in(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string path;
};
