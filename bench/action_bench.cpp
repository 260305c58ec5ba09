// Speed of the fighters' actions: eight fighters who know every technique, driven by pads
// that walk, run, jump, punch, kick and try the double-press commands in rotation, on the
// versus stage. Reports the whole fighter frame (the frame of play, collision passes
// included, per fighter) and the action alone; targets in an optimised build: the action
// 25 us a fighter-frame or less, the whole fighter frame 75 us or less.
#include <benchmark/benchmark.h>

#include "bench_harness.h"
#include "chara/human.h"
#include "chara/status.h"
#include "engine/inputconvert.h"
#include "support/body_harness.h"

namespace {

// Each fighter cycles through eight 20-frame phases, shifted by its place.
void Commands(harness::BodyHarness& h, int frame) {
  for (std::size_t i = 0; i < h.fighters.size(); ++i) {
    Inputconvert& p = *h.fighters[i]->inputconvert;
    const Status& s = *h.fighters[i]->status;
    const short toward = s.x < 600 ? 1 : -1;
    const int phase = (frame / 20 + static_cast<int>(i)) % 8;
    const int t = frame % 20;
    p.xHold = p.xPush = p.yHold = p.yPush = 0;
    p.punchHold = p.punchPush = p.kickHold = p.kickPush = 0;
    switch (phase) {
      case 0: p.xHold = toward; break;
      case 1: p.yHold = t < 10 ? 1 : -1; break;
      case 2: p.xHold = p.xPush = t == 0 || t == 2 ? toward : 0; break;
      case 3: p.punchHold = p.kickHold = p.punchPush = p.kickPush = t == 0 || t == 8; break;
      case 4: p.punchHold = p.punchPush = t % 6 == 0; break;
      case 5: p.kickHold = p.kickPush = t % 6 == 0; break;
      case 6:
        p.yPush = t == 0 || t == 3 ? 1 : 0;
        p.punchHold = p.punchPush = t == 4;
        break;
      default:
        p.yPush = t == 0 || t == 3 ? -1 : 0;
        p.kickHold = p.kickPush = t == 4;
        break;
    }
  }
}

// Eight fighters who never run out of life; made again if one leaves the stage.
harness::BodyHarness* MakeFight() {
  auto* made = bench::EightFighters(2, "Stages/DuelStage2", [](harness::FighterSetup& setup) {
    setup.life = setup.spirit = 999;
    setup.techniques = {255};
    setup.player = true;
  });
  made->beforeAction = [](harness::BodyHarness& b, int frame) {
    bench::KeepUp(b);
    Commands(b, frame);
  };
  made->Step(60);
  return made;
}

bench::Scene g_fight(MakeFight, bench::NotEightFighting);

harness::BodyHarness& Fight(benchmark::State& state) {
  if (!g_fight.Over()) return g_fight();
  state.PauseTiming();
  harness::BodyHarness& h = g_fight();
  state.ResumeTiming();
  return h;
}

void BM_FighterFrame(benchmark::State& state) {
  double busy = 0, techniques = 0, fighterFrames = 0;
  for (auto _ : state) {
    harness::BodyHarness& h = Fight(state);
    h.Step(1);
    fighterFrames += static_cast<double>(h.fighters.size());
    for (const Human* f : h.fighters) {
      busy += f->status->attackType != 0 || f->status->hitType != 0;
      techniques += f->status->attackType >= 100 || f->status->attackType <= -100;
    }
  }
  state.counters["per_fighter_frame"] =
      benchmark::Counter(fighterFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Shares of fighter-frames spent in a move or reaction, and in a technique.
  state.counters["busy"] = busy / fighterFrames;
  state.counters["in_technique"] = techniques / fighterFrames;
}
BENCHMARK(BM_FighterFrame);

// The same frames, timed over the actions only.
void BM_Action(benchmark::State& state) {
  double fighterFrames = 0;
  for (auto _ : state) {
    harness::BodyHarness& h = Fight(state);
    const double before = h.actionSeconds;
    h.Step(1);
    fighterFrames += static_cast<double>(h.fighters.size());
    state.SetIterationTime(h.actionSeconds - before);
  }
  state.counters["per_fighter_frame"] =
      benchmark::Counter(fighterFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Action)->UseManualTime();

}  // namespace
