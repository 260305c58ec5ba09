// The totals file at start-up: written on the first start, read back on the next, and
// refused (but kept) when its check line does not agree with its values.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/settings.h"
#include "platform/files.h"
#include "platform/user32.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_load.h"
#include "screens/total_save.h"

namespace fs = std::filesystem;

namespace {

// Message boxes are recorded in UTF-8; narrow literals here are CP932.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

class TablesTotals : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = fs::path(VANTORILE_TEST_TMP_DIR) /
           (std::string("tables_totals_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Datas");
    fs::current_path(dir_);
    g_drawMode = 1;
    plat::ClearShownMessageBoxes();
  }
  void TearDown() override {
    g_gameCleared = false;
    g_bestClearDifficulty = g_bestSoloClearDifficulty = 0;
    fs::current_path(old_);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // One start of the program, as far as the totals go.
  std::unique_ptr<CScreenStage> Start() { return std::make_unique<CScreenStage>(); }
  static void WriteTotals(const std::string& bytes) { std::ofstream(TotalSavePath, std::ios::binary) << bytes; }
  static std::string ReadTotals() { return plat::ReadFileBytes(TotalSavePath).value_or(""); }
  static std::size_t RefusalsShown() {
    std::size_t n = 0;
    for (const auto& box : plat::ShownMessageBoxes()) {
      if (box.text == Utf8(u8"セーブデータを読み込めません") && box.caption == Utf8(u8"警告")) ++n;
    }
    return n;
  }

 private:
  fs::path old_, dir_;
};

std::string Totals(std::vector<std::int32_t> switches, bool cleared, unsigned char best, unsigned char solo) {
  TotalSaveValues values;
  values.totalSwitches = std::move(switches);
  values.gameCleared = cleared;
  values.bestClearDifficulty = best;
  values.bestSoloClearDifficulty = solo;
  return BuildTotalSaveText(values);
}

}  // namespace

