// How much of a stage file is read: each kind of row up to its limit (a file at the limit
// loads whole and quietly, one past it loses the rows past the limit and the log names the
// file and section), one sound for every sound row, and the bringing
// forward of moving objects as the rule gives it. Then stage files made from a shipped
// stage whose content multiplies (within the size limit): each loads into play in a child
// process held to a memory and time cap, so that running out ends the child, not the suite.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/effect_sound.h"
#include "engine/settings.h"
#include "engine/sound_globals.h"
#include "play/stage_world.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "stage_test_util.h"
#include "support/stage_bloat.h"

namespace {

using StageLoadLimits = StageFolderTest;

// Row counts read from a section of `rows` rows, with what the log said.
struct Read {
  std::size_t count;
  std::string said;
};

TEST_F(StageLoadLimits, EachKindOfRowIsReadUpToItsLimit) {
  struct Case {
    const char* section;
    int limit;
    std::string row;
    std::function<std::size_t(const Stage&)> count;
  } cases[] = {
      // Scenery costs drawing, not bodies: 1024. Air objects are the platforms the
      // computer fighters walk round: 256.
      {"AIROBJECTCOORDINATE", 256, "a,0,0,0,", [](const Stage& s) { return s.airObjectCol.size(); }},
      {"OBJECTDATA", 1024, "o,1,2,3,4,0,0,0,0,1,1,1,", [](const Stage& s) { return s.objectSrcX.size(); }},
      {"AREACHANGE", 64, "c,", [](const Stage& s) { return s.areaChangeCol1.size(); }},
      {"STANDPOINT", 64, "p,", [](const Stage& s) { return s.standPointCol.size(); }},
      {"WEAPONTYPE", 64, "w,1,", [](const Stage& s) { return s.weaponKinds.size(); }},
      {"SHOP", 64, "s,", [](const Stage& s) { return s.shopCol1.size(); }},
      {"TIME", 64, "t,60,0,1,", [](const Stage& s) { return s.timerPeriod.size(); }},
      {"MOVEGRAPHIC", 64, "g,", [](const Stage& s) { return s.moveGraphicSrcX.size(); }},
      {"MOVESOUND", 64, "s,Sounds/none.wav,", [](const Stage& s) { return s.ownSounds.size(); }},
      {"MOVEOBJECT", 64, "o,1,", [](const Stage& s) { return s.moveObjectKind.size(); }},
      {"MOVE", 4096, "m,0,1,0,0,", [](const Stage& s) { return s.moveTimer.size(); }},
  };
  for (const Case& c : cases) {
    const auto load = [&](int rows) {
      std::vector<std::string> lines;
      AppendSection(lines, "HEIGHT", {"h,0,0,0,", "h,0,0,0,"});
      // Air objects need their blocks to be kept.
      for (const char* kind : {"AIROBJECTHEIGHT", "AIROBJECTSLOPE", "AIROBJECTFLOOR"})
        AppendSection(lines, kind, {"b,1,"});
      AppendSection(lines, c.section, std::vector<std::string>(static_cast<std::size_t>(rows), c.row));
      WriteStage(lines);
      testing::internal::CaptureStderr();
      const Stage stage(1, 0, false, false);
      return Read{c.count(stage), testing::internal::GetCapturedStderr()};
    };
    const std::string cut = std::string("Stages/Stage1-0.txt: ") + c.section + " has more rows than a stage holds";
    const Read whole = load(c.limit);
    EXPECT_EQ(whole.count, static_cast<std::size_t>(c.limit)) << c.section;
    EXPECT_EQ(whole.said.find(cut), std::string::npos) << whole.said;
    const Read over = load(c.limit + 1);
    EXPECT_EQ(over.count, static_cast<std::size_t>(c.limit)) << c.section;
    const std::size_t at = over.said.find(cut);
    EXPECT_NE(at, std::string::npos) << c.section << ": " << over.said;
    EXPECT_EQ(over.said.find(cut, at + 1), std::string::npos) << c.section << " named twice: " << over.said;
  }
}

// How often `text` stands in `said`.
std::size_t Times(const std::string& said, const std::string& text) {
  std::size_t n = 0;
  for (std::size_t at = said.find(text); at != std::string::npos; at = said.find(text, at + 1)) ++n;
  return n;
}

// A grid section's rows: row 0 holds `cols` cells of height 1, the other rows are short
// (their cells read 0), so a grid of millions of cells is a small file.
std::vector<std::string> GridRows(int cols, int rows) {
  std::string row0 = "b,";
  for (int c = 0; c < cols; ++c) row0 += "1,";
  std::vector<std::string> lines{row0};
  lines.resize(static_cast<std::size_t>(rows), "b,");
  return lines;
}

// Cells past the main grid's limit (1M) or past an air-object kind's budget (1M in all) are
// not read, and the log names the file and section once; a grid at the limit loads whole
// and quietly. Each case is a stage of its own, so each says its own words.
TEST_F(StageLoadLimits, CellsPastTheGridLimitsAreNamedOnce) {
  struct Case {
    int mainRows;                                           // of 4096 columns
    std::vector<std::pair<int, int>> air;                   // each air object's block: columns, rows
    const char* cut;                                        // the section named, or null
    std::vector<std::pair<std::size_t, std::size_t>> kept;  // rows and columns of each air object kept
  } cases[] = {
      {256, {}, nullptr, {}},
      {257, {}, "HEIGHT", {}},
      {2, {{1024, 1023}, {1, 1}}, nullptr, {{1023, 1024}, {1, 1}}},
      {2, {{1024, 1024}, {1, 1}}, "AIROBJECTHEIGHT", {{1024, 1024}}},
      {2, {{1024, 1023}, {2, 1000}}, "AIROBJECTHEIGHT", {{1023, 1024}, {512, 2}}},
  };
  int stageNo = 10;
  for (const Case& c : cases) {
    ++stageNo;
    std::vector<std::string> lines;
    AppendSection(lines, "HEIGHT", GridRows(4096, c.mainRows));
    std::vector<std::string> places;
    for (std::size_t i = 0; i < c.air.size(); ++i) places.push_back("a,0,0,0,");
    AppendSection(lines, "AIROBJECTCOORDINATE", places);
    for (const auto& [cols, rows] : c.air) AppendSection(lines, "AIROBJECTHEIGHT", GridRows(cols, rows));
    const std::string name = "Stages/Stage" + std::to_string(stageNo) + "-0.txt";
    WriteLines(name, lines);
    testing::internal::CaptureStderr();
    const Stage stage(stageNo, 0, false, false);
    const std::string said = testing::internal::GetCapturedStderr();
    SCOPED_TRACE(name + ": " + said);
    EXPECT_EQ(static_cast<std::int64_t>(stage.mapWidth) * stage.mapDepth,
              std::int64_t{4096} * std::min(c.mainRows, 256));
    ASSERT_EQ(stage.airObjectHeightMaps.size(), c.kept.size());
    for (std::size_t i = 0; i < c.kept.size(); ++i) {
      EXPECT_EQ(stage.airObjectHeightMaps[i].size(), c.kept[i].first) << i;
      EXPECT_EQ(stage.airObjectHeightMaps[i].Width(), c.kept[i].second) << i;
    }
    EXPECT_EQ(Times(said, "has more cells than a stage holds"), c.cut ? 1u : 0u);
    if (c.cut) {
      EXPECT_EQ(Times(said, name + ": " + c.cut + " has more cells than a stage holds"), 1u);
    }
  }
}

// A block of `rows` rows each holding `cols` cells of height 1, every row ended by its comma.
std::vector<std::string> FullRows(int cols, int rows) {
  std::string row = "b,";
  for (int c = 0; c < cols; ++c) row += "1,";
  return std::vector<std::string>(static_cast<std::size_t>(rows), row);
}

// A row holds the cells between its commas: the empty value after its last comma is no
// cell. Grids of rows written whole, exactly at each limit (1 M cells for the main grid, 1 M
// for each kind of air-object block in all) load whole and quietly; one cell past it loses
// the cells past it, and the log names the file and section once.
TEST_F(StageLoadLimits, GridsCountTheCellsTheirRowsHold) {
  struct Block {
    int cols, rows;
  };
  struct Case {
    const char* what;
    int mainCols, mainRows;  // row 0 written whole, the others short
    int objects;             // air objects, each with the next block, then the last one again
    std::vector<Block> blocks;
    const char* cut;  // the section named, or null
    Block last;       // the last air object as kept
  } cases[] = {
      {"the main grid, 1024 x 1024", 1024, 1024, 0, {}, nullptr, {}},
      {"the main grid, 17 x 61681, one cell past", 17, 61681, 0, {}, "HEIGHT", {}},
      {"64 air objects of 128 x 128", 4, 4, 64, {{128, 128}}, nullptr, {128, 128}},
      {"one of 1 x 1, then 64 of 128 x 128", 4, 4, 65, {{1, 1}, {128, 128}}, "AIROBJECTHEIGHT", {128, 127}},
      {"256 strips of 1 x 4096", 4, 4, 256, {{1, 4096}}, nullptr, {1, 4096}},
      {"one strip of 1 x 4097, then 255 of 1 x 4096", 4, 4, 256, {{1, 4097}, {1, 4096}}, "AIROBJECTHEIGHT", {1, 4095}},
  };
  int stageNo = 30;
  for (const Case& c : cases) {
    ++stageNo;
    std::vector<std::string> lines;
    AppendSection(lines, "HEIGHT", GridRows(c.mainCols, c.mainRows));
    AppendSection(lines, "AIROBJECTCOORDINATE",
                  std::vector<std::string>(static_cast<std::size_t>(c.objects), "a,0,0,0,"));
    for (const char* kind : {"AIROBJECTHEIGHT", "AIROBJECTSLOPE", "AIROBJECTFLOOR"})
      for (const Block& b : c.blocks) AppendSection(lines, kind, FullRows(b.cols, b.rows));
    const std::string name = "Stages/Stage" + std::to_string(stageNo) + "-0.txt";
    WriteLines(name, lines);
    testing::internal::CaptureStderr();
    const Stage stage(stageNo, 0, false, false);
    const std::string said = testing::internal::GetCapturedStderr();
    SCOPED_TRACE(std::string(c.what) + ": " + said);
    const std::int64_t mainCells = std::int64_t{c.mainCols} * c.mainRows;
    EXPECT_EQ(stage.mapWidth, c.mainCols);
    EXPECT_EQ(stage.mapDepth, mainCells > (1 << 20) ? (1 << 20) / c.mainCols : c.mainRows);
    ASSERT_EQ(stage.airObjectHeightMaps.size(), static_cast<std::size_t>(c.objects));
    for (std::size_t i = 0; i < stage.airObjectHeightMaps.size(); ++i) {
      const Block whole = i < c.blocks.size() ? c.blocks[i] : c.blocks.back();
      const Block want = i + 1 == stage.airObjectHeightMaps.size() ? c.last : whole;
      for (const TerrainMaps* kind :
           {&stage.airObjectHeightMaps, &stage.airObjectSlopeMaps, &stage.airObjectFloorMaps}) {
        const Grid16& g = (*kind)[i];
        ASSERT_EQ(g.Width(), static_cast<std::size_t>(want.cols)) << i;
        ASSERT_EQ(g.size(), static_cast<std::size_t>(want.rows)) << i;
        const std::span<const std::int16_t> cells = g.Cells();
        EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](std::int16_t v) { return v == 1; })) << i;
      }
    }
    EXPECT_EQ(Times(said, "has more cells than a stage holds"), c.cut ? 1u : 0u);
    if (c.cut) {
      EXPECT_EQ(Times(said, name + ": " + c.cut + " has more cells than a stage holds"), 1u);
    }
  }
}

