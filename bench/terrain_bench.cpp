// Speed of play on the busiest versus stage when its script moves the terrain: a frame of
// play (eight computer fighters, the move script, the bodies against the terrain) on the
// shipped stage, and on the same stage with 64 air objects of 128 x 128 cells added that
//  - stand still (the reference for the two below),
//  - are shifted a column and back every frame,
//  - stand still while one cell of the first is rewritten every frame;
// and a terrain row rewriting the whole grid of a large stage every frame. A change costs
// in proportion to what changed, so the moving and rewritten stages take about the frame
// of the still one (see the targets); worst_ms is the slowest frame timed. Then the move
// script alone on the generated terrain scripts at the limits (a million cells, as many
// terrain rows as act in a stage), each frame timed: the slowest of any of them stays well
// within a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bench_harness.h"
#include "bench_ratios.h"
#include "stage/stage.h"
#include "support/body_harness.h"
#include "support/stage_hostile_terrain.h"

namespace {

// Targets (the optimised build on two otherwise idle cores, the two sides in turns):
//  - the still stage against the shipped one: nearly every cell of the still stage lies
//    under some of the 64 objects, so each of the frame's ground queries walks the objects
//    of its square of the terrain index, where on the shipped stage most cells lie under
//    none and read the main grid at once. Measured 2.9 to 3.6 (2.6 to 3.0 before the main
//    grid answered at once, when the shipped stage's queries walked the index too);
//    target 4.5;
//  - the moving and rewritten stages against the still one: a change costs in proportion
//    to what changed. Shifting all 64 objects every frame makes the trees and cell marks
//    of every square they cover again when next read: measured 1.3 to 1.6 (1.4 to 1.6
//    before); target 2. Were each shift to make the whole index afresh, it would read 11.
//    One cell rewritten: measured 0.95 to 1.05; target 1.5.
const RatioRegistration kStillRatio({"64 still air objects / shipped stage frame", "BM_TerrainFrame/still",
                                     "BM_TerrainFrame/shipped", 4.5});
const RatioRegistration kMovingRatio({"64 air objects shifted every frame / still air objects frame",
                                      "BM_TerrainFrame/moving", "BM_TerrainFrame/still", 2.0});
const RatioRegistration kRewrittenRatio({"a cell rewritten every frame beside 64 air objects / still air objects frame",
                                         "BM_TerrainFrame/rewritten", "BM_TerrainFrame/still", 1.5});

enum Variant { kShipped, kStill, kMoving, kRewritten };

constexpr int kObjects = 64, kSize = 128;

// Eight computer fighters on the second versus stage, kept alive.
harness::BodyHarness* makeDuel() {
  auto* made = bench::EightFighters(2, "Stages/DuelStage2", [](harness::FighterSetup& s) { s.life = s.spirit = 999; });
  made->beforeAction = [](harness::BodyHarness& b, int) { bench::KeepUp(b); };
  made->Step(30);
  return made;
}

bench::Scene& duelScene() {
  static bench::Scene scene(makeDuel, bench::NotEightFighting);
  return scene;
}

void addRow(Stage& st, int timer, int time, int target, int action, std::initializer_list<int> p) {
  const std::size_t row = st.moveAction.size();
  st.moveTimer.push_back(static_cast<std::int16_t>(timer));
  st.moveTime.push_back(static_cast<std::int16_t>(time));
  st.moveTarget.push_back(static_cast<std::int16_t>(target));
  st.moveAction.push_back(static_cast<std::uint8_t>(action));
  st.moveParams.Reshape(7, row + 1);
  std::size_t k = 0;
  for (int v : p) st.moveParams[k++][row] = static_cast<std::int16_t>(v);
}

// The stage as shipped, then the variant's air objects and rows (on a timer of its own
// counting 0, 1, 0, 1...).
void apply(Stage& st, Variant v) {
  static const Stage* shipped = new Stage(2, 0, true, false);
  st.airObjectCol = shipped->airObjectCol, st.airObjectRow = shipped->airObjectRow;
  st.airObjectBase = shipped->airObjectBase;
  {
    // The index is made afresh when the edit ends.
    Stage::TerrainEdit edit = st.EditTerrain();
    edit.airHeights = shipped->airObjectHeightMaps, edit.airSlopes = shipped->airObjectSlopeMaps;
    edit.airFloors = shipped->airObjectFloorMaps;
    st.moveTimer = shipped->moveTimer, st.moveTime = shipped->moveTime, st.moveTarget = shipped->moveTarget;
    st.moveAction = shipped->moveAction, st.moveParams = shipped->moveParams;
    st.timerPeriod = shipped->timerPeriod, st.timerStart = shipped->timerStart, st.timerLoop = shipped->timerLoop;
    st.timerCount = shipped->timerCount;
    if (v != kShipped) {
      const int timer = static_cast<int>(st.timerCount.size());
      st.timerPeriod.push_back(2), st.timerStart.push_back(0), st.timerLoop.push_back(true), st.timerCount.push_back(0);
      for (int i = 0; i < kObjects; ++i) {
        const auto object = static_cast<int>(st.airObjectCol.size());
        // Over the grid and round it, their undersides above the fighters' heads.
        st.airObjectCol.push_back(static_cast<std::int16_t>((i * 7) % std::max(st.mapWidth, 1) - kSize / 2));
        st.airObjectRow.push_back(static_cast<std::int16_t>((i * 5) % std::max(st.mapDepth, 1) - kSize / 2));
        st.airObjectBase.push_back(static_cast<std::int16_t>(200 + i));
        edit.airHeights.emplace_back(kSize, kSize, static_cast<std::int16_t>(i % 5));
        edit.airSlopes.emplace_back(kSize, kSize, 0);
        edit.airFloors.emplace_back(kSize, kSize, 0);
        if (v == kMoving) {
          addRow(st, timer, 0, object, MoveActionShiftAirObject, {1, 0, 0});
          addRow(st, timer, 1, object, MoveActionShiftAirObject, {-1, 0, 0});
        }
        if (v == kRewritten && i == 0) {
          addRow(st, timer, 0, object, MoveActionSetTerrain, {40, 40, 40, 40, 3, -1, -1});
          addRow(st, timer, 1, object, MoveActionSetTerrain, {40, 40, 40, 40, 4, -1, -1});
        }
      }
    }
  }
  st.Ground();
}

harness::BodyHarness& duel(Variant v) {
  static harness::BodyHarness* made = nullptr;
  static Variant applied = kShipped;
  harness::BodyHarness& h = duelScene()();
  if (&h != made || applied != v) {
    apply(*h.stage, v);
    made = &h;
    applied = v;
  }
  return h;
}

void BM_TerrainFrame(benchmark::State& state, Variant v) {
  double worst = 0;
  for (auto _ : state) {
    harness::BodyHarness& h = duel(v);
    const double start = harness::ThreadSeconds();
    h.Step(1);
    const double frame = harness::ThreadSeconds() - start;
    worst = std::max(worst, frame);
    state.SetIterationTime(frame);
  }
  state.counters["worst_ms"] = worst * 1e3;
}
BENCHMARK_CAPTURE(BM_TerrainFrame, shipped, kShipped)->UseManualTime();
BENCHMARK_CAPTURE(BM_TerrainFrame, still, kStill)->UseManualTime();
BENCHMARK_CAPTURE(BM_TerrainFrame, moving, kMoving)->UseManualTime();
BENCHMARK_CAPTURE(BM_TerrainFrame, rewritten, kRewritten)->UseManualTime();

// A two-frame animation of the whole grid of a stage of 1024 x 1024 cells (the largest a
// stage reads), in memory: on a timer of period 2, one whole-grid terrain row of height 1
// at count 0 and one of height 2 at count 1, so every frame rewrites a million cells.
void BM_TerrainWholeGridEveryFrame(benchmark::State& state) {
  constexpr int kSide = 1024;
  static Stage* st = [] {
    duelScene()();  // the game folder
    auto* made = new Stage(2, 0, true, false);
    {
      Stage::TerrainEdit edit = made->EditTerrain();
      edit.heights.Assign(kSide, kSide), edit.slopes.Assign(kSide, kSide), edit.floors.Assign(kSide, kSide);
    }
    made->mapWidth = made->mapDepth = kSide;
    made->timerPeriod = {2}, made->timerStart = {0}, made->timerLoop = {true}, made->timerCount = {0};
    made->moveTimer.clear(), made->moveTime.clear(), made->moveTarget.clear(), made->moveAction.clear();
    made->moveParams.Assign(7, 0);
    for (int k = 0; k < 2; ++k)
      addRow(*made, 0, k, -1, MoveActionSetTerrain, {0, 0, kSide - 1, kSide - 1, k + 1, -1, -1});
    made->Ground();
    return made;
  }();
  for (auto _ : state) {
    st->RunMoveScripts();
    benchmark::DoNotOptimize(st->GroundHeight(5, 5, 0, 10));
  }
  state.counters["height"] = st->heightMap.At(kSide - 1, kSide - 1);
}
BENCHMARK(BM_TerrainWholeGridEveryFrame);

// A generated script on a stage of its own, in memory: its grids, air objects, timers and
// rows, nothing else.
Stage* scriptStage(const StageBloat::TerrainScript& script) {
  duelScene()();  // the game folder
  auto* made = new Stage(2, 0, true, false);
  made->airObjectCol.clear(), made->airObjectRow.clear(), made->airObjectBase.clear();
  {
    Stage::TerrainEdit edit = made->EditTerrain();
    const auto rows = static_cast<std::size_t>(script.depth), cols = static_cast<std::size_t>(script.columns);
    edit.heights.Assign(rows, cols), edit.slopes.Assign(rows, cols), edit.floors.Assign(rows, cols);
    edit.airHeights.clear(), edit.airSlopes.clear(), edit.airFloors.clear();
    for (const StageBloat::TerrainAir& a : script.air) {
      made->airObjectCol.push_back(static_cast<std::int16_t>(a.col));
      made->airObjectRow.push_back(static_cast<std::int16_t>(a.row));
      made->airObjectBase.push_back(static_cast<std::int16_t>(a.base));
      for (auto* grids : {&edit.airHeights, &edit.airSlopes, &edit.airFloors})
        grids->emplace_back(static_cast<std::size_t>(a.depth), static_cast<std::size_t>(a.width));
    }
  }
  made->mapWidth = script.columns, made->mapDepth = script.depth;
  made->timerPeriod.clear(), made->timerStart.clear(), made->timerLoop.clear(), made->timerCount.clear();
  for (const int period : script.periods) {
    made->timerPeriod.push_back(static_cast<std::int16_t>(period)), made->timerStart.push_back(0);
    made->timerLoop.push_back(true), made->timerCount.push_back(0);
  }
  made->moveTimer.clear(), made->moveTime.clear(), made->moveTarget.clear(), made->moveAction.clear();
  made->moveParams.Assign(7, 0);
  for (const StageBloat::TerrainRow& r : script.rows)
    addRow(*made, r.timer, r.time, r.target, MoveActionSetTerrain,
           {r.col1, r.row1, r.col2, r.row2, r.height, r.slope, r.floor});
  made->Ground();
  return made;
}

void BM_TerrainScript(benchmark::State& state, const HostileTerrain::Script& script) {
  Stage* st = scriptStage(script.script);
  double worst = 0;
  for (auto _ : state) {
    const double start = harness::ThreadSeconds();
    st->RunMoveScripts();
    const double frame = harness::ThreadSeconds() - start;
    worst = std::max(worst, frame);
    state.SetIterationTime(frame);
  }
  state.counters["worst_ms"] = worst * 1e3;
  delete st;
}

// One-cell rows a grid row each, by turns at the first and last columns of the wide grid,
// cost about what the same rows side by side do: each band repaints only what changed.
constexpr double kApartRatioTarget = 2.5;

const bool kScriptsRegistered = [] {
  static const std::vector<HostileTerrain::Script> scripts = HostileTerrain::Scripts();
  static std::string apart, beside;
  for (const HostileTerrain::Script& script : scripts) {
    const std::string name = "BM_TerrainScript/" + script.name;
    benchmark::RegisterBenchmark(name.c_str(), BM_TerrainScript, script)->UseManualTime();
    if (script.name.find("one-cell rows") == std::string::npos) continue;
    (script.name.find("side by side") != std::string::npos ? beside : apart) = name;
  }
  if (!apart.empty() && !beside.empty())
    BenchRatioPairs().push_back(
        {"one-cell rows far apart / side by side", apart.c_str(), beside.c_str(), kApartRatioTarget});
  return true;
}();

}  // namespace
