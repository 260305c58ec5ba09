// The readers of the start-up tables, each on small files of its own: what a row stores,
// the odd rows the files may hold, and rows too short for their table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screen/tables_load.h"
#include "screen/test_folder.h"

namespace {

// Puts small hand-written table files through the start-up readers and compares what ends up in
// the screen object and the settings globals. A test writes its files under relative paths, runs a
// loader on the shared screen and checks the resulting vectors by index. The screen is built once
// per process, before the first test, while files and folders belong to a single test. Tests that
// run in the same process therefore see tables left by earlier ones, so a loader has to replace
// old contents, and expectations of empty tables depend on that.
class TablesReaders : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // ctest runs every test in a process of its own, side by side: each process builds
    // its screen in a folder of its own.
    fs::path old = fs::current_path();
    empty_ = Home() / ("empty-" + std::to_string(::getpid()));
    // Process numbers come round again, so a folder left under the same number by an earlier run
    // is cleared before use.
    fs::remove_all(empty_);
    fs::create_directories(empty_);
    // The screen reads its tables while it is being constructed, from the current folder. The
    // change to the empty folder must come before the construction, and the return to the old one
    // after it, so that the screen starts without any table files and the tests do not stay in a
    // folder that is removed later.
    fs::current_path(empty_);
    g_drawMode = 1;
    screen_ = new CScreenStage();
    fs::current_path(old);
  }
  static void TearDownTestSuite() {
    delete screen_;
    screen_ = nullptr;
    std::error_code ignored;
    fs::remove_all(empty_, ignored);
    // This call removes an empty folder and nothing else. While another process still has a test
    // folder inside, it fails, and the error goes into the ignored code instead of an exception.
    fs::remove(Home(), ignored);  // emptied by the tests' folders as they went
  }
  void SetUp() override {
    // The folder is named after the running test, so tests that run side by side do not write into
    // each other's files. The name is known only here, hence the optional that is filled per test.
    folder_.emplace(Home() / ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                    std::initializer_list<const char*>{"Datas", "Stages"});
  }
  void TearDown() override { folder_.reset(); }

  static fs::path Home() { return fs::path(VANTORILE_TEST_TMP_DIR) / "tables_readers"; }
  // The file as the game's tables are written: every line ended by CR LF.
  static void Write(const std::string& path, const Lines& lines, const std::string& eol = "\r\n") {
    WriteTable(path, lines, eol);
  }
  // Writes the bytes exactly as given, with no line ends added. It serves the cases where a
  // missing CR LF or a lone LF is the thing under test.
  static void WriteRaw(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Puts rows between their markers: the name PROCESS gives #PROCESSSTART#, the rows, then
  // #PROCESSEND#. An empty string among the rows becomes an empty line, which the readers count as
  // a row.
  static Lines Section(const std::string& name, const Lines& rows) {
    Lines lines = {"#" + name + "START#"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.push_back("#" + name + "END#");
    return lines;
  }
  // The screen outlives the test, so references taken from it stay good but its tables change with
  // the next load.
  CScreenStage& s() { return *screen_; }

 private:
  static CScreenStage* screen_;
  static fs::path empty_;
  std::optional<TestFolder> folder_;
};

CScreenStage* TablesReaders::screen_ = nullptr;
fs::path TablesReaders::empty_;

// A stage file with its catalogue sections.
Lines StageFile(const std::string& connect, const Lines& names, const std::string& intro) {
  // The CONNECT section has one row even when the connect text is empty. Names may take several
  // rows, which the reader joins. The first column of a row is a tag that is not stored.
  Lines lines = {"stage", "#CONNECTSTART#", connect, "#CONNECTEND#", "#COUNTRYNAMESTART#"};
  for (const std::string& n : names) lines.push_back("name," + n + ",");
  lines.insert(lines.end(), {"#COUNTRYNAMEEND#", "#INTRODUCESTART#", "intro," + intro + ",", "#INTRODUCEEND#"});
  return lines;
}

}  // namespace

// ---- Stage catalogue ----