// Every row has a sound of its own, also rows naming one file; the row numbers stay as the
// file gives them, and the stage takes every entry out of g_stageSounds and frees each sound.
TEST_F(StageLoadLimits, EveryRowHasASoundOfItsOwn) {
  g_stageSounds.clear();
  WriteStage({"#MOVESOUNDSTART#", "a,Sounds/a.wav,", "b,Sounds/b.wav,", "a2,Sounds/a.wav,", "up,../a.wav,", "empty,,",
              "#MOVESOUNDEND#"});
  auto* stage = new Stage(1, 0, false, false);
  ASSERT_EQ(stage->ownSounds.size(), 5u);
  EXPECT_EQ(std::set<EffectSound*>(stage->ownSounds.begin(), stage->ownSounds.end()).size(), 5u);
  EXPECT_EQ(stage->Sound(1)->path, "Sounds/b.wav");
  EXPECT_EQ(stage->Sound(2)->path, "Sounds/a.wav");
  EXPECT_EQ(stage->Sound(3)->path, "");  // a refused path is silent
  EXPECT_EQ(stage->Sound(4)->path, "");
  EXPECT_EQ(g_stageSounds, stage->ownSounds);
  delete stage;
  EXPECT_TRUE(g_stageSounds.empty());
}

// A script whose rows come in no order of time, with several rows at one time, brings each
// object to where the rule takes it: at each count below timer 0's start, that object's
// rows at that count in row order (whatever their timer), then its velocity once. The
// rule is played here from the script as written and the objects' rows as loaded.
TEST_F(StageLoadLimits, BringingForwardFollowsTheRuleWhateverTheRowOrder) {
  struct Row {
    int time, target, action, p1, p2, p3;
  };
  std::vector<Row> rows;
  std::vector<std::string> script;
  std::uint32_t seed = 7;
  const auto next = [&](std::uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % n);
  };
  for (int i = 0; i < 300; ++i) {
    const int timer = next(2), time = next(90), target = next(3);
    const int action = next(4);  // velocity, picture, sound (skipped) or reset
    const int p1 = next(400) - 200, p2 = next(400) - 200, p3 = next(400) - 200;
    rows.push_back({time, target, action, p1, p2, p3});
    script.push_back("m," + std::to_string(timer) + "," + std::to_string(time) + "," + std::to_string(target) + "," +
                     std::to_string(action) + "," + std::to_string(p1) + "," + std::to_string(p2) + "," +
                     std::to_string(p3) + ",0,0,0,0,");
  }
  std::vector<std::string> lines;
  AppendSection(lines, "HEIGHT", std::vector<std::string>(10, "a,0,0,"));
  AppendSection(lines, "TIME", {"t,100,80,1,"});
  AppendSection(lines, "MOVEOBJECT", {"o,1,2,3,4,0,5,6,7,", "p,1,0,0,0,0,1,1,1,", "q,0,1,5,5,5,2,2,2,"});
  AppendSection(lines, "MOVE", script);
  WriteStage(lines);
  const Stage stage(1, 0, false, false);
  ASSERT_EQ(stage.moveTarget.size(), script.size());
  for (int r = 0; r < 3; ++r) {
    // The object as its MOVEOBJECT row builds it: at rest, half of each size as its box.
    const auto i = static_cast<std::size_t>(r);
    const MoveObjectState start{stage.moveObjectX[i],
                                stage.moveObjectY[i],
                                stage.moveObjectZ[i],
                                0,
                                0,
                                0,
                                stage.moveObjectGraphic[i],
                                static_cast<int>(stage.moveObjectSizeX[i]) / 2,
                                static_cast<int>(stage.moveObjectSizeY[i]) / 2,
                                static_cast<int>(stage.moveObjectSizeZ[i]) / 2};
    MoveObjectState want = start;
    for (int k = 0; k < 80; ++k) {
      for (const Row& row : rows) {
        if (row.target != r || row.time != k) continue;
        if (row.action == MoveActionVelocity) {
          want.moveX = row.p1 * 0.01;
          want.moveY = row.p2 * 0.01;
          want.moveZ = row.p3 * 0.01;
        } else if (row.action == MoveActionGraphic) {
          want.graphic = row.p1;
        } else if (row.action == MoveActionReset) {
          want = start;
        }
      }
      want.x += want.moveX;
      want.y += want.moveY;
      want.z += want.moveZ;
    }
    MoveObjectState got = stage.MoveObjectStart(r);
    stage.PreRollMoveObject(r, got);
    EXPECT_EQ(got.x, want.x) << r;
    EXPECT_EQ(got.y, want.y) << r;
    EXPECT_EQ(got.z, want.z) << r;
    EXPECT_EQ(got.moveX, want.moveX) << r;
    EXPECT_EQ(got.moveY, want.moveY) << r;
    EXPECT_EQ(got.moveZ, want.moveZ) << r;
    EXPECT_EQ(got.graphic, want.graphic) << r;
    EXPECT_EQ(got.boxWidth, want.boxWidth) << r;
    EXPECT_EQ(got.boxDepth, want.boxDepth) << r;
    EXPECT_EQ(got.boxHeight, want.boxHeight) << r;
  }
}

