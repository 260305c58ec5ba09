#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "platform/user32.h"
#include "stage/stage.h"
#include "stage_test_util.h"

namespace {

using Row = std::vector<std::int16_t>;

TEST(StageFileName, DuelWinsOverTheSVariant) {
  EXPECT_EQ(StageFileName(3, 2, true, true), "Stages/DuelStage3.txt");
  EXPECT_EQ(StageFileName(3, 2, false, true), "Stages/Stage3-2s.txt");
  EXPECT_EQ(StageFileName(3, 2, false, false), "Stages/Stage3-2.txt");
}

using StageLoadTest = StageFolderTest;

TEST_F(StageLoadTest, DuelStageIsReadByItsOwnNameAndKeepsTheArguments) {
  WriteLines("Stages/DuelStage4.txt", {"#HEIGHTSTART#", "a,1,2,", "#HEIGHTEND#"});
  plat::ClearShownMessageBoxes();
  Stage stage(4, 9, true, true);
  EXPECT_EQ(stage.loadError, 0);
  EXPECT_EQ(stage.mapWidth, 2);
  EXPECT_EQ(stage.stageNo, 4);
  EXPECT_EQ(stage.subNo, 9);
  EXPECT_TRUE(stage.sVariant);
  EXPECT_TRUE(plat::ShownMessageBoxes().empty());
  EXPECT_TRUE(stage.fileLines.empty());
}

TEST_F(StageLoadTest, MissingFileShowsOneMessageAndLeavesADefinedEmptyStage) {
  plat::ClearShownMessageBoxes();
  Stage stage(7, 1, false, true);
  EXPECT_EQ(stage.loadError, StageLoadErrorOpen);
  ASSERT_EQ(plat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(plat::ShownMessageBoxes()[0].text, plat::Cp932ToUtf8("手前　7552"));
  EXPECT_EQ(plat::ShownMessageBoxes()[0].caption, plat::Cp932ToUtf8("枠　163"));
  EXPECT_EQ(stage.stageNo, 7);
  EXPECT_EQ(stage.subNo, 1);
  EXPECT_TRUE(stage.sVariant);
  EXPECT_EQ(stage.mapWidth, 0);
  EXPECT_EQ(stage.mapDepth, 0);
  EXPECT_EQ(stage.outsideLeft, 0);
  EXPECT_EQ(stage.aniType, -1);
  EXPECT_EQ(stage.fieldType, 0);
  EXPECT_EQ(stage.weaponPoolSet, 0);
  EXPECT_FALSE(stage.bossStage);
  EXPECT_FALSE(stage.passersBy);
  EXPECT_TRUE(stage.heightMap.empty());
  EXPECT_TRUE(stage.countryName.empty());
  EXPECT_EQ(stage.duelStandPointCol, Row(8, 0));
  EXPECT_TRUE(stage.ownSounds.empty());
}

TEST_F(StageLoadTest, OnlyCrLfEndsALine) {
  // LF alone: no line at all, so no section.
  WriteRaw("Stages/Stage1-0.txt", "#HEIGHTSTART#\na,1,2,\n#HEIGHTEND#\n");
  EXPECT_EQ(Stage(1, 0, false, false).mapDepth, 0);

  // The last line without CR LF is lost, and with it the end marker.
  WriteRaw("Stages/Stage1-0.txt", "#HEIGHTSTART#\r\na,1,2,\r\n#HEIGHTEND#");
  EXPECT_EQ(Stage(1, 0, false, false).mapDepth, 0);

  // A lone CR or LF stays inside its line; "a\r" is no marker line.
  WriteRaw("Stages/Stage1-0.txt", "#HEIGHTSTART#\r\na,1,\n2,\r3,\r\n#HEIGHTEND#\r\n");
  Stage stage(1, 0, false, false);
  ASSERT_EQ(stage.mapDepth, 1);
  EXPECT_EQ(RowOf(stage.heightMap[0]), (Row{1, 2, 3}));
}

TEST_F(StageLoadTest, ZeroByteHidesALineEndUntilTheLineIsCut) {
  // "a,1,\r\0\n2,\r\n": the pair is hidden, the line later cut at it, so "2," is lost.
  std::string bytes = "#HEIGHTSTART#\r\na,1,\r";
  bytes += '\0';
  bytes += "\n2,\r\nb,5,\r\n#HEIGHTEND#\r\n";
  WriteRaw("Stages/Stage1-0.txt", bytes);
  Stage stage(1, 0, false, false);
  ASSERT_EQ(stage.mapDepth, 2);
  EXPECT_EQ(RowOf(stage.heightMap[0]), (Row{1}));
  EXPECT_EQ(RowOf(stage.heightMap[1]), (Row{5}));
}

TEST_F(StageLoadTest, TheLastMarkerLineWinsAndMarkersMustMatchExactly) {
  WriteStage({"#HEIGHTSTART#", "x,9,", "#HEIGHTSTART#", "a,1,2,", "#HEIGHTSTART# ", "b,3,4,", "#HEIGHTEND#"});
  Stage stage(1, 0, false, false);
  ASSERT_EQ(stage.mapDepth, 3);  // the trailing blank line is a row, not a marker
  EXPECT_EQ(RowOf(stage.heightMap[0]), (Row{1, 2}));
  EXPECT_EQ(RowOf(stage.heightMap[1]), (Row{0, 0}));  // the row "#HEIGHTSTART# " has no comma
  EXPECT_EQ(RowOf(stage.heightMap[2]), (Row{3, 4}));

  WriteStage({"#WARPEND#", "a,1,1,1,1,1,1,0,1,1,1,", "#WARPSTART#"});
  EXPECT_TRUE(Stage(1, 0, false, false).warpCol1.empty());
}

TEST_F(StageLoadTest, SlopeAndFloorCarryTheLocatorOver) {
  WriteStage({"#HEIGHTSTART#", "a,1,2,", "a,3,4,", "#HEIGHTEND#", "#SLOPESTART#", "a,5,6,", "a,7,8,", "#SLOPEEND#"});
  Stage stage(1, 0, false, false);
  EXPECT_EQ(stage.slopeMap, (Grid16{{5, 6}, {7, 8}}));
  EXPECT_EQ(stage.floorMap, stage.slopeMap);  // no FLOOR markers: the SLOPE rows again

  WriteStage({"#HEIGHTSTART#", "a,1,2,", "a,3,4,", "#HEIGHTEND#"});
  Stage bare(1, 0, false, false);
  EXPECT_EQ(bare.slopeMap, bare.heightMap);
  EXPECT_EQ(bare.floorMap, bare.heightMap);
}

TEST_F(StageLoadTest, AnEndMarkerAloneTakesTheLinesFromLineOne) {
  WriteStage({"first,1,1,1,1,1,1,", "a,2,2,2,2,2,2,", "#DELETEAREAEND#"});
  Stage stage(1, 0, false, false);
  EXPECT_EQ(stage.deleteAreaCol1, (Row{2}));
}

TEST_F(StageLoadTest, GridRowsDropTheValueAfterTheirLastComma) {
  std::string row0 = "a,";
  for (int i = 0; i < 40; ++i) row0 += "1,";
  WriteStage(
      {"#HEIGHTSTART#", row0, "b,1,2,3", "c", "#HEIGHTEND#", "#OUTSIDELEFTSTART#", "o,FFFF,", "#OUTSIDELEFTEND#"});
  Stage stage(1, 0, false, false);
  EXPECT_EQ(stage.mapWidth, 40);
  EXPECT_EQ(stage.mapDepth, 3);
  EXPECT_EQ(stage.outsideLeft, -1);
  // Every grid is padded to the shape of HEIGHT.
  for (const TerrainMap* grid : {&stage.heightMap, &stage.slopeMap, &stage.floorMap}) {
    ASSERT_EQ(grid->size(), 3u);
    EXPECT_EQ(grid->Width(), 40u);
  }
  EXPECT_EQ(stage.heightMap[1][0], 1);
  EXPECT_EQ(stage.heightMap[1][1], 2);
  EXPECT_EQ(stage.heightMap[1][2], 0);  // "3" had no closing comma
  EXPECT_EQ(stage.heightMap[2][0], 0);
}

TEST_F(StageLoadTest, NumbersAreHexadecimalWithTheirOwnRules) {
  // DELETEAREA takes six 16-bit values per row.
  WriteStage({"#DELETEAREASTART#", "a,FFFF,ffff,0xFFFF,-1, 10 ,1G,", "a,G1,8000,10000,7fffffff,-80000000,abc,",
              "#DELETEAREAEND#"});
  Stage stage(1, 0, false, false);
  EXPECT_EQ(stage.deleteAreaCol1, (Row{-1, 0}));
  EXPECT_EQ(stage.deleteAreaRow1, (Row{-1, -32768}));
  EXPECT_EQ(stage.deleteAreaHeight1, (Row{-1, 0}));
  EXPECT_EQ(stage.deleteAreaCol2, (Row{-1, -1}));
  EXPECT_EQ(stage.deleteAreaRow2, (Row{16, 0}));
  EXPECT_EQ(stage.deleteAreaHeight2, (Row{1, 0xabc}));
}

TEST_F(StageLoadTest, ShortRowsWrapToTheirLabel) {
  WriteStage(
      {"#DELETEAREASTART#", "C,1,2,3,", "C,1,2,3", "#DELETEAREAEND#", "#WARPSTART#", "", "nocomma", "#WARPEND#"});
  Stage stage(1, 0, false, false);
  // With the closing comma: the empty value, then the label, then the values again.
  EXPECT_EQ(stage.deleteAreaCol2[0], 0);
  EXPECT_EQ(stage.deleteAreaRow2[0], 12);
  EXPECT_EQ(stage.deleteAreaHeight2[0], 1);
  // Without it the label follows at once.
  EXPECT_EQ(stage.deleteAreaCol2[1], 12);
  EXPECT_EQ(stage.deleteAreaRow2[1], 1);
  EXPECT_EQ(stage.deleteAreaHeight2[1], 2);
  // An empty line reads 0 everywhere; a line without a comma is every value ("nocomma"
  // is not hexadecimal: 0).
  ASSERT_EQ(stage.warpCol1.size(), 2u);
  EXPECT_EQ(stage.warpDestHeight[0], 0);
  EXPECT_EQ(stage.warpType[1], 0);
}

TEST_F(StageLoadTest, ZoneTypesKeepTheirLowEightBits) {
  WriteStage({"#WARPSTART#", "a,1,2,3,4,5,6,102,7,8,9,", "b,1,2,3,4,5,6,", "#WARPEND#", "#AREACHANGESTART#",
              "a,1,2,3,4,5,6,7,8,9,100,", "L,1,2,3,4,5,6,", "#AREACHANGEEND#"});
  Stage stage(1, 0, false, false);
  EXPECT_EQ(stage.warpType[0], ZoneSideEdge);
  EXPECT_EQ(stage.warpDestCol[0], 7);
  EXPECT_EQ(stage.warpDestHeight[0], 9);
  // Six zone values only: type 0, destination column the label (b = 11), then values 1, 2.
  EXPECT_EQ(stage.warpType[1], ZoneBox);
  EXPECT_EQ(stage.warpDestCol[1], 11);
  EXPECT_EQ(stage.warpDestRow[1], 1);
  EXPECT_EQ(stage.warpDestHeight[1], 2);
  EXPECT_EQ(stage.areaChangeType[0], ZoneBox);
  EXPECT_EQ(stage.areaChangeEntry[0], 9);
  // Stage 0, the label as the area (L is no number: 0), entry row value 1, type value 2.
  EXPECT_EQ(stage.areaChangeStage[1], 0);
  EXPECT_EQ(stage.areaChangeSub[1], 0);
  EXPECT_EQ(stage.areaChangeEntry[1], 1);
  EXPECT_EQ(stage.areaChangeType[1], 2);
}

TEST_F(StageLoadTest, ShopReturnPointsContinueTheScan) {
  WriteStage({"#SHOPSTART#", "A,1,2,3,4,5,6,7,8,1,", "#SHOPEND#"});
  Stage stage(1, 0, false, false);
  ASSERT_EQ(stage.shopFacility.size(), 1u);
  EXPECT_EQ(stage.shopFacility[0], 7);
  EXPECT_EQ(stage.shopType[0], ZoneDepthEdge);
  // 0, the label (A = 10), values 1 to 9, then 0.
  EXPECT_EQ(RowOf(stage.shopPointCol[0]), (Row{0, 2, 5, 8}));
  EXPECT_EQ(RowOf(stage.shopPointRow[0]), (Row{10, 3, 6, 1}));
  EXPECT_EQ(RowOf(stage.shopPointHeight[0]), (Row{1, 4, 7, 0}));
}

TEST_F(StageLoadTest, GridToWorldFollowsOutsideLeftAndDepth) {
  std::vector<std::string> lines;
  std::string row = "a,";
  for (int i = 0; i < 4; ++i) row += "0,";
  AppendSection(lines, "HEIGHT", std::vector<std::string>(50, row));
  AppendSection(lines, "OUTSIDELEFT", {"o,2,"});
  AppendSection(lines, "OBJECTDATA", {"a,10,20,8,8,1,5,2A,3,4,2,6,", "b,FFFF,0,0,0,0,FFFF,0,-1,0,0,0"});
  WriteStage(lines);
  Stage stage(1, 0, false, false);
  ASSERT_EQ(stage.objectX.size(), 2u);
  EXPECT_EQ(stage.objectSrcX[0], 16);
  EXPECT_EQ(stage.objectSrcY[0], 32);
  EXPECT_EQ(stage.objectSrcWidth[0], 8);
  EXPECT_EQ(stage.objectDrawType[0], 1);
  EXPECT_DOUBLE_EQ(stage.objectX[0], 48);
  EXPECT_DOUBLE_EQ(stage.objectY[0], 378);
  EXPECT_DOUBLE_EQ(stage.objectZ[0], 6);
  EXPECT_DOUBLE_EQ(stage.objectSizeX[0], 64);
  EXPECT_DOUBLE_EQ(stage.objectSizeY[0], 8);
  EXPECT_DOUBLE_EQ(stage.objectSizeZ[0], 12);
  // The world conversions use the whole value: FFFF is far right, not left of the stage.
  EXPECT_EQ(stage.objectSrcX[1], -1);
  EXPECT_DOUBLE_EQ(stage.objectX[1], (65535 - 2) * 16.0);
  EXPECT_DOUBLE_EQ(stage.objectZ[1], -2);
  EXPECT_DOUBLE_EQ(stage.GridToWorldY(49), 406);
  EXPECT_DOUBLE_EQ(stage.GridToWorldY(0), 210);
  EXPECT_DOUBLE_EQ(stage.GridToWorldX(0), -32);
}

TEST_F(StageLoadTest, AniTypeTakesTheFirstRowOrStaysStill) {
  WriteStage({"#ANITYPESTART#", "a,FFFE,", "b,FFFD,", "#ANITYPEEND#"});
  EXPECT_EQ(Stage(1, 0, false, false).aniType, -2);
  WriteStage({"#ANITYPESTART#", "#ANITYPEEND#"});
  EXPECT_EQ(Stage(1, 0, false, false).aniType, -1);
}

}  // namespace
