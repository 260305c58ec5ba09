// Hostile stage files within the stage size limit, each in turn in the real program beside
// the shipped stage it was made from: the versus pages walked to a match of eight computer
// fighters on that stage, its load timed, its peak memory read and its frames of play
// timed against the shipped stage's. A stage that adds stage files also has the start-up
// catalogue timed against reading the same files.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "WinMain.h"
#include "e2e/duel_walk.h"
#include "e2e/e2e_harness.h"
#include "engine/settings.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/timing.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_load.h"
#include "screens/versus/duel_setup.h"
#include "stage/stage.h"
#include "support/stage_bloat.h"
#include "support/stage_crowd.h"
#include "support/stage_hostile.h"
#include "title_run/title_run.h"

namespace fs = std::filesystem;

namespace titlerun {

namespace {

using HostileStage::Case;

// Any stage within the limits loads in at most 2 s and the program's peak stays within
// 256 MB; a frame of play costs at most its case's ratio (3, or 16 at the raised object
// limits) times a frame on the shipped stage, and no frame of play after the first takes
// longer than a frame at 60 fps. The start-up catalogue of a folder of large stage files
// costs at most 10 times reading them.
constexpr double kLoadTargetMs = 2000;
constexpr long kPeakTargetKb = 256L * 1024;
constexpr double kWorstFrameTargetMs = 16.7;
constexpr double kCatalogueRatioTarget = 10.0;

constexpr int kPlayFrames = 300;  // frames of play timed after the gong
constexpr int kWalkFrameCap = 20000;
// Play that takes longer than this in all is cut short: its figures are then a miss, and
// its case is not run again.
constexpr double kPlayCpuBudgetMs = 20000;
// A child that goes past these is stopped: the figure is then a miss.
constexpr std::uint64_t kChildMemoryCap = std::uint64_t{2} << 30;
constexpr unsigned kChildCpuCap = 120;

// The stage file's text made by `make` from the shipped one.
Case textKind(const char* name, std::function<std::string(const std::string&)> make, double ratio = 3) {
  return {name, ratio, false, nullptr, [make](const fs::path& game, const std::string& shipped) {
            HostileStage::WriteFile(game / HostileStage::kStageFile, make(shipped));
          }};
}

// The shipped stage first (the reference), then the files that multiply at load or crowd
// every frame, then the cases of the moving terrain, the raised limits, the pictures, the
// sound and the catalogue.
std::vector<Case> kinds() {
  std::vector<Case> all = {
      textKind("shipped DuelStage2", [](const std::string& t) { return t; }),
      // These two fill the scenery and air object rows to their raised limits.
      textKind(
          "sections sharing 2 M rows", [](const std::string& t) { return StageBloat::SharedRows(t); }, 16),
      textKind(
          "2 M OBJECTDATA rows", [](const std::string& t) { return StageBloat::ManyObjects(t); }, 16),
      textKind("MOVESOUND rows naming one sound", [](const std::string& t) { return StageBloat::RepeatedSound(t); }),
      textKind("TIME 32767 and 160 k MOVE rows",
               [](const std::string& t) { return StageBloat::TimerTimesMoveRows(t); }),
      textKind("4096 MOVE rows of a 1024 x 1024 grid a frame",
               [](const std::string& t) { return StageBloat::TerrainEveryFrame(t); }),
      textKind("200 x 200 grid, 5000 air objects", [](const std::string&) { return StageCrowd::WideGrid(); }),
      textKind("1024 x 1024 grid, 1025 air objects", [](const std::string&) { return StageCrowd::HugeGrid(); }),
      textKind("shipped stage, 5000 air objects more", [](const std::string& t) { return StageCrowd::WithCrowd(t); }),
  };
  for (Case& c : HostileStage::Cases()) all.push_back(std::move(c));
  return all;
}

enum class Phase { Walk, Loading, FirstPlay, Countdown, Fighting };

struct StageRun {
  e2e::DuelWalk walk;
  Phase phase = Phase::Walk;
  int frame = 0;
  bool choosing = false;  // the stage page was on screen at the last hook
  double loadStart = 0;
  double loadMs = 0;
  double playStart = 0;
  double frameAt = 0;
  double worstMs = 0;  // the longest frame of play after the first
  bool cutShort = false;
  std::vector<double> frames;
};
StageRun g_run;

// Walks the versus pages. The load runs from the frame that leaves the stage page to the
// end of the first frame of play; every later frame of play is timed, and those after the
// gong give the median. The hook comes before each frame, so a frame's time is from its
// hook to the next, in the processor time of the game's thread.
void stageFrame() {
  StageRun& r = g_run;
  CScreenStage* s = g_pScreen;
  const double cpu = NowMs(CLOCK_THREAD_CPUTIME_ID);
  if (!s || ++r.frame > kWalkFrameCap) {
    plat::headless::RequestClose();
    return;
  }
  switch (r.phase) {
    case Phase::Walk: {
      const bool onStagePage = s->screenMode == ScreenModeDuelSetup && s->step == DuelPageStageSelect;
      if (r.choosing && !onStagePage) {
        r.phase = Phase::Loading;
        return;
      }
      r.choosing = onStagePage;
      r.loadStart = cpu;
      r.walk.stageCursor = e2e::FirstDuelStageCursor(*s) + HostileStage::kDuelStage;
      r.walk.Step(s, r.frame);
      return;
    }
    case Phase::Loading:
      if (s->screenMode == ScreenModePlay) r.phase = Phase::FirstPlay;
      return;
    case Phase::FirstPlay:
      r.loadMs = cpu - r.loadStart;
      r.playStart = r.frameAt = cpu;
      r.phase = Phase::Countdown;
      break;
    case Phase::Countdown:
    case Phase::Fighting: {
      const double ms = cpu - r.frameAt;
      r.frameAt = cpu;
      r.worstMs = std::max(r.worstMs, ms);
      if (r.phase == Phase::Fighting) r.frames.push_back(ms);
      if (static_cast<int>(r.frames.size()) >= kPlayFrames || s->screenMode != ScreenModePlay) {
        plat::headless::RequestClose();
        return;
      }
      if (cpu - r.playStart > kPlayCpuBudgetMs) {
        r.cutShort = true;
        plat::headless::RequestClose();
        return;
      }
      break;
    }
  }
  if (r.phase == Phase::Countdown && s->screenMode == ScreenModePlay && s->duelCountdown <= 0)
    r.phase = Phase::Fighting;
}

struct Figures {
  double loadMs = 0;
  double frameMs = 0;
  double worstMs = 0;
  long peakKb = 0;
  double catalogueMs = 0;
  double readMs = 0;
  bool played = false;
  bool cutShort = false;
};

// The best of each figure over the runs.
void takeBest(Figures& best, const Figures& run, bool first) {
  if (first) {
    best = run;
    return;
  }
  best.loadMs = std::min(best.loadMs, run.loadMs);
  best.frameMs = std::min(best.frameMs, run.frameMs);
  best.worstMs = std::min(best.worstMs, run.worstMs);
  best.peakKb = std::min(best.peakKb, run.peakKb);
  best.catalogueMs = std::min(best.catalogueMs, run.catalogueMs);
  best.readMs = std::min(best.readMs, run.readMs);
}

// The stage files the catalogue reads, in its order: each story stage's areas from the
// first stage on, up to the first stage or area missing, then the duel stages.
std::vector<std::string> catalogueFiles() {
  std::vector<std::string> files;
  auto exists = [](const std::string& p) { return fs::is_regular_file(p); };
  for (int stage = 0; exists("Stages/Stage" + std::to_string(stage) + "-0.txt"); ++stage)
    for (int area = 0;; ++area) {
      const std::string path = "Stages/Stage" + std::to_string(stage) + "-" + std::to_string(area) + ".txt";
      if (!exists(path)) break;
      files.push_back(path);
    }
  for (int duel = 0; exists("Stages/DuelStage" + std::to_string(duel) + ".txt"); ++duel)
    files.push_back("Stages/DuelStage" + std::to_string(duel) + ".txt");
  return files;
}

}  // namespace

int HostileStageRun(const char* dir) {
  if (chdir(dir) != 0) {
    std::perror(dir);
    return 1;
  }
  StageBloat::CapFurtherMemory(kChildMemoryCap);
  StageBloat::CapCpuSeconds(kChildCpuCap);
  plat::VirtualClock clock(100000);
  plat::headless::setKeepingFrames(false);
  g_run.walk.fighters = 8;
  g_run.walk.players = 0;
  SetFrameHook(&stageFrame);
  RunGame(&clock);
  const bool played = g_run.frames.size() >= 30 || (g_run.cutShort && g_run.worstMs > 0);
  const double median = Median(g_run.frames.empty() ? std::vector<double>{g_run.worstMs} : g_run.frames);
  std::printf("%.3f %.4f %.3f %ld %d %d\n", g_run.loadMs, median, g_run.worstMs, StageBloat::StatusKb("VmHWM:"),
              played ? 1 : 0, g_run.cutShort ? 1 : 0);
  return played ? 0 : 1;
}

int CatalogueRun(const char* dir) {
  // The screen is built where it finds no table; the catalogue is then read in `dir`.
  const fs::path empty = fs::path(dir).parent_path() / ("catalogue_empty_" + std::to_string(::getpid()));
  fs::create_directories(empty);
  if (chdir(empty.c_str()) != 0) return 1;
  // What the screen misses there is no news.
  if (!std::freopen("/dev/null", "w", stderr)) return 1;
  ::setenv("VANTORILE_BACKEND", "headless", 1);
  ConstructGlobals();
  g_drawMode = 1;
  auto* screen = new CScreenStage();
  if (chdir(dir) != 0) return 1;
  fs::remove_all(empty);
  const double start = NowMs(CLOCK_THREAD_CPUTIME_ID);
  Tables::LoadStageCatalogue(*screen);
  const double catalogue = NowMs(CLOCK_THREAD_CPUTIME_ID) - start;
  // The same files read whole, one after the other, as the catalogue reads them: into one
  // buffer that starts empty and grows with the first file.
  const std::vector<std::string> files = catalogueFiles();
  std::string buffer;
  std::size_t bytes = 0;
  const double readStart = NowMs(CLOCK_THREAD_CPUTIME_ID);
  for (const std::string& path : files) {
    const std::optional<std::string_view> read = plat::ReadFileBytesInto(path, StageFileMaxBytes, buffer);
    if (read) bytes += read->size();
  }
  const double read = NowMs(CLOCK_THREAD_CPUTIME_ID) - readStart;
  std::printf("%.3f %.3f %zu %zu\n", catalogue, read, files.size(), bytes);
  std::fflush(stdout);
  std::_Exit(0);  // the screen's teardown is not what is measured
}

int HostileStages(const char* self, int runs, const std::string& only) {
  const std::string shipped =
      StageBloat::ReadStageText(std::string(VANTORILE_GAME_DIR) + "/" + HostileStage::kStageFile);
  if (shipped.empty()) {
    std::fprintf(stderr, "%s cannot be read\n", HostileStage::kStageFile);
    return 1;
  }
  const fs::path game(VANTORILE_GAME_DIR);
  std::vector<Case> all = kinds();
  // The shipped stage stays first: it is what the others are measured against.
  if (!only.empty())
    all.erase(std::remove_if(all.begin() + 1, all.end(),
                             [&](const Case& c) { return c.name.find(only) == std::string::npos; }),
              all.end());
  std::vector<Figures> figures(all.size());
  for (std::size_t k = 0; k < all.size(); ++k) {
    const Case& c = all[k];
    const double began = NowMs(CLOCK_MONOTONIC);
    // A fresh game folder whose Stages and Sounds are folders of their own, the case
    // written into it; it goes with all it holds once the case is timed.
    const std::unique_ptr<e2e::GameFolder> folder = FreshGameFolder("hostile_stage_" + std::to_string(k));
    const fs::path dir = folder->dir();
    HostileStage::OwnFolder(dir, game, "Stages");
    HostileStage::OwnFolder(dir, game, "Sounds");
    c.write(dir, shipped);
    Figures& best = figures[k];
    for (int r = 0; r < runs; ++r) {
      std::string out;
      int status = 0;
      Figures f;
      int ok = 0, cut = 0;
      if (!ChildOutput(self, {"hostile-stage-run", dir.c_str()}, out, &status) ||
          std::sscanf(LastLine(out), "%lf %lf %lf %ld %d %d", &f.loadMs, &f.frameMs, &f.worstMs, &f.peakKb, &ok,
                      &cut) != 6 ||
          !ok) {
        std::fprintf(stderr, "  %s, run %d: no match was played (%s)\n", c.name.c_str(), r + 1,
                     WIFSIGNALED(status) ? "stopped by a signal" : "ended early");
        best.played = false;
        break;
      }
      f.cutShort = cut != 0;
      if (c.catalogue) {
        std::string timed;
        if (!ChildOutput(self, {"catalogue-run", dir.c_str()}, timed) ||
            std::sscanf(LastLine(timed), "%lf %lf", &f.catalogueMs, &f.readMs) != 2) {
          std::fprintf(stderr, "  %s, run %d: the catalogue was not timed\n", c.name.c_str(), r + 1);
          f.catalogueMs = 1e9;
          f.readMs = 1;
        }
      }
      f.played = true;
      takeBest(best, f, r == 0);
      best.cutShort = best.cutShort || f.cutShort;
      std::printf("  %s, run %d: load %.1f ms, frame %.3f ms, worst %.2f ms, peak %ld kB%s", c.name.c_str(), r + 1,
                  f.loadMs, f.frameMs, f.worstMs, f.peakKb, f.cutShort ? " (play cut short)" : "");
      if (c.catalogue) std::printf(", catalogue %.1f ms against %.1f ms reading", f.catalogueMs, f.readMs);
      std::printf("\n");
      std::fflush(stdout);
      if (f.cutShort) break;  // a miss beyond doubt; the next runs would take as long
    }
    std::printf("  (%s: %.0f s)\n", c.name.c_str(), (NowMs(CLOCK_MONOTONIC) - began) / 1000.0);
  }
  const double reference = figures[0].frameMs;
  bool missed = false;
  std::printf(
      "\nbest of %d runs; targets: load <= %.0f ms CPU, peak <= %ld MB, frame <= 3x shipped (16x at the raised "
      "object limits), worst frame after the first <= %.1f ms, catalogue <= %.0fx reading\n",
      runs, kLoadTargetMs, kPeakTargetKb / 1024, kWorstFrameTargetMs, kCatalogueRatioTarget);
  std::printf("%-48s %10s %8s %10s %9s %8s %10s\n", "stage file", "load ms", "peak MB", "frame ms", "x shipped",
              "worst ms", "catalogue");
  for (std::size_t k = 0; k < all.size(); ++k) {
    const Figures& f = figures[k];
    const Case& c = all[k];
    if (!f.played) {
      std::printf("%-48s not played, MISSED\n", c.name.c_str());
      missed = true;
      continue;
    }
    const double ratio = reference > 0 ? f.frameMs / reference : 0;
    const double catalogueRatio = c.catalogue && f.readMs > 0 ? f.catalogueMs / f.readMs : 0;
    std::string misses;
    if (f.loadMs > kLoadTargetMs) misses += " load";
    if (f.peakKb > kPeakTargetKb) misses += " peak";
    if (ratio > c.frameRatio || f.cutShort) misses += " frame";
    if (f.worstMs > kWorstFrameTargetMs) misses += " worst";
    if (catalogueRatio > kCatalogueRatioTarget) misses += " catalogue";
    missed = missed || !misses.empty();
    char catalogue[32] = "";
    if (c.catalogue) std::snprintf(catalogue, sizeof catalogue, "%.2fx", catalogueRatio);
    std::printf("%-48s %10.1f %8ld %10.3f %8.2fx %8.2f %10s%s%s%s\n", c.name.c_str(), f.loadMs, f.peakKb / 1024,
                f.frameMs, ratio, f.worstMs, catalogue, f.cutShort ? "  (cut short)" : "",
                misses.empty() ? "" : "  MISSED:", misses.c_str());
  }
  // The worst of each family of generated cases, by median and by longest frame.
  for (const char* family : {"air-object layouts", "terrain scripts"}) {
    const Case* slowest = nullptr;
    const Case* longest = nullptr;
    double slowestMs = 0, longestMs = 0;
    int generated = 0;
    for (std::size_t k = 0; k < all.size(); ++k) {
      if (all[k].generated == nullptr || std::string(all[k].generated) != family || !figures[k].played) continue;
      ++generated;
      if (!slowest || figures[k].frameMs > slowestMs) slowest = &all[k], slowestMs = figures[k].frameMs;
      if (!longest || figures[k].worstMs > longestMs) longest = &all[k], longestMs = figures[k].worstMs;
    }
    if (generated > 0)
      std::printf("\nworst of %d generated %s: median %.2fx shipped (%s), longest frame %.2f ms (%s)\n", generated,
                  family, reference > 0 ? slowestMs / reference : 0, slowest->name.c_str(), longestMs,
                  longest->name.c_str());
  }
  return missed ? 2 : 0;
}

}  // namespace titlerun
