// Speed of the picture of play on the GDI path:
//  - one whole DrawHud on the first versus stage with eight fighters, eight loose objects,
//    two passers-by, three solid crates, both message slots and a learned-move window,
//    against the stage background alone;
//  - the drawing order alone for 40 characters among 6 solid crates (some carrying or
//    carried), against a plain sort of their depths.
// Both are parts of a drawn frame: budget_ratio is the time over the drawn frame's budget
// of the match targets (target 1 or less) in an optimised build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench_harness.h"
#include "bench_ratios.h"
#include "chara/back.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "platform/gdi_objects.h"
#include "screen/screen_stage.h"
#include "sphere/hold_sphere.h"
#include "support/body_harness.h"
#include "text/speak_chara.h"

namespace {

const RatioRegistration kHudRatio({"DrawHud / stage background alone", "BM_HudFrame", "BM_HudBackground", 3.0});
const RatioRegistration kOrderRatio({"draw order, 40 / depth sort", "BM_HudDrawOrder", "BM_HudDepthSort", 20});

const BudgetRegistration kHudBudget({"DrawHud / drawn frame budget", "BM_HudFrame", kDrawnFrameBudget});

std::uint32_t nextRandom(std::uint32_t& seed) {
  seed = seed * 1664525u + 1013904223u;
  return seed >> 8;
}

// Times the loop by hand, so that the ratio to the budget can be given.
template <class Work>
void timed(benchmark::State& state, double budget, Work work) {
  const double start = harness::ThreadSeconds();
  for (auto _ : state) work();
  state.counters["budget_ratio"] =
      (harness::ThreadSeconds() - start) / static_cast<double>(state.iterations()) / budget;
}

// A plain box without a picture: it takes its place in the order but draws nothing.
Back* body(int index, double x, double y, double z, short w, short d, short h, short solid) {
  auto* c = new Back(nullptr, nullptr, nullptr, nullptr, index, 0, 0, 0, 0, BackDrawSprite, x, y, z, w, d, h);
  c->status->solid = solid;
  c->status->charaType = solid ? CharaTypeNone : CharaTypeHuman;
  return c;
}

harness::BodyHarness& Duel() {
  static harness::BodyHarness* h = [] {
    auto* made = bench::EightFighters(0, "Stages/DuelStage0", [](harness::FighterSetup& s) { s.player = true; });
    static const short kinds[8] = {WeaponDoorPlank, WeaponBucket,      WeaponRock,     WeaponPebble,
                                   WeaponLongSword, WeaponBambooSpear, WeaponIronDart, WeaponStump};
    for (int k = 0; k < 8; ++k) made->AddWeapon(kinds[k], 120.0 + 50 * k, 330.0 + 6 * (k % 4));
    for (int k = 0; k < 2; ++k) made->AddBystander(k, 200.0 + 200 * k, 320.0, k ? -1.5 : 1.5);
    made->Step(10);
    CScreenStage& s = *made->screen;
    for (int k = 0; k < 3; ++k) {
      Back* crate = body(static_cast<int>(s.charas.size()), 150.0 + 170 * k, 340.0, 0, 40, 30, 40, 1);
      s.charas.push_back(crate);
    }
    StringChara* font = s.fonts.front();
    s.speechSlots[0] = new SpeakChara(font, "あいうえおかきくけこ");
    s.speechSlots[1] = new SpeakChara(font, "さしすせそたちつてと");
    s.messageWindows.push_back(new SpeakChara(font, "なにぬねのはひふへほ", "まみむめも"));
    s.countdowns.assign(2, 1 << 30);  // nothing runs out while timed
    return made;
  }();
  return *h;
}

void BM_HudFrame(benchmark::State& state) {
  CScreenStage& s = *Duel().screen;
  timed(state, kDrawnFrameBudget, [&s] { s.DrawHud(); });
}
BENCHMARK(BM_HudFrame);

void BM_HudBackground(benchmark::State& state) {
  CScreenStage& s = *Duel().screen;
  for (auto _ : state) {
    s.backBufferBitmap->log().WroteAll();  // drawn over since: the whole layer is copied
    s.DrawFlashBackground();
  }
}
BENCHMARK(BM_HudBackground);

// 40 characters: six crates in two rows and 34 people between them; six carry someone,
// and two of those carried carry a third in turn.
harness::BodyHarness& Crowd() {
  static harness::BodyHarness* h = [] {
    setenv("VANTORILE_BACKEND", "headless", 0);
    std::filesystem::current_path(VANTORILE_GAME_DIR);
    auto* made = new harness::BodyHarness();
    CScreenStage& s = *made->screen;
    std::uint32_t seed = 5;
    for (int k = 0; k < 6; ++k)
      s.charas.push_back(body(k, 60.0 + 100 * k, k % 2 ? 300.0 : 360.0, 0, 60, 40, 30 + 10 * (k % 3), 1));
    for (int k = 6; k < 40; ++k) {
      const double x = static_cast<double>(nextRandom(seed) % 600), y = 240.0 + nextRandom(seed) % 160;
      s.charas.push_back(body(k, x, y, k % 5 == 0 ? 40 : 0, 20, 8, 40, 0));
    }
    for (int k = 0; k < 8; ++k) {  // 34 .. 39 held by 6 .. 11; 30, 31 by 34, 35
      const int held = k < 6 ? 34 + k : 30 + (k - 6), holder = k < 6 ? 6 + k : 34 + (k - 6);
      Chara* c = s.charas[static_cast<std::size_t>(held)];
      c->holdSphere = new HoldSphere(c->status);
      c->holdSphere->taker = s.charas[static_cast<std::size_t>(holder)]->status;
      c->status->holdType = static_cast<short>(k % 2 ? 4 : 1);
      s.charas[static_cast<std::size_t>(holder)]->status->takeStatus = c->status;
    }
    return made;
  }();
  return *h;
}

void BM_HudDrawOrder(benchmark::State& state) {
  CScreenStage& s = *Crowd().screen;
  timed(state, kDrawnFrameBudget, [&s] {
    s.BuildDrawOrder();
    benchmark::DoNotOptimize(s.drawOrder.data());
  });
}
BENCHMARK(BM_HudDrawOrder);

void BM_HudDepthSort(benchmark::State& state) {
  CScreenStage& s = *Crowd().screen;
  std::vector<int> order(s.charas.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [&s](int a, int b) {  // by depth, then by index
      const double ya = s.charas[static_cast<std::size_t>(a)]->status->y;
      const double yb = s.charas[static_cast<std::size_t>(b)]->status->y;
      return ya < yb || (ya == yb && a < b);
    });
    benchmark::DoNotOptimize(order.data());
  }
}
BENCHMARK(BM_HudDepthSort);

}  // namespace
