// Terrain rows against the rule that writes every firing row whole, in row order: rows
// within a frame's cells act in their own frame, however many fire; past it the rest are
// written in the next frames, never starved while rows keep firing, and once they stop the
// cells end as the rule leaves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "stage/stage.h"
#include "stage_grid_fixture.h"
#include "support/stage_bloat.h"

namespace {

// A terrain row as the rule reads it.
struct Row {
  int target;                  // -1: the main grids; else an air object
  int col1, row1, col2, row2;  // the rectangle, both ends inside
  int height, slope, floor;    // a slope or floor below 0 is left
};

// The main grids, then air object 0's (empty when there is none).
struct Grids {
  std::array<Grid16, 6> g;
  static Grids Of(const Stage& st) {
    Grids o{{st.heightMap, st.slopeMap, st.floorMap}};
    if (!st.airObjectHeightMaps.empty())
      o.g = {st.heightMap,
             st.slopeMap,
             st.floorMap,
             st.airObjectHeightMaps[0],
             st.airObjectSlopeMaps[0],
             st.airObjectFloorMaps[0]};
    return o;
  }
  // Whether the stage's grids are these (without copying them).
  bool Are(const Stage& st) const {
    const Grid16 none;
    const bool air = !st.airObjectHeightMaps.empty();
    const Grid16* now[6] = {&st.heightMap,
                            &st.slopeMap,
                            &st.floorMap,
                            air ? &st.airObjectHeightMaps[0] : &none,
                            air ? &st.airObjectSlopeMaps[0] : &none,
                            air ? &st.airObjectFloorMaps[0] : &none};
    for (std::size_t k = 0; k < g.size(); ++k)
      if (!(*now[k] == g[k])) return false;
    return true;
  }
};

// Values a cell took within a frame, as bits (every value here is below 32).
using Seen = std::array<std::vector<std::uint32_t>, 6>;

// One frame by the rule: each firing row, in row order, writes its rectangle clipped to
// its grids. With `seen`, each cell's value at the frame's start and every value written
// over it are marked.
void ruleFrame(Grids& grids, const std::vector<Row>& rows, const std::vector<int>& firing, Seen* seen = nullptr) {
  if (seen) {
    for (std::size_t k = 0; k < grids.g.size(); ++k) {
      (*seen)[k].clear();
      for (const std::int16_t v : grids.g[k].Cells()) (*seen)[k].push_back(1u << v);
    }
  }
  for (const int i : firing) {
    const Row& row = rows[static_cast<std::size_t>(i)];
    const std::size_t first = row.target < 0 ? 0 : 3;
    const Grid16& shape = grids.g[first];
    const int values[3] = {row.height, row.slope, row.floor};
    for (std::size_t kind = 0; kind < 3; ++kind) {
      if (values[kind] < 0) continue;
      Grid16& grid = grids.g[first + kind];
      for (int j = std::max(row.row1, 0); j <= row.row2 && j < static_cast<int>(shape.size()); ++j) {
        const int from = std::max(row.col1, 0), to = std::min(row.col2, static_cast<int>(shape.Width()) - 1);
        if (from > to) continue;
        const auto line = grid[static_cast<std::size_t>(j)];
        std::fill(line.begin() + from, line.begin() + to + 1, static_cast<std::int16_t>(values[kind]));
        if (!seen) continue;
        for (int k = from; k <= to; ++k)
          (*seen)[first + kind][static_cast<std::size_t>(j) * shape.Width() + static_cast<std::size_t>(k)] |=
              1u << values[kind];
      }
    }
  }
}

// The rows of a script (timer k of the script is timer k of a stage with no timers of its
// own), and those that fire in frame f: a looping timer of period P shows 0 to P - 1 in
// turn from 0, and a period of 0 always shows 0.
std::vector<Row> rowsOf(const StageBloat::TerrainScript& script) {
  std::vector<Row> rows;
  for (const auto& r : script.rows) rows.push_back({-1, r.col1, r.row1, r.col2, r.row2, r.height, r.slope, r.floor});
  return rows;
}
std::vector<int> firingIn(const StageBloat::TerrainScript& script, int f) {
  std::vector<int> firing;
  for (std::size_t i = 0; i < script.rows.size(); ++i) {
    const int period = script.periods[static_cast<std::size_t>(script.rows[i].timer)];
    if (script.rows[i].time == (period > 0 ? f % period : 0)) firing.push_back(static_cast<int>(i));
  }
  return firing;
}

const char* const kLate = "MOVE rows change more than";

class TerrainCarry : public StageGridTest {
 protected:
  // A stage of width x depth with one air object, its script the given rows on a timer
  // that always shows 0: a row fires in a frame when its time is set to 0.
  void Build(int width, int depth, const std::vector<Row>& rows) {
    st = MakeStage(width, depth);
    AddAirObject(*st, 5, 5, 10, 30, 20);
    st->timerPeriod = {0}, st->timerStart = {0}, st->timerLoop = {true}, st->timerCount = {0};
    st->moveParams.Assign(7, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Row& r = rows[i];
      st->moveTimer.push_back(0);
      st->moveTime.push_back(1);
      st->moveTarget.push_back(static_cast<std::int16_t>(r.target));
      st->moveAction.push_back(MoveActionSetTerrain);
      const int p[7] = {r.col1, r.row1, r.col2, r.row2, r.height, r.slope, r.floor};
      for (std::size_t k = 0; k < 7; ++k) st->moveParams[k][i] = static_cast<std::int16_t>(p[k]);
    }
    script = rows;
    rule = Grids::Of(*st);
  }
  // One frame in which `firing` rows (in row order) fire, on the stage and by the rule.
  void Frame(const std::vector<int>& firing, Seen* seen = nullptr) {
    std::fill(st->moveTime.begin(), st->moveTime.end(), 1);
    for (int i : firing) st->moveTime[static_cast<std::size_t>(i)] = 0;
    st->RunMoveScripts();
    ruleFrame(rule, script, firing, seen);
  }

