// Hostile stage files within the stage size limit, each in turn in the real program beside
// the shipped stage it was made from: the versus pages walked to a match of eight computer
// fighters on that stage, its load timed, its peak memory read and its frames of play
// timed against the shipped stage's.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WinMain.h"
#include "e2e/duel_walk.h"
#include "e2e/e2e_harness.h"
#include "platform/headless/headless.h"
#include "platform/timing.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/versus/duel_setup.h"
#include "support/stage_bloat.h"
#include "support/stage_crowd.h"
#include "title_run/title_run.h"

namespace fs = std::filesystem;

namespace titlerun {

namespace {

// Any stage within the limits loads in at most 2 s and the program's peak stays within
// 256 MB; a frame of play costs at most 3 times a frame on the shipped stage.
constexpr double kLoadTargetMs = 2000;
constexpr long kPeakTargetKb = 256L * 1024;
constexpr double kFrameRatioTarget = 3.0;

constexpr int kDuelStage = 2;
constexpr const char* kStageFile = "DuelStage2.txt";
constexpr int kPlayFrames = 300;  // frames of play timed after the gong
constexpr int kWalkFrameCap = 20000;
// A child that goes past these is stopped: the figure is then a miss.
constexpr std::uint64_t kChildMemoryCap = std::uint64_t{2} << 30;
constexpr unsigned kChildCpuCap = 120;

struct Kind {
  const char* name;
  std::function<std::string(const std::string&)> make;  // the file's text from the shipped one
};

std::vector<Kind> kinds() {
  return {
      {"shipped DuelStage2", [](const std::string& t) { return t; }},
      {"sections sharing 2 M rows", [](const std::string& t) { return StageBloat::SharedRows(t); }},
      {"2 M OBJECTDATA rows", [](const std::string& t) { return StageBloat::ManyObjects(t); }},
      {"MOVESOUND rows naming one sound", [](const std::string& t) { return StageBloat::RepeatedSound(t); }},
      {"TIME 32767 and 160 k MOVE rows", [](const std::string& t) { return StageBloat::TimerTimesMoveRows(t); }},
      {"4096 MOVE rows of 4 M cells a frame", [](const std::string& t) { return StageBloat::TerrainEveryFrame(t); }},
      {"200 x 200 grid, 5000 air objects", [](const std::string&) { return StageCrowd::WideGrid(); }},
      {"2048 x 2048 grid, 1025 air objects", [](const std::string&) { return StageCrowd::HugeGrid(); }},
      {"shipped stage, 5000 air objects more", [](const std::string& t) { return StageCrowd::WithCrowd(t); }},
  };
}

// A fresh game folder whose stage folder holds the build's stages, but `text` as the
// match's stage file.
std::unique_ptr<e2e::GameFolder> stageFolder(const std::string& name, const std::string& text) {
  const fs::path game(VANTORILE_GAME_DIR);
  auto folder = FreshGameFolder(name);
  const fs::path stages = folder->dir() / "Stages";
  fs::remove(stages);
  fs::create_directory(stages);
  for (const auto& e : fs::directory_iterator(game / "Stages"))
    if (e.path().filename() != kStageFile) fs::create_symlink(e.path(), stages / e.path().filename());
  std::ofstream(stages / kStageFile, std::ios::binary) << text;
  return folder;
}

enum class Phase { Walk, Loading, FirstPlay, Countdown, Fighting };

struct StageRun {
  e2e::DuelWalk walk;
  Phase phase = Phase::Walk;
  int frame = 0;
  bool choosing = false;  // the stage page was on screen at the last hook
  double loadStart = 0;
  double loadMs = 0;
  double frameAt = 0;
  std::vector<double> frames;
};
StageRun g_run;

// Walks the versus pages. The load runs from the frame that leaves the stage page to the
// end of the first frame of play; after the gong each frame is timed. The hook comes
// before each frame, so a frame's time is from its hook to the next, in the processor
// time of the game's thread.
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
      r.walk.stageCursor = e2e::FirstDuelStageCursor(*s) + kDuelStage;
      r.walk.Step(s, r.frame);
      return;
    }
    case Phase::Loading:
      if (s->screenMode == ScreenModePlay) r.phase = Phase::FirstPlay;
      return;
    case Phase::FirstPlay:
      r.loadMs = cpu - r.loadStart;
      r.phase = Phase::Countdown;
      [[fallthrough]];
    case Phase::Countdown:
      if (s->screenMode == ScreenModePlay && s->duelCountdown <= 0) {
        r.phase = Phase::Fighting;
        r.frameAt = cpu;
      }
      return;
    case Phase::Fighting:
      r.frames.push_back(cpu - r.frameAt);
      r.frameAt = cpu;
      if (static_cast<int>(r.frames.size()) >= kPlayFrames || s->screenMode != ScreenModePlay)
        plat::headless::RequestClose();
      return;
  }
}