template <class List>
bool Is(const List& list, int count) {
  return list.size() == static_cast<std::size_t>(count);
}

// The shipped versus stage with the most of every kind: air objects, scenery, moving
// objects, a timer, a sound and a script.
constexpr const char* kShipped = "Stages/DuelStage2.txt";

// The hostile files go in as versus stage 0 of a scratch folder; the screen object that
// builds play from them is made once, from the game folder.
class HostileStages : public StageFolderTest {
 protected:
  static void SetUpTestSuite() {
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(VANTORILE_GAME_DIR);
    shipped_ = new std::string(StageBloat::ReadStageText(kShipped));
    g_drawMode = 1;
    screen_ = new CScreenStage();
    std::filesystem::current_path(old);
  }
  static void TearDownTestSuite() {
    delete screen_;
    screen_ = nullptr;
    delete shipped_;
    shipped_ = nullptr;
  }
  static const std::string& Shipped() { return *shipped_; }

  // In a child held to 1 GiB more memory and 60 s of processor time: the file is loaded
  // into play as the versus set-up builds a stage (scenery, moving objects brought
  // forward, stage weapons), then freed. The child exits 0 when `check` holds; its
  // standard error must match `said`.
  static void ExpectLoadsIntoPlay(const std::string& text, const std::function<bool(const Stage&)>& check,
                                  const std::string& said) {
    ASSERT_LE(text.size(), StageFileMaxBytes);
    WriteRaw("Stages/DuelStage0.txt", text);
    EXPECT_EXIT(
        {
          StageBloat::CapFurtherMemory(std::uint64_t{1} << 30);
          StageBloat::CapCpuSeconds(60);
          CScreenStage& s = *screen_;
          s.stage = new Stage(0, 0, true, false);
          AddStageObjects(s);
          s.PlaceStageWeapons();
          bool ok = s.stage->loadError == 0 && check(*s.stage);
          std::fprintf(stderr, "%zu characters\n", s.charas.size());
          delete s.stage;
          s.stage = nullptr;
          ok = ok && g_stageSounds.empty();
          std::_Exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), said);
  }