  std::unique_ptr<Stage> st;
  std::vector<Row> script;
  Grids rule;
};

// The layouts the benchmark plays, read from their stage files, and scripts that ask for
// more cells than a frame writes but that write over themselves (so only what shows is
// written): each acts as the rule says, frame by frame.
TEST_F(TerrainCarry, ScriptsWithinAFramesCellsActInTheirOwnFrame) {
  StageBloat::TerrainScript manyWhole{320, 240, {1}, {}};
  for (int k = 0; k < 200; ++k) manyWhole.rows.push_back({0, 0, 0, 0, 319, 239, k % 9 + 1});
  manyWhole.rows.push_back({0, 0, 10, 10, 10, 10, 0});
  // Slopes and floors under rows that write heights alone: those rows do not hide them.
  const StageBloat::TerrainScript kinds{320,
                                        240,
                                        {1, 2},
                                        {{0, 0, 0, 0, 319, 239, 3, 4, 2},
                                         {1, 0, 0, 0, 319, 59, 6},
                                         {1, 1, 100, 0, 219, 239, 8, 7},
                                         {0, 0, 0, 0, 159, 59, 5, -1, 3},
                                         {1, 0, 0, 200, 319, 239, 1}}};
  struct Case {
    const char* what;
    StageBloat::TerrainScript script;
    int frames;
  } cases[] = {
      {"320 x 240, two half-grid rows every frame", StageBloat::HalfGridRows(), 3},
      {"320 x 240, a two-frame animation of the whole grid", StageBloat::TwoFrameGrid(), 4},
      {"2048 x 2048, 33 one-column rows every frame", StageBloat::ColumnRows(), 3},
      {"2048 x 2048, a whole-grid row every frame and one cell every 60", StageBloat::WholeGridAndOneCell(), 62},
      {"320 x 240, 200 whole-grid rows every frame, then one cell", manyWhole, 3},
      {"320 x 240, slopes and floors under heights, two timers", kinds, 4},
  };
  for (const Case& c : cases) {
    WriteRaw("Stages/Stage1-0.txt", StageBloat::WithTerrainScript("", c.script));
    testing::internal::CaptureStderr();
    {
      Stage stage(1, 0, false, false);
      ASSERT_EQ(stage.mapWidth, c.script.columns) << c.what;
      const std::vector<Row> rows = rowsOf(c.script);
      Grids want = Grids::Of(stage);
      for (int f = 0; f < c.frames; ++f) {
        ruleFrame(want, rows, firingIn(c.script, f));
        stage.RunMoveScripts();
        if (!want.Are(stage)) {
          ADD_FAILURE() << c.what << ": frame " << f + 1 << " is not the rule's";
          break;
        }
      }
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find(kLate), std::string::npos) << c.what << ": " << said;
  }
}

// Rows in any pattern of firing, each frame within its cells, on the main grids and an air
// object's: a row that fires again after others comes after them.
TEST_F(TerrainCarry, RowsFiringInAnyOrderActInTheirOwnFrame) {
  const std::vector<Row> rows = {{-1, 0, 0, 32767, 32767, 1, 2, 3},
                                 {-1, 5, 5, 40, 30, 2, 4, 0},
                                 {-1, 0, 0, 0, 239, 3, -1, -1},
                                 {0, 0, 0, 29, 19, 4, 1, -1},
                                 {0, 3, 3, 5, 50, 6, -1, 2}};
  struct Case {
    const char* what;
    std::vector<std::vector<int>> frames;
  } cases[] = {
      {"the large row, the small one, then the large again", {{0, 1}, {0}, {1}}},
      {"the large row, then the small ones, then the large one", {{0}, {1, 2}, {0}, {}}},
      {"the air object's rows between the main grid's", {{3, 4}, {4}, {0, 3}, {3}}},
      {"all, every frame", {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}}},
  };
  for (const Case& c : cases) {
    Build(320, 240, rows);
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
      Frame(c.frames[f]);
      EXPECT_TRUE(rule.Are(*st)) << c.what << ", frame " << f + 1;
    }
  }
}

