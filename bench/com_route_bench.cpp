// Speed of one route plan of a computer fighter on the computer fighters' versus stage:
// PlanRoute over fixed start and target cells that take it through the platform search
// (under and onto the high platform), the tracer (round the high wall) and the open scans,
// against a walk reading the ground of every cell on the straight way. A computer plans
// at most one route a tick, so the budget is a tick of the match targets; budget_ratio is
// the time over it (target 1 or less).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_harness.h"
#include "bench_ratios.h"
#include "com/com_action.h"
#include "support/body_harness.h"

namespace {

const RatioRegistration kRouteRatio({"route plan / straight ground walk", "BM_PlanRoute", "BM_RouteReference", 45});

struct RouteCase {
  int col, row;
  double z;
  int targetCol, targetRow;
  double targetZ;
};

// Under the high platform to its top, from it down, round the wall, over the pit and the pond.
const RouteCase kCases[] = {
    {52, 9, 0, 52, 9, 104}, {52, 9, 104, 49, 12, 0}, {50, 8, 0, 61, 9, 0},
    {53, 7, 0, 60, 11, 0},  {8, 3, 0, 24, 4, 0},     {3, 5, 0, 10, 5, 0},
};

double CellX(const Stage& st, int col) { return (col - st.outsideLeft) * 16.0; }
double CellY(const Stage& st, int row) { return 406 - (st.mapDepth - 1 - row) * 4.0 - 2; }

// The stage with a controller for its first fighter; the fighter is moved by hand.
COMAction& Planner() {
  static COMAction* com = [] {
    harness::BodyHarness* h = bench::EightFighters(2, "Stages/DuelStage2", nullptr);
    return new COMAction(h->fighters[0], h->stage, nullptr, nullptr, "bench", std::vector<short>(58, 0));
  }();
  return *com;
}

void PlaceAt(COMAction& com, const RouteCase& c) {
  Status& s = *com.chara->status;
  s.x = CellX(*com.stage, c.col), s.y = CellY(*com.stage, c.row), s.z = s.topographyZ = c.z;
  s.areaXLA = s.areaXOA = s.areaXMA = c.col;
  s.areaXRA = c.col + static_cast<int>(std::ceil(2.0 * s.footWidth / 16));
  s.areaYA = c.row;
}

void BM_PlanRoute(benchmark::State& state) {
  COMAction& com = Planner();
  const Stage& st = *com.stage;
  std::size_t k = 0;
  const double start = harness::ThreadSeconds();
  for (auto _ : state) {
    const RouteCase& c = kCases[k++ % std::size(kCases)];
    PlaceAt(com, c);
    g_routePlannedThisFrame = false;
    com.PlanRoute(CellX(st, c.targetCol), CellY(st, c.targetRow), c.targetZ, 8, 32, 68, 28);
    benchmark::DoNotOptimize(com.waypointCol);
  }
  const double spent = harness::ThreadSeconds() - start;
  state.counters["budget_ratio"] = spent / static_cast<double>(state.iterations()) / kTickBudget;
}
BENCHMARK(BM_PlanRoute);

void BM_RouteReference(benchmark::State& state) {
  COMAction& com = Planner();
  const Stage& st = *com.stage;
  std::size_t k = 0;
  for (auto _ : state) {
    const RouteCase& c = kCases[k++ % std::size(kCases)];
    std::int32_t sum = 0;
    const int dc = c.targetCol >= c.col ? 1 : -1;
    for (int col = c.col; col != c.targetCol + dc; col += dc) sum += st.GroundHeight(col, c.row, c.z, 32);
    const int dr = c.targetRow >= c.row ? 1 : -1;
    for (int row = c.row; row != c.targetRow + dr; row += dr) sum += st.GroundHeight(c.targetCol, row, c.z, 32);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_RouteReference);

}  // namespace
