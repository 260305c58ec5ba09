// Stage files that would make the terrain index huge or every query slow: air objects
// lying wholly at negative columns and rows cover every cell of the grid and the cells past
// its right and near edges, so each would add one cover per cell. The index keeps its size
// to the objects' own cells and their number, and the queries give the answers of testing
// every air object, in the grid and round it; stage files past their size limit are not
// read at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/user32.h"
#include "stage/stage.h"
#include "stage_test_util.h"
#include "stage_walk.h"
#include "support/stage_bloat.h"
#include "support/stage_crowd.h"
#include "support/stage_hostile_air.h"

namespace {

class StageGroundLimits : public StageFolderTest {
 protected:
  // A stage of `width` x `depth` cells (row 0 written in full with heights 0-6, the other
  // rows left short, so reading 0), and `objects` air objects at (-5, -5) sharing one 1x1
  // block of height 9 with slope 2 and floor 3, their undersides at 0 to 39 in turn. With
  // `inside` air objects added over the grid's first cells.
  static void WriteWideStage(int width, int depth, int objects, int inside = 0) {
    std::string bytes;
    const auto line = [&](const std::string& l) { bytes += l + "\r\n"; };
    line("#HEIGHTSTART#");
    std::string row0 = "h,";
    for (int c = 0; c < width; ++c) row0 += std::to_string(c % 7) + ",";
    line(row0);
    for (int r = 1; r < depth; ++r) line("h,");
    line("#HEIGHTEND#");
    line("#AIROBJECTCOORDINATESTART#");
    for (int i = 0; i < inside; ++i) line("a," + std::to_string(i) + ",0,1,");
    for (int i = 0; i < objects; ++i) line("a,-5,-5," + std::to_string(i % 40) + ",");
    line("#AIROBJECTCOORDINATEEND#");
    for (const char* kind : {"HEIGHT", "SLOPE", "FLOOR"}) {
      for (int i = 0; i < inside; ++i) {
        line(std::string("#AIROBJECT") + kind + "START#");
        line("b,4,4,");
        line("b,4,4,");
        line(std::string("#AIROBJECT") + kind + "END#");
      }
      line(std::string("#AIROBJECT") + kind + "START#");
      line(std::string("b,") + (kind[0] == 'H' ? "9" : kind[0] == 'S' ? "2" : "3") + ",");
      line(std::string("#AIROBJECT") + kind + "END#");
    }
    WriteRaw("Stages/Stage1-0.txt", bytes);
  }
};

// Stage `stageNo` (a versus stage when `duel`), loaded and queried: 0 when it was loaded
// and every query in the grid and round it answers as the walk, with the index kept to
// a few entries for each object, in the squares of its own cells and beyond its grid.
int QueryAsTheWalk(int stageNo, bool duel) {
  Stage st(stageNo, 0, duel, false);
  if (st.loadError != 0) return 2;
  st.verticalSlack = 0;
  const std::vector<std::int32_t> cols = CellsAcross(st.mapWidth, 7, st.mapWidth / 9 + 1);
  const std::vector<std::int32_t> rows = CellsAcross(st.mapDepth, 7, st.mapDepth / 9 + 1);
  const int differ = WalkDifferences(st, cols, rows, {-100.0, 0.0, 30.0, 61.0, 200.0});
  const StageGroundIndex& index = st.Ground();
  const std::size_t objects = st.airObjectCol.size();
  std::fprintf(stderr, "%dx%d, %zu air objects: %d differ, %zu entries, %zu beyond\n", st.mapWidth, st.mapDepth,
               objects, differ, index.EntryCount(), index.BeyondCount());
  const bool small = index.EntryCount() <= 2 * objects + 1024 && index.BeyondCount() <= 3 * objects;
  return differ == 0 && small ? 0 : 1;
}

// The same in a child process held to `cap` bytes more memory: a stage within the file
// limits is loaded and answered, never ended.
void ExpectAnswersOfTheWalk(int stageNo, bool duel, std::uint64_t cap) {
  EXPECT_EXIT(
      {
        StageBloat::CapFurtherMemory(cap);
        std::_Exit(QueryAsTheWalk(stageNo, duel));
      },
      testing::ExitedWithCode(0), "");
}

constexpr std::uint64_t kCap = std::uint64_t{256} << 20;

// The crowded stages of the support files: 5000 air objects over 200 x 200 cells would
// give 200 million covers, 1025 over 1024 x 1024 cells a thousand million.
TEST_F(StageGroundLimits, CrowdedStagesAnswerAsTheWalkInAndRoundTheGrid) {
  WriteRaw("Stages/Stage1-0.txt", StageCrowd::WideGrid());
  ExpectAnswersOfTheWalk(1, false, kCap);
  WriteRaw("Stages/Stage1-0.txt", StageCrowd::HugeGrid());
  ExpectAnswersOfTheWalk(1, false, kCap);
  // The busiest versus stage, its own air objects among the crowd.
  std::ifstream shipped(std::string(VANTORILE_GAME_DIR) + "/Stages/DuelStage2.txt", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(bytes.empty());
  WriteRaw("Stages/DuelStage2.txt", StageCrowd::WithCrowd(bytes));
  ExpectAnswersOfTheWalk(2, true, kCap);
}

// Few objects over the whole grid and two 2x2 ones inside it; then more of them.
TEST_F(StageGroundLimits, ObjectsOverTheGridAndInsideItAnswerAsTheWalk) {
  WriteWideStage(200, 200, 3, 2);
  ExpectAnswersOfTheWalk(1, false, kCap);
  WriteWideStage(200, 200, 600, 2);
  ExpectAnswersOfTheWalk(1, false, kCap);
}

// The generated layouts at the limits, one of each kind as the file places them, added to
// the busiest versus stage: every query answers as the walk, and the cells that a walk
// along a row or a column passes at once (SameCells) answer as the first of them, at
// every height.
TEST_F(StageGroundLimits, GeneratedLayoutsAnswerAsTheWalkAndSameCellsAlike) {
  std::ifstream shipped(std::string(VANTORILE_GAME_DIR) + "/Stages/DuelStage2.txt", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(bytes.empty());
  std::vector<std::string> kinds;
  for (const HostileAir::Layout& layout : HostileAir::Layouts(1)) {
    if (std::find(kinds.begin(), kinds.end(), layout.kind) != kinds.end()) continue;
    kinds.push_back(layout.kind);
    SCOPED_TRACE(layout.name);
    WriteRaw("Stages/DuelStage2.txt", HostileAir::WithLayout(bytes, layout));
    Stage st(2, 0, true, false);
    ASSERT_EQ(st.loadError, 0);
    st.verticalSlack = 0;
    const std::vector<std::int32_t> cols = CellsAcross(st.mapWidth, 5, 7), rows = CellsAcross(st.mapDepth, 5, 5);
    EXPECT_EQ(WalkDifferences(st, cols, rows, {-100.0, 0.0, 30.0, 61.0, 200.0}), 0);
    const StageGroundIndex& index = st.Ground();
    constexpr double kHeights[] = {-100.0, 0.0, 30.0, 61.0, 200.0};
    int differ = 0;
    for (const std::int32_t row : CellsAcross(st.mapDepth, 3, 6)) {
      for (const std::int32_t col : CellsAcross(st.mapWidth, 3, 9)) {
        if (std::abs(col) > 100000 || std::abs(row) > 100000) continue;
        WalkAnswer want[std::size(kHeights)];
        for (std::size_t h = 0; h < std::size(kHeights); ++h) want[h] = WalkGround(st, col, row, kHeights[h], 10);
        for (const bool alongRow : {true, false}) {
          for (const bool forward : {true, false}) {
            const std::int64_t same = index.SameCells(st, col, row, alongRow, forward);
            ASSERT_GE(same, 1);
            // The first cells and the last of those said alike, and a few between.
            const std::int64_t most = std::min<std::int64_t>(same, 100000);
            for (std::int64_t k = 1; k < most;
                 k += k < 16 || k + 16 >= most ? 1 : std::max<std::int64_t>(1, most / 8)) {
              const std::int64_t step = forward ? k : -k;
              const auto c = static_cast<std::int32_t>(alongRow ? col + step : col),
                         r = static_cast<std::int32_t>(alongRow ? row : row + step);
              for (std::size_t h = 0; h < std::size(kHeights); ++h)
                if (WalkGround(st, c, r, kHeights[h], 10) != want[h] && ++differ <= 5)
                  ADD_FAILURE() << "cell (" << c << ", " << r << ") at z " << kHeights[h] << " is not as (" << col
                                << ", " << row << "), " << same << " said alike";
            }
          }
        }
      }
    }
    EXPECT_EQ(differ, 0);
  }
}

TEST_F(StageGroundLimits, AStageFilePastTheLimitIsNotRead) {
  // Just at the limit: one long line of a section nobody reads, after a small grid.
  std::string bytes = "#HEIGHTSTART#\r\nh,1,2,\r\n#HEIGHTEND#\r\n";
  bytes += std::string(StageFileMaxBytes - bytes.size() - 2, 'x') + "\r\n";
  ASSERT_EQ(bytes.size(), StageFileMaxBytes);
  WriteRaw("Stages/Stage1-0.txt", bytes);
  plat::ClearShownMessageBoxes();
  {
    Stage st(1, 0, false, false);
    EXPECT_EQ(st.loadError, 0);
    EXPECT_EQ(st.mapWidth, 2);
    EXPECT_TRUE(plat::ShownMessageBoxes().empty());
  }
  // One byte more: the stage fails as one that cannot be opened, and the log names it.
  WriteRaw("Stages/Stage1-0.txt", bytes + "y");
  testing::internal::CaptureStderr();
  Stage st(1, 0, false, false);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(st.loadError, StageLoadErrorOpen);
  EXPECT_EQ(st.mapWidth, 0);
  EXPECT_TRUE(st.heightMap.empty());
  ASSERT_EQ(plat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(plat::ShownMessageBoxes()[0].text, plat::Cp932ToUtf8("手前　7552"));
  EXPECT_NE(said.find("Stages/Stage1-0.txt is larger than any stage"), std::string::npos) << said;
}

}  // namespace