TEST_F(TablesTotals, FirstStartWritesTheFileTheNextStartAccepts) {
  auto first = Start();
  EXPECT_EQ(first->totalSwitches, (std::vector<int>{0}));
  EXPECT_FALSE(g_gameCleared);
  EXPECT_EQ(g_bestClearDifficulty, 0);
  first.reset();

  // On disk: CR LF line ends, the switch 0 and no ending section.
  std::string bytes = ReadTotals();
  EXPECT_EQ(bytes, Totals({0}, false, 0, 0));
  EXPECT_NE(bytes.find("#TOTALSWITCHSTART#\r\n, -0-,\r\n#TOTALSWITCHEND#\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find("ENDINGDATA"), std::string::npos);
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);

  auto second = Start();
  EXPECT_EQ(second->totalSwitches, (std::vector<int>{0}));
  EXPECT_EQ(second->checkLine, bytes.substr(0, bytes.find("\r\n")));
  EXPECT_EQ(RefusalsShown(), 0u);
  EXPECT_EQ(ReadTotals(), bytes);
}

TEST_F(TablesTotals, AClearedGameGivesItsDifficulties) {
  WriteTotals(Totals({0, 5, 17}, true, 5, 3));
  auto screen = Start();
  EXPECT_EQ(screen->totalSwitches, (std::vector<int>{0, 5, 17}));
  EXPECT_TRUE(g_gameCleared);
  EXPECT_EQ(g_bestClearDifficulty, 5);
  EXPECT_EQ(g_bestSoloClearDifficulty, 3);
}

TEST_F(TablesTotals, AnEditedFileIsRefusedAndKeptAside) {
  std::string good = Totals({0, 5}, true, 5, 3);
  std::string edited = good;
  edited.replace(edited.find("-5-"), 3, "-6-");
  WriteTotals(edited);

  auto screen = Start();
  EXPECT_EQ(RefusalsShown(), 1u);
  EXPECT_TRUE(screen->totalSwitches.empty());
  EXPECT_FALSE(g_gameCleared);
  EXPECT_EQ(g_bestClearDifficulty, 0);
  EXPECT_EQ(g_bestSoloClearDifficulty, 0);
  // The start-up leaves the file as it was; the next write keeps it aside first.
  EXPECT_EQ(ReadTotals(), edited);
  TotalSaveValues values;
  ASSERT_TRUE(WriteTotalSaveFile(TotalSavePath, values, {false, true}));
  EXPECT_EQ(plat::ReadFileBytes(std::string(TotalSavePath) + TotalSaveDamagedSuffix).value_or(""), edited);
  EXPECT_EQ(ReadTotalSave(ReadTotals()).status, TotalSaveStatus::kLoaded);
}

TEST_F(TablesTotals, DamagedFilesAreRefusedWithoutHarm) {
  std::string cleared = Totals({0}, true, 5, 3);
  std::string shortEnding = cleared;
  shortEnding.replace(shortEnding.find(", 5, 3,"), 7, ", 5");
  const std::string cases[] = {
      "",                                                          // empty
      "12345#TOTALSWITCHSTART#",                                   // no complete line
      cleared.substr(0, cleared.size() - 2),                       // the last end marker lacks its CR LF
      shortEnding,                                                 // an ending row with one value
      std::string("1\n2") + cleared.substr(cleared.find("\r\n")),  // LF inside the check line
  };
  for (const std::string& bytes : cases) {
    plat::ClearShownMessageBoxes();
    WriteTotals(bytes);
    auto screen = Start();
    EXPECT_EQ(RefusalsShown(), 1u) << bytes;
    EXPECT_TRUE(screen->totalSwitches.empty());
    EXPECT_FALSE(g_gameCleared);
    EXPECT_EQ(ReadTotals(), bytes);
  }
}

// A totals file that is there but cannot be read is refused, logged and kept aside by the
// next write, never written over. The tests run as root, which reads any file, so a folder
// and a pipe stand in the file's place; without root a file of mode 000 is tried as well.
TEST_F(TablesTotals, AnUnreadableFileIsRefusedLoggedAndKeptAside) {
  struct Case {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a folder",
       [] {
         fs::create_directory(TotalSavePath);
         std::ofstream(std::string(TotalSavePath) + "/inside.txt") << "kept";
       }},
      {"a pipe", [] { ASSERT_EQ(::mkfifo(TotalSavePath, 0644), 0); }},
      {"mode 000",
       [] {
         WriteTotals(Totals({0, 7}, false, 0, 0));
         ::chmod(TotalSavePath, 0);
       }},
  };
  std::string logs;  // each message is logged once a run
  for (const Case& c : cases) {
    fs::remove_all(TotalSavePath);
    fs::remove_all(std::string(TotalSavePath) + TotalSaveDamagedSuffix);
    c.make();
    if (plat::CanReadFile(TotalSavePath)) continue;  // mode 000 as root
    plat::ClearShownMessageBoxes();
    const fs::file_type kind = fs::symlink_status(TotalSavePath).type();
    ::testing::internal::CaptureStderr();
    auto screen = Start();
    logs += ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(RefusalsShown(), 1u) << c.what;
    EXPECT_TRUE(screen->totalSwitches.empty()) << c.what;
    EXPECT_EQ(fs::symlink_status(TotalSavePath).type(), kind) << c.what << ": the start-up leaves it";

    ::testing::internal::CaptureStderr();
    TotalSaveValues values;
    values.totalSwitches = {0};
    EXPECT_TRUE(WriteTotalSaveFile(TotalSavePath, values, {false, true})) << c.what;
    logs += ::testing::internal::GetCapturedStderr();
    const std::string aside = std::string(TotalSavePath) + TotalSaveDamagedSuffix;
    EXPECT_EQ(fs::symlink_status(aside).type(), kind) << c.what << ": kept aside as it was";
    EXPECT_EQ(ReadTotalSave(ReadTotals()).status, TotalSaveStatus::kLoaded) << c.what;
    if (kind == fs::file_type::directory) {
      EXPECT_EQ(plat::ReadFileBytes(aside + "/inside.txt").value_or(""), "kept");
    }
  }
  EXPECT_NE(logs.find(std::string(TotalSavePath) + " is not a file"), std::string::npos) << logs;
  EXPECT_NE(logs.find("is not a file and was kept as Datas/TotalSave.txt.bad"), std::string::npos) << logs;
}

