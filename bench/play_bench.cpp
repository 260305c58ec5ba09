// Speed of one whole frame of versus play on the first versus stage: the play tick, the
// picture of play and its hand-over to the headless display, with eight fighters
// fighting by scripted pads, eight loose objects of which four fly, and two passers-by.
// The budget is 2 ms a frame in an optimised build; budget_ratio is the time over the
// budget (target 1 or less) and collision_share the part of the frame spent in the
// collision passes.
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench_harness.h"
#include "screen/screen_stage.h"
#include "support/body_harness.h"

namespace {

constexpr double kBudgetSeconds = 2e-3;

double Seconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_PlayFrame(benchmark::State& state) {
  harness::BodyHarness& h = bench::FightingDuel();
  double spent = 0, collisions = 0;
  for (auto _ : state) {
    const double start = Seconds();
    const double before = h.collisionSeconds;
    h.Step(1);
    h.screen->DrawHud();
    const double frame = Seconds() - start;
    collisions += h.collisionSeconds - before;
    spent += frame;
    state.SetIterationTime(frame);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["budget_ratio"] = spent / n / kBudgetSeconds;
  state.counters["collision_share"] = spent > 0 ? collisions / spent : 0;
}
BENCHMARK(BM_PlayFrame)->UseManualTime();

}  // namespace
