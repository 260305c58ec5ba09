// The game's own files: a save never follows a link, a reader never waits on a pipe, and
// anything but a regular file counts as a file that cannot be read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <string>

#include "platform/bmp_reader.h"
#include "platform/files.h"
#include "support/test_scratch.h"

namespace {

namespace fs = std::filesystem;

fs::path Fresh(const std::string& name) {
  fs::path dir = fs::path(VANTORILE_TEST_TMP_DIR) / ("files_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  testscratch::RemoveWhenTestEnds(dir);
  return dir;
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs `read` with a deadline. A reader stuck in the open of `fifo` is let go by opening
// the pipe's other end, so that the test fails instead of hanging.
template <class T>
T WithDeadline(const fs::path& fifo, std::function<T()> read) {
  std::future<T> job = std::async(std::launch::async, std::move(read));
  if (job.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "the read of " << fifo << " blocked";
    int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  return job.get();
}

TEST(Files, AtomicWriteFollowsNoLinkAndLeavesNoTemporaryFile) {
  fs::path dir = Fresh("links");
  fs::create_directories(dir / "Datas");
  std::ofstream(dir / "Datas/scenario.txt", std::ios::binary) << "table";
  std::ofstream(dir / "outside.txt", std::ios::binary) << "outside";
  // The old fixed temporary name as a link into the folder and out of it, and a save
  // that is itself a link.
  fs::create_symlink("scenario.txt", dir / "Datas/Save0.txt.tmp");
  fs::create_symlink(dir / "outside.txt", dir / "Datas/Save1.txt.tmp");
  fs::create_symlink("scenario.txt", dir / "Datas/Save2.txt");
  for (int slot = 0; slot < 3; ++slot) {
    const fs::path save = dir / ("Datas/Save" + std::to_string(slot) + ".txt");
    ASSERT_TRUE(plat::WriteFileAtomic(save.string(), "save\r\n")) << slot;
    EXPECT_FALSE(fs::is_symlink(save)) << slot;
    EXPECT_EQ(Contents(save), "save\r\n") << slot;
    EXPECT_EQ(fs::status(save).permissions() & fs::perms::others_read, fs::perms::others_read) << slot;
  }
  EXPECT_EQ(Contents(dir / "Datas/scenario.txt"), "table");
  EXPECT_EQ(Contents(dir / "outside.txt"), "outside");
  EXPECT_TRUE(fs::is_symlink(dir / "Datas/Save0.txt.tmp")) << "a stranger's entry is left alone";
  const auto entries = std::distance(fs::directory_iterator(dir / "Datas"), fs::directory_iterator());
  EXPECT_EQ(entries, 6) << "scenario, three saves, two old links: no temporary file left";
}

TEST(Files, OnlyRegularFilesAreReadAndNothingWaitsOnAPipe) {
  fs::path dir = Fresh("kinds");
  std::ofstream(dir / "plain.txt", std::ios::binary) << "plain";
  fs::create_directory(dir / "folder.txt");
  ASSERT_EQ(::mkfifo((dir / "pipe.txt").c_str(), 0644), 0);
  fs::create_symlink("plain.txt", dir / "link.txt");
  struct Case {
    const char* name;
    plat::FileFault fault;
  } cases[] = {
      {"plain.txt", plat::FileFault::kNone},      {"link.txt", plat::FileFault::kNone},
      {"folder.txt", plat::FileFault::kNotAFile}, {"pipe.txt", plat::FileFault::kNotAFile},
      {"missing.txt", plat::FileFault::kMissing},
  };
  const fs::path fifo = dir / "pipe.txt";
  for (const Case& c : cases) {
    const std::string path = (dir / c.name).string();
    plat::FileFault fault = plat::FileFault::kUnreadable;
    std::optional<std::string> bytes = WithDeadline<std::optional<std::string>>(
        fifo, [&] { return plat::ReadFileBytes(path, plat::kNoSizeLimit, &fault); });
    EXPECT_EQ(fault, c.fault) << c.name;
    EXPECT_EQ(bytes.has_value(), c.fault == plat::FileFault::kNone) << c.name;
    EXPECT_EQ(WithDeadline<bool>(fifo, [&] { return plat::CanReadFile(path); }), c.fault == plat::FileFault::kNone)
        << c.name;
    // The picture reader opens a regular file and reads its headers, which refuse text.
    std::string error;
    EXPECT_FALSE(WithDeadline<bool>(fifo, [&] { return plat::ReadBmpBytes(path, &error).has_value(); })) << c.name;
    EXPECT_EQ(error, c.fault == plat::FileFault::kNone ? "file too short for its headers" : "cannot open file")
        << c.name;
  }
  // A size limit refuses a larger file and takes one of exactly its size.
  plat::FileFault fault = plat::FileFault::kNone;
  EXPECT_FALSE(plat::ReadFileBytes((dir / "plain.txt").string(), 4, &fault).has_value());
  EXPECT_EQ(fault, plat::FileFault::kTooLarge);
  EXPECT_EQ(plat::ReadFileBytes((dir / "plain.txt").string(), 5, &fault).value_or(""), "plain");
  EXPECT_EQ(fault, plat::FileFault::kNone);
}

}  // namespace