 private:
  static CScreenStage* screen_;
  static std::string* shipped_;
};

CScreenStage* HostileStages::screen_ = nullptr;
std::string* HostileStages::shipped_ = nullptr;

TEST_F(HostileStages, SectionsThatShareMillionsOfRowsAreCutToTheirLimits) {
  // Every section runs to the end of the file, over two million empty rows.
  ExpectLoadsIntoPlay(
      StageBloat::SharedRows(Shipped()),
      [](const Stage& s) {
        return Is(s.objectSrcX, StageMaxObjects) && Is(s.moveObjectKind, StageMaxMoveObjects) &&
               Is(s.moveTimer, StageMaxMoveRows) && Is(s.ownSounds, StageMaxSounds) &&
               s.airObjectCol.size() <= static_cast<std::size_t>(StageMaxAirObjects) &&
               Is(s.areaChangeCol1, StageMaxSectionRows) && Is(s.weaponKinds, StageMaxSectionRows) &&
               Is(s.timerPeriod, StageMaxSectionRows);
      },
      "DuelStage0.txt: AIROBJECTCOORDINATE has more rows than a stage holds.*"
      "DuelStage0.txt: OBJECTDATA has more rows.*DuelStage0.txt: MOVESOUND has more rows.*"
      "DuelStage0.txt: MOVEOBJECT has more rows.*DuelStage0.txt: MOVE has more rows");
}

