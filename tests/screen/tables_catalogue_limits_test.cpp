// The stage catalogue and large stage files: a file past the stage size limit ends its
// stage as an unreadable one does, named once in the log across start-up and the stage's
// load; files at the limit made of millions of lines are read in a child held to a small
// memory cap; and every file, odd ones too, gives the links, name and introduction that
// the line-by-line reading of the whole file gives, the texts cut where a screen ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "engine/settings.h"
#include "screen/screen_stage.h"
#include "screen/section_rules.h"
#include "screen/tables_load.h"
#include "screen/test_folder.h"
#include "stage/stage.h"
#include "support/stage_bloat.h"

namespace {

class CatalogueLimits : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path old = fs::current_path();
    const fs::path empty = Home() / "empty";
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
    std::error_code ignored;
    fs::remove_all(Home(), ignored);
  }
  void SetUp() override {
    folder_.emplace(Home() / ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                    std::initializer_list<const char*>{"Stages"});
  }
  void TearDown() override { folder_.reset(); }

  // The suite's folder. A death test's child, which runs its test again from the start in
  // a process of its own and ends there, works in a folder inside it: the suite removes both.
  static fs::path Home() {
    const fs::path home = fs::path(VANTORILE_TEST_TMP_DIR) / "catalogue_limits";
    return GTEST_FLAG_GET(internal_run_death_test).empty() ? home : home / "death_test_child";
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

TEST_F(CatalogueLimits, AStageFilePastTheLimitEndsItsStageAndIsNamedOnce) {
  const std::string path = "Stages/Stage0-1.txt";
  Write("Stages/Stage0-0.txt", Shipped("Stage0-0.txt"));
  Write(path, StageBloat::Padded(Shipped("Stage0-1.txt"), StageFileMaxBytes + 1));
  Write("Stages/Stage0-2.txt", Shipped("Stage0-2.txt"));
  Write("Stages/Stage1-0.txt", Shipped("Stage1-0.txt"));
  Write("Stages/DuelStage0.txt", StageBloat::Padded(Shipped("DuelStage0.txt"), StageFileMaxBytes));
  // In a process of its own, so that nothing this one has logged hides the message: start-up
  // and a load of the stage name the file once, in the loader's words.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto startUpAndLoad = [&] {
    testing::internal::CaptureStderr();
    Tables::LoadStageCatalogue(s());
    const bool listed = s().areaCounts == Ints{1, 1} && s().countryNames.size() == 3;
    delete new Stage(0, 1, false, false);
    const std::string said = testing::internal::GetCapturedStderr();
    int named = 0;
    for (std::size_t at = said.find(path); at != std::string::npos; at = said.find(path, at + 1)) ++named;
    const bool worded = said.find(StageFileTooLargeMessage(path)) != std::string::npos;
    return listed && worded ? named : 100;
  };
  // The child runs the test anew, in a folder of its own that it removes before it ends.
  const auto startUpAndLoadAlone = [&] {
    const int named = startUpAndLoad();
    fs::current_path(fs::path(VANTORILE_TEST_TMP_DIR));
    fs::remove_all(Home());
    return named;
  };
  EXPECT_EXIT(std::_Exit(startUpAndLoadAlone()), testing::ExitedWithCode(1), "");
  GTEST_FLAG_SET(death_test_style, style);
}

// What the catalogue gives one file, as the whole file's lines give it.
struct Entry {
  Ints links;
  std::string name, introduction;
};

std::string Cut(std::string text) {
  if (text.size() > Tables::CatalogueTextMaxBytes) text.resize(Tables::CatalogueTextMaxBytes);
  return text;
}

