// Stage files that would make the terrain index huge: air objects lying wholly at negative
// columns and rows cover every cell of the grid, so each would add one cover per cell.
// The index keeps its size to a few times the grid and the queries give the same answers
// as testing every air object; stage files past their size limit are not read at all.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/user32.h"
#include "stage/stage.h"
#include "stage_test_util.h"

namespace {

// The ground and ceiling of a cell as the rule gives them, every air object tested in turn
// (the upper bounds of the cover test compare unsigned).
struct Answer {
  std::int32_t height, slope, floor, ceiling;
  bool operator==(const Answer&) const = default;
};

Answer Expected(const Stage& st, std::int32_t col, std::int32_t row, double z, std::int32_t body) {
  const double top = z + 2.0 * body + st.verticalSlack;
  const bool inside = col >= 0 && col < st.mapWidth && row >= 0 && row < st.mapDepth;
  Answer a{OutsideHeight, 0, 0, CeilingNone};
  if (inside) a = {st.heightMap[row][col], st.slopeMap[row][col], st.floorMap[row][col], CeilingNone};
  for (std::size_t i = 0; i < st.airObjectCol.size(); ++i) {
    const Grid16& h = st.airObjectHeightMaps[i];
    const std::int32_t c0 = st.airObjectCol[i], r0 = st.airObjectRow[i], base = st.airObjectBase[i];
    if (col < c0 || static_cast<std::uint32_t>(col) >= static_cast<std::uint32_t>(c0 + static_cast<int>(h.Width())) ||
        row < r0 || static_cast<std::uint32_t>(row) >= static_cast<std::uint32_t>(r0 + static_cast<int>(h.size())))
      continue;
    if (2.0 * base >= top) {
      a.ceiling = std::min(a.ceiling, base);
      continue;
    }
    const std::int32_t surface = h.At(row - r0, col - c0) + base;
    if (surface > a.height)
      a = {surface, st.airObjectSlopeMaps[i].At(row - r0, col - c0), st.airObjectFloorMaps[i].At(row - r0, col - c0),
           a.ceiling};
  }
  return a;
}

// The queries' answers at a spread of cells in and round the grid (its corners and edges,
// one cell outside each side, and cells on a coarse lattice) and at body heights below,
// among and above the air objects: the count that differ from Expected.
int Differences(const Stage& st) {
  std::vector<std::int32_t> cols = {-6, -5, -1, 0, 1, st.mapWidth - 1, st.mapWidth};
  std::vector<std::int32_t> rows = {-6, -5, -1, 0, 1, st.mapDepth - 1, st.mapDepth};
  for (std::int32_t c = 0; c < st.mapWidth; c += 97) cols.push_back(c);
  for (std::int32_t r = 0; r < st.mapDepth; r += 89) rows.push_back(r);
  int differ = 0;
  for (std::int32_t row : rows) {
    for (std::int32_t col : cols) {
      for (double z : {-100.0, 0.0, 30.0, 61.0, 200.0}) {
        const Answer want = Expected(st, col, row, z, 10);
        const StageGround got = st.GroundAt(col, row, z, 10);
        const Answer have{got.height, got.slope, got.floor, st.CeilingHeight(col, row, z, 10)};
        if (have != want) {
          if (++differ <= 5)
            std::fprintf(stderr, "cell (%d, %d) at z %g: got %d/%d/%d/%d, want %d/%d/%d/%d\n", col, row, z, have.height,
                         have.slope, have.floor, have.ceiling, want.height, want.slope, want.floor, want.ceiling);
        }
      }
    }
  }
  return differ;
}

// Limits the address space of this process to what it uses now and `bytes` more, so a
// query asking for gigabytes fails at once (an allocation failure, not a slow machine).
void CapFurtherMemory(std::uint64_t bytes) {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  statm >> pages;
  const std::uint64_t now = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  rlimit limit{};
  ::getrlimit(RLIMIT_AS, &limit);
  limit.rlim_cur = now + bytes;
  ::setrlimit(RLIMIT_AS, &limit);
}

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

// The stage is loaded and queried in a child process held to 1 GiB more memory; it exits
// 0 when every answer matches and the index kept to its limit.
void ExpectQueriesMatchWithinTheCap(int width, int depth, std::size_t objects, bool walks) {
  EXPECT_EXIT(
      {
        CapFurtherMemory(std::uint64_t{1} << 30);
        Stage st(1, 0, false, false);
        st.verticalSlack = 0;
        // The loader keeps at most StageMaxAirObjects of them.
        const std::size_t kept = std::min<std::size_t>(objects, StageMaxAirObjects);
        bool ok = st.mapWidth == width && st.mapDepth == depth && st.airObjectCol.size() == kept;
        ok = Differences(st) == 0 && ok;
        const StageGroundIndex& index = st.Ground();
        const std::uint64_t cells = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(depth);
        ok = ok && index.Walks() == walks && index.CoverCount() <= StageGroundIndex::MaxCovers(cells);
        std::fprintf(stderr, "%dx%d, %zu air objects: %s, %zu covers\n", st.mapWidth, st.mapDepth,
                     st.airObjectCol.size(), index.Walks() ? "walks" : "indexed", index.CoverCount());
        std::_Exit(ok ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(StageGroundLimits, AirObjectsOverTheWholeGridKeepTheIndexSmall) {
  // 1025 objects over 2048 x 2048 cells: more covers than 32 bits count.
  WriteWideStage(2048, 2048, 1025);
  ExpectQueriesMatchWithinTheCap(2048, 2048, 1025, true);
  // 5000 objects over 200 x 200 cells: 200 million covers, gigabytes.
  WriteWideStage(200, 200, 5000);
  ExpectQueriesMatchWithinTheCap(200, 200, 5000, true);
}

TEST_F(StageGroundLimits, UnderTheLimitTheIndexGivesTheSameAnswers) {
  // Three objects over the whole grid and two 2x2 ones inside it: 120,008 covers.
  WriteWideStage(200, 200, 3, 2);
  ExpectQueriesMatchWithinTheCap(200, 200, 5, false);
  // The same answers from the walk, once the objects over the whole grid pass the limit.
  WriteWideStage(200, 200, 6, 2);
  ExpectQueriesMatchWithinTheCap(200, 200, 8, true);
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