struct Figures {
  double loadMs = 0;
  double frameMs = 0;
  long peakKb = 0;
  bool played = false;
};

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
  const bool played = g_run.frames.size() >= 30;
  std::printf("%.3f %.4f %ld %d\n", g_run.loadMs, Median(g_run.frames), StatusKb("VmHWM:"), played ? 1 : 0);
  return played ? 0 : 1;
}

int HostileStages(const char* self, int runs) {
  const std::string shipped = StageBloat::ReadStageText(std::string(VANTORILE_GAME_DIR) + "/Stages/" + kStageFile);
  if (shipped.empty()) {
    std::fprintf(stderr, "Stages/%s cannot be read\n", kStageFile);
    return 1;
  }
  std::vector<Kind> all = kinds();
  std::vector<Figures> figures(all.size());
  for (std::size_t k = 0; k < all.size(); ++k) {
    std::string dir;
    {
      const std::string text = all[k].make(shipped);
      dir = stageFolder("hostile_stage_" + std::to_string(k), text)->dir().string();
    }
    std::vector<double> loads, frames;
    long peak = 0;
    bool played = true;
    for (int r = 0; r < runs; ++r) {
      std::string out;
      int status = 0;
      double load = 0, frame = 0;
      long peakKb = 0;
      int ok = 0;
      if (!ChildOutput(self, {"hostile-stage-run", dir.c_str()}, out, &status) ||
          std::sscanf(LastLine(out), "%lf %lf %ld %d", &load, &frame, &peakKb, &ok) != 4 || !ok) {
        std::fprintf(stderr, "  %s, run %d: no match was played (%s)\n", all[k].name, r + 1,
                     WIFSIGNALED(status) ? "stopped by a signal" : "ended early");
        played = false;
        break;
      }
      loads.push_back(load);
      frames.push_back(frame);
      peak = std::max(peak, peakKb);
      std::printf("  %s, run %d: load %.1f ms, frame %.3f ms, peak %ld kB\n", all[k].name, r + 1, load, frame, peakKb);
    }
    figures[k] = {Median(loads), Median(frames), peak, played};
  }
  const double reference = figures[0].frameMs;
  bool missed = false;
  std::printf("\nstage file                          load (<= %.0f ms)   peak (<= %ld MB)   frame (<= %.1fx shipped)\n",
              kLoadTargetMs, kPeakTargetKb / 1024, kFrameRatioTarget);
  for (std::size_t k = 0; k < all.size(); ++k) {
    const Figures& f = figures[k];
    if (!f.played) {
      std::printf("%-36s not played, MISSED\n", all[k].name);
      missed = true;
      continue;
    }
    const double ratio = reference > 0 ? f.frameMs / reference : 0;
    const bool miss = f.loadMs > kLoadTargetMs || f.peakKb > kPeakTargetKb || ratio > kFrameRatioTarget;
    missed = missed || miss;
    std::printf("%-36s %8.1f ms        %6ld MB          %.3f ms = %.2fx%s\n", all[k].name, f.loadMs, f.peakKb / 1024,
                f.frameMs, ratio, miss ? "  MISSED" : "");
  }
  return missed ? 2 : 0;
}

}  // namespace titlerun
