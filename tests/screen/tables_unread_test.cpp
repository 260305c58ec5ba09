// Table files that cannot be read: each is named once on standard error with the reason,
// and what follows only from its tables being empty is not reported row by row.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "platform/files.h"
#include "screen/screen_stage.h"
#include "screen/tables_load.h"
#include "screen/test_folder.h"

namespace {

// How a case makes its file unreadable. The tests run as root, who reads a file of mode
// 000, so a folder or a pipe in its place stands for an unreadable file.
enum class Make { kFolder, kPipe, kMissing, kNoAccess };

struct Case {
  const char* file;
  Make make;
  const char* said;  // the start of the one line naming the file; null: no line at all
};

// The lines of the log that speak of a table: those naming a file of the folders Datas
// or Speech, and the repairs of the check.
std::vector<std::string> TableLines(const std::string& log) {
  std::vector<std::string> lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (line.find("Datas/") != std::string::npos || line.find("Speech/") != std::string::npos ||
        line.find("data tables:") != std::string::npos)
      lines.push_back(line);
  }
  return lines;
}

}  // namespace

TEST(TablesUnread, EachTableThatCannotBeReadIsNamedOnceWithoutAFlood) {
  TestFolder folder(TestFolder::ForCurrentTest("tables_unread"), {"Datas", "Speech"});
  // The project's data set, copied, since the cases replace its files.
  for (const char* sub : {"Datas", "Speech"}) {
    for (const auto& file : fs::directory_iterator(fs::path(VANTORILE_GAME_DIR) / sub)) {
      if (file.path().filename() != "TotalSave.txt") fs::copy(file.path(), fs::path(sub) / file.path().filename());
    }
  }
  fs::create_directory_symlink(fs::path(VANTORILE_GAME_DIR) / "Stages", "Stages");
  g_drawMode = 1;
  // The first start writes the totals and says whatever it says of the missing pictures
  // and sounds, once.
  ::testing::internal::CaptureStderr();
  std::make_unique<CScreenStage>().reset();
  std::string first = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(TableLines(first).empty()) << first;

  const Case cases[] = {
      {"Datas/storycharadata.txt", Make::kFolder, "Datas/storycharadata.txt is not a file; its tables stay empty"},
      {"Datas/familydata.txt", Make::kFolder, "Datas/familydata.txt is not a file; its tables stay empty"},
      {"Datas/comstyledata.txt", Make::kFolder, "Datas/comstyledata.txt is not a file; the computer fighters"},
      {"Datas/eventdata.txt", Make::kFolder, "Datas/eventdata.txt is not a file; its tables stay empty"},
      {"Datas/eventdata.txt", Make::kMissing, "Datas/eventdata.txt is missing; its tables stay empty"},
      {"Datas/scenario.txt", Make::kPipe, "Datas/scenario.txt is not a file; its tables stay empty"},
      {"Datas/duelcharadata.txt", Make::kFolder, "Datas/duelcharadata.txt is not a file; its tables stay empty"},
      {"Datas/duelcharadata2.txt", Make::kFolder, "Datas/duelcharadata2.txt is not a file; its tables stay empty"},
      {"Datas/duelsetting.txt", Make::kFolder, "Datas/duelsetting.txt is not a file; the versus settings are"},
      {"Datas/duelsetting.txt", Make::kMissing, nullptr},  // the game makes it; a new installation has none
      {"Datas/duelhandi.txt", Make::kPipe, "Datas/duelhandi.txt is not a file; no handicap skill is set"},
      {"Datas/colordata.txt", Make::kFolder, "Datas/colordata.txt is not a file; every colour is black"},
      {"Datas/colordata.txt", Make::kNoAccess, "Datas/colordata.txt cannot be read; every colour is black"},
      {"Datas/palette.txt", Make::kPipe, "Datas/palette.txt is not a file; the sprite colours"},
      {"Datas/personalstatus.txt", Make::kFolder, "Datas/personalstatus.txt is not a file; the built-in ranks"},
      {"Datas/familystatus.txt", Make::kFolder, "Datas/familystatus.txt is not a file; every family type"},
      {"Speech/qelvorntei.txt", Make::kFolder, "Speech/qelvorntei.txt is not a file; its lines stay empty"},
      {"Speech/serifu.txt", Make::kFolder, "Speech/serifu.txt is not a file; its lines stay empty"},
      {"Speech/eventserifu.txt", Make::kPipe, "Speech/eventserifu.txt is not a file; its lines stay empty"},
      {"Speech/shopserifu.txt", Make::kFolder, "Speech/shopserifu.txt is not a file; its lines stay empty"},
  };
  for (const Case& c : cases) {
    const std::string kept = std::string(c.file) + ".kept";
    ASSERT_TRUE(fs::is_regular_file(c.file)) << c.file << ": the data set has it";
    fs::rename(c.file, kept);
    switch (c.make) {
      case Make::kFolder: fs::create_directory(c.file); break;
      case Make::kPipe: ASSERT_EQ(::mkfifo(c.file, 0644), 0) << c.file; break;
      case Make::kMissing: break;
      case Make::kNoAccess:
        fs::copy_file(kept, c.file);
        ::chmod(c.file, 0);
        break;
    }
    if (plat::CanReadFile(c.file)) {  // mode 000 as root
      fs::remove(c.file);
      fs::rename(kept, c.file);
      continue;
    }

    const std::size_t repairs = Tables::RepairCount();
    ::testing::internal::CaptureStderr();
    std::make_unique<CScreenStage>().reset();
    const std::string log = ::testing::internal::GetCapturedStderr();
    fs::remove_all(c.file);
    fs::rename(kept, c.file);

    const std::vector<std::string> lines = TableLines(log);
    if (!c.said) {
      EXPECT_TRUE(lines.empty()) << c.file << ":\n" << log;
    } else if (c.make == Make::kMissing && lines.empty()) {
      // Each message is said once a run: a test before this one may have built the
      // screen without that file.
    } else {
      ASSERT_EQ(lines.size(), 1u) << c.file << ":\n" << log;
      EXPECT_EQ(lines[0].rfind(std::string("vantorile: ") + c.said, 0), 0u) << lines[0];
    }
    // What follows from the empty tables is repaired without a word.
    EXPECT_EQ(Tables::RepairCount(), repairs) << c.file;
  }
}

