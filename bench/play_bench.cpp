// Speed of one whole frame of versus play on the first versus stage: the play tick, the
// picture of play and its hand-over to the headless display, with eight fighters
// fighting by scripted pads, eight loose objects of which four fly, and two passers-by.
// The budget is 2 ms a frame in an optimised build; budget_ratio is the time over the
// budget (target 1 or less) and collision_share the part of the frame spent in the
// collision passes.
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench_harness.h"
#include "chara/human.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "engine/inputconvert.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "support/body_harness.h"

namespace {

constexpr double kBudgetSeconds = 2e-3;
const short kKinds[8] = {WeaponDoorPlank, WeaponBucket,      WeaponRock,     WeaponPebble,
                         WeaponLongSword, WeaponBambooSpear, WeaponIronDart, WeaponStump};

double Seconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Fighters close in on each other and strike in turn; four objects are thrown again
// whenever they come to rest.
void Fight(harness::BodyHarness& h, int frame) {
  for (std::size_t i = 0; i < h.fighters.size(); ++i) {
    Inputconvert& p = *h.fighters[i]->inputconvert;
    const Status& s = *h.fighters[i]->status;
    const int t = (frame + static_cast<int>(i) * 5) % 40;
    p.xHold = p.xPush = p.yHold = p.yPush = 0;
    p.punchHold = p.punchPush = p.kickHold = p.kickPush = 0;
    if (t < 16) p.xHold = s.x < 300 ? 1 : -1;
    if (t == 20 || t == 26) p.punchHold = p.punchPush = 1;
    if (t == 32) p.kickHold = p.kickPush = 1;
  }
  for (std::size_t k = 0; k < 4 && k < h.weapons.size(); ++k) {
    Status& w = *h.weapons[k]->status;
    if (w.hitType != WeaponLying || w.takeStatus) continue;
    w.hitType = WeaponThrown;
    w.holdStatus = h.fighters[k]->status;
    w.facing = static_cast<short>(k % 2);
    w.z += 20;
  }
}

harness::BodyHarness& Scene() {
  static harness::BodyHarness* h = [] {
    auto* made = bench::EightFighters(0, "Stages/DuelStage0", [](harness::FighterSetup& setup) {
      setup.life = setup.spirit = 999;
      setup.player = true;
    });
    g_duelActive = true;
    for (int k = 0; k < 8; ++k) made->AddWeapon(kKinds[k], 120.0 + 50 * k, 330.0 + 6 * (k % 4));
    for (int k = 0; k < 2; ++k) made->AddBystander(k, 200.0 + 200 * k, 320.0, k ? -1.5 : 1.5);
    made->beforeAction = Fight;
    made->Step(60);
    return made;
  }();
  return *h;
}

void BM_PlayFrame(benchmark::State& state) {
  harness::BodyHarness& h = Scene();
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