TEST_F(TablesReaders, CatalogueStopsAtTheFirstMissingFile) {
  // Stage 0 has areas 0 and 2 but no 1; stage 2 is missing, so stage 3 is never seen.
  Write("Stages/Stage0-0.txt", StageFile("c,1,-1,-1,-1,7,8,", {"かわ", "べり"}, "はじめ"));
  Write("Stages/Stage0-2.txt", StageFile("c,-1,-1,-1,-1,", {"とおく"}, ""));
  Write("Stages/Stage1-0.txt", StageFile("c,x,0,-1,-1", {"やま"}, "やまみち"));
  Write("Stages/Stage3-0.txt", StageFile("c,0,0,0,0,", {"ない"}, ""));
  Write("Stages/DuelStage0.txt", StageFile("c,", {"どひょう"}, "ひろば"));
  // DuelStage1 is missing, so the search for duel stages ends there and this file adds no name,
  // just as a gap ends the search for story stages.
  Write("Stages/DuelStage2.txt", StageFile("c,", {"ない"}, ""));
  Tables::LoadStageCatalogue(s());

  EXPECT_EQ(s().areaCounts, (Ints{1, 1}));
  // Six values keep four; a value without a closing comma still counts; text reads 0.
  EXPECT_EQ(s().mapUp, (Ints{1, 0}));
  EXPECT_EQ(s().mapDown, (Ints{-1, 0}));
  EXPECT_EQ(s().mapLeft, (Ints{-1, -1}));
  EXPECT_EQ(s().mapRight, (Ints{-1, -1}));
  // Two name rows join, followed by the area number in full-width digits; duel stages
  // have no number.
  EXPECT_EQ(s().countryNames, (Lines{"かわべり00", "やま00", "どひょう"}));
  EXPECT_EQ(s().introductions, (Lines{"はじめ", "やまみち", "ひろば"}));
}

TEST_F(TablesReaders, CatalogueAreaNumbersAndOddStageFiles) {
  Write("Stages/Stage0-0.txt", StageFile("c,-1,-1,-1,-1,", {"いち"}, ""));
  // Twelve further areas take stage 0 to thirteen, which brings in area numbers of two digits.
  for (int a = 1; a <= 12; ++a) Write("Stages/Stage0-" + std::to_string(a) + ".txt", StageFile("", {"a"}, ""));
  // No CONNECT section: the second line stands for its row, and the direction after its
  // last comma reads 0. A short row leaves the directions it lacks without a neighbour.
  Write("Stages/Stage1-0.txt", {"first", "c,0,0,", "#COUNTRYNAMESTART#", "name,に,", "#COUNTRYNAMEEND#"});
  // The name's end marker is the last line and has no CR LF: the section has no rows.
  WriteRaw("Stages/Stage2-0.txt",
           "#CONNECTSTART#\r\nc,1,1,1,1,\r\n#CONNECTEND#\r\n#COUNTRYNAMESTART#\r\n"
           "name,さん,\r\n#COUNTRYNAMEEND#");
  Tables::LoadStageCatalogue(s());

  EXPECT_EQ(s().areaCounts, (Ints{13, 1, 1}));
  // Names form one flat list over all stages: stage 0 fills places 0 to 12, stage 1 place 13 and
  // stage 2 place 14, so 13 + 1 + 1 = 15.
  ASSERT_EQ(s().countryNames.size(), 15u);
  // The suffix is the area number followed by a zero: area 1 gives 10, area 12 gives 120 and area
  // 0 gives 00.
  EXPECT_EQ(s().countryNames[1], "a10");
  EXPECT_EQ(s().countryNames[12], "a120");
  EXPECT_EQ(s().countryNames[13], "に00");
  // The name section of stage 2 yields no rows, yet the number is still added. The entry must
  // exist, or the names after it would move down one place.
  EXPECT_EQ(s().countryNames[14], "00");
  // The row "c,0,0," traced: up is 0, down is 0, the empty text after the last comma makes left 0,
  // and right has no column at all, so it gets -1.
  EXPECT_EQ(s().mapUp[1], 0);
  EXPECT_EQ(s().mapDown[1], 0);
  EXPECT_EQ(s().mapLeft[1], 0);
  EXPECT_EQ(s().mapRight[1], -1);
  // Directions are kept once per stage, not per area: three entries here against fifteen names.
  EXPECT_EQ(s().mapRight.size(), 3u);
}

TEST_F(TablesReaders, CatalogueWithoutStagesStillListsDuelStages) {
  Write("Stages/Stage1-0.txt", StageFile("c,0,0,0,0,", {"まいご"}, ""));
  Write("Stages/DuelStage0.txt", StageFile("", {"どひょう"}, ""));
  Tables::LoadStageCatalogue(s());
  EXPECT_TRUE(s().areaCounts.empty());
  // Duel stages add names but no directions, and they are looked for even when stage 0 is missing
  // and the story part is empty.
  EXPECT_TRUE(s().mapUp.empty());
  EXPECT_EQ(s().countryNames, (Lines{"どひょう"}));
}

// An area entry that is there but is no readable file ends its stage for the count and
// the names alike, so the names of later stages keep their places.
TEST_F(TablesReaders, CatalogueCountsOnlyReadableStageFiles) {
  Write("Stages/Stage0-0.txt", StageFile("c,1,-1,-1,-1,", {"いち"}, ""));
  // A folder exists under the right name but cannot be read as a file. A count by existence alone
  // would give stage 0 three areas and no longer match the names.
  fs::create_directories("Stages/Stage0-1.txt");
  Write("Stages/Stage0-2.txt", StageFile("", {"とおい"}, ""));
  Write("Stages/Stage1-0.txt", StageFile("c,0,-1,-1,-1,", {"に"}, ""));
  testing::internal::CaptureStderr();
  Tables::LoadStageCatalogue(s());
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(s().areaCounts, (Ints{1, 1}));
  EXPECT_EQ(s().countryNames, (Lines{"いち00", "に00"}));
  // The message on stderr has to name the entry that ended the stage, since the catalogue itself
  // shows no sign of it.
  EXPECT_NE(said.find("Stages/Stage0-1.txt"), std::string::npos) << said;
}

