// The check that runs once every table is read: numbers that name rows of other tables,
// flags, talk lines and map neighbours that name nothing are repaired or made harmless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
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

// Runs the check on tables written by hand: a test writes its files, calls Build, and compares the
// tables of the finished screen with the repaired values. A file a test leaves out is part of the
// case, since its table then has to come out empty or with a stand-by row.
class TablesCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is made anew for each test, so a file one test leaves out cannot turn up from
    // another.
    folder_.emplace(TestFolder::ForCurrentTest("tables_check"),
                    std::initializer_list<const char*>{"Datas", "Stages", "Speech"});
    g_drawMode = 1;
  }
  // The folder goes here, before the fixture's members are destroyed, so the screen is still alive
  // at this point and its destructor runs without the folder.
  void TearDown() override { folder_.reset(); }

  static void Write(const std::string& path, const Lines& lines) { WriteTable(path, lines); }
  // Builds the screen on the files written so far, which reads and checks every table.
  CScreenStage& Build() {
    // A second call replaces the screen, and a reference from the first call then dangles. Files
    // written after this call are seen only when the tables are loaded again, as
    // NonsenseRowsLoadSafely does.
    screen_ = std::make_unique<CScreenStage>();
    return *screen_;
  }

 private:
  std::optional<TestFolder> folder_;
  std::unique_ptr<CScreenStage> screen_;
};

// A talk line table of 50 lines.
void WriteTalkLines() {
  Lines lines;
  for (int i = 0; i < 50; ++i) lines.push_back("l" + std::to_string(i) + ",せりふ,0,");
  WriteTable("Speech/serifu.txt", lines);
}

}  // namespace