TEST_F(HostileStages, MillionsOfSceneryRowsKeepTheStagesOwnFirst) {
  // The shipped stage's own scenery, read on its own (its sound goes with it).
  std::vector<std::int16_t> srcX;
  std::vector<double> x, sizeZ;
  {
    WriteRaw("Stages/DuelStage1.txt", Shipped());
    const Stage shipped(1, 0, true, false);
    srcX = shipped.objectSrcX;
    x = shipped.objectX;
    sizeZ = shipped.objectSizeZ;
  }
  ExpectLoadsIntoPlay(
      StageBloat::ManyObjects(Shipped()),
      [&](const Stage& s) {
        bool same = Is(s.objectSrcX, StageMaxObjects) && !srcX.empty();
        for (std::size_t i = 0; same && i < srcX.size(); ++i)
          same = s.objectSrcX[i] == srcX[i] && s.objectX[i] == x[i] && s.objectSizeZ[i] == sizeZ[i];
        return same && s.objectSrcX.back() == 0;
      },
      "DuelStage0.txt: OBJECTDATA has more rows than a stage holds; only its first " + std::to_string(StageMaxObjects) +
          " are read");
}

// A stage at the raised limits: 1024 scenery objects and as many air objects as a stage
// holds, of 16 x 16 cells each (sections added at the end win), loaded into play within
// the child's caps.
TEST_F(HostileStages, AThousandSceneryAndTheMostAirObjectsLoadIntoPlay) {
  const auto hex = [](int v) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", v);
    return std::string(text);
  };
  std::string text = Shipped();
  const auto section = [&](const std::string& name, const std::vector<std::string>& rows) {
    text += "#" + name + "START#\r\n";
    for (const std::string& row : rows) text += row + "\r\n";
    text += "#" + name + "END#\r\n";
  };
  std::vector<std::string> scenery, places;
  for (int i = 0; i < 1024; ++i) scenery.push_back("o,0,0,8,8," + hex(i % 2) + "," + hex(i % 40) + ",5,0,1,1,1,");
  for (int i = 0; i < StageMaxAirObjects; ++i)
    places.push_back("a," + hex(i % 40) + "," + hex(i % 20) + "," + hex(i % 60) + ",");
  section("OBJECTDATA", scenery);
  section("AIROBJECTCOORDINATE", places);
  for (const char* kind : {"AIROBJECTHEIGHT", "AIROBJECTSLOPE", "AIROBJECTFLOOR"})
    for (int i = 0; i < StageMaxAirObjects; ++i) section(kind, GridRows(16, 16));
  ExpectLoadsIntoPlay(
      text,
      [](const Stage& s) {
        return Is(s.objectSrcX, 1024) && Is(s.airObjectCol, StageMaxAirObjects) &&
               s.airObjectHeightMaps.back().size() == 16 && s.airObjectFloorMaps.back().Width() == 16;
      },
      "characters");
}

