// Shared by the screen tests that build the screen object on files of their own: a fresh
// folder that is the current one while the object lives, and the writing of table files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;
using Shorts = std::vector<std::int16_t>;
using Ints = std::vector<int>;

// The folder `dir`, emptied, with the given subfolders, made the current folder until the
// object is destroyed, and then removed.
class TestFolder {
 public:
  TestFolder(const fs::path& dir, std::initializer_list<const char*> subfolders) : dir_(dir) {
    old_ = fs::current_path();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const char* sub : subfolders) fs::create_directories(dir_ / sub);
    fs::current_path(dir_);
  }
  ~TestFolder() {
    fs::current_path(old_);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
  const fs::path& dir() const { return dir_; }

  // VANTORILE_TEST_TMP_DIR / group_<the name of the running test>: no folder is shared by
  // tests that may run side by side.
  static fs::path ForCurrentTest(const std::string& group) {
    return fs::path(VANTORILE_TEST_TMP_DIR) /
           (group + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }

 private:
  fs::path old_, dir_;
};

// A table file as the game's tables are written: every line ended by `eol` (CR LF).
inline void WriteTable(const std::string& path, const Lines& lines, const std::string& eol = "\r\n") {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + eol;
  std::ofstream(path, std::ios::binary) << bytes;
}
