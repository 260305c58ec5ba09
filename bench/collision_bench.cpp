// Speed of the collision passes of one frame of play (attack boxes, touches, threat and
// finishing zones, takes, holds, standing on others and the box updates) on the first
// versus stage: eight fighters attacking, two bystanders, eight loose objects of which
// four fly, and the stage's scenery. The budget is 0.2 ms a frame in an optimised build;
// budget_ratio is the time over the budget (target 1 or less).
#include <benchmark/benchmark.h>

#include "bench_harness.h"
#include "support/body_harness.h"

namespace {

constexpr double kBudgetSeconds = 0.2e-3;

void BM_CollisionPasses(benchmark::State& state) {
  double spent = 0;
  for (auto _ : state) {
    harness::BodyHarness& h = bench::FightingDuel();
    const double before = h.collisionSeconds;
    h.Step(1);
    const double pass = h.collisionSeconds - before;
    spent += pass;
    state.SetIterationTime(pass);
  }
  state.counters["budget_ratio"] = spent / static_cast<double>(state.iterations()) / kBudgetSeconds;
}
BENCHMARK(BM_CollisionPasses)->UseManualTime();

}  // namespace