// Rows asking for more than twice a frame's cells every frame, none of them written over
// whole by a later one, on three timers: each cell holds, every frame, a value the rule
// gave it within the last frames (no row waits for ever), and once the rows stop the grids
// soon are the rule's and stay so.
TEST_F(TerrainCarry, RowsPastAFramesCellsAreWrittenLateButNeverStarved) {
  std::vector<Row> rows;
  std::vector<int> timerOf;
  // Rectangles of one size at different places; most fire every frame.
  for (int k = 0; k < 60; ++k) {
    const int top = 7 * k % 24;
    rows.push_back({-1, k, top, k + 88, top + 40, k % 9 + 1, k % 4 == 0 ? k % 19 : -1, k % 5 == 0 ? 1 + k % 6 : -1});
    timerOf.push_back(k < 48 ? 0 : 1 + k % 2);
  }
  for (int k = 0; k < 10; ++k) {
    rows.push_back({0, k, k % 5, k + 19, k % 5 + 14, k + 1, k % 2 == 0 ? k : -1, k % 3 == 0 ? k + 2 : -1});
    timerOf.push_back(k % 3);
  }
  Build(128, 64, rows);
  const int periods[3] = {1, 2, 3};
  const auto firing = [&](int f) {
    std::vector<int> firing;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int period = periods[timerOf[i]];
      if (static_cast<int>(i) % period == f % period) firing.push_back(static_cast<int>(i));
    }
    return firing;
  };
  std::int64_t asked = 0;
  for (const int i : firing(0)) {
    const Row& r = rows[static_cast<std::size_t>(i)];
    const Grid16& grid = r.target < 0 ? st->heightMap : st->airObjectHeightMaps[0];
    asked += std::int64_t{std::min(r.col2, static_cast<int>(grid.Width()) - 1) - r.col1 + 1} *
             (std::min(r.row2, static_cast<int>(grid.size()) - 1) - r.row1 + 1);
  }
  ASSERT_GT(asked, 2 * st->TerrainCellsPerFrame());

  // A window of frames within which every firing is written.
  constexpr int kWindow = 10;
  std::deque<Seen> window;
  testing::internal::CaptureStderr();
  for (int f = 0; f < 40; ++f) {
    Seen seen;
    Frame(firing(f), &seen);
    window.push_back(std::move(seen));
    if (window.size() > kWindow) window.pop_front();
    const Grids now = Grids::Of(*st);
    bool held = true;
    for (std::size_t k = 0; k < now.g.size() && held; ++k) {
      const std::span<const std::int16_t> cells = now.g[k].Cells();
      for (std::size_t c = 0; c < cells.size() && held; ++c) {
        std::uint32_t recent = 0;
        for (const Seen& s : window) recent |= s[k][c];
        held = (recent >> cells[c]) & 1u;
        if (!held) ADD_FAILURE() << "frame " << f + 1 << ": grid " << k << ", cell " << c << " holds " << cells[c];
      }
    }
    if (!held) break;
  }
  // The rows stop.
  int settled = -1;
  for (int f = 0; f < 2 * kWindow; ++f) {
    Frame({});
    if (rule.Are(*st)) {
      if (settled < 0) settled = f;
    } else {
      EXPECT_LT(settled, 0) << "frame " << f + 1 << " after the rows stopped is not the rule's";
    }
  }
  EXPECT_GE(settled, 0);
  EXPECT_LT(settled, kWindow);
  const std::string said = testing::internal::GetCapturedStderr();
  const std::string late = std::string(kLate) + " " + std::to_string(st->TerrainCellsPerFrame()) + " terrain cells";
  EXPECT_NE(said.find(late), std::string::npos) << said;
  EXPECT_EQ(said.find(kLate), said.rfind(kLate)) << said;
}

}  // namespace
