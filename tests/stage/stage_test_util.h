// Writes stage files into a scratch game folder and makes it the working directory
// while a test runs.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "stage/stage.h"

// One grid row as a vector, to compare with a written one.
inline std::vector<std::int16_t> RowOf(std::span<const std::int16_t> row) { return {row.begin(), row.end()}; }

// A failed grid comparison shows the grid row by row.
inline void PrintTo(const Grid16& g, std::ostream* out) {
  *out << g.size() << "x" << g.Width() << " {";
  for (std::size_t r = 0; r < g.size(); ++r) {
    *out << (r ? ", {" : "{");
    for (std::size_t c = 0; c < g.Width(); ++c) *out << (c ? ", " : "") << g[r][c];
    *out << "}";
  }
  *out << "}";
}
inline void PrintTo(const TerrainMap& g, std::ostream* out) { PrintTo(static_cast<const Grid16&>(g), out); }

class StageFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = std::filesystem::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(VANTORILE_TEST_TMP_DIR) /
           (std::string("stage_") + info->test_suite_name() + "_" + info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "Stages");
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(oldDir_);
    std::filesystem::remove_all(dir_);
  }

  // Writes bytes as they stand.
  static void WriteRaw(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
  }
  // Writes lines, each ended with CR LF.
  static void WriteLines(const std::string& name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    WriteRaw(name, bytes);
  }
  // Stage 1, area 0.
  static void WriteStage(const std::vector<std::string>& lines) { WriteLines("Stages/Stage1-0.txt", lines); }
  static void AppendSection(std::vector<std::string>& lines, const std::string& name,
                            const std::vector<std::string>& rows) {
    lines.push_back("#" + name + "START#");
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.push_back("#" + name + "END#");
  }

 private:
  std::filesystem::path oldDir_;
  std::filesystem::path dir_;
};
