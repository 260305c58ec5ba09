/*
 * Checks how the totals file is written, read back and refused. A write merges the event flags
 * into the switch list, puts a check line in front of the marked sections and sets a damaged file
 * aside before replacing it. LoadTotalSave starts from a path and ReadTotalSave from text in
 * memory, so the tests of altered text mostly edit the string that BuildTotalSaveText gives. The
 * last tests take the reading steps one by one: lines, sections, rows and dash lists.
 */
#include "screens/total_save.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/files.h"

namespace {

using List = std::vector<std::int32_t>;

// Gives each test a folder named after it. The folder is removed before use as well as after,
// since a run that broke off may have left files behind.
class TotalSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(VANTORILE_TEST_TMP_DIR) /
           ("totals_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "TotalSave.txt").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Bytes(const std::string& path) { return plat::ReadFileBytes(path).value_or("<missing>"); }
  void Put(const std::string& bytes) { ASSERT_TRUE(plat::WriteFileAtomic(path_, bytes)); }

  std::filesystem::path dir_;
  std::string path_;
};

// Gives the text after the check line. It needs a CR LF: without one npos + 2 wraps to 1 and just
// the first character is cut.
std::string Body(const std::string& text) { return text.substr(text.find("\r\n") + 2); }

TEST_F(TotalSaveTest, FirstStartWritesTheSingleSwitchZero) {
  EXPECT_EQ(LoadTotalSave(path_).status, TotalSaveStatus::kMissing);
  TotalSaveValues values;
  values.totalSwitches = {0};
  ASSERT_TRUE(WriteTotalSaveFile(path_, values, {}));
  std::string text = Bytes(path_);
  EXPECT_EQ(Body(text), "#TOTALSWITCHSTART#\r\n, -0-,\r\n#TOTALSWITCHEND#\r\n");
  EXPECT_EQ(text.substr(0, text.find("\r\n")), FormatCheckLine(ComputeTotalCheck({0}, false, 0, 0)));
  TotalSaveRead read = LoadTotalSave(path_);
  EXPECT_EQ(read.status, TotalSaveStatus::kLoaded);
  EXPECT_EQ(read.values.totalSwitches, List{0});
  EXPECT_FALSE(read.values.gameCleared);
}

TEST(TotalSaveMergeTest, NewFlagsFollowTheOldOnesOnce) {
  List switches{0, 7};
  std::vector<bool> flags(13);
  flags[3] = flags[7] = flags[12] = true;
  // Flags 3, 7 and 12 are set; 7 is in the list already, so 3 and 12 are added at its end in
  // rising order.
  MergeEventFlags(switches, flags);
  EXPECT_EQ(switches, (List{0, 7, 3, 12}));
  MergeEventFlags(switches, flags);
  EXPECT_EQ(switches, (List{0, 7, 3, 12}));
  List twice{5, 5};  // as read from a file: both kept
  MergeEventFlags(twice, std::vector<bool>(6, true));
  EXPECT_EQ(twice, (List{5, 5, 0, 1, 2, 3, 4}));
}

TEST_F(TotalSaveTest, ClearedRoundTripWithCrLfOnDisk) {
  TotalSaveValues values;
  values.totalSwitches = {0, 7};
  values.gameCleared = true;
  values.bestClearDifficulty = 6;
  values.bestSoloClearDifficulty = 200;
  std::vector<bool> flags(13);
  flags[3] = flags[12] = true;
  ASSERT_TRUE(WriteTotalSaveFile(path_, values, flags));
  EXPECT_EQ(values.totalSwitches, (List{0, 7, 3, 12}));
  std::string text = Bytes(path_);
  // The ending section, after an empty line, is written once the game is cleared; the body in the
  // first test has none.
  EXPECT_EQ(Body(text),
            "#TOTALSWITCHSTART#\r\n, -0-7-3-12-,\r\n#TOTALSWITCHEND#\r\n\r\n"
            "#ENDINGDATASTART#\r\n, 6, 200,\r\n#ENDINGDATAEND#\r\n");
  std::size_t bareLf = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ++bareLf;
  EXPECT_EQ(bareLf, 0u);
  TotalSaveRead read = LoadTotalSave(path_);
  ASSERT_EQ(read.status, TotalSaveStatus::kLoaded);
  EXPECT_EQ(read.values.totalSwitches, (List{0, 7, 3, 12}));
  EXPECT_TRUE(read.values.gameCleared);
  EXPECT_EQ(read.values.bestClearDifficulty, 6);
  EXPECT_EQ(read.values.bestSoloClearDifficulty, 200);
}

TEST_F(TotalSaveTest, DamagedFileIsRefusedAndKeptAside) {
  TotalSaveValues values;
  values.totalSwitches = {0, 4, 9};
  ASSERT_TRUE(WriteTotalSaveFile(path_, values, {}));
  std::string text = Bytes(path_);
  std::string damaged = text;
  // find gives the dash, so + 1 is the digit. -5- is still a well-formed entry, which leaves the
  // check as the one thing that can refuse the file.
  damaged[damaged.find("-4-") + 1] = '5';
  Put(damaged);
  EXPECT_EQ(LoadTotalSave(path_).status, TotalSaveStatus::kRefused);

  // The next write keeps the damaged file and puts a valid one in its place.
  TotalSaveValues fresh;
  std::vector<bool> flags(3);
  flags[2] = true;
  ASSERT_TRUE(WriteTotalSaveFile(path_, fresh, flags));
  EXPECT_EQ(Bytes(path_ + TotalSaveDamagedSuffix), damaged);
  TotalSaveRead read = LoadTotalSave(path_);
  ASSERT_EQ(read.status, TotalSaveStatus::kLoaded);
  // The refused file's 0, 4 and 9 are not taken over; the list holds the one flag merged into the
  // empty values.
  EXPECT_EQ(read.values.totalSwitches, List{2});

  // A valid file is simply replaced.
  ASSERT_TRUE(WriteTotalSaveFile(path_, fresh, flags));
  EXPECT_EQ(Bytes(path_ + TotalSaveDamagedSuffix), damaged);
}

TEST_F(TotalSaveTest, SwappedSwitchesStillLoad) {
  TotalSaveValues values;
  values.totalSwitches = {3, 11};
  ASSERT_TRUE(WriteTotalSaveFile(path_, values, {}));
  std::string text = Bytes(path_);
  // Both texts are six characters long and hold the same numbers, so the check cannot depend on
  // their order.
  text.replace(text.find("-3-11-"), 6, "-11-3-");
  TotalSaveRead read = ReadTotalSave(text);
  ASSERT_EQ(read.status, TotalSaveStatus::kLoaded);
  EXPECT_EQ(read.values.totalSwitches, (List{11, 3}));
}

TEST(TotalSaveReadTest, TheLastSwitchRowCounts) {
  TotalSaveValues values;
  values.totalSwitches = {4, 9};
  std::string text = BuildTotalSaveText(values);
  std::size_t row = text.find(", -4-9-,");
  ASSERT_NE(row, std::string::npos);
  std::string extraBefore = text;
  extraBefore.insert(row, ", -1-2-,\r\n");
  TotalSaveRead read = ReadTotalSave(extraBefore);
  ASSERT_EQ(read.status, TotalSaveStatus::kLoaded);
  EXPECT_EQ(read.values.totalSwitches, (List{4, 9}));
  // A row after the written one replaces it, and the check no longer agrees.
  std::string extraAfter = text;
  // Now {1, 2} is the row that counts, while the check line was made for {4, 9}.
  extraAfter.insert(text.find("#TOTALSWITCHEND#"), ", -1-2-,\r\n");
  EXPECT_EQ(ReadTotalSave(extraAfter).status, TotalSaveStatus::kRefused);
}

TEST(TotalSaveReadTest, ZeroBytesArePassedOver) {
  TotalSaveValues values;
  values.totalSwitches = {4, 9};
  std::string text = BuildTotalSaveText(values);
  // A string made from a literal would end at the zero and be empty, so the byte is given by
  // count.
  text.insert(text.find("-9-"), std::string(1, '\0'));
  text.insert(1, std::string(1, '\0'));  // inside the check line
  TotalSaveRead read = ReadTotalSave(text);
  ASSERT_EQ(read.status, TotalSaveStatus::kLoaded);
  EXPECT_EQ(read.values.totalSwitches, (List{4, 9}));
}

TEST(TotalSaveReadTest, DamagedShapesAreRefused) {
  TotalSaveValues cleared;
  cleared.totalSwitches = {0};
  cleared.gameCleared = true;
  cleared.bestClearDifficulty = 3;
  std::string good = BuildTotalSaveText(cleared);
  ASSERT_EQ(ReadTotalSave(good).status, TotalSaveStatus::kLoaded);
  std::string checkLine = good.substr(0, good.find("\r\n"));

  std::string shortRow = good;
  shortRow.replace(shortRow.find(", 3, 0,"), 7, ", 3,");
  std::string noEndingRow = good;
  noEndingRow.erase(noEndingRow.find(", 3, 0,\r\n"), 9);
  std::string cases[] = {
      "",
      "123",                            // no complete line
      good.substr(0, good.size() - 2),  // the last line loses its CR LF: no ENDINGDATA end
      " " + good,                       // a blank before the check line
      "+" + good,
      good.substr(0, good.find("\r\n")) + "\n" + Body(good),  // LF alone does not end a line
      shortRow,
      noEndingRow,
  };
  for (const std::string& bytes : cases) {
    TotalSaveRead read = ReadTotalSave(bytes);
    EXPECT_EQ(read.status, TotalSaveStatus::kRefused) << bytes;
    // A refused read hands out no half-read values: even where the rows could be read, the
    // switches stay empty and the difficulty stays 0 instead of 3.
    EXPECT_TRUE(read.values.totalSwitches.empty());
    EXPECT_EQ(read.values.bestClearDifficulty, 0);
  }
  // A refused file still tells whether the story was cleared.
  EXPECT_TRUE(ReadTotalSave(" " + good).values.gameCleared);
  EXPECT_FALSE(ReadTotalSave("123").values.gameCleared);
  // Without its ENDINGDATA section the file is read as not cleared, and the check disagrees.
  std::string uncleared = good.substr(0, good.find("\r\n\r\n#ENDINGDATASTART#") + 2);
  EXPECT_EQ(ReadTotalSave(uncleared).status, TotalSaveStatus::kRefused);
  EXPECT_EQ(ReadTotalSave(checkLine + "\r\n").status, TotalSaveStatus::kRefused);
}

TEST(SaveReadingRulesTest, LinesEndOnlyAtCrLf) {
  using Lines = std::vector<std::string>;
  // The tail has no CR LF and is dropped; a lone CR or LF stays inside its line, and the empty
  // line is kept.
  EXPECT_EQ(SplitCrLfLines("a\r\nb\nc\rd\r\n\r\ntail"), (Lines{"a", "b\nc\rd", ""}));
  EXPECT_EQ(SplitCrLfLines("\r\r\n"), (Lines{"\r"}));
  EXPECT_TRUE(SplitCrLfLines("no line end").empty());
  EXPECT_TRUE(SplitCrLfLines("").empty());
}

TEST(SaveReadingRulesTest, Sections) {
  std::vector<std::string> lines = {"check",     "#AEND#", "#ASTART#", "r1",       "r2", "#AEND#",
                                    "#BSTART# ", "x",      "#BEND#",   "#CSTART#", "y"};
  SectionRows a = FindSection(lines, "A");  // the last marker counts
  EXPECT_TRUE(a.startFound && a.endFound);
  // The last #AEND# is at 5 and #ASTART# at 2, so the rows are 3 and 4.
  EXPECT_EQ(a.first, 3u);
  EXPECT_EQ(a.count, 2u);
  SectionRows b = FindSection(lines, "B");  // a marker with a trailing blank is no marker
  EXPECT_FALSE(b.startFound);
  // A missing start counts as index 0, so the rows run from 1 up to #BEND# at 8, giving 8 - 1 = 7.
  // A caller must look at startFound, as the count alone does not show the gap.
  EXPECT_EQ(b.first, 1u);
  EXPECT_EQ(b.count, 7u);
  SectionRows c = FindSection(lines, "C");  // no end: no rows
  EXPECT_EQ(c.count, 0u);
  SectionRows d = FindSection(lines, "D");
  EXPECT_FALSE(d.startFound || d.endFound);
  EXPECT_EQ(d.count, 0u);
  SectionRows reversed = FindSection({"#EEND#", "x", "#ESTART#"}, "E");
  EXPECT_EQ(reversed.count, 0u);
}

TEST(SaveReadingRulesTest, RowsAndLists) {
  using Pieces = std::vector<std::string_view>;
  // The piece before the first comma is dropped and blanks stay; a row without a comma comes back
  // whole.
  EXPECT_EQ(CutRow(", 1, -2-,"), (Pieces{" 1", " -2-", ""}));
  EXPECT_EQ(CutRow("label,a,b"), (Pieces{"a", "b"}));
  EXPECT_EQ(CutRow("whole"), (Pieces{"whole"}));
  EXPECT_EQ(CutRow(""), (Pieces{""}));
  EXPECT_EQ(ParseDashList("-3-5-"), (List{3, 5}));
  EXPECT_EQ(ParseDashList(" -0-"), (List{0}));
  EXPECT_EQ(ParseDashList("-"), List{});
  EXPECT_EQ(ParseDashList(""), List{});
  // The 12 has no dash before it, and the empty place between the doubled dashes makes no entry.
  EXPECT_EQ(ParseDashList("12-3--4-"), (List{3, 4}));  // digits before the first dash are lost
}

}  // namespace
