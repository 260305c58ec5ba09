// Terrain rows against the rule, frame by frame: in each frame every MOVE row whose timer
// shows its time, in row order, sets each cell of its rectangle in turn, when the
// rectangle lies within every grid it writes (the main grids, or one air object's); one
// reaching past them changes nothing. Scripts of every shape leave the grids as the rule
// does in each frame, whatever fires with what, and the ground queries and the passer rows
// answer for the cells as they then are.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "stage/stage.h"
#include "stage/stage_terrain_write.h"
#include "stage_test_util.h"
#include "stage_walk.h"
#include "support/stage_bloat.h"
#include "support/stage_hostile_terrain.h"

namespace {

using StageBloat::TerrainRow;
using StageBloat::TerrainScript;

// The grids as the rule writes them: the main grids first, then air object i's; each the
// heights, the slopes and the floors.
using RuleGrids = std::vector<std::array<Grid16, 3>>;

RuleGrids gridsOf(const Stage& st) {
  RuleGrids g{{st.heightMap, st.slopeMap, st.floorMap}};
  for (std::size_t i = 0; i < st.airObjectHeightMaps.size(); ++i)
    g.push_back({st.airObjectHeightMaps[i], st.airObjectSlopeMaps[i], st.airObjectFloorMaps[i]});
  return g;
}

// Whether the stage's grids are the rule's, the first one apart named.
testing::AssertionResult sameGrids(const Stage& st, const RuleGrids& want) {
  const RuleGrids have = gridsOf(st);
  if (have.size() != want.size()) return testing::AssertionFailure() << have.size() << " sets of grids";
  for (std::size_t at = 0; at < want.size(); ++at)
    for (std::size_t kind = 0; kind < 3; ++kind) {
      if (have[at][kind] == want[at][kind]) continue;
      return testing::AssertionFailure() << (at == 0 ? std::string("the main grid")
                                                     : "air object " + std::to_string(at - 1))
                                         << ", kind " << kind << ", is not the rule's";
    }
  return testing::AssertionSuccess();
}

// One row by the rule. Whether it lies within the grids it writes (heights always, slopes
// and floors when it gives them); only then is each of its cells set, kind by kind.
bool ruleRow(RuleGrids& g, const TerrainRow& r) {
  const std::size_t at = r.target < 0 ? 0 : static_cast<std::size_t>(r.target) + 1;
  if (at >= g.size()) return false;
  const int values[3] = {r.height, r.slope, r.floor};
  bool within = r.col1 <= r.col2 && r.row1 <= r.row2;
  for (std::size_t kind = 0; kind < 3; ++kind) {
    if (kind > 0 && values[kind] < 0) continue;
    const Grid16& grid = g[at][kind];
    within = within && r.col1 >= 0 && r.row1 >= 0 && r.col2 < static_cast<int>(grid.Width()) &&
             r.row2 < static_cast<int>(grid.size());
  }
  if (!within) return false;
  for (std::size_t kind = 0; kind < 3; ++kind) {
    if (kind > 0 && values[kind] < 0) continue;
    for (int j = r.row1; j <= r.row2; ++j)
      for (int k = r.col1; k <= r.col2; ++k)
        g[at][kind][static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] = static_cast<std::int16_t>(values[kind]);
  }
  return true;
}

// A frame of a script by the rule: its timers loop from 0, so in frame f (from 0) a timer
// of period P shows f % P (0 when P is 0), and the rows whose time that is act in row
// order. The rows that acted past their grids, their rectangles not empty, join `past`.
void ruleFrame(RuleGrids& g, const TerrainScript& script, int f, std::set<std::size_t>& past) {
  for (std::size_t i = 0; i < script.rows.size(); ++i) {
    const TerrainRow& r = script.rows[i];
    const int period = script.periods[static_cast<std::size_t>(r.timer)];
    if (r.time != (period > 0 ? f % period : 0)) continue;
    if (!ruleRow(g, r) && r.col1 <= r.col2 && r.row1 <= r.row2) past.insert(i);
  }
}

// How often `text` stands in `said`.
std::size_t times(const std::string& said, const std::string& text) {
  std::size_t n = 0;
  for (std::size_t at = said.find(text); at != std::string::npos; at = said.find(text, at + 1)) ++n;
  return n;
}

// The queries of every cell of the stage and a few round it answer as the walk, for bodies
// standing low, between the grids, on the air objects and over them; and the passer rows
// are the rule's.
testing::AssertionResult answersForTheCells(const Stage& st) {
  const int differ =
      WalkDifferences(st, CellsAcross(st.mapWidth, 3, 1), CellsAcross(st.mapDepth, 3, 1), {-4, 20, 84, 150});
  if (differ != 0) return testing::AssertionFailure() << differ << " cells answer otherwise than the walk";
  if (st.Ground().PasserRows(st) != PasserRowsByTheRule(st)) return testing::AssertionFailure() << "passer rows";
  return testing::AssertionSuccess();
}

// Standard error, captured while it lives (so a test that stops early gives it back).
class CapturedLog {
 public:
  CapturedLog() { testing::internal::CaptureStderr(); }
  ~CapturedLog() {
    if (!taken_) testing::internal::GetCapturedStderr();
  }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;
  std::string Text() {
    taken_ = true;
    return testing::internal::GetCapturedStderr();
  }

