// Speed of one staff-roll frame of the ending on the GDI path: roll frame 7700 of step 4
// (five fonts made, vertical text, the scene blended whole, ten figures), against the
// scene's plain 640 x 480 copy, in an optimised build.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "bench_ratios.h"
#include "chara/back.h"
#include "chara/status.h"
#include "platform/gdi_objects.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/cutscene/ending_steps.h"
#include "support/body_harness.h"

namespace fs = std::filesystem;

namespace {

const RatioRegistration kRollRatio({"ending roll frame / scene copy", "BM_EndingRollFrame", "BM_EndingSceneCopy", 25});

constexpr int kRollFrame = 7700;

// A folder of its own over the game's data, since the ending writes the totals file.
void enterBenchFolder() {
  const fs::path dir = fs::temp_directory_path() / "vantorile_ending_bench";
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const char* entry : {"Bgms", "Data", "Graphics", "Sounds", "Speech", "Stages"}) {
    const fs::path target = fs::path(VANTORILE_GAME_DIR) / entry;
    if (fs::exists(target)) fs::create_directory_symlink(target, dir / entry);
  }
  fs::copy(fs::path(VANTORILE_GAME_DIR) / "Datas", dir / "Datas", fs::copy_options::recursive);
  fs::current_path(dir);
}

// The ending in its yes roll with a cast of ten: three companions join the four main
// characters and the three fixed ones.
harness::BodyHarness& Ending() {
  static harness::BodyHarness* h = [] {
    enterBenchFolder();
    auto* made = new harness::BodyHarness();
    CScreenStage& s = *made->screen;
    for (int id : {7, 10, 11}) {
      auto* c = new Back(nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, BackDrawSprite, 0, 0, 0, 8, 8, 8);
      c->status->storyCharaId = id;
      s.partyCharas.push_back(c);
    }
    g_lowestDifficulty = 2;
    s.StartEnding();
    s.BuildEndingScene();
    s.step = EndingStepYesStaffRoll;
    s.gambleWait = 0;
    s.countdowns.assign(2, 0);
    return made;
  }();
  return *h;
}

void BM_EndingRollFrame(benchmark::State& state) {
  CScreenStage& s = *Ending().screen;
  for (auto _ : state) {
    s.endingCount = kRollFrame;
    s.RunEnding();
  }
  state.counters["cast"] = static_cast<double>(s.partyCharas.size());
}
BENCHMARK(BM_EndingRollFrame);

void BM_EndingSceneCopy(benchmark::State& state) {
  CScreenStage& s = *Ending().screen;
  for (auto _ : state) {
    s.backBufferBitmap->log().WroteAll();  // drawn over since: the whole scene is copied
    BitBlt(s.backBufferDC, 0, 0, 640, 480, s.endingSceneDC, 0, 0, SRCCOPY);
  }
}
BENCHMARK(BM_EndingSceneCopy);

}  // namespace
