// Files and folders a helper writes for the running test, outside any fixture's folder:
// each goes once that test has ended and its fixture is gone (once the suite is over, for
// what a suite's set-up wrote), so a run of the tests leaves nothing in the build folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace testscratch {

using Paths = std::vector<std::filesystem::path>;

class Remover : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo&) override { RemoveAll(TestPaths()); }
  void OnTestSuiteEnd(const ::testing::TestSuite&) override { RemoveAll(SuitePaths()); }

  static Paths& TestPaths() {
    static Paths paths;
    return paths;
  }
  static Paths& SuitePaths() {
    static Paths paths;
    return paths;
  }

 private:
  static void RemoveAll(Paths& paths) {
    std::error_code ignored;
    for (const std::filesystem::path& path : paths) std::filesystem::remove_all(path, ignored);
    paths.clear();
  }
};

// `path` goes, with all it holds, when the running test ends, or when the suite ends if
// no test is running.
inline void RemoveWhenTestEnds(const std::filesystem::path& path) {
  static const bool listening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Remover);
    return true;
  }();
  (void)listening;
  const bool inTest = ::testing::UnitTest::GetInstance()->current_test_info() != nullptr;
  (inTest ? Remover::TestPaths() : Remover::SuitePaths()).push_back(path);
}

}  // namespace testscratch