 private:
  bool taken_ = false;
};

using TerrainWrite = StageFolderTest;

// Every shape of script the hostile-stages run plays, at a small size: the grids are the
// rule's after each frame, the index answers for them, and each row past its grids is
// named in the log once however often it fires.
TEST_F(TerrainWrite, ScriptsOfEveryShapeLeaveTheGridsAsTheRuleInEachFrame) {
  for (const HostileTerrain::Script& s : HostileTerrain::Scripts({32, 48, 7})) {
    SCOPED_TRACE(s.name);
    WriteRaw("Stages/Stage1-0.txt", StageBloat::WithTerrainScript("", s.script));
    std::set<std::size_t> past;
    std::string said;
    {
      CapturedLog log;
      Stage st(1, 0, false, false);
      ASSERT_EQ(st.mapWidth, s.script.columns);
      ASSERT_EQ(st.airObjectCol.size(), s.script.air.size());
      ASSERT_EQ(st.moveAction.size(), s.script.rows.size());
      RuleGrids want = gridsOf(st);
      st.Ground().PasserRows(st);  // found once, then only for the rows said to change
      for (int f = 0; f < 6; ++f) {
        ruleFrame(want, s.script, f, past);
        st.RunMoveScripts();
        ASSERT_TRUE(sameGrids(st, want)) << "frame " << f + 1;
        ASSERT_TRUE(answersForTheCells(st)) << "frame " << f + 1;
      }
      said = log.Text();
    }
    EXPECT_EQ(times(said, "Stages/Stage1-0.txt: MOVE row "), past.size()) << said;
    for (const std::size_t i : past)
      EXPECT_EQ(times(said, "Stages/Stage1-0.txt: MOVE row " + std::to_string(i) + " "), 1u) << said;
  }
}

// Rows of every size on the main grids and two air objects that overlap (their undersides
// two levels apart), some reaching past their grids, fired in a new random pattern every
// frame: after each frame the grids are the rule's, and now and then the index is held to
// them.
TEST_F(TerrainWrite, RowsFiredInAnyPatternLeaveTheGridsAsTheRule) {
  std::mt19937 rng(91);
  const auto draw = [&](int below) { return static_cast<int>(rng() % static_cast<unsigned>(below)); };
  TerrainScript script{40, 30, {0}, {}, {{3, 4, 20, 12, 9}, {8, 6, 22, 20, 5}}};
  for (int k = 0; k < 90; ++k) {
    const int target = draw(3) - 1;
    const int width = target < 0 ? 40 : target == 0 ? 12 : 20, depth = target < 0 ? 30 : target == 0 ? 9 : 5;
    // Now and then a row one past an edge.
    const int w = 1 + draw(width), d = 1 + draw(depth);
    int col = draw(width - w + 1), row = draw(depth - d + 1), col2 = col + w - 1, row2 = row + d - 1;
    const int out = draw(12);
    if (out == 0) col2 = width;
    if (out == 1) row2 = depth;
    if (out == 2) col = -1;
    if (out == 3) row = -1;
    script.rows.push_back(
        {0, 1, col, row, col2, row2, draw(12) - 2, draw(3) ? -1 : draw(19), draw(3) ? -1 : draw(8), target});
  }
  WriteRaw("Stages/Stage1-0.txt", StageBloat::WithTerrainScript("", script));
  const CapturedLog log;  // the rows past their grids are named
  Stage st(1, 0, false, false);
  ASSERT_EQ(st.moveTime.size(), script.rows.size());
  RuleGrids want = gridsOf(st);
  st.Ground().PasserRows(st);
  for (int f = 1; f <= 200; ++f) {
    // The timer always shows 0: the rows of time 0 act, in row order.
    const int chance = 1 + draw(10);
    for (std::size_t i = 0; i < script.rows.size(); ++i) {
      st.moveTime[i] = draw(10) < chance ? 0 : 1;
      if (st.moveTime[i] == 0) ruleRow(want, script.rows[i]);
    }
    st.RunMoveScripts();
    ASSERT_TRUE(sameGrids(st, want)) << "frame " << f;
    if (f % 5 == 0) {
      ASSERT_TRUE(answersForTheCells(st)) << "frame " << f;
    }
  }
}

// The writer alone, over up to 300 rows at once: rectangles of every size (whole grids,
// strips, single cells) writing any of the three kinds, in any order. Rows many numbers
// apart cover the same cells, so a row that ends may give its cells back to one several
// words of rows earlier. The grids are those the rows leave written whole in turn, and
// the runs given are the grid rows whose cells changed, each run's heights within its
// bounds.
TEST(TerrainWriter, RowsOfAnyShapeAndKindLeaveTheGridsAsWrittenInTurn) {
  std::mt19937 rng(5);
  const auto draw = [&](int below) { return static_cast<int>(rng() % static_cast<unsigned>(below)); };
  StageTerrainWriter writer;  // one writer throughout, as a stage keeps it
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int width = 1 + draw(round % 3 == 0 ? 4 : 40), depth = 1 + draw(round % 5 == 0 ? 3 : 30);
    std::array<Grid16, TerrainKinds> grids;
    for (Grid16& g : grids) {
      g.Assign(static_cast<std::size_t>(depth), static_cast<std::size_t>(width));
      for (std::int16_t& cell : g.Cells()) cell = static_cast<std::int16_t>(draw(4));
    }
    std::vector<StageTerrainRow> rows(static_cast<std::size_t>(draw(300) + 1));
    for (StageTerrainRow& row : rows) {
      int col1 = draw(width), col2 = draw(width), row1 = draw(depth), row2 = draw(depth);
      const int shape = draw(8);
      if (shape == 0) col1 = 0, col2 = width - 1, row1 = 0, row2 = depth - 1;  // the whole grid
      if (shape == 1) col2 = col1, row2 = row1;                                // one cell
      if (shape == 2) col1 = 0, col2 = width - 1;                              // whole grid rows
      if (shape == 3) row1 = 0, row2 = depth - 1;                              // whole columns
      row = {std::min(col1, col2), std::min(row1, row2), std::max(col1, col2), std::max(row1, row2), {}, 0};
      for (std::int16_t& v : row.values) v = static_cast<std::int16_t>(draw(9) - 2);
      row.kinds = static_cast<unsigned>(draw(7) + 1);
    }
    // The rule: each row in turn sets every cell of its rectangle, kind by kind.
    std::array<Grid16, TerrainKinds> want = grids;
    for (const StageTerrainRow& row : rows)
      for (int kind = 0; kind < TerrainKinds; ++kind) {
        if (!(row.kinds & (1u << kind))) continue;
        for (int j = row.row1; j <= row.row2; ++j)
          for (int k = row.col1; k <= row.col2; ++k)
            want[static_cast<std::size_t>(kind)][static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] =
                row.values[static_cast<std::size_t>(kind)];
      }
    const std::array<Grid16, TerrainKinds> before = grids;
    const std::vector<StageTerrainChange> runs = writer.Write(rows, {&grids[0], &grids[1], &grids[2]});
    for (int kind = 0; kind < TerrainKinds; ++kind)
      ASSERT_EQ(grids[static_cast<std::size_t>(kind)], want[static_cast<std::size_t>(kind)]) << "kind " << kind;
    // The runs: rising, apart, and holding exactly the grid rows where a cell changed.
    std::vector<bool> inRun(static_cast<std::size_t>(depth), false);
    for (std::size_t i = 0; i < runs.size(); ++i) {
      const StageTerrainChange& run = runs[i];
      ASSERT_LE(0, run.first);
      ASSERT_LE(run.first, run.last);
      ASSERT_LT(run.last, depth);
      if (i > 0) {
        ASSERT_LT(runs[i - 1].last + 1, run.first);
      }
      for (int j = run.first; j <= run.last; ++j) {
        inRun[static_cast<std::size_t>(j)] = true;
        const auto have = want[TerrainKindHeight][static_cast<std::size_t>(j)];
        const auto had = before[TerrainKindHeight][static_cast<std::size_t>(j)];
        for (std::size_t k = 0; k < have.size(); ++k)
          if (have[k] != had[k]) {
            EXPECT_TRUE(run.low <= have[k] && have[k] <= run.high) << "grid row " << j;
          }
      }
    }
    for (int j = 0; j < depth; ++j) {
      bool changed = false;
      for (int kind = 0; kind < TerrainKinds; ++kind)
        changed = changed || !std::ranges::equal(want[static_cast<std::size_t>(kind)][static_cast<std::size_t>(j)],
                                                 before[static_cast<std::size_t>(kind)][static_cast<std::size_t>(j)]);
      EXPECT_EQ(inRun[static_cast<std::size_t>(j)], changed) << "grid row " << j;
    }
  }
}

}  // namespace