// `area` numbers the name as the catalogue does for a story stage's area. The lines and
// sections are those of the reading rules written out plainly.
Entry ReadWhole(const std::string& bytes, const char* area = "00") {
  Entry e;
  const std::optional<std::string> row = SectionRules::SingleRow(SectionRules::TextLines(bytes), "CONNECT");
  const std::vector<std::string> fields = row ? SectionRules::Fields(*row) : std::vector<std::string>{};
  for (std::size_t k = 0; k < 4; ++k) e.links.push_back(k < fields.size() ? std::atoi(fields[k].c_str()) : -1);
  const std::vector<std::string> lines = SectionRules::CrLfLines(bytes);
  e.name = Cut(SectionRules::TextSection(lines, "COUNTRYNAME") + area);
  e.introduction = Cut(SectionRules::TextSection(lines, "INTRODUCE"));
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

// Stage files of half a million name rows and as many introduction rows, none with a
// comma (each row is all field 0): the catalogue keeps what its lists show of each, and
// reads them all in one buffer.
TEST_F(CatalogueLimits, ManyFilesOfLongTextsKeepLittle) {
  constexpr std::size_t kRows = 500000;
  std::string bytes = "#COUNTRYNAMESTART#\r\n";
  bytes.reserve(StageFileMaxBytes);
  for (std::size_t i = 0; i < kRows; ++i) bytes += "ab\r\n";
  bytes += "#COUNTRYNAMEEND#\r\n#INTRODUCESTART#\r\n";
  for (std::size_t i = 0; i < kRows; ++i) bytes += "cd\r\n";
  bytes += "#INTRODUCEEND#\r\n";
  ASSERT_LE(bytes.size(), StageFileMaxBytes);
  Write("Stages/Stage0-0.txt", bytes);
  const std::vector<std::string> copies = {"Stage0-1", "Stage0-2", "Stage0-3",   "Stage0-4",
                                           "Stage1-0", "Stage1-1", "DuelStage0", "DuelStage1"};
  for (const std::string& name : copies) fs::copy_file("Stages/Stage0-0.txt", "Stages/" + name + ".txt");
  bytes = std::string();
  std::string name, introduction;
  for (std::size_t i = 0; i < Tables::CatalogueTextMaxBytes / 2; ++i) name += "ab", introduction += "cd";
  // The full texts of nine files take 18 MB; the catalogue's lists take little beside the
  // one file it reads at a time.
  const auto held = [&] {
    return s().areaCounts == Ints{5, 2} && s().countryNames == Lines(9, name) &&
           s().introductions == Lines(9, introduction);
  };
  EXPECT_EXIT(
      {
        StageBloat::CapFurtherMemory(std::uint64_t{16} << 20);
        StageBloat::CapCpuSeconds(60);
        Tables::LoadStageCatalogue(s());
        std::_Exit(held() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// Files whose markers, line ends and rows are odd, made at random from the pieces that
// matter to the reading (markers, line ends alone and in runs, zero bytes, commas and
// rows of commas alone, rows
// long enough to fill a text, lines too long for the text-mode reading), each against the
// whole file's lines.
TEST_F(CatalogueLimits, OddFilesReadAsTheirWholeLines) {
  const std::string longRow(48, 'n');
  const std::string tooLong(600, 'z');
  const std::vector<std::string> pieces = {"#CONNECTSTART#",
                                           "#COUNTRYNAMESTART#",
                                           "#COUNTRYNAMEEND#",
                                           "#INTRODUCESTART#",
                                           "#INTRODUCEEND#",
                                           "\r\n",
                                           "\r\n",
                                           "\r\n",
                                           "\n",
                                           "\r",
                                           "\r\n\r\n\r\n\r\n\r\n",
                                           "\n\n\n\n\n\n\n\n\n",
                                           ",\r\n,\r\n,,\r\n,\r\n\r\n,\r\n",
                                           ",,,,,,,,,,,",
                                           ",",
                                           "a,",
                                           "c,1,-1,2,3,",
                                           "na,かわ,",
                                           "#",
                                           " ",
                                           longRow,
                                           "x" + longRow,
                                           tooLong};
  std::mt19937 random(53);
  for (int n = 0; n < 400; ++n) {
    std::string bytes;
    const int count = static_cast<int>(random() % 40);
    for (int k = 0; k < count; ++k) bytes += pieces[random() % pieces.size()];
    // One file in four holds a zero byte, which the reading drops.
    if (n % 4 == 0) bytes.insert(random() % (bytes.size() + 1), 1, '\0');
    Write("Stages/Stage0-0.txt", bytes);
    Tables::LoadStageCatalogue(s());
    const Entry want = ReadWhole(bytes);
    ASSERT_TRUE(Holds(s(), want)) << "file " << n << ": " << ::testing::PrintToString(bytes) << "\nname "
                                  << ::testing::PrintToString(s().countryNames) << " want "
                                  << ::testing::PrintToString(want.name);
  }
}

// A name's start marker holding zero bytes and a CR that zero bytes part from its LF, the
// CR the last byte of a block of the line: the marker's line ends at that pair, so the
// name is that of the row after it.
TEST_F(CatalogueLimits, AMarkerCutAtAPartedPairEndsWhereItsTextEnds) {
  for (std::size_t zeros : {44, 45, 46}) {
    const std::string bytes = "x\r\n#COUNTRYNAMESTART#" + std::string(zeros, '\0') + std::string("\r\0\n", 3) +
                              "\r\na,NAME,\r\n#COUNTRYNAMEEND#\r\n";
    Write("Stages/Stage0-0.txt", bytes);
    Tables::LoadStageCatalogue(s());
    EXPECT_EQ(s().countryNames, Lines{"NAME00"}) << zeros << " zero bytes";
    EXPECT_TRUE(Holds(s(), ReadWhole(bytes))) << zeros << " zero bytes";
  }
}

// Whether the catalogue of a story stage and a duel stage made of the same bytes holds
// the whole file's entry for each: the duel stage's file is read for its texts alone.
bool HoldsAsStageAndDuelStage(const CScreenStage& s, const std::string& bytes) {
  const Entry stage = ReadWhole(bytes), duel = ReadWhole(bytes, "");
  const Ints links = {s.mapUp.at(0), s.mapDown.at(0), s.mapLeft.at(0), s.mapRight.at(0)};
  return s.areaCounts == Ints{1} && links == stage.links && s.countryNames == Lines{stage.name, duel.name} &&
         s.introductions == Lines{stage.introduction, duel.introduction};
}

// Files of the line shapes that a reading a block of bytes at a time could pass wrongly:
// runs of comment lines and of lines that begin as a marker does, lone CRs and LFs, zero
// bytes (also inside a marker, which the byte-wise reading then still finds, and between
// a CR and its LF), runs of empty rows and of rows without a field 0, and lines from one
// byte to past the text-mode reading's longest, put at every offset within a block.
TEST_F(CatalogueLimits, LineShapesReadAsTheirWholeLines) {
  const auto times = [](const std::string& piece, int n) {
    std::string run;
    for (int k = 0; k < n; ++k) run += piece;
    return run;
  };
  const std::string nul(1, '\0');
  const std::vector<std::string> pieces = {"#CONNECTSTART#\r\n",
                                           "#CONNECTSTART#\n",
                                           "#CONNECTSTART#\r",
                                           "#COUNTRYNAMESTART#\r\n",
                                           "#COUNTRYNAMEEND#\r\n",
                                           "#INTRODUCESTART#\r\n",
                                           "#INTRODUCEEND#\r\n",
                                           "#COUNTRYNAMEEND#\n",
                                           "#COUNTRY" + nul + "NAMESTART#\r\n",
                                           nul + "#INTRODUCEEND#\r\n",
                                           "#INTRODUCEEND#\r" + nul + "\n",
                                           "#COUNTRYNAMESTART#" + times(nul, 45) + "\r" + nul + "\n",
                                           "#INTRODUCESTART#\r" + times(nul, 65) + ",",
                                           ",\r" + times(nul, 65) + "x",
                                           "#COUNTRYNAMESTART#\n#CONNECTSTART#\nc,5,6,7,8,\n",
                                           "\r\n",
                                           "\r\n",
                                           "#\r\n",
                                           times("#\r\n", 30),
                                           times("#\r\n", 200),
                                           times("#\n", 100),
                                           "#C\r\n",
                                           times("#C\r\n", 40),
                                           times("#I\n", 40),
                                           "#COUNTRYNAME\r\n",
                                           "\r",
                                           "\r\r\r",
                                           "\n",
                                           times("\n", 100),
                                           times("\r", 100),
                                           nul,
                                           times(nul, 70),
                                           "\r" + nul + "\n",
                                           times(nul + "\r\n", 50),
                                           times(",\r\n", 50),
                                           times("\r\n", 60),
                                           times("a,\r\n", 30),
                                           times(",," + nul + ",\r\n", 20),
                                           "c,1,-1,2,3,",
                                           "na,かわ,",
                                           "ab",
                                           std::string(48, 'n'),
                                           std::string(63, 'x'),
                                           std::string(64, 'y'),
                                           std::string(65, 'z'),
                                           std::string(510, 'l'),
                                           std::string(511, 'l'),
                                           std::string(512, 'l'),
                                           std::string(2000, 'L')};
  std::mt19937 random(58);
  for (int n = 0; n < 400; ++n) {
    std::string bytes;
    const int count = static_cast<int>(random() % 60);
    for (int k = 0; k < count; ++k) bytes += pieces[random() % pieces.size()];
    Write("Stages/Stage0-0.txt", bytes);
    Write("Stages/DuelStage0.txt", bytes);
    Tables::LoadStageCatalogue(s());
    ASSERT_TRUE(HoldsAsStageAndDuelStage(s(), bytes))
        << "file " << n << ": " << ::testing::PrintToString(bytes) << "\nnames "
        << ::testing::PrintToString(s().countryNames) << " want " << ::testing::PrintToString(ReadWhole(bytes).name);
  }
  // A section and its CONNECT row after every count of bytes that shifts them across a
  // block, of lines that keep the texts open (empty, commas alone) or fill them.
  const std::string stage =
      "#CONNECTSTART#\r\nc,1,2,3,4,\r\n#COUNTRYNAMESTART#\r\nna,me,\r\n#COUNTRYNAMEEND#\r\n#INTRODUCESTART#\r\n"
      "in,tro,\r\n#INTRODUCEEND#\r\n";
  for (const std::string& filler :
       {std::string("\r\n"), std::string(",\r\n"), std::string("#\r\n"), std::string("\n"), std::string("x")}) {
    for (int shift = 0; shift < 72; ++shift) {
      std::string bytes = times(filler, 30) + std::string(static_cast<std::size_t>(shift), ',') + "\r\n" + stage;
      bytes += times(filler, 50) + stage.substr(stage.find("#COUNTRYNAMESTART#")) + times(filler, 50);
      Write("Stages/Stage0-0.txt", bytes);
      Write("Stages/DuelStage0.txt", bytes);
      Tables::LoadStageCatalogue(s());
      ASSERT_TRUE(HoldsAsStageAndDuelStage(s(), bytes)) << ::testing::PrintToString(filler) << " shifted by " << shift;
    }
  }
}

}  // namespace
