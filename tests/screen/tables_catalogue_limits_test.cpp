// The stage catalogue and large stage files: a file past the stage size limit ends its
// stage as an unreadable one does, named once in the log; a file at the limit made of
// millions of lines is read in a child held to a small memory cap, with the links, name
// and introduction that the line-by-line reading of the whole file gives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "platform/numbers.h"
#include "screen/screen_stage.h"
#include "screen/section_file.h"
#include "screen/tables_load.h"
#include "screen/tables_rows.h"
#include "screen/test_folder.h"
#include "stage/stage.h"
#include "support/stage_bloat.h"

namespace {

class CatalogueLimits : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path old = fs::current_path();
    const fs::path empty = Home() / ("empty-" + std::to_string(::getpid()));
    fs::remove_all(empty);
    fs::create_directories(empty);
    fs::current_path(empty);
    g_drawMode = 1;
    screen_ = new CScreenStage();
    fs::current_path(old);
    fs::remove_all(empty);
  }
  static void TearDownTestSuite() {
    delete screen_;
    screen_ = nullptr;
  }
  void SetUp() override {
    folder_.emplace(Home() / ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                    std::initializer_list<const char*>{"Stages"});
  }
  void TearDown() override { folder_.reset(); }

  static fs::path Home() {
    return fs::path(VANTORILE_TEST_TMP_DIR) / ("catalogue_limits-" + std::to_string(::getpid()));
  }
  static std::string Shipped(const std::string& name) {
    return StageBloat::ReadStageText(std::string(VANTORILE_GAME_DIR) + "/Stages/" + name);
  }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  CScreenStage& s() { return *screen_; }

 private:
  static CScreenStage* screen_;
  std::optional<TestFolder> folder_;
};

CScreenStage* CatalogueLimits::screen_ = nullptr;

TEST_F(CatalogueLimits, AStageFilePastTheLimitEndsItsStage) {
  Write("Stages/Stage0-0.txt", Shipped("Stage0-0.txt"));
  Write("Stages/Stage0-1.txt", StageBloat::Padded(Shipped("Stage0-1.txt"), StageFileMaxBytes + 1));
  Write("Stages/Stage0-2.txt", Shipped("Stage0-2.txt"));
  Write("Stages/Stage1-0.txt", Shipped("Stage1-0.txt"));
  Write("Stages/DuelStage0.txt", StageBloat::Padded(Shipped("DuelStage0.txt"), StageFileMaxBytes));
  testing::internal::CaptureStderr();
  Tables::LoadStageCatalogue(s());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(s().areaCounts, (Ints{1, 1}));
  ASSERT_EQ(s().countryNames.size(), 3u);
  EXPECT_NE(said.find("Stages/Stage0-1.txt is too large"), std::string::npos) << said;
  EXPECT_EQ(said.find("Stages/DuelStage0.txt"), std::string::npos) << said;
}

// What the catalogue gives one file, as the whole file's lines give it.
struct Entry {
  Ints links;
  std::string name, introduction;
};

Entry ReadWhole(const std::string& bytes) {
  Entry e;
  const std::optional<std::string> row = SectionFile::SingleRow(SectionFile::SplitTextLines(bytes), "CONNECT");
  const std::vector<std::string> fields = row ? SectionFile::SplitRow(*row) : std::vector<std::string>{};
  for (std::size_t k = 0; k < 4; ++k) e.links.push_back(k < fields.size() ? plat::ParseDecimal(fields[k]) : -1);
  const std::vector<std::string> lines = SectionFile::SplitCrLfLines(bytes);
  e.name = Tables::TextSection(lines, "COUNTRYNAME") + "00";
  e.introduction = Tables::TextSection(lines, "INTRODUCE");
  return e;
}

// Whether the catalogue holds that one file's entry alone.
bool Holds(const CScreenStage& s, const Entry& e) {
  const Ints links = {s.mapUp.at(0), s.mapDown.at(0), s.mapLeft.at(0), s.mapRight.at(0)};
  return s.areaCounts == Ints{1} && links == e.links && s.countryNames == Lines{e.name} &&
         s.introductions == Lines{e.introduction};
}

TEST_F(CatalogueLimits, FilesAtTheLimitAreReadLineByLine) {
  const std::string shipped = Shipped("Stage0-0.txt");
  // The padding after the sections changes nothing; the shared rows (fewer of them, so
  // the whole file's lines are quick to make here) change the texts.
  const std::string shared = StageBloat::SharedRows(shipped, 200000);
  struct Case {
    const char* what;
    std::string bytes;
    Entry want;
  } cases[] = {
      {"empty CR LF lines", StageBloat::Padded(shipped, StageFileMaxBytes), ReadWhole(shipped)},
      {"empty LF lines", shipped + std::string(StageFileMaxBytes - shipped.size(), '\n'), ReadWhole(shipped)},
      {"sections that share the rows", shared, ReadWhole(shared)},
  };
  for (const Case& c : cases) {
    ASSERT_LE(c.bytes.size(), StageFileMaxBytes) << c.what;
    const Entry& want = c.want;
    Write("Stages/Stage0-0.txt", c.bytes);
    // The whole file's lines take over a hundred megabytes; its one entry takes little.
    EXPECT_EXIT(
        {
          StageBloat::CapFurtherMemory(std::uint64_t{64} << 20);
          StageBloat::CapCpuSeconds(60);
          Tables::LoadStageCatalogue(s());
          std::_Exit(Holds(s(), want) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "")
        << c.what;
  }
}

}  // namespace