// Every damaged totals file is kept under a name of its own and logged with it, up to
// TotalSaveKeptCopies names; past them the first copy and the newest stay. A name already
// taken (a folder here) is passed over and left as it is.
TEST_F(TablesTotals, EachDamagedFileIsKeptUnderAFreeName) {
  const std::string bad = std::string(TotalSavePath) + TotalSaveDamagedSuffix;
  const int past = TotalSaveKeptCopies + 2;
  struct Case {
    const char* what;
    bool folderInTheWay;
    int damaged;
    std::vector<std::pair<std::string, int>> kept;  // name, which damaged file (-1: the folder)
  } cases[] = {
      {"a second damaged file keeps both", false, 2, {{bad, 0}, {bad + ".1", 1}}},
      {"past the bound the first and the newest stay",
       false,
       past,
       {{bad, 0}, {bad + ".1", 1}, {bad + ".2", 2}, {bad + ".3", 3}, {bad + ".4", past - 1}}},
      {"a folder in the way is passed over", true, 1, {{bad, -1}, {bad + ".1", 0}}},
  };
  ASSERT_EQ(TotalSaveKeptCopies, 5);
  ::testing::internal::CaptureStderr();
  for (const Case& c : cases) {
    for (const std::string& name : {bad, bad + ".1", bad + ".2", bad + ".3", bad + ".4", bad + ".5"})
      fs::remove_all(name);
    if (c.folderInTheWay) {
      fs::create_directory(bad);
      std::ofstream(bad + "/inside.txt") << "kept";
    }
    for (int k = 0; k < c.damaged; ++k) {
      WriteTotals("damaged " + std::to_string(k) + "\r\n");
      TotalSaveValues values;
      EXPECT_TRUE(WriteTotalSaveFile(TotalSavePath, values, {true})) << c.what << " " << k;
      EXPECT_EQ(ReadTotalSave(ReadTotals()).status, TotalSaveStatus::kLoaded) << c.what;
    }
    for (const auto& [name, which] : c.kept) {
      if (which < 0) {
        EXPECT_EQ(plat::ReadFileBytes(name + "/inside.txt").value_or(""), "kept") << c.what;
      } else {
        EXPECT_EQ(plat::ReadFileBytes(name).value_or(""), "damaged " + std::to_string(which) + "\r\n")
            << c.what << ": " << name;
      }
    }
    EXPECT_FALSE(fs::exists(bad + ".5")) << c.what;
  }
  // Each name is logged (once a run).
  const std::string log = ::testing::internal::GetCapturedStderr();
  for (const char* number : {".1", ".2", ".3", ".4"})
    EXPECT_NE(log.find("failed its check and was kept as " + bad + number + "\n"), std::string::npos) << log;
}

// A totals file larger than any the game writes is refused at start-up like a damaged
// one, named once, and kept aside whole by the next write; one at the limit is read.
TEST_F(TablesTotals, AFileTooLargeIsRefusedNamedAndKeptAside) {
  // Zero bytes read as nothing, so the check of this file passes whatever its size.
  const std::string good = Totals({0, 7}, true, 5, 3);
  WriteTotals(good);
  fs::resize_file(TotalSavePath, TotalSaveMaxBytes);
  auto atLimit = Start();
  EXPECT_EQ(RefusalsShown(), 0u);
  EXPECT_EQ(atLimit->totalSwitches, (std::vector<int>{0, 7}));
  atLimit.reset();

  fs::resize_file(TotalSavePath, TotalSaveMaxBytes + 1);
  ::testing::internal::CaptureStderr();
  auto screen = Start();
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(RefusalsShown(), 1u);
  EXPECT_TRUE(screen->totalSwitches.empty());
  EXPECT_FALSE(g_gameCleared);
  EXPECT_EQ(log,
            "vantorile: Datas/TotalSave.txt is larger than 1 MiB; the next save keeps it aside as "
            "Datas/TotalSave.txt.bad\n");
  EXPECT_EQ(fs::file_size(TotalSavePath), TotalSaveMaxBytes + 1);

  ::testing::internal::CaptureStderr();
  TotalSaveValues values;
  values.totalSwitches = {0};
  EXPECT_TRUE(WriteTotalSaveFile(TotalSavePath, values, {false, true}));
  log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(log, "vantorile: the totals file is larger than 1 MiB and was kept as Datas/TotalSave.txt.bad\n");
  const std::string aside = std::string(TotalSavePath) + TotalSaveDamagedSuffix;
  EXPECT_EQ(fs::file_size(aside), TotalSaveMaxBytes + 1);
  EXPECT_EQ(ReadTotalSave(ReadTotals()).status, TotalSaveStatus::kLoaded);
}
