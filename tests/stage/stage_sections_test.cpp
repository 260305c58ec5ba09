/*
 * Checks how the sections of a stage file become the Stage's tables, and how the weapon choice and
 * the moving objects' start use them. A section lies between its START and END markers, and a row
 * is a label followed by comma-separated values. Many numbers are hexadecimal, but timer periods,
 * script times and script parameters are decimal. Reading past a row's end wraps round to its
 * label, and the single-line sections tried here read the file's second line when their start
 * marker is missing. Tests that depend on random draws seed the generator before constructing the
 * Stage.
 */
#include <gtest/gtest.h>

#include "platform/random.h"
#include "stage/stage.h"
#include "stage/stage_weapons.h"
#include "stage_test_util.h"

namespace {

using Row = std::vector<std::int16_t>;
using StageSectionTest = StageFolderTest;

// The coordinate rows set the number of objects. Blocks of one kind are then handed out in order,
// wherever the coordinate section stands: the first height block goes to object 0 and the second,
// holding only 7, to object 1.
TEST_F(StageSectionTest, AirObjectTakesItsBlocksInFileOrder) {
  std::vector<std::string> lines;
  // A height block before the coordinate section is still read.
  AppendSection(lines, "AIROBJECTHEIGHT", {"a,0,2,4,", "a,0,2,4,"});
  AppendSection(lines, "AIROBJECTCOORDINATE", {"a,5,3,A,", "b,1,1,1,"});
  AppendSection(lines, "AIROBJECTHEIGHT", {"a,7,"});
  AppendSection(lines, "AIROBJECTHEIGHT", {"a,9,"});  // a third block: ignored
  AppendSection(lines, "AIROBJECTSLOPE", {"a,1,1,1,", "a,1,1,1,"});
  AppendSection(lines, "AIROBJECTFLOOR", {"a,15,"});
  WriteStage(lines);
  Stage stage(1, 0, false, false);
  ASSERT_EQ(stage.airObjectCol.size(), 2u);
  EXPECT_EQ(stage.airObjectCol[0], 5);
  EXPECT_EQ(stage.airObjectRow[0], 3);
  EXPECT_EQ(stage.airObjectBase[0], 10);
  EXPECT_EQ(stage.airObjectHeightMaps[0], (Grid16{{0, 2, 4}, {0, 2, 4}}));
  EXPECT_EQ(stage.airObjectHeightMaps[1], (Grid16{{7}}));
  EXPECT_EQ(stage.airObjectSlopeMaps[0], (Grid16{{1, 1, 1}, {1, 1, 1}}));
  // Object 1 has no slope block of its own: it repeats the last one, cut to its shape.
  EXPECT_EQ(stage.airObjectSlopeMaps[1], (Grid16{{1}}));
  // One floor block serves both, cut or padded to each object's shape.
  EXPECT_EQ(stage.airObjectFloorMaps[0], (Grid16{{0x15, 0, 0}, {0, 0, 0}}));
  EXPECT_EQ(stage.airObjectFloorMaps[1], (Grid16{{0x15}}));
}

TEST_F(StageSectionTest, InterleavedBlocksLoadLikeGroupedOnes) {
  // Each entry is a kind and one digit: HEIGHT1 writes an AIROBJECTHEIGHT block whose row holds 1
  // and 2. The digit shows later which block an object received.
  auto load = [this](const std::vector<std::string>& order) {
    std::vector<std::string> lines;
    AppendSection(lines, "AIROBJECTCOORDINATE", {"a,1,2,3,", "b,4,5,6,"});
    for (const std::string& kind : order)
      AppendSection(lines, "AIROBJECT" + kind.substr(0, kind.size() - 1),
                    {"r," + kind.substr(kind.size() - 1) + ",2,"});
    WriteStage(lines);
    Stage s(1, 0, false, false);
    return std::vector<std::vector<Grid16>>{s.airObjectHeightMaps, s.airObjectSlopeMaps, s.airObjectFloorMaps};
  };
  auto mixed = load({"HEIGHT0", "SLOPE0", "FLOOR0", "HEIGHT1", "SLOPE1", "FLOOR1"});
  auto grouped = load({"HEIGHT0", "HEIGHT1", "SLOPE0", "SLOPE1", "FLOOR0", "FLOOR1"});
  EXPECT_EQ(mixed, grouped);
  EXPECT_EQ(mixed[0][1], (Grid16{{1, 2}}));
}

TEST_F(StageSectionTest, AirObjectWithoutHeightCellsIsDroppedAndScriptsFollow) {
  std::vector<std::string> lines;
  AppendSection(lines, "AIROBJECTCOORDINATE", {"a,1,1,1,", "b,2,2,2,"});
  // The empty block still uses up object 0's turn. Otherwise the 3 would go to object 0, and
  // object 1 would be the one dropped.
  AppendSection(lines, "AIROBJECTHEIGHT", {});        // object 0: no rows
  AppendSection(lines, "AIROBJECTHEIGHT", {"a,3,"});  // object 1
  // The third value of a row is its target. Dropping object 0 moves object 1 to index 0, so the
  // targets have to be renumbered with it. FFFF is -1 in 16 bits and means the main grids.
  AppendSection(lines, "MOVE", {"a,0,0,1,5,0,0,0,", "b,0,0,0,4,0,0,0,0,0,0,0,", "c,0,0,FFFF,4,0,"});
  WriteStage(lines);
  Stage stage(1, 0, false, false);
  ASSERT_EQ(stage.airObjectCol.size(), 1u);
  EXPECT_EQ(stage.airObjectCol[0], 2);
  EXPECT_EQ(stage.airObjectHeightMaps[0], (Grid16{{3}}));
  EXPECT_EQ(stage.moveTarget[0], 0);   // was object 1
  EXPECT_GE(stage.moveTarget[1], 1);   // named the dropped object: out of range
  EXPECT_EQ(stage.moveTarget[2], -1);  // the main grids stay the main grids
}

TEST_F(StageSectionTest, NoAirSectionsGiveNoAirObjects) {
  // Height rows alone create nothing, since the number of objects comes from the coordinate
  // section.
  WriteStage({"#AIROBJECTHEIGHTSTART#", "a,1,", "#AIROBJECTHEIGHTEND#"});
  Stage stage(1, 0, false, false);
  EXPECT_TRUE(stage.airObjectCol.empty());
  EXPECT_TRUE(stage.airObjectHeightMaps.empty());
}

TEST_F(StageSectionTest, PointRowsHoldFourSlotsWhateverTheyHold) {
  // A slot is column, row and height, so the first row fills its four slots with 1 to C, and D is
  // left over.
  WriteStage({"#STANDPOINTSTART#", "a,1,2,3,4,5,6,7,8,9,A,B,C,D,", "B,C,D,E,", "", "#STANDPOINTEND#",
              "#BOSSPOINTSTART#", "x,1,2,3,4,5,6,7,8,9,A,B,C", "#BOSSPOINTEND#"});
  Stage stage(1, 0, false, false);
  ASSERT_EQ(stage.standPointCol.size(), 3u);
  EXPECT_EQ(RowOf(stage.standPointCol[0]), (Row{1, 4, 7, 10}));
  EXPECT_EQ(RowOf(stage.standPointHeight[0]), (Row{3, 6, 9, 12}));
  // Slot 0 only (label B): slot 1 = (0, B, c), slot 2 = (r, h, 0), slot 3 = (B, c, r).
  EXPECT_EQ(RowOf(stage.standPointCol[1]), (Row{12, 0, 13, 11}));
  // The second row has the fields B, C, D, E and an empty one after its last comma. Reading starts
  // at C and wraps round: C D E, empty B C, D E empty, B C D, with the empty field counting as 0.
  EXPECT_EQ(RowOf(stage.standPointRow[1]), (Row{13, 11, 14, 12}));
  EXPECT_EQ(RowOf(stage.standPointHeight[1]), (Row{14, 12, 0, 13}));
  EXPECT_EQ(RowOf(stage.standPointRow[2]), Row(4, 0));
  EXPECT_EQ(RowOf(stage.bossPointHeight[0]), (Row{3, 6, 9, 12}));
}

TEST_F(StageSectionTest, CountryNameJoinsItsRowsAndFieldTypeReadsOneLine) {
  WriteStage({"#COUNTRYNAMESTART#", "n,東の,", "n, 国 ,x,", "", "#COUNTRYNAMEEND#", "#FIELDTYPESTART#", "f,1,7,100,0,",
              "f,0,0,0,0,", "#FIELDTYPEEND#"});
  Stage stage(1, 0, false, false);
  EXPECT_EQ(stage.countryName, "東の 国 ");
  EXPECT_EQ(stage.weaponPoolSet, 1);
  EXPECT_EQ(stage.fieldType, 7);
  EXPECT_TRUE(stage.bossStage);  // the flags test the whole number
  EXPECT_FALSE(stage.passersBy);

  // Hexadecimal 100 is 256, whose low byte is 0. fieldType keeps only that byte, while the flags
  // above test the number before it is narrowed.
  WriteStage({"#FIELDTYPESTART#", "f,1,100,0,1,", "#FIELDTYPEEND#"});
  Stage low(1, 0, false, false);
  EXPECT_EQ(low.fieldType, 0);
  EXPECT_TRUE(low.passersBy);
}

TEST_F(StageSectionTest, FieldTypeWithoutItsStartMarkerReadsTheCountryRow) {
  // Values: the text (1), the empty value (0), the label (F), the text again.
  WriteStage({"#COUNTRYNAMESTART#", "F,1,", "#COUNTRYNAMEEND#"});
  Stage stage(1, 0, false, false);
  EXPECT_EQ(stage.weaponPoolSet, 1);
  EXPECT_EQ(stage.fieldType, 0);
  EXPECT_TRUE(stage.bossStage);
  EXPECT_TRUE(stage.passersBy);
}

TEST_F(StageSectionTest, SingleLineSectionsWithoutTheirLineReadEmpty) {
  // The start markers are the file's last line: nothing follows, every value is 0.
  WriteStage({"a,5,5,5,5,", "b,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,", "#FIELDTYPESTART#"});
  Stage stage(1, 0, false, false);
  EXPECT_EQ(stage.weaponPoolSet, 0);
  EXPECT_FALSE(stage.passersBy);
  // DUELSTANDPOINT without markers reads the file's second line.
  EXPECT_EQ(stage.duelStandPointCol, Row(8, 6));
  // OUTSIDELEFT without markers reads it too.
  EXPECT_EQ(stage.outsideLeft, 6);

  WriteStage({"#DUELSTANDPOINTSTART#"});
  EXPECT_EQ(Stage(1, 0, false, false).duelStandPointRow, Row(8, 0));
}

TEST_F(StageSectionTest, DuelStandPointsScanOneLineForEightFighters) {
  std::string line = "d,";
  // Each fighter takes three values, column, row and height: fighter 3 writes 3, 13, 2 and so
  // stands in row 0x13 = 19. The 9s in the next line would show up if a second line were read.
  for (int f = 0; f < 8; ++f) line += std::to_string(f) + ",1" + std::to_string(f) + ",2,";
  WriteStage({"#DUELSTANDPOINTSTART#", line, "x,9,9,9,", "#DUELSTANDPOINTEND#"});
  Stage stage(1, 0, false, false);
  EXPECT_EQ(stage.duelStandPointCol, (Row{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(stage.duelStandPointRow, (Row{0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17}));
  EXPECT_EQ(stage.duelStandPointHeight, Row(8, 2));
}

TEST_F(StageSectionTest, FollowerAreaAndWeaponRows) {
  // Row E has three values for five numbers: after the height 3, the empty field gives 0 as the
  // second column and the label gives 14 as the second row. The weapon row 2 has no value at all,
  // so its label is read as the kind.
  WriteStage({"#FOLLOWERAREASTART#", "a,1,2,3,4,5,", "E,1,2,3,", "#FOLLOWERAREAEND#", "#WEAPONTYPESTART#", "2", "a,1,",
              "#WEAPONTYPEEND#", "#WEAPONPOINTSTART#", "a,3,4,5,", "#WEAPONPOINTEND#"});
  Stage stage(1, 0, false, false);
  EXPECT_EQ(stage.followerAreaHeight, (Row{3, 3}));
  EXPECT_EQ(stage.followerAreaCol2, (Row{4, 0}));
  EXPECT_EQ(stage.followerAreaRow2, (Row{5, 14}));
  EXPECT_EQ(stage.weaponKinds, (Row{2, 1}));
  EXPECT_EQ(stage.weaponPointRow, (Row{4}));
}

TEST_F(StageSectionTest, TimersDrawRandomStartsInRowOrder) {
  WriteStage({"#TIMESTART#", "t,60,-1,1,", "t,60,65535,0,", "t,0,-1,ff,", "t,-5,-1,0,", "t,1e,3,-1,", "#TIMEEND#"});
  plat::SeedRand(1234);
  // These draws replay what the constructor is expected to take: one for each row whose start
  // reads -1, in row order. Row 1 takes none, so row 3 gets the third draw and not the fourth.
  int r0 = plat::Rand();
  plat::Rand();  // the third row's draw
  int r3 = plat::Rand();
  plat::SeedRand(1234);
  Stage stage(1, 0, false, false);
  EXPECT_EQ(stage.timerPeriod, (Row{60, 60, 0, -5, 1}));
  EXPECT_EQ(stage.timerStart[0], r0 * 60 / 32768);
  EXPECT_EQ(stage.timerStart[1], -1);  // 65535 is not -1 when read: no draw
  EXPECT_EQ(stage.timerStart[2], 0);
  // Integer division truncates toward zero, so a period of -5 gives a start between -4 and 0.
  EXPECT_EQ(stage.timerStart[3], r3 * -5 / 32768);
  EXPECT_EQ(stage.timerStart[4], 3);
  EXPECT_EQ(stage.timerCount, stage.timerStart);
  EXPECT_EQ(stage.timerLoop, (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(StageSectionTest, TimerStartFormulaAtTheEnds) {
  // trunc(r * P / 32768) for the extreme draws.
  EXPECT_EQ(16384 * 60 / 32768, 30);
  EXPECT_EQ(32767 * 60 / 32768, 59);
  plat::SeedRand(99);
  WriteStage({"#TIMESTART#", "t,60,-1,1,", "#TIMEEND#"});
  // The seed is set once, before the loop, so the bounds are tried on twenty successive draws and
  // not on one draw repeated.
  for (int i = 0; i < 20; ++i) {
    Stage stage(1, 0, false, false);
    EXPECT_GE(stage.timerStart[0], 0);
    EXPECT_LE(stage.timerStart[0], 59);
  }
}

TEST_F(StageSectionTest, MoveObjectsAndScriptRows) {
  std::vector<std::string> lines;
  std::string row = "a,";
  for (int i = 0; i < 3; ++i) row += "0,";
  AppendSection(lines, "HEIGHT", std::vector<std::string>(20, row));
  AppendSection(lines, "OUTSIDELEFT", {"o,2,"});
  AppendSection(lines, "MOVEOBJECT", {"a,-1,3,2,13,a,1,2,3,1,2,3,4,5,6,7,8,", "b,ff,0,3,0,0,0,0,0"});
  AppendSection(lines, "MOVE", {"m,1,30,a,0,150,-50,0,0,0,0,0,", "m,1,1e,1,104,1,2,3,4,5,6,7,"});
  AppendSection(lines, "MOVEGRAPHIC", {"g,1,2,3,4,2,-1,A,", "g,10000,0,0,0,10000,10000,10000,"});
  WriteStage(lines);
  Stage stage(1, 0, false, false);
  ASSERT_EQ(stage.moveObjectKind.size(), 2u);
  EXPECT_EQ(stage.moveObjectKind, (std::vector<std::uint8_t>{255, 255}));
  EXPECT_EQ(stage.moveObjectGraphic[0], 3);
  // File column 2 minus the OUTSIDELEFT value 2 gives x 0, and the second object's column 3 gives
  // 16. Row 0x13 = 19 at 4 units a row adds 76 to row 0's 330, which makes 406. Level a is 10 * 2
  // = 20.
  EXPECT_DOUBLE_EQ(stage.moveObjectX[0], 0);
  EXPECT_DOUBLE_EQ(stage.moveObjectY[0], 406);
  EXPECT_DOUBLE_EQ(stage.moveObjectZ[0], 20);
  EXPECT_DOUBLE_EQ(stage.moveObjectSizeX[0], 16);
  EXPECT_DOUBLE_EQ(stage.moveObjectSizeY[0], 8);
  EXPECT_DOUBLE_EQ(stage.moveObjectSizeZ[0], 6);
  EXPECT_EQ(RowOf(stage.moveObjectExtra[0]), (Row{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_DOUBLE_EQ(stage.moveObjectX[1], 16);
  EXPECT_DOUBLE_EQ(stage.moveObjectY[1], 330);
  EXPECT_EQ(stage.moveObjectExtra[1].size(), 8u);

  ASSERT_EQ(stage.moveTimer.size(), 2u);
  EXPECT_EQ(stage.moveTimer[0], 1);
  EXPECT_EQ(stage.moveTime[0], 30);
  EXPECT_EQ(stage.moveTarget[0], 10);
  EXPECT_EQ(stage.moveAction[0], MoveActionVelocity);
  ASSERT_EQ(stage.moveParams.size(), 7u);
  EXPECT_EQ(stage.moveParams[0][0], 150);
  EXPECT_EQ(stage.moveParams[1][0], -50);
  EXPECT_EQ(stage.moveTime[1], 1);  // decimal: "1e" reads 1
  // The file says 104 in hexadecimal; the action is kept in one byte, which leaves 4.
  EXPECT_EQ(stage.moveAction[1], 4);
  EXPECT_EQ(stage.moveParams[6][1], 7);

  ASSERT_EQ(stage.moveGraphicSrcX.size(), 2u);
  EXPECT_DOUBLE_EQ(stage.moveGraphicOffsetX[0], 32);
  EXPECT_DOUBLE_EQ(stage.moveGraphicOffsetY[0], -4);
  EXPECT_DOUBLE_EQ(stage.moveGraphicOffsetZ[0], 20);
  // The source position is kept in 16 bits, where 0x10000 becomes 0. The offsets below keep the
  // whole number and are scaled by 16 and 2.
  EXPECT_EQ(stage.moveGraphicSrcX[1], 0);
  EXPECT_DOUBLE_EQ(stage.moveGraphicOffsetX[1], 65536.0 * 16);
  EXPECT_DOUBLE_EQ(stage.moveGraphicOffsetZ[1], 65536.0 * 2);
}

// Two dots are refused only as a whole path part, so a..b.wav passes while Sounds/../../x does
// not. Absolute, drive and backslash paths fail, and so does the empty one.
TEST(StageSoundPath, OnlyRelativePathsInsideTheGameFolder) {
  struct Case {
    const char* path;
    bool safe;
  } cases[] = {
      {"Sounds/door.wav", true},
      {"door.wav", true},
      {"Sounds/a..b.wav", true},
      {"", false},
      {"/etc/passwd", false},
      {"../x.wav", false},
      {"Sounds/../../x", false},
      {"Sounds\\..\\x", false},
      {"C:\\x.wav", false},
      {"\\\\host\\x.wav", false},
      {"..", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafeStageSoundPath(c.path), c.safe) << c.path;
}

TEST(StageWeaponPool, PoolsByPoolSetAndClass) {
  // A pool has nine entries, and repeats act as weights under an even draw: here 2 and 6 fill
  // three places each, 11 two and 4 one. An unknown pool set or class gives an empty pool.
  EXPECT_EQ(StageWeaponPool(0, 0), (std::vector<int>{2, 6, 2, 6, 2, 6, 11, 11, 4}));
  EXPECT_EQ(StageWeaponPool(1, 2), (std::vector<int>{5, 11, 5, 11, 5, 11, 3, 3, 2}));
  EXPECT_TRUE(StageWeaponPool(2, 0).empty());
  EXPECT_TRUE(StageWeaponPool(0, 3).empty());
  EXPECT_TRUE(StageWeaponPool(0, -1).empty());
}

TEST_F(StageSectionTest, StageWeaponsByPlayAndLimit) {
  WriteStage({"#FIELDTYPESTART#", "f,1,0,0,0,", "#FIELDTYPEEND#", "#WEAPONTYPESTART#", "a,0,", "a,1,", "a,7,", "a,2,",
              "a,0,", "#WEAPONTYPEEND#", "#WEAPONPOINTSTART#", "p,1,1,1,", "p,1,1,1,", "p,1,1,1,", "p,1,1,1,",
              "#WEAPONPOINTEND#"});
  Stage stage(1, 0, false, false);

  // The same seed is set again before the call with limit 8, so equal kinds there show that a wide
  // limit makes no extra draws. The limit -1 means no limit.
  plat::SeedRand(5);
  std::vector<StageWeaponPick> story = ChooseStageWeapons(stage, -1);
  // Row 2 has no pool, row 4 no weapon point: neither gets a weapon.
  ASSERT_EQ(story.size(), 3u);
  EXPECT_EQ(story[0].row, 0);
  EXPECT_EQ(story[1].row, 1);
  EXPECT_EQ(story[2].row, 3);
  for (const StageWeaponPick& p : story) {
    const std::vector<int>& pool = StageWeaponPool(1, stage.weaponKinds[p.row]);
    ASSERT_GE(p.randomIndex, 0);
    ASSERT_LT(p.randomIndex, 9);
    EXPECT_EQ(p.kind, pool[p.randomIndex]);
  }

  EXPECT_TRUE(ChooseStageWeapons(stage, 0).empty());
  // Fewer rows than the limit: every row considered, no even chance drawn.
  plat::SeedRand(5);
  std::vector<StageWeaponPick> wide = ChooseStageWeapons(stage, 8);
  ASSERT_EQ(wide.size(), story.size());
  for (std::size_t i = 0; i < wide.size(); ++i) EXPECT_EQ(wide[i].kind, story[i].kind);
  // A limit of 3: rows 3 and 4 never get a weapon.
  for (int seed = 0; seed < 20; ++seed) {
    plat::SeedRand(seed);
    // Row 2 passes the limit of 3 but has no pool, so only rows 0 and 1 can appear.
    for (const StageWeaponPick& p : ChooseStageWeapons(stage, 3)) EXPECT_LT(p.row, 2);
  }
}

}  // namespace

namespace {

TEST_F(StageSectionTest, MovingObjectsAreBroughtForwardToTimerZerosStart) {
  std::vector<std::string> lines;
  AppendSection(lines, "HEIGHT", std::vector<std::string>(10, "a,0,0,"));
  // Timer 0 starts at 4, so the pre-roll plays steps 0 to 3. The 50 of timer 1 has no effect on
  // that number.
  AppendSection(lines, "TIME", {"t,100,4,1,", "t,100,50,1,"});
  AppendSection(lines, "MOVEOBJECT", {"o,1,2,3,4,0,5,6,7,0,0,0,0,0,0,0,0,", "p,1,0,0,0,0,1,1,1,"});
  // The values are timer, time, target, action and then parameters. Velocities are in hundredths,
  // so 100 and -50 move the object by 1 and -0.5 a step.
  AppendSection(lines, "MOVE",
                {"m,1,0,0,0,100,-50,0,0,0,0,0,",  // any timer counts
                 "m,0,1,1,0,900,0,0,0,0,0,0,",    // another object
                 "m,0,2,0,1,7,0,0,0,0,0,0,",      // picture row 7
                 "m,0,2,0,2,0,0,0,0,0,0,0,",      // a sound: skipped here
                 "m,0,3,0,3,0,0,0,0,0,0,0,",      // reset
                 "m,0,3,0,0,0,0,200,0,0,0,0,"});  // then rising
  WriteStage(lines);
  Stage stage(1, 0, false, false);
  MoveObjectState start = stage.MoveObjectStart(0);
  EXPECT_EQ(start.boxWidth, 40);  // sizes 5, 6, 7 in the file: 80, 24, 14 in the world
  EXPECT_EQ(start.boxDepth, 12);
  EXPECT_EQ(start.boxHeight, 7);
  EXPECT_EQ(start.graphic, 2);

  MoveObjectState s = start;
  // Rows of one step act in file order, and the velocity is added after them. If the reset
  // followed the rising row, moveZ would end at 0 and z would not rise.
  stage.PreRollMoveObject(0, s);
  // Steps 0-2 move it by (1, -0.5); step 3 resets it and sets it rising by 2.
  EXPECT_DOUBLE_EQ(s.x, start.x);
  EXPECT_DOUBLE_EQ(s.y, start.y);
  EXPECT_DOUBLE_EQ(s.z, start.z + 2);
  EXPECT_DOUBLE_EQ(s.moveZ, 2);
  EXPECT_EQ(s.graphic, 2);

  // Without the reset row the picture row stays 7 and the moves add up.
  MoveObjectState t = start;
  // Row 0 acts only at step 0, yet its velocity stays in t and is added three times, giving 3 and
  // -1.5. The loop stops before the reset in row 4.
  for (int k = 0; k < 3; ++k) {
    for (int row = 0; row < 4; ++row)
      if (stage.moveTarget[row] == 0 && stage.moveTime[row] == k) stage.ApplyObjectAction(row, 0, t);
    t.x += t.moveX;
    t.y += t.moveY;
  }
  EXPECT_EQ(t.graphic, 7);
  EXPECT_DOUBLE_EQ(t.x, start.x + 3);
  EXPECT_DOUBLE_EQ(t.y, start.y - 1.5);
  stage.ApplyObjectAction(99, 0, t);  // no such row: nothing
  stage.ApplyObjectAction(4, 9, t);   // a reset of an object the stage lacks: nothing
  EXPECT_EQ(t.graphic, 7);
}

TEST_F(StageSectionTest, MovingObjectBoxesOfHugeSizesStayDefined) {
  // 7fffffff columns times 16 is held at 2147483647, and half of that truncates to 1073741823.
  // -80000000 rows times 4 is held at -2147483648, which halves exactly. 8000000 levels times 2
  // still fits in an int, so that size is only halved.
  WriteStage({"#MOVEOBJECTSTART#", "o,1,0,0,0,0,7fffffff,-80000000,8000000,", "#MOVEOBJECTEND#"});
  Stage stage(1, 0, false, false);
  MoveObjectState s = stage.MoveObjectStart(0);
  // Sizes beyond int are held at its limits before they are halved.
  EXPECT_EQ(s.boxWidth, 1073741823);
  EXPECT_EQ(s.boxDepth, -1073741824);
  EXPECT_EQ(s.boxHeight, 134217728);  // 0x8000000 levels: 2^28 world units, halved
}

}  // namespace
