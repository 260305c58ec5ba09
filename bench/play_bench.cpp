// Speed of one whole frame of versus play on the first versus stage: the play tick, the
// picture of play and its hand-over to the headless display.
//  - eight fighters fighting by scripted pads, eight loose objects of which four fly, and
//    two passers-by; the budget is 2 ms a frame, and collision_share is the part of the
//    frame spent in the collision passes;
//  - a match as the versus set-up builds it: eight computer fighters, each a team of its
//    own, with the weapon limit 8, six hundred ticks into their fight; the budget is 3 ms.
// budget_ratio is the time over the budget (target 1 or less) in an optimised build.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "bench_harness.h"
#include "bench_ratios.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "support/body_harness.h"
#include "support/versus_match.h"

namespace {

const RatioRegistration kMatchRatio({"built match frame / scripted duel frame", "BM_PlayFrameBuiltMatch",
                                     "BM_PlayFrame"});

constexpr double kBudgetSeconds = 2e-3;
constexpr double kMatchBudgetSeconds = 3e-3;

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

// Eight computer fighters of the versus characters on the first duel stage, built by the
// match build, the countdown over and six hundred ticks fought. Made once per program.
harness::BodyHarness& BuiltMatch() {
  static harness::BodyHarness* h = [] {
    setenv("VANTORILE_BACKEND", "headless", 0);
    std::filesystem::current_path(VANTORILE_GAME_DIR);
    auto* made = new harness::BodyHarness();
    plat::SeedRand(3);
    g_duelWeaponMax = 8;
    harness::StartVersusBattle(*made->screen, 0, {0, 1, 2, 3, 4, 5, 6, 7}, 0);
    made->screen->duelCountdown = 0;
    made->Step(600);
    return made;
  }();
  return *h;
}

void BM_PlayFrameBuiltMatch(benchmark::State& state) {
  harness::BodyHarness& h = BuiltMatch();
  double spent = 0;
  for (auto _ : state) {
    const double start = Seconds();
    h.Step(1);
    h.screen->DrawHud();
    h.screen->EndFrame();
    const double frame = Seconds() - start;
    spent += frame;
    state.SetIterationTime(frame);
  }
  state.counters["budget_ratio"] = spent / static_cast<double>(state.iterations()) / kMatchBudgetSeconds;
}
BENCHMARK(BM_PlayFrameBuiltMatch)->UseManualTime();

}  // namespace