// Gives each table only one or two rows, so that small numbers already point past the end. A bad
// number is replaced where it stands, mostly by 0, while a bad entry of a dash list is taken out
// and the list gets shorter.
TEST_F(TablesCheck, RowNumbersOfTheCastNameExistingRows) {
  Write("Datas/colordata.txt",
        {"#CLOTHESCOLORDATASTART#", "c,1,2,3,", "c,9,", "#CLOTHESCOLORDATAEND#", "#SKINCOLORDATASTART#", "s,4,5,6,",
         "#SKINCOLORDATAEND#", "#LINECOLORDATASTART#", "l,7,8,9,", "#LINECOLORDATAEND#"});
  Write("Datas/comstyledata.txt", {"#COMSTYLEDATASTART#", "s0,まっすぐ,1,", "#COMSTYLEDATAEND#"});
  Write("Datas/storycharadata.txt", {"#CHARADATASTART#", "c0,a,0,60,0,3,0,1,300,1,0,0,0,0,-0-,-,-,",
                                     "c1,b,1,55,5,3,7,9,200,2,0,0,0,0,-1-150-255-,-2-41-,-40-,", "#CHARADATAEND#",
                                     "#NEUTRALCHARADATASTART#", "n0,c,3,0,0,0,0,5,", "#NEUTRALCHARADATAEND#"});
  Write("Datas/familydata.txt", {"#FAMILYDATASTART#", "f0,d,40,2,4,50,0,0,0,0,-,-e-,", "#FAMILYDATAEND#"});
  Write("Datas/duelcharadata.txt", {"#CHARADATASTART#", "d0,a,0,60,0,3,3,0,300,0,0,0,2,0,-200-,-,", "#CHARADATAEND#"});
  Write("Datas/duelcharadata2.txt",
        {"#CHARADATASTART#", "d,b,1,2,3,4,5,6,7,8,9,10,11,12,5,5,5,5,17,-1-,-0-39-41-,", "#CHARADATAEND#"});
  CScreenStage& s = Build();

  // Every colour table has its rows of three values; the missing eye table has black.
  EXPECT_EQ(s.clothesColors, (std::vector<Bytes>{{1, 2, 3}, {9, 0, 0}}));
  // The stand-by row is what makes 0 a valid repair: a number reset to 0 still finds a row when
  // the file has no such section.
  EXPECT_EQ(s.eyeColors, (std::vector<Bytes>{{0, 0, 0}}));
  // The numbers start after the two text fields, so index 7 is the tenth field of the row. For c1
  // they read 1, 55, 5, 3, 7, 9, 200, 2, which puts the style 7 at index 4, the level 9 at index 5
  // and the clothes 2 at index 7.
  EXPECT_EQ(s.charaData[0][7], 1);
  EXPECT_EQ(s.charaData[1][7], 0);  // clothes 2 of two rows
  EXPECT_EQ(s.charaData[1][4], 0);  // style 7 of one
  // A level is not a row number, so it is brought down to the highest one, 6, instead of going
  // back to 0.
  EXPECT_EQ(s.charaData[1][5], 6);  // period level 9
  // Of 1, 150 and 255 only the middle one goes: 255 is kept although it is the larger number, so
  // this is not a plain upper bound.
  EXPECT_EQ(s.charaTechniques[1], (Bytes{1, 255}));
  EXPECT_EQ(s.charaListB[1], (Bytes{2}));
  EXPECT_TRUE(s.charaListC[1].empty());
  // The two repairs in this row differ: the leading 3 comes back as 1, the closing 5 as 0.
  EXPECT_EQ(s.neutralCharaData[0], (Shorts{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(s.familyBytes[0][2], 0);
  EXPECT_EQ(s.duelCharaData[0][4], 0);
  // The eye colour 2 of d0 has only the black stand-by row to name, so it becomes 0.
  EXPECT_EQ(s.duelCharaData[0][10], 0);
  EXPECT_TRUE(s.duelCharaListA[0].empty());
  EXPECT_EQ(s.duelCharaData2[0][11], 0);
  EXPECT_EQ(s.duelCharaData2[0][12], 0);
  // Shows the edge of the range: 39 stays and 41 goes. The 40 dropped from charaListC above puts
  // the limit between 39 and 40.
  EXPECT_EQ(s.duelCharaListB2[0], (Bytes{0, 39}));
}

// With no files at all, the tables that others point into by row number get one row each, so that
// a number reset to 0 has a target. Lists such as the characters and processes simply stay empty.
TEST_F(TablesCheck, NothingToReadStillGivesUsableTables) {
  CScreenStage& s = Build();
  for (auto* table : {&s.clothesColors, &s.skinColors, &s.lineColors, &s.eyeColors})
    EXPECT_EQ(*table, (std::vector<Bytes>{{0, 0, 0}}));
  ASSERT_EQ(s.comStyles.size(), 1u);
  // The stand-by style has the full width of 58 values, so code that reads a style by column needs
  // no special case for it.
  EXPECT_EQ(s.comStyles[0].size(), 58u);
  EXPECT_EQ(s.comStyleNames.size(), 1u);
  EXPECT_TRUE(s.charaNames.empty());
  EXPECT_TRUE(s.processKinds.empty());
  EXPECT_TRUE(s.countryNames.empty());
}

// Two stages exist, so only 0 and 1 name a neighbour. In the first row 1 is kept, 7 is past the
// end and -5 is negative, and both of these become -1, the mark for no neighbour.
TEST_F(TablesCheck, MapNeighboursAreStagesOrNone) {
  Write("Stages/Stage0-0.txt", {"#CONNECTSTART#", "c,1,7,-1,-5,", "#CONNECTEND#"});
  Write("Stages/Stage1-0.txt", {"#CONNECTSTART#", "c,-1,0,-1,-1,", "#CONNECTEND#"});
  CScreenStage& s = Build();
  EXPECT_EQ(s.mapUp, (Ints{1, -1}));
  EXPECT_EQ(s.mapDown, (Ints{-1, 0}));
  EXPECT_EQ(s.mapRight, (Ints{-1, -1}));
}

// The tables depend on each other in a chain: characters decide which members a family type keeps,
// the members left decide which talk codes fit, and the event rows decide which processes still
// act. A process can therefore fail through a row that was emptied by an earlier repair.
TEST_F(TablesCheck, EventRowsAndProcessesNameWhatExists) {
  WriteTalkLines();
  Write("Datas/storycharadata.txt",
        {"#CHARADATASTART#", "c0,a,0,0,0,0,0,0,0,0,0,0,0,0,-,-,-,", "c1,b,0,0,0,0,0,0,0,0,0,0,0,0,-,-,-,",
         "c2,c,0,0,0,0,0,0,0,0,0,0,0,0,-,-,-,", "#CHARADATAEND#", "#NEUTRALCHARADATASTART#", "n0,d,0,0,0,0,0,0,",
         "#NEUTRALCHARADATAEND#"});
  Write("Datas/familydata.txt", {"#FAMILYDATASTART#", "f0,e,40,2,0,50,0,0,0,0,-,-g-,", "#FAMILYDATAEND#"});
  // Row t0 mixes good and bad entries, so its lists must shrink in step. Row t1 has 99 as its sole
  // member and ends up with none, which is what process p1 below relies on.
  Write("Datas/eventdata.txt", {"#FAMILYTYPEDATASTART#",
                                "t0,-0-99-1-,-0-1-0-,5,0,1,-100-101-102-,-990-,-,-,",
                                "t1,-99-,-1-,0,0,1,-,-,-,-,",
                                "#FAMILYTYPEDATAEND#",
                                "#PARTYJOINDATASTART#",
                                "j,-0-77-2-,",
                                "#PARTYJOINDATAEND#",
                                "#PARTYDIRECTJOINDATASTART#",
                                "d,1,30,",
                                "d,1,900,",
                                "#PARTYDIRECTJOINDATAEND#",
                                "#EVENTTALKDATASTART#",
                                "v,9,1,-100-5001-,",
                                "#EVENTTALKDATAEND#",
                                "#HOMETALKDATASTART#",
                                "h,99,-10-700-,",
                                "#HOMETALKDATAEND#",
                                "#PARTYLEAVEDATASTART#",
                                "l,88,",
                                "#PARTYLEAVEDATAEND#",
                                "#ITEMEVENTSTART#",
                                "i,600,",
                                "#ITEMEVENTEND#"});
  // After the name come the condition flags, the kind, the row or number the kind works on, and
  // two lists of flags. In p1 that is no condition, kind 0, family type 1 and flag 2 to set.
  Write("Datas/scenario.txt", {"#PROCESSSTART#",
                               "p0,-,0,0,-1-,-,",         // family type 0: kept
                               "p1,-,0,1,-2-,-,",         // family type without members
                               "p2,-,3,1,-,-,",           // direct join with a line that does not exist
                               "p3,-,6,0,-,-,",           // leaving character that does not exist
                               "p4,-,17,0,-,-,",          // item beyond the item table
                               "p5,-,9,40,-,-,",          // process number beyond the record
                               "p6,-,40,0,-,-,",          // no such kind
                               "p7,-40000-,13,0,-8-,-,",  // a flag the list cannot hold
                               "p8,-,13,0,-3-40000-5-,-,",
                               "p9,-,2,0,-,-,",   // event talk: kept
                               "p10,-,1,3,-,-,",  // party join row 3 of one
                               "#PROCESSEND#"});
  CScreenStage& s = Build();

  // Family type 0: the member that is no character leaves with its byte; the talk code
  // of slot 2 (beyond the two members left) and the one of line 99 are dropped.
  EXPECT_EQ(s.familyTypeNumbers[0][0], -1);
  // Members 0, 99 and 1 lose the middle one, and the byte list 0, 1, 0 loses its middle entry with
  // it. If only the members shrank, the later bytes would belong to the wrong member.
  EXPECT_EQ(s.familyTypeColumn0[0], (Shorts{0, 1}));
  EXPECT_EQ(s.familyTypeColumn1[0], (Bytes{0, 0}));
  EXPECT_EQ(s.familyTypeColumn5[0], (Ints{100, 101}));
  EXPECT_TRUE(s.familyTypeColumn6[0].empty());
  EXPECT_EQ(s.familyTypeColumn9[0], (Ints{-1}));
  EXPECT_TRUE(s.familyTypeColumn0[1].empty());

  EXPECT_EQ(s.partyJoinData[0], (Shorts{0, 2}));
  // The fallback depends on the column: the 9 here becomes 0, whereas the 99 of the home talk row
  // becomes -1.
  EXPECT_EQ(s.eventTalkData[0][0], 0);
  EXPECT_EQ(s.eventTalkLists[0], (Ints{100}));
  EXPECT_EQ(s.homeTalkData[0], -1);
  EXPECT_EQ(s.homeTalkLists[0], (Ints{10}));

  // One entry for each row p0 to p10, in file order. A rejected process keeps its place as
  // ProcessKindNone, so the rows after it do not change number.
  const Ints expected = {ProcessKindFamilies,       ProcessKindNone,      ProcessKindNone, ProcessKindNone,
                         ProcessKindNone,           ProcessKindNone,      ProcessKindNone, ProcessKindNone,
                         ProcessKindGamblingSwitch, ProcessKindEventTalk, ProcessKindNone};
  // The copy into Ints lets the kinds be compared whatever integer type the table stores them in.
  EXPECT_EQ(Ints(s.processKinds.begin(), s.processKinds.end()), expected);
  // A process that names nothing is left without action, its lists as read; one with a
  // condition no flag can meet loses its flags too.
  EXPECT_EQ(s.processSetFlags[1], (Shorts{2}));
  EXPECT_TRUE(s.processConditions[7].empty());
  EXPECT_TRUE(s.processSetFlags[7].empty());
  // A flag too large for 16 bits is merely left out of the flags to set, and the process goes on
  // working. The same 40000 among the conditions of p7 disables the whole process.
  EXPECT_EQ(s.processSetFlags[8], (Shorts{3, 5}));
}

TEST_F(TablesCheck, WithoutTalkLinesNoCodeIsKept) {
  Write("Datas/storycharadata.txt", {"#CHARADATASTART#", "c0,a,0,0,0,0,0,0,0,0,0,0,0,0,-,-,-,", "#CHARADATAEND#"});
  Write("Datas/eventdata.txt", {"#FAMILYTYPEDATASTART#", "t0,-0-,-0-,0,0,1,-10-,-20-,-30-,-40-,", "#FAMILYTYPEDATAEND#",
                                "#HOMETALKDATASTART#", "h,-1,-1-2-,", "#HOMETALKDATAEND#"});
  CScreenStage& s = Build();
  EXPECT_TRUE(s.familyTypeColumn5[0].empty());
  EXPECT_TRUE(s.familyTypeColumn8[0].empty());
  EXPECT_TRUE(s.homeTalkLists[0].empty());
  EXPECT_EQ(s.familyTypeColumn0[0], (Shorts{0}));
}

// Files of nonsense rows in every section: every table must still be read, and every
// number one table gives of another must name a row that exists.
TEST_F(TablesCheck, NonsenseRowsLoadSafely) {
  // Commas and dashes are repeated to make them likelier, so that rows break into fields and
  // lists. The numbers include ones too large for a byte (300), for 16 bits (40000) and for 32
  // bits (99999999999).
  const char* bits[] = {",", ",", ",", "-", "-", "0", "1", "7", "255", "300", "40000", "99999999999", "1A", "x", ""};
  const std::pair<const char*, std::vector<const char*>> files[] = {
      {"Datas/storycharadata.txt", {"CHARADATA", "NEUTRALCHARADATA"}},
      {"Datas/familydata.txt", {"FAMILYDATA"}},
      {"Datas/comstyledata.txt", {"COMSTYLEDATA"}},
      {"Datas/eventdata.txt",
       {"FAMILYTYPEDATA", "PARTYJOINDATA", "PARTYDIRECTJOINDATA", "EVENTTALKDATA", "HOMETALKDATA", "PARTYLEAVEDATA",
        "PARTYCOMEBACKDATA", "SHOPCHANGE", "MAPCHANGE", "SHOPEVENT", "ITEMEVENT", "SPECIALEVENT"}},
      {"Datas/scenario.txt", {"PROCESS", "EXTRAPROCESS"}},
      {"Datas/duelcharadata.txt", {"CHARADATA"}},
      {"Datas/duelcharadata2.txt", {"CHARADATA"}},
      {"Datas/duelsetting.txt", {"SETTINGDATA"}},
      {"Datas/duelhandi.txt", {"HANDIDATA"}},
      {"Datas/colordata.txt", {"CLOTHESCOLORDATA", "SKINCOLORDATA", "LINECOLORDATA", "EYECOLORDATA"}},
      {"Stages/Stage0-0.txt", {"CONNECT", "COUNTRYNAME", "INTRODUCE"}},
      {"Stages/Stage1-0.txt", {"CONNECT"}},
      {"Stages/DuelStage0.txt", {"COUNTRYNAME", "INTRODUCE"}},
      {"Datas/TotalSave.txt", {"TOTALSWITCH", "ENDINGDATA"}},
  };
  WriteTalkLines();
  // The screen is built once and then loaded again for each seed, so rows left over from the
  // previous round would show up as columns of unequal length.
  CScreenStage& s = Build();
  for (unsigned seed = 1; seed <= 3; ++seed) {
    unsigned state = seed;
    // A small generator of its own gives the same files on each run, so a failing seed can be
    // repeated. Unsigned overflow wraps by definition, and the upper bits are used because the low
    // ones of such a generator repeat quickly.
    auto next = [&](unsigned n) {
      state = state * 1103515245u + 12345u;
      return (state >> 16) % n;
    };
    for (const auto& [path, sections] : files) {
      // This line stands before the first start marker and so belongs to no section.
      Lines lines = {"comment"};
      for (const char* section : sections) {
        lines.push_back(std::string("#") + section + "START#");
        // Writes 0 to 5 rows, so a section may also be present but empty. The draw happens once,
        // before the loop counts down.
        for (unsigned row = next(6); row-- > 0;) {
          std::string text;
          for (unsigned k = next(40); k-- > 0;) text += bits[next(std::size(bits))];
          lines.push_back(text);
        }
        lines.push_back(std::string("#") + section + "END#");
      }
      Write(path, lines);
    }
    s.LoadDataTables();
    for (const auto& row : s.charaData) {
      // Asserted, not just expected, because the checks below index up to 10 and a shorter row
      // would be read past its end.
      ASSERT_GE(row.size(), 12u);
      // The cast turns a negative number into a huge one, so this single comparison checks both
      // ends of the range.
      EXPECT_LT(static_cast<std::size_t>(row[4]), s.comStyles.size());
      EXPECT_LT(static_cast<std::size_t>(row[7]), s.clothesColors.size());
      EXPECT_LT(static_cast<std::size_t>(row[10]), s.eyeColors.size());
    }
    EXPECT_EQ(s.charaTechniques.size(), s.charaData.size());
    EXPECT_EQ(s.familyTypeColumn14.size(), s.familyTypeNumbers.size());
    EXPECT_EQ(s.processSecondFlags.size(), s.processKinds.size());
    // The duel stage adds texts but no links, so the map has one entry for each story stage.
    EXPECT_EQ(s.mapUp.size(), s.areaCounts.size());
    for (std::size_t i = 0; i < s.processKinds.size(); ++i) {
      // A flag of 40000 squeezed into 16 bits would read as -25536, so a negative value here means
      // that an oversized flag got through.
      for (std::int16_t flag : s.processConditions[i]) EXPECT_GE(flag, 0);
      if (s.processKinds[i] == ProcessKindFamilies) {
        EXPECT_FALSE(s.familyTypeColumn0[static_cast<std::size_t>(s.processParams[i])].empty());
      }
    }
    // The difficulty is a global and not a table of the screen, so it is checked by its range, 0
    // to 6. The pieces include 7, the first value past it.
    EXPECT_GE(g_duelDifficulty, 0);
    EXPECT_LE(g_duelDifficulty, 6);
  }
}
