/*
 * Loads stage files that are whole, damaged, oversized or alive at the same time, and checks what
 * the Stage constructor makes of them. Each test writes its files into a test folder and
 * constructs a Stage by its two numbers. ExpectWellFormed holds the shape rules that apply
 * whatever a file contains: tables describing the same things have equal sizes, and fixed-width
 * tables keep their width. Loaded sounds sit in g_stageSounds, which living stages share, so a
 * destroyed stage may remove only its own entries.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/effect_sound.h"
#include "engine/sound_globals.h"
#include "platform/files.h"
#include "stage/stage.h"
#include "stage_test_util.h"

namespace {

using StageRobustnessTest = StageFolderTest;

// Every table has the shape the terrain queries, placements and scripts rely on.
void ExpectWellFormed(const Stage& s) {
  for (const TerrainMap* g : {&s.heightMap, &s.slopeMap, &s.floorMap}) {
    ASSERT_EQ(g->size(), static_cast<std::size_t>(s.mapDepth));
    ASSERT_EQ(g->Width(), static_cast<std::size_t>(s.mapWidth));
  }
  std::size_t airs = s.airObjectCol.size();
  ASSERT_EQ(s.airObjectRow.size(), airs);
  ASSERT_EQ(s.airObjectBase.size(), airs);
  ASSERT_EQ(s.airObjectHeightMaps.size(), airs);
  for (std::size_t i = 0; i < airs; ++i) {
    const Grid16& h = s.airObjectHeightMaps[i];
    // An air object without height cells may not survive loading. This check also has to come
    // first, because h[0] below exists only when h has a row.
    ASSERT_FALSE(h.empty());
    ASSERT_FALSE(h[0].empty());
    for (const Grid16* g : {&h, &s.airObjectSlopeMaps[i], &s.airObjectFloorMaps[i]}) {
      ASSERT_EQ(g->size(), h.size());
      ASSERT_EQ(g->Width(), h.Width());
    }
  }
  for (const Grid16* g : {&s.standPointCol, &s.standPointRow, &s.standPointHeight, &s.bossPointCol, &s.bossPointRow,
                          &s.bossPointHeight, &s.shopPointCol, &s.shopPointRow, &s.shopPointHeight})
    ASSERT_EQ(g->Width(), static_cast<std::size_t>(PointSlotCount));
  ASSERT_EQ(s.standPointCol.size(), s.standPointHeight.size());
  ASSERT_EQ(s.shopPointCol.size(), s.shopCol1.size());
  ASSERT_EQ(s.duelStandPointCol.size(), 8u);
  ASSERT_EQ(s.duelStandPointHeight.size(), 8u);
  ASSERT_EQ(s.timerCount.size(), s.timerPeriod.size());
  ASSERT_EQ(s.timerLoop.size(), s.timerPeriod.size());
  ASSERT_EQ(s.moveObjectExtra.size(), s.moveObjectKind.size());
  ASSERT_EQ(s.moveObjectExtra.Width(), 8u);
  // Script parameters are stored by parameter first and script row second: seven rows, each as
  // wide as moveTimer is long.
  ASSERT_EQ(s.moveParams.size(), 7u);
  ASSERT_EQ(s.moveParams.Width(), s.moveTimer.size());
  ASSERT_TRUE(s.fileLines.empty());
}

TEST_F(StageRobustnessTest, HandWrittenStageLoadsWhole) {
  std::optional<std::string> bytes = plat::ReadFileBytes(std::string(VANTORILE_TEST_DATA_DIR) + "/stage/Stage2-1.txt");
  ASSERT_TRUE(bytes);
  // Stage(2, 1, ...) finds its file by these two numbers, so the copy in the test folder needs
  // exactly this name.
  WriteRaw("Stages/Stage2-1.txt", *bytes);
  Stage stage(2, 1, false, false);
  ExpectWellFormed(stage);
  EXPECT_EQ(stage.mapWidth, 8);
  EXPECT_EQ(stage.mapDepth, 4);
  EXPECT_EQ(stage.outsideLeft, 1);
  EXPECT_EQ(RowOf(stage.heightMap[3]), (std::vector<std::int16_t>{0, 0, 0, 0, 0, 0, 4, 4}));
  EXPECT_EQ(stage.slopeMap[3][5], 3);
  EXPECT_EQ(stage.floorMap[0][0], 0x15);
  EXPECT_EQ(stage.aniType, -2);
  ASSERT_EQ(stage.airObjectCol.size(), 1u);
  EXPECT_EQ(stage.airObjectHeightMaps[0], (Grid16{{2, 2}, {2, 2}}));
  ASSERT_EQ(stage.objectX.size(), 1u);
  EXPECT_EQ(stage.areaChangeStage, (std::vector<std::int16_t>{3}));
  EXPECT_EQ(stage.standPointCol.size(), 2u);
  EXPECT_EQ(stage.countryName, "みなと");
  EXPECT_EQ(stage.fieldType, 2);
  EXPECT_TRUE(stage.passersBy);
  EXPECT_EQ(stage.weaponKinds.size(), 2u);
  EXPECT_EQ(stage.weaponPointCol.size(), 2u);
  EXPECT_EQ(stage.followerAreaCol1.size(), 1u);
  EXPECT_EQ(stage.deleteAreaCol1.size(), 1u);
  EXPECT_EQ(stage.bossPointCol.size(), 1u);
  EXPECT_EQ(stage.shopFacility.size(), 1u);
  EXPECT_EQ(stage.warpDestCol.size(), 1u);
  EXPECT_EQ(stage.timerPeriod, (std::vector<std::int16_t>{120}));
  EXPECT_EQ(stage.moveGraphicSrcX.size(), 2u);
  EXPECT_EQ(stage.moveObjectKind, (std::vector<std::uint8_t>{1}));
  EXPECT_EQ(stage.moveAction.size(), 2u);
  ASSERT_EQ(stage.ownSounds.size(), 1u);
  EXPECT_EQ(stage.Sound(0)->path, "Sounds/door.wav");
  EXPECT_EQ(stage.Sound(1), nullptr);
  EXPECT_EQ(stage.Sound(-1), nullptr);
}

TEST_F(StageRobustnessTest, DamagedFilesLoadIntoWellFormedTables) {
  const char* sections[] = {"HEIGHT",          "SLOPE",          "FLOOR",
                            "OUTSIDELEFT",     "ANITYPE",        "AIROBJECTCOORDINATE",
                            "AIROBJECTHEIGHT", "AIROBJECTSLOPE", "AIROBJECTFLOOR",
                            "OBJECTDATA",      "AREACHANGE",     "STANDPOINT",
                            "COUNTRYNAME",     "FIELDTYPE",      "WEAPONTYPE",
                            "WEAPONPOINT",     "FOLLOWERAREA",   "DELETEAREA",
                            "BOSSPOINT",       "SHOP",           "WARP",
                            "DUELSTANDPOINT",  "TIME",           "MOVEGRAPHIC",
                            "MOVESOUND",       "MOVEOBJECT",     "MOVE"};
  const char* cells[] = {"", "1", "FFFF", "-1", "7fffffff", "-99999999999", "x", "0x", "../x", "Sounds/a.wav"};
  // The C++ standard fixes the numbers mt19937 yields for a seed, and plain % avoids the
  // distributions, whose results depend on the library. A failing round can therefore be repeated
  // anywhere.
  std::mt19937 gen(7);
  for (int round = 0; round < 40; ++round) {
    std::vector<std::string> lines;
    int count = 1 + static_cast<int>(gen() % 40);
    for (int i = 0; i < count; ++i) {
      // 27 is the length of sections and the 10 further down that of cells; both have to follow
      // the arrays when entries are added or removed.
      std::string name = sections[gen() % 27];
      // Start and end markers each come up about one time in four and rows in the other half, so a
      // section can open twice, stay open, or close before it opens.
      switch (gen() % 4) {
        case 0: lines.push_back("#" + name + "START#"); break;
        case 1: lines.push_back("#" + name + "END#"); break;
        default: {
          std::string row = "r";
          int values = static_cast<int>(gen() % 12);
          for (int v = 0; v < values; ++v) row += std::string(",") + cells[gen() % 10];
          if (gen() % 2) row += ",";
          lines.push_back(row);
        }
      }
    }
    WriteStage(lines);
    Stage stage(1, 0, false, false);
    ExpectWellFormed(stage);
    // The ASSERTs in the helper leave only the helper. Without this check the later rounds would
    // run on after the first bad table.
    if (HasFatalFailure()) return;
  }
}

TEST_F(StageRobustnessTest, HugeGridLinesAreCut) {
  std::string wide = "w,";
  for (int i = 0; i < 70000; ++i) wide += "1,";
  std::vector<std::string> lines = {"#HEIGHTSTART#", wide};
  // One line of 70000 cells and 100 short ones would make a grid of 101 * 70000 = 7070000 cells,
  // well over the 1048576 allowed below.
  lines.insert(lines.end(), 100, "s,");
  lines.push_back("#HEIGHTEND#");
  WriteStage(lines);
  Stage stage(1, 0, false, false);
  ExpectWellFormed(stage);
  EXPECT_LE(static_cast<std::int64_t>(stage.mapWidth) * stage.mapDepth, std::int64_t{1} << 20);
}

TEST_F(StageRobustnessTest, EachStageTakesOnlyItsOwnSoundsAway) {
  g_stageSounds.clear();
  WriteStage({"#MOVESOUNDSTART#", "s,Sounds/a.wav,", "s,/etc/passwd,", "s,Sounds/c.wav", "#MOVESOUNDEND#"});
  WriteLines("Stages/Stage1-1.txt", {"#MOVESOUNDSTART#", "s,Sounds/d.wav,", "#MOVESOUNDEND#"});
  // Raw pointers let the test choose when each stage dies; here the older one has to go first.
  auto* first = new Stage(1, 0, false, false);
  ASSERT_EQ(g_stageSounds.size(), 3u);
  EXPECT_EQ(g_stageSounds[0]->path, "Sounds/a.wav");
  EXPECT_EQ(g_stageSounds[1]->path, "");  // refused: a silent sound keeps the row number
  EXPECT_EQ(g_stageSounds[2]->path, "Sounds/c.wav");
  EXPECT_EQ(first->Sound(2), g_stageSounds[2]);

  // A second stage while the first lives (the betting house keeps a saved stage).
  auto* second = new Stage(1, 1, false, false);
  ASSERT_EQ(g_stageSounds.size(), 4u);
  EXPECT_EQ(second->Sound(0)->path, "Sounds/d.wav");
  // The older stage's three sounds lie before the newer one's, so taking entries off the end of
  // the list would remove the wrong sound.
  delete first;
  ASSERT_EQ(g_stageSounds.size(), 1u);
  EXPECT_EQ(g_stageSounds[0], second->Sound(0));
  delete second;
  EXPECT_TRUE(g_stageSounds.empty());
}

}  // namespace