TEST_F(HostileStages, OneSoundNamedOnEveryRowIsReadOnce) {
  const std::string sound = "Sounds/weapon05.wav";
  std::filesystem::create_directories("Sounds");
  std::filesystem::copy_file(std::filesystem::path(VANTORILE_GAME_DIR) / sound, sound);
  ExpectLoadsIntoPlay(
      StageBloat::RepeatedSound(Shipped(), 0, sound),
      [&](const Stage& s) {
        // A sound for every row, each with the file's shape, the file read for the first.
        const std::set<EffectSound*> made(s.ownSounds.begin(), s.ownSounds.end());
        const DWORD size = s.ownSounds.empty() ? 0 : s.ownSounds[0]->waveFile.GetSize();
        const bool shaped = std::all_of(s.ownSounds.begin(), s.ownSounds.end(), [&](const EffectSound* e) {
          return e->path == sound && e->waveFile.GetSize() == size;
        });
        return Is(s.ownSounds, StageMaxSounds) && made.size() == s.ownSounds.size() && size > 0 && shaped &&
               Is(g_stageSounds, StageMaxSounds);
      },
      "DuelStage0.txt: MOVESOUND has more rows");
}

TEST_F(HostileStages, ALongTimerTimesALongScriptIsBroughtForwardQuickly) {
  ExpectLoadsIntoPlay(
      StageBloat::TimerTimesMoveRows(Shipped()),
      [](const Stage& s) {
        return s.timerCount == std::vector<std::int16_t>{32767} && Is(s.moveObjectKind, 1) &&
               Is(s.moveTimer, StageMaxMoveRows);
      },
      "DuelStage0.txt: MOVE has more rows");
}