// A table file as large as a table may be, in bytes or in lines, is read; one byte or one
// line more and it is named once and read as nothing.
TEST(TablesUnread, TablesOverTheirLimitsAreNamedOnce) {
  TestFolder folder(TestFolder::ForCurrentTest("tables_unread"), {"Datas"});
  std::string bytes;
  while (bytes.size() + 100 <= Tables::TableFileMaxBytes) bytes += std::string(99, ',') + "\n";
  bytes += std::string(Tables::TableFileMaxBytes - bytes.size(), ',');
  const std::string lines(Tables::TableFileMaxLines, '\n');
  struct Case {
    const char* path;
    std::string bytes;
    const char* said;  // null: read
  } cases[] = {
      {"Datas/bytes.txt", bytes, nullptr},
      {"Datas/bytes_over.txt", bytes + ",", "is larger than 1 MiB"},
      {"Datas/lines.txt", lines + ",", nullptr},
      {"Datas/lines_over.txt", lines + "\n", "holds more than 16384 lines"},
  };
  for (const Case& c : cases) {
    std::ofstream(c.path, std::ios::binary) << c.bytes;
    ::testing::internal::CaptureStderr();
    std::optional<std::string> read = Tables::ReadTableFile(c.path);
    Tables::ReadTableFile(c.path);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(read.has_value(), c.said == nullptr) << c.path;
    EXPECT_EQ(Tables::TableUnread(c.path), c.said != nullptr) << c.path;
    EXPECT_EQ(log, c.said ? "vantorile: " + std::string(c.path) + " " + c.said + "; its tables stay empty\n" : "")
        << c.path;
  }
}