// ---- Story characters and bystanders ----

TEST_F(TablesReaders, StoryCharactersAndBystanders) {
  // A story row is a tag, a name, twelve numbers and three lists. A list stands between dashes, so
  // -0-1-300- holds 0, 1 and 300. Bystander rows have six numbers and no lists.
  Lines lines = Section("CHARADATA", {
                                         "c0,きちべえ,0,60,0,3,0,1,300,0,1,2,3,4,-0-1-300-,-,7,",
                                         "c1,おりん,1,55,5,3,1,1,200,9,3,1,1,1,-255-,,-3-6-,",
                                         "c2,くま,2,70000,0,0,0,0,0,0,0,0,0,9",
                                     });
  Lines neutral = Section("NEUTRALCHARADATA", {"n0,まちむすめ,0,1,2,3,4,5,", "n1,こぞう,1,-1,0,0,0,0,"});
  lines.insert(lines.end(), neutral.begin(), neutral.end());
  Write("Datas/storycharadata.txt", lines);
  Tables::LoadStoryCharaTables(s());

  EXPECT_EQ(s().charaNames, (Lines{"きちべえ", "おりん", "くま"}));
  ASSERT_EQ(s().charaData.size(), 3u);
  EXPECT_EQ(s().charaData[0], (Shorts{0, 60, 0, 3, 0, 1, 300, 0, 1, 2, 3, 4}));
  // 70000 keeps its low 16 bits; a row without its closing comma loses its last number.
  EXPECT_EQ(s().charaData[2], (Shorts{2, 4464, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // 300 keeps its low 8 bits; "-" and an empty column are empty; 7 without dashes is 7.
  EXPECT_EQ(s().charaTechniques, (std::vector<Bytes>{{0, 1, 44}, {255}, {}}));
  // Three ways to an empty list: a lone dash, an empty column, and a row that ends before the
  // column.
  EXPECT_EQ(s().charaListB, (std::vector<Bytes>{{}, {}, {}}));
  // These byte lists take a bare 7 as the list {7}. The lists of the event and process tables
  // treat a number without dashes as empty, so the two kinds of list reading are not
  // interchangeable.
  EXPECT_EQ(s().charaListC, (std::vector<Bytes>{{7}, {3, 6}, {}}));
  EXPECT_EQ(s().neutralCharaNames, (Lines{"まちむすめ", "こぞう"}));
  EXPECT_EQ(s().neutralCharaData, (std::vector<Shorts>{{0, 1, 2, 3, 4, 5}, {1, -1, 0, 0, 0, 0}}));
}

TEST_F(TablesReaders, ShortStoryRowsKeepTheLaterRowsInPlace) {
  // Row 1 ends after its techniques and row 2 is an empty line; the lists of row 3 stay
  // at index 3.
  Write("Datas/storycharadata.txt", Section("CHARADATA", {
                                                             "c0,a,0,0,0,0,0,0,0,0,0,0,0,0,-1-,-2-,-3-,",
                                                             "c1,b,1,2,-4-,",
                                                             "",
                                                             "c3,d,0,0,0,0,0,0,0,0,0,0,0,0,-5-,-6-,-7-,",
                                                         }));
  Tables::LoadStoryCharaTables(s());
  // The empty line counts as a character with an empty name. Names, numbers and lists are parallel
  // vectors, so dropping it from one of them would pair the later characters with the wrong data.
  ASSERT_EQ(s().charaNames.size(), 4u);
  EXPECT_EQ(s().charaNames[2], "");
  // Short rows are filled up to twelve numbers, so code may index a row without checking its
  // length.
  for (const Shorts& row : s().charaData) EXPECT_EQ(row.size(), 12u);
  EXPECT_EQ(s().charaData[1][0], 1);
  EXPECT_EQ(s().charaData[1][1], 2);
  ASSERT_EQ(s().charaTechniques.size(), 4u);
  EXPECT_EQ(s().charaTechniques[3], (Bytes{5}));
  EXPECT_EQ(s().charaListB[3], (Bytes{6}));
  EXPECT_EQ(s().charaListC[3], (Bytes{7}));
  EXPECT_TRUE(s().charaTechniques[1].empty());  // "-4-" stands at column 3, a number
}

TEST_F(TablesReaders, StoryFileWithOnlyBystanders) {
  // CHARADATA is also the tail of NEUTRALCHARADATA. The bystander section must not be taken for
  // the cast when the cast's own section is absent.
  Write("Datas/storycharadata.txt", Section("NEUTRALCHARADATA", {"n0,ひきゃく,1,15,1,2,0,0,"}));
  Tables::LoadStoryCharaTables(s());
  EXPECT_TRUE(s().charaNames.empty());
  EXPECT_TRUE(s().charaData.empty());
  EXPECT_EQ(s().neutralCharaNames.size(), 1u);
}

// ---- Families and fighting styles ----

TEST_F(TablesReaders, FamiliesAndFightingStyles) {
  // A family row is a tag, a name, eight bytes, a list of numbers and a list of names. In the
  // first row 300 is stored as 300 - 256 = 44 and -1 as 255. The second row's member name has no
  // dashes, so its name list stays empty.
  Write("Datas/familydata.txt", Section("FAMILYDATA", {
                                                          "f0,よたろう,40,2,8,300,-1,1,0,0,-5-12-,-かん-とく-,",
                                                          "f1,あかかぜ,50,4,9,80,0,2,3,0,,かんじ,",
                                                          "f2,みじかい,1,2,",
                                                      }));
  std::string style = "s0,まっすぐ";
  // Style columns are hexadecimal: 1A, 1a and 0x1A all read as 26. FFFF is 65535, which becomes -1
  // in 16 bits, while -2 is taken with its sign.
  for (int c = 0; c < 58; ++c)
    style += c == 0 ? ",1A" : c == 1 ? ",1a" : c == 2 ? ",0x1A" : c == 3 ? ",FFFF" : c == 4 ? ",-2" : ",3";
  style += ",";
  Write("Datas/comstyledata.txt", Section("COMSTYLEDATA", {style, "s1,みじかい,1,2,"}));
  Tables::LoadFamilyAndStyleTables(s());

  EXPECT_EQ(s().familyNames, (Lines{"よたろう", "あかかぜ", "みじかい"}));
  EXPECT_EQ(s().familyBytes[0], (Bytes{40, 2, 8, 44, 255, 1, 0, 0}));
  EXPECT_EQ(s().familyBytes[2], (Bytes{1, 2, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(s().familyData, (std::vector<Shorts>{{5, 12}, {}, {}}));
  EXPECT_EQ(s().familyMemberNames, (std::vector<Lines>{{"かん", "とく"}, {}, {}}));

  EXPECT_EQ(s().comStyleNames, (Lines{"まっすぐ", "みじかい"}));
  ASSERT_EQ(s().comStyles[0].size(), 58u);
  EXPECT_EQ((Shorts{s().comStyles[0].begin(), s().comStyles[0].begin() + 6}), (Shorts{26, 26, 26, -1, -2, 3}));
  EXPECT_EQ(s().comStyles[1].size(), 58u);
  EXPECT_EQ(s().comStyles[1][1], 2);
}

TEST_F(TablesReaders, StylesAreReadWithoutTheFamilyFile) {
  Write("Datas/comstyledata.txt", Section("COMSTYLEDATA", {"s0,a,10,"}));
  Tables::LoadFamilyAndStyleTables(s());
  EXPECT_TRUE(s().familyNames.empty());
  ASSERT_EQ(s().comStyles.size(), 1u);
  // The text 10 is hexadecimal and reads as 16. The style file is loaded even though the family
  // file is missing.
  EXPECT_EQ(s().comStyles[0][0], 16);
}

// ---- Event tables ----

TEST_F(TablesReaders, FamilyTypeRowsOfBothLengths) {
  Write("Datas/eventdata.txt",
        Section("FAMILYTYPEDATA", {
                                      "x,-0-1-,-1-0-,3,0,1,-11-21-,-31-,-41-,-51-,",
                                      "x,-2-,5,4,2,1,-5-,-5,,-1-,-91-,-101-,1,-121-,-131-,-141-,",
                                  }));
  Tables::LoadEventTables(s());
  // Column numbers leave out the tag, so the second row runs from column 0 to 14. Columns 2 to 4
  // are plain numbers and share one entry in familyTypeNumbers.
  ASSERT_EQ(s().familyTypeNumbers.size(), 2u);
  EXPECT_EQ(s().familyTypeColumn0[0], (Shorts{0, 1}));
  EXPECT_EQ(s().familyTypeColumn1[0], (Bytes{1, 0}));
  EXPECT_EQ(s().familyTypeNumbers[0], (Ints{3, 0, 1}));
  EXPECT_EQ(s().familyTypeColumn5[0], (Ints{11, 21}));
  EXPECT_EQ(s().familyTypeColumn8[0], (Ints{51}));
  for (auto* column : {&s().familyTypeColumn9, &s().familyTypeColumn10, &s().familyTypeColumn12,
                       &s().familyTypeColumn13, &s().familyTypeColumn14})
    EXPECT_EQ((*column)[0], (Ints{-1}));
  // Column 11 is a plain number, so its default is -1 itself, where the list columns around it get
  // a list holding -1.
  EXPECT_EQ(s().familyTypeColumn11[0], -1);

  // Lists: 5 without dashes and -5 without the closing one are empty, -5- is 5.
  EXPECT_TRUE(s().familyTypeColumn1[1].empty());
  EXPECT_EQ(s().familyTypeNumbers[1], (Ints{4, 2, 1}));
  EXPECT_EQ(s().familyTypeColumn5[1], (Ints{5}));
  EXPECT_TRUE(s().familyTypeColumn6[1].empty());
  EXPECT_TRUE(s().familyTypeColumn7[1].empty());
  EXPECT_EQ(s().familyTypeColumn9[1], (Ints{91}));
  EXPECT_EQ(s().familyTypeColumn11[1], 1);
  EXPECT_EQ(s().familyTypeColumn14[1], (Ints{141}));
  EXPECT_TRUE(s().familyTypeTexts.empty());
}

TEST_F(TablesReaders, EventRowsStoreTheirColumns) {
  Lines lines;
  auto add = [&](const std::string& name, const Lines& rows) {
    Lines section = Section(name, rows);
    lines.insert(lines.end(), section.begin(), section.end());
  };
  // The first list of the row is what partyJoinData keeps; the -9- after it does not appear there.
  // The empty row adds an empty list.
  add("PARTYJOINDATA", {"x,-3-7-,-9-,", ""});
  add("PARTYDIRECTJOINDATA", {"x,4,40,", ""});
  add("EVENTTALKDATA", {"x,3,2,-120-131-141-,", "x,3,2,121,"});
  add("HOMETALKDATA", {"x,-1,-40-41-,"});
  add("PARTYLEAVEDATA", {""});
  add("PARTYCOMEBACKDATA", {"x,3,"});
  add("SHOPCHANGE", {"x,9,"});
  add("MAPCHANGE", {"x,300,200,0,", "x,5,"});
  add("SHOPEVENT", {"x,8,2,1,"});
  add("ITEMEVENT", {"x,70000,"});
  add("SPECIALEVENT", {"x,200,", "x,300,"});
  Write("Datas/eventdata.txt", lines);
  Tables::LoadEventTables(s());

  EXPECT_EQ(s().partyJoinData, (std::vector<Shorts>{{3, 7}, {}}));
  // A row short of a column reads it as 0, so every table keeps one entry per row.
  EXPECT_EQ(s().directJoinCharas, (Shorts{4, 0}));
  EXPECT_EQ(s().directJoinParams, (Ints{40, 0}));
  EXPECT_EQ(s().eventTalkData, (std::vector<Shorts>{{3, 2}, {3, 2}}));
  EXPECT_EQ(s().eventTalkLists, (std::vector<Ints>{{120, 131, 141}, {}}));
  EXPECT_EQ(TalkCode{131}.line(), 13);
  EXPECT_EQ(TalkCode{131}.slot(), 1);
  EXPECT_EQ(s().homeTalkData, (Shorts{-1}));
  EXPECT_EQ(s().homeTalkLists, (std::vector<Ints>{{40, 41}}));
  EXPECT_EQ(s().partyLeaveCharas, (Shorts{0}));
  EXPECT_EQ(s().partyComeBackCharas, (Shorts{3}));
  EXPECT_EQ(s().shopChanges, (Shorts{9}));
  EXPECT_EQ(s().mapChangeX, (Shorts{300, 5}));
  EXPECT_EQ(s().mapChangeY, (Shorts{200, 0}));
  EXPECT_EQ(s().mapChangeState, (Bytes{0, 0}));
  EXPECT_EQ(s().shopEventFacility, (Bytes{8}));
  EXPECT_EQ(s().shopEventParam, (Bytes{2}));
  EXPECT_EQ(s().shopEventMapPoint, (Shorts{1}));
  // Item numbers are 16 bits wide, so 70000 is stored as 70000 - 65536 = 4464. Techniques below
  // are bytes, where 300 becomes 44.
  EXPECT_EQ(s().itemEventItems, (Shorts{4464}));
  EXPECT_EQ(s().specialEventTechniques, (Bytes{200, 44}));
  EXPECT_TRUE(s().partyJoinTexts.empty());
  EXPECT_TRUE(s().eventTalkTexts.empty());
  EXPECT_TRUE(s().homeTalkTexts.empty());
}

TEST_F(TablesReaders, OddFamilyTypeRowsGetTheDefaults) {
  // An empty line, and a row that ends after column 9.
  Write("Datas/eventdata.txt", Section("FAMILYTYPEDATA", {"", "x,-1-,-0-,0,0,0,,,,,-7-,"}));
  Tables::LoadEventTables(s());
  ASSERT_EQ(s().familyTypeNumbers.size(), 2u);
  // An empty line gets zeros for its plain numbers and an empty column 0, but -1 from column 9 on.
  // The two defaults differ, so filling the whole row with zeros would change its meaning.
  EXPECT_EQ(s().familyTypeNumbers[0], (Ints{0, 0, 0}));
  EXPECT_TRUE(s().familyTypeColumn0[0].empty());
  EXPECT_EQ(s().familyTypeColumn9[0], (Ints{-1}));
  EXPECT_EQ(s().familyTypeColumn9[1], (Ints{7}));
  EXPECT_EQ(s().familyTypeColumn10[1], (Ints{-1}));
  EXPECT_EQ(s().familyTypeColumn11[1], -1);
  EXPECT_EQ(s().familyTypeColumn14.size(), 2u);
}

TEST(TalkCodes, MainCharacterSubstitution) {
  // With the list 0, 2, 4, 5 no character changes, so those are the standard holders of the four
  // places. A character found at a place becomes that place's standard one. The places are tried
  // in order on the value changed so far, which is why 3 passes through 0 and ends as 2, while 6
  // in the last place becomes 5.
  const Ints moved = {3, 0, 4, 6};
  EXPECT_EQ(SubstituteMainChara(3, moved), 2);  // 3 -> 0, then 0 is player 2's -> 2
  EXPECT_EQ(SubstituteMainChara(0, moved), 2);
  EXPECT_EQ(SubstituteMainChara(4, moved), 4);
  EXPECT_EQ(SubstituteMainChara(6, moved), 5);
  EXPECT_EQ(SubstituteMainChara(1, moved), 1);
  for (int chara : {0, 1, 2, 3, 4, 5, 6}) EXPECT_EQ(SubstituteMainChara(chara, {0, 2, 4, 5}), chara);
  // An empty list has no places to compare, so the character comes back unchanged.
  EXPECT_EQ(SubstituteMainChara(7, {}), 7);
}

// ---- Scenario processes ----

TEST_F(TablesReaders, ScenarioProcessesAndExtraProcesses) {
  Lines lines = Section("PROCESS", {
                                       ",-1-2-,3,40,-5-,-,",
                                       "p,-,13,0,-12--4-,-,",
                                       "p,7,20,0,,,",
                                   });
  // Extra rows carry a gate right after the tag and then the same columns as story rows. The gate
  // is a byte, so 258 is stored as 2.
  Lines extra = Section("EXTRAPROCESS", {"e,2,-9-,10,4,-,-,", "e,258,-,21,0,-,-,"});
  lines.insert(lines.end(), extra.begin(), extra.end());
  Write("Datas/scenario.txt", lines);
  Tables::LoadScenarioProcesses(s());

  ASSERT_EQ(s().processKinds.size(), 5u);
  EXPECT_EQ(s().processConditions[0], (Shorts{1, 2}));
  EXPECT_EQ(s().processKinds[0], 3);
  EXPECT_EQ(s().processParams[0], 40);
  EXPECT_EQ(s().processSetFlags[0], (Shorts{5}));
  EXPECT_TRUE(s().processSecondFlags[0].empty());
  EXPECT_TRUE(s().processConditions[1].empty());
  // Nothing stands between the two dashes of -12--4-, and that gap reads as 0. It does not make
  // the 4 negative.
  EXPECT_EQ(s().processSetFlags[1], (Shorts{12, 0, 4}));
  EXPECT_TRUE(s().processConditions[2].empty());  // 7 without dashes
  EXPECT_EQ(s().processGates, (Bytes{2, 2}));
  EXPECT_EQ(s().processConditions[3], (Shorts{9}));
  EXPECT_EQ(s().processKinds[3], 10);
  EXPECT_EQ(s().processParams[3], 4);
  EXPECT_TRUE(s().processTexts.empty());

  // Gates exist for the extra rows alone, which come after the story rows. With 5 processes and 2
  // gates the first gated index is 5 - 2 = 3: index 2 passes regardless, while index 3 needs the
  // flag to be true and the last argument to reach its gate of 2.
  const std::size_t n = s().processKinds.size();
  EXPECT_TRUE(ProcessEligible(2, n, s().processGates, false, 0));
  EXPECT_FALSE(ProcessEligible(3, n, s().processGates, false, 6));
  EXPECT_FALSE(ProcessEligible(3, n, s().processGates, true, 1));
  EXPECT_TRUE(ProcessEligible(3, n, s().processGates, true, 2));
}

TEST_F(TablesReaders, ShortProcessRowsDoNothing) {
  Lines lines = Section("PROCESS", {"p,-1-,", "", "p,-,4,0,-6-"});
  Lines extra = Section("EXTRAPROCESS", {""});
  lines.insert(lines.end(), extra.begin(), extra.end());
  Write("Datas/scenario.txt", lines);
  Tables::LoadScenarioProcesses(s());
  ASSERT_EQ(s().processKinds.size(), 4u);
  // A row without a kind column is stored as ProcessKindNone instead of being dropped, so the
  // processes after it keep their indexes.
  EXPECT_EQ(s().processKinds[0], ProcessKindNone);
  EXPECT_EQ(s().processKinds[1], ProcessKindNone);
  // Without its closing comma the row loses its last list, not its kind.
  EXPECT_EQ(s().processKinds[2], ProcessKindHomeTalk);
  EXPECT_TRUE(s().processSetFlags[2].empty());
  EXPECT_EQ(s().processSecondFlags.size(), 4u);
  EXPECT_EQ(s().processGates, (Bytes{0}));
  // One gate among four processes belongs to index 3, so index 2 is still a story row and is not
  // gated.
  EXPECT_TRUE(ProcessEligible(2, 4, s().processGates, false, 0));
}

// ---- Versus characters, settings and handicaps ----

TEST_F(TablesReaders, VersusCharacterTables) {
  Write("Datas/duelcharadata.txt", Section("CHARADATA", {
                                                            "d0,a,0,60,0,3,0,0,300,0,0,0,0,5,7,-,",
                                                            "d1,b,1,55,5,3,1,0,200,9,3,1,1,1,-0-300-,-3-8-",
                                                        }));
  std::string second = "d2_0,かざ";
  for (int c = 1; c <= 17; ++c) second += "," + std::to_string(c);
  Write("Datas/duelcharadata2.txt", Section("CHARADATA", {second + ",-0-1-,-0-39-41-,", "d2_1,x,1,"}));
  Tables::LoadDuelCharaTables(s());

  EXPECT_EQ(s().duelCharaNames, (Lines{"a", "b"}));
  EXPECT_EQ(s().duelCharaData[0], (Shorts{0, 60, 0, 3, 0, 0, 300, 0, 0, 0, 0, 5}));
  // Without the comma after its last column the row loses its twelfth number.
  EXPECT_EQ(s().duelCharaData[1][11], 0);
  EXPECT_EQ(s().duelCharaData[1][10], 1);
  // The missing comma costs the second row a number but neither of its lists. List A holds bytes,
  // so 300 becomes 44.
  EXPECT_EQ(s().duelCharaListA, (std::vector<Bytes>{{7}, {0, 44}}));
  EXPECT_EQ(s().duelCharaListB, (std::vector<Shorts>{{}, {3, 8}}));

  EXPECT_EQ(s().duelCharaNames2, (Lines{"かざ", "x"}));
  ASSERT_EQ(s().duelCharaData2[0].size(), 17u);
  EXPECT_EQ(s().duelCharaData2[0][16], 17);
  // The second table has seventeen numbers per row, and a row with a single number is filled up to
  // that length as well.
  EXPECT_EQ(s().duelCharaData2[1].size(), 17u);
  EXPECT_EQ(s().duelCharaListA2, (std::vector<Bytes>{{0, 1}, {}}));
  EXPECT_EQ(s().duelCharaListB2, (std::vector<Bytes>{{0, 39, 41}, {}}));
  EXPECT_TRUE(s().crLfLines.empty());
}

TEST_F(TablesReaders, SecondVersusTableSplitsOnlyAtCrLf) {
  // The first row's line ends in LF alone: it runs on into the next line.
  WriteRaw("Datas/duelcharadata2.txt", "#CHARADATASTART#\r\nd,a,1,2,\nd,b,3,\r\n#CHARADATAEND#\r\n");
  Tables::LoadDuelCharaTables(s());
  ASSERT_EQ(s().duelCharaNames2.size(), 1u);
  EXPECT_EQ(s().duelCharaNames2[0], "a");
  EXPECT_EQ(s().duelCharaData2[0][1], 2);
  // The joined row splits at commas into 1, 2, LF with d, b and 3, so the number from the second
  // line lands at index 4.
  EXPECT_EQ(s().duelCharaData2[0][4], 3);
}

TEST_F(TablesReaders, VersusSettingsAreReadAndKeptInRange) {
  Write("Datas/duelsetting.txt",
        {"/Difficulty/SpeakSpeed/AccelType/Influence/WeaponMaxNum/PartyHit", "", "#SETTINGDATASTART#",
         ", 3, 2, 2, 1, 8, 2, 1, 0, 2, 3, 4, 0,", ", 5,,,,,,,,,,,,", "#SETTINGDATAEND#"});
  Write("Datas/duelhandi.txt", Section("HANDIDATA", {", 1, 0, 1,,, 1,"}));
  Tables::LoadDuelSettings(s());
  // Both rows are applied in turn. The 5 of the second row replaces the 3, while its empty columns
  // leave the values of the first row as they were.
  EXPECT_EQ(g_duelDifficulty, 5);
  EXPECT_EQ(s().duelSpeakSpeed, 2);
  EXPECT_EQ(s().duelAccelType, 2);
  EXPECT_EQ(s().duelInfluence, 1);
  EXPECT_EQ(g_duelWeaponMax, 8);
  EXPECT_EQ(s().duelUnderlingNum, 1);  // 2 is a set flag
  EXPECT_EQ(g_duelPartyHit, 1);
  EXPECT_EQ(s().duelSameChara, 0);
  EXPECT_EQ(g_duelAttackBalance, 2);
  EXPECT_EQ(g_duelDefenseBalance, 3);
  EXPECT_EQ(g_duelHardnessBalance, 4);
  EXPECT_EQ(g_duelHoleLose, 0);
  // The row has six columns, and its two empty ones read as false. The table still gets its full
  // 64 entries, the rest false.
  ASSERT_EQ(s().handicapSkills.size(), 64u);
  EXPECT_TRUE(s().handicapSkills[0]);
  EXPECT_FALSE(s().handicapSkills[1]);
  EXPECT_TRUE(s().handicapSkills[2]);
  EXPECT_TRUE(s().handicapSkills[5]);
  EXPECT_FALSE(s().handicapSkills[63]);

  // Values the versus set-up never offers are brought back into its ranges.
  Write("Datas/duelsetting.txt", Section("SETTINGDATA", {", 9, -1, 7, 3, 20, 0, 0, 0, 5, -2, 99, 1,"}));
  Tables::LoadDuelSettings(s());
  // The values come back to the nearest end of their range: 9 becomes 6, -1 becomes 0, 7 becomes 4
  // and 3 becomes 2. The three balances run from 0 to 4, so 5, -2 and 99 give 4, 0 and 4.
  EXPECT_EQ(g_duelDifficulty, 6);
  EXPECT_EQ(s().duelSpeakSpeed, 0);
  EXPECT_EQ(s().duelAccelType, 4);
  EXPECT_EQ(s().duelInfluence, 2);
  EXPECT_EQ(g_duelWeaponMax, 8);
  EXPECT_EQ(g_duelAttackBalance, 4);
  EXPECT_EQ(g_duelDefenseBalance, 0);
  EXPECT_EQ(g_duelHardnessBalance, 4);
}

TEST_F(TablesReaders, MissingVersusFilesLeaveTheStartValues) {
  // Without a settings file the versus mode plays with the shipped settings, not zeros.
  g_duelDifficulty = 4;
  Tables::LoadDuelSettings(s());
  EXPECT_EQ(g_duelDifficulty, 3);
  EXPECT_EQ(s().duelSpeakSpeed, 2);
  EXPECT_EQ(s().duelAccelType, 2);
  EXPECT_EQ(s().duelInfluence, 1);
  EXPECT_EQ(g_duelWeaponMax, 8);
  EXPECT_EQ(s().duelUnderlingNum, 0);
  EXPECT_EQ(g_duelPartyHit, 1);
  EXPECT_EQ(s().duelSameChara, 0);
  EXPECT_EQ(g_duelAttackBalance, 2);
  EXPECT_EQ(g_duelDefenseBalance, 2);
  EXPECT_EQ(g_duelHardnessBalance, 2);
  EXPECT_EQ(g_duelHoleLose, 1);
  // Handicaps are cleared too, even if an earlier load in this process had set some.
  EXPECT_EQ(s().handicapSkills, std::vector<bool>(64, false));
}

// ---- Colours ----

TEST_F(TablesReaders, ColourRows) {
  // The section appears twice in the file, and the rows of the later one are what remains.
  Lines lines = Section("CLOTHESCOLORDATA", {"old,1,1,1,"});
  Lines rest = Section("CLOTHESCOLORDATA", {"c,10,,20,30,", "c,", "", "123abc", "abc", "c,256,300,-1"});
  lines.insert(lines.end(), rest.begin(), rest.end());
  Lines eyes = Section("EYECOLORDATA", {"e,250,250,240,"});
  lines.insert(lines.end(), eyes.begin(), eyes.end());
  Write("Datas/colordata.txt", lines);
  Tables::LoadColorTables(s());
  // Empty columns are skipped, not read as 0, so the first row has three values. A row without a
  // comma is itself taken as a number: 123abc gives 123 and abc gives 0. In the last row 256, 300
  // and -1 become the bytes 0, 44 and 255, and here the value without a closing comma counts.
  EXPECT_EQ(s().clothesColors, (std::vector<Bytes>{{10, 20, 30}, {}, {}, {123}, {0}, {0, 44, 255}}));
  EXPECT_TRUE(s().skinColors.empty());
  EXPECT_TRUE(s().lineColors.empty());
  EXPECT_EQ(s().eyeColors, (std::vector<Bytes>{{250, 250, 240}}));
}