TEST_F(HostileStages, TerrainRowsOfEveryFrameWriteTheGridOnceAFrame) {
  // Every frame, as many rows as a stage holds each ask for the heights of a grid of a
  // million cells: the first 256 act (the later ones change nothing, and the log says from
  // which row on), the last of those hides the others, so the grid is written once a frame,
  // and in that frame.
  WriteRaw("Stages/DuelStage0.txt", StageBloat::TerrainEveryFrame(Shipped()));
  // And a small grid with fewer rows.
  WriteRaw("Stages/DuelStage1.txt", StageBloat::TerrainEveryFrame(Shipped(), 60, 16, 50));
  EXPECT_EXIT(
      {
        StageBloat::CapFurtherMemory(std::uint64_t{1} << 30);
        StageBloat::CapCpuSeconds(60);
        const auto all = [](std::span<const std::int16_t> cells, int v) {
          return std::all_of(cells.begin(), cells.end(), [v](std::int16_t c) { return c == v; });
        };
        Stage huge(0, 0, true, false);
        const bool before = huge.heightMap[0][0] == 1;
        huge.RunMoveScripts();
        bool ok = before && huge.loadError == 0 && huge.heightMap.size() == 1024 &&
                  Is(huge.moveAction, StageMaxMoveRows) && all(huge.heightMap.Cells(), (StageMaxTerrainRows - 1) % 9);
        for (int frame = 0; frame < 2; ++frame) huge.RunMoveScripts();
        Stage small(1, 0, true, false);
        small.RunMoveScripts();
        ok = ok && small.loadError == 0 && all(huge.heightMap.Cells(), (StageMaxTerrainRows - 1) % 9) &&
             all(small.heightMap.Cells(), 49 % 9);
        std::_Exit(ok ? 0 : 1);
      },
      testing::ExitedWithCode(0),
      "DuelStage0.txt: MOVE sets terrain in more than " + std::to_string(StageMaxTerrainRows) + " rows; from row " +
          std::to_string(StageMaxTerrainRows) + " \\(counted from 0\\) on, such rows change nothing");
}

}  // namespace
