// Speed of one whole frame of versus play: the play tick, the picture of play and its
// hand-over to the display.
//  - eight fighters fighting by scripted pads on the first versus stage, eight loose
//    objects of which four fly, and two passers-by; collision_share is the part of the
//    frame spent in the collision passes;
//  - a match as the versus set-up builds it: eight computer fighters, each a team of its
//    own, with the weapon limit 8, six hundred ticks into their fight, built again when
//    it has its result;
//  - the busiest duel stage's match presented through the SDL backend's window.
// budget_ratio is the time over the budget (target 1 or less) in an optimised build: a
// drawn match frame has 1/6000 s (a match a hundred times faster than it is played), the
// window frame 1 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench_harness.h"
#include "bench_ratios.h"
#include "platform/display.h"
#include "platform/gdi_objects.h"
#include "platform/headless/headless.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "support/body_harness.h"
#include "support/versus_match.h"

namespace plat::detail {
std::unique_ptr<Display> MakeSdlDisplay();
}  // namespace plat::detail

namespace {

const RatioRegistration kMatchRatio({"built match frame / scripted duel frame", "BM_PlayFrameBuiltMatch",
                                     "BM_PlayFrame", 1.5});
const RatioRegistration kWindowRatio({"SDL window frame / memcpy of its frame", "BM_PlayFrameWindow",
                                      "BM_MemcpyWindowFrame", 3.0});

const BudgetRegistration kDuelBudget({"scripted duel frame / drawn frame budget", "BM_PlayFrame", kDrawnFrameBudget});
const BudgetRegistration kMatchBudget({"built match frame / drawn frame budget", "BM_PlayFrameBuiltMatch",
                                       kDrawnFrameBudget});
constexpr double kWindowBudgetSeconds = 1e-3;
const BudgetRegistration kWindowBudget({"SDL window frame / 1 ms", "BM_PlayFrameWindow", kWindowBudgetSeconds});
constexpr int kPictureW = 640, kPictureH = 480;

void BM_PlayFrame(benchmark::State& state) {
  double spent = 0, collisions = 0;
  for (auto _ : state) {
    harness::BodyHarness& h = bench::FightingDuel();
    const double start = harness::ThreadSeconds();
    const double before = h.collisionSeconds;
    h.Step(1);
    h.screen->DrawHud();
    const double frame = harness::ThreadSeconds() - start;
    collisions += h.collisionSeconds - before;
    spent += frame;
    state.SetIterationTime(frame);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["budget_ratio"] = spent / n / kDrawnFrameBudget;
  state.counters["collision_share"] = spent > 0 ? collisions / spent : 0;
}
BENCHMARK(BM_PlayFrame)->UseManualTime();

// Eight computer fighters of the versus characters on a duel stage, six hundred ticks
// fought; built again once the match has its result, so every timed frame is a frame of
// the fight.
constexpr int kMatchTicks = 600;

harness::BodyHarness& BuiltMatch() {
  static bench::Scene scene([] { return bench::VersusMatch(VANTORILE_GAME_DIR, 0, kMatchTicks); }, bench::MatchDecided);
  return scene();
}

// The same on the busiest duel stage (the third: air objects and water).
harness::BodyHarness& BusiestMatch() {
  static bench::Scene scene([] { return bench::VersusMatch(VANTORILE_GAME_DIR, 2, kMatchTicks); }, bench::MatchDecided);
  return scene();
}

void BM_PlayFrameBuiltMatch(benchmark::State& state) {
  double spent = 0;
  for (auto _ : state) {
    const double frame = bench::MatchFrame(BuiltMatch());
    spent += frame;
    state.SetIterationTime(frame);
  }
  state.counters["budget_ratio"] = spent / static_cast<double>(state.iterations()) / kDrawnFrameBudget;
}
BENCHMARK(BM_PlayFrameBuiltMatch)->UseManualTime();

// The busiest match's frame through the SDL backend's window (the dummy video driver, so
// no accelerated renderer): the tick, the picture, and its present into the 1280 x 960
// window, against a memcpy of that window's frame. The window frame's budget is 1 ms;
// present_share is the part of it spent presenting.
plat::Display* Window() {
  static std::unique_ptr<plat::Display> window = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::unique_ptr<plat::Display> made = plat::detail::MakeSdlDisplay();
    if (made && !made->open("bench", 0, 0, 2 * kPictureW, 2 * kPictureH, false)) made.reset();
    return made;
  }();
  return window.get();
}

void BM_PlayFrameWindow(benchmark::State& state) {
  plat::Display* window = Window();
  if (!window) {
    state.SkipWithError("no SDL window");
    return;
  }
  plat::headless::setKeepingFrames(false);  // the window takes the picture instead
  double spent = 0, presents = 0;
  for (auto _ : state) {
    harness::BodyHarness& h = BusiestMatch();
    double frame = bench::MatchFrame(h);
    const double start = harness::ThreadSeconds();
    // The back buffer's rows as they lie in memory (bottom-up or not, the cost is the same).
    const GdiBitmap& picture = *h.screen->backBufferBitmap;
    window->presentEnlarged(reinterpret_cast<const std::uint32_t*>(picture.bits()), kPictureW, kPictureH,
                            picture.stride, 2, 2);
    presents += harness::ThreadSeconds() - start;
    frame += harness::ThreadSeconds() - start;
    spent += frame;
    state.SetIterationTime(frame);
  }
  plat::headless::setKeepingFrames(true);
  state.counters["budget_ratio"] = spent / static_cast<double>(state.iterations()) / kWindowBudgetSeconds;
  state.counters["present_share"] = spent > 0 ? presents / spent : 0;
}
BENCHMARK(BM_PlayFrameWindow)->UseManualTime();

void BM_MemcpyWindowFrame(benchmark::State& state) {
  std::vector<std::uint32_t> a(4 * kPictureW * kPictureH, 1), b(a.size());
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyWindowFrame);

}  // namespace
