// Speed of the computer fighters' thinking on their versus stage: seven computer fighters
// and one idle player fighter, 600 ticks into a fight. Each iteration times one tick's
// think pass and hazard stops, with one route plan allowed per tick, and leaves the rest
// of the tick untimed; made again if a fighter leaves. budget_ratio is the pass over the
// tick budget of the match targets (target 1 or less); per_computer is its time for one
// computer, in microseconds.
#include <benchmark/benchmark.h>

#include "bench_harness.h"
#include "bench_ratios.h"
#include "com/com_action.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"

namespace {

constexpr int kComputers = 7;
const BudgetRegistration kThinkBudget({"think pass of 7 computers / tick budget", "BM_ThinkPass", kTickBudget});

// Seven computers and an idle player who never run out of life, so the fight goes on;
// made again if a fighter leaves the stage.
harness::BodyHarness* MakeComputerFight() {
  auto* made = bench::EightFighters(2, "Stages/DuelStage2", [](harness::FighterSetup& setup) {
    setup.life = setup.spirit = 999;
    setup.player = setup.side == 8;
  });
  g_duelActive = true;
  CScreenStage& s = *made->screen;
  int k = 0;
  for (Human* f : made->fighters) {
    if (f->status->playerNumber != 0) continue;
    f->status->comStyle = static_cast<short>(s.comStyles.empty() ? 0 : k++ % static_cast<int>(s.comStyles.size()));
    s.comActions.push_back(MakeController(s, f));
  }
  made->beforeAction = [](harness::BodyHarness& b, int) { bench::KeepUp(b); };
  made->Step(600);
  return made;
}

harness::BodyHarness& ComputerFight() {
  static bench::Scene scene(MakeComputerFight, bench::NotEightFighting);
  return scene();
}

void BM_ThinkPass(benchmark::State& state) {
  double spent = 0;
  for (auto _ : state) {
    harness::BodyHarness& h = ComputerFight();
    const double before = h.thinkSeconds;
    h.Step(1);
    const double tick = h.thinkSeconds - before;
    spent += tick;
    state.SetIterationTime(tick);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["budget_ratio"] = spent / n / kTickBudget;
  state.counters["per_computer"] = spent / n / kComputers * 1e6;  // microseconds
}
BENCHMARK(BM_ThinkPass)->UseManualTime();

}  // namespace
