// Times the real program on the title screen, headless, from the game folder:
//   vantorile_title_run frames [N]    CPU per frame over N frames (virtual clock, no waits)
//   vantorile_title_run startup [R]   process start to the first presented frame, R runs
//   vantorile_title_run memory [S]    resident memory after S seconds at the real frame rate
//   vantorile_title_run cpu [S]       share of one core over S seconds at the real frame rate
//   vantorile_title_run match-drawn [R]  a versus match of eight computer fighters on the
//   vantorile_title_run match-tick [R]   third duel stage, set up through the versus pages
//                                        and timed (CPU) from the gong to the result, R runs
//                                        each in its own process: every frame drawn and
//                                        presented, or the play ticks alone, back to back
//   vantorile_title_run slot-list [R]    the load screen's first frame (its slot list read
//                                        and drawn), reached from the title, with eight
//                                        saves just under the size limit beside eight
//                                        ordinary ones; R runs of each, each in its own
//                                        process and game folder
//   vantorile_title_run hostile-stages [R [NAME]]  stage files within the size limit that
//                                        multiply at load or crowd every frame, or move
//                                        terrain, fill the raised object limits, hold
//                                        pictures at the size limit, spell one large
//                                        sound apart or crowd the stage folder, each
//                                        beside the shipped stage: load time, peak
//                                        memory and frames of a match of eight computer
//                                        fighters (and the start-up catalogue against
//                                        reading its files), R runs of each in its own
//                                        process, the best of them; only the cases
//                                        whose name holds NAME, if given
// Medians are printed; time on an idle machine.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "WinMain.h"
#include "e2e/duel_walk.h"
#include "e2e/e2e_harness.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/timing.h"
#include "run_folder.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/save/save_file.h"
#include "support/stage_bloat.h"
#include "title_run/title_run.h"

namespace {

// The real clock, which also tells the parent when the first picture is out.
class ProbeClock : public plat::Clock {
 public:
  int signalFd = -1;
  DWORD now() override {
    probe();
    return static_cast<DWORD>(static_cast<long long>(titlerun::NowMs(CLOCK_MONOTONIC)));
  }
  void sleep(DWORD ms) override {
    probe();
    timespec t{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    nanosleep(&t, nullptr);
  }

 private:
  void probe() {
    if (signalFd < 0 || plat::headless::presentedCount() == 0) return;
    const char byte = 1;
    if (write(signalFd, &byte, 1) != 1) std::perror("write");
    _exit(0);  // the parent only waits for the first frame
  }
};

int g_frames = 0;
int g_limit = 0;
double g_cpuAt = 0;
std::vector<double> g_frameCpu;

void countFrame() {
  const double cpu = titlerun::NowMs(CLOCK_PROCESS_CPUTIME_ID);
  if (g_frames > 60) g_frameCpu.push_back(cpu - g_cpuAt);  // after the title has settled
  g_cpuAt = cpu;
  if (++g_frames == g_limit) plat::headless::RequestClose();
}

int frames(int count) {
  plat::VirtualClock clock(100000);
  g_limit = count;
  SetFrameHook(&countFrame);
  titlerun::RunGame(&clock);
  double sum = 0;
  for (double v : g_frameCpu) sum += v;
  const double mean = g_frameCpu.empty() ? 0.0 : sum / static_cast<double>(g_frameCpu.size());
  std::printf("title frames: %d, CPU per frame median %.3f ms, mean %.3f ms\n", g_frames, titlerun::Median(g_frameCpu),
              mean);
  return 0;
}

int memory(int seconds) {
  ProbeClock clock;
  g_limit = seconds * 60;
  SetFrameHook(&countFrame);
  titlerun::RunGame(&clock);
  return 0;
}

// The title at the real frame rate (the real clock), timed from the second second on,
// after the start-up: the CPU the frames and the waits between them take.
struct Span {
  double cpuMs = 0, wallMs = 0;
};
Span g_span;
constexpr int kSettledFrames = 60;

void timeSpanFrame() {
  if (++g_frames == kSettledFrames) {
    g_span.cpuMs = -titlerun::NowMs(CLOCK_PROCESS_CPUTIME_ID);
    g_span.wallMs = -titlerun::NowMs(CLOCK_MONOTONIC);
  }
  if (g_frames == g_limit) {
    g_span.cpuMs += titlerun::NowMs(CLOCK_PROCESS_CPUTIME_ID);
    g_span.wallMs += titlerun::NowMs(CLOCK_MONOTONIC);
    plat::headless::RequestClose();
  }
}

int cpuUse(int seconds) {
  g_limit = kSettledFrames + seconds * 60;
  SetFrameHook(&timeSpanFrame);
  titlerun::RunGame(nullptr);
  if (g_frames < g_limit || g_span.wallMs <= 0) return 1;
  const double frames = g_limit - kSettledFrames;
  std::printf(
      "title at the real frame rate: %.1f%% of one core over %.1f s (%.1f frames a second, %.3f ms CPU a frame)\n",
      100.0 * g_span.cpuMs / g_span.wallMs, g_span.wallMs / 1000.0, frames * 1000.0 / g_span.wallMs,
      g_span.cpuMs / frames);
  return 0;
}

void reportMemory() {
  std::printf("after %d frames: VmRSS %ld kB, VmHWM %ld kB\n", g_frames, StageBloat::StatusKb("VmRSS"),
              StageBloat::StatusKb("VmHWM"));
}

int startup(const char* self, int runs) {
  std::vector<double> times;
  for (int r = 0; r < runs; ++r) {
    int fds[2];
    if (pipe(fds) != 0) return 1;
    const std::string fd = std::to_string(fds[1]);
    char* argv[] = {const_cast<char*>(self), const_cast<char*>("first-frame"), const_cast<char*>(fd.c_str()), nullptr};
    const double start = titlerun::NowMs(CLOCK_MONOTONIC);
    pid_t child = 0;
    if (bench::SpawnChild(&child, self, nullptr, argv) != 0) return 1;
    close(fds[1]);
    char byte = 0;
    const bool got = read(fds[0], &byte, 1) == 1;
    const double took = titlerun::NowMs(CLOCK_MONOTONIC) - start;
    close(fds[0]);
    bench::WaitChild(child, nullptr);
    if (!got) {
      std::fprintf(stderr, "run %d: no frame\n", r);
      return 1;
    }
    times.push_back(took);
  }
  std::printf("start to first title frame: median %.1f ms, best %.1f ms over %d runs\n", titlerun::Median(times),
              *std::min_element(times.begin(), times.end()), runs);
  return 0;
}

// ---- the versus match ----
// How fast the match must run, as times real time (60 ticks a second), from the gong to
// the result: with every frame drawn and presented, and with the play tick alone.
constexpr double kDrawnTarget = 100;
constexpr double kTickTarget = 500;
constexpr int kDuelStage = 2;
constexpr int kTickCap = 60 * 60 * 10;  // ten minutes of play: the match is stuck

struct MatchRun {
  e2e::DuelWalk walk;
  bool ticksOnly = false;
  bool fighting = false;
  bool done = false;
  int frame = 0;
  int ticks = 0;
  double cpuStart = 0;
  double cpu = 0;
};
MatchRun g_match;

// Walks the versus pages to the match; from the gong on, counts the play frames (or runs
// the play ticks back to back) until the result.
void matchFrame() {
  MatchRun& m = g_match;
  CScreenStage* s = g_pScreen;
  ++m.frame;
  if (m.done || !s) return;
  if (!m.fighting) {
    if (s->screenMode == ScreenModePlay && g_duelActive && s->duelCountdown <= 0) {
      m.fighting = true;
      m.cpuStart = titlerun::NowMs(CLOCK_PROCESS_CPUTIME_ID);
    } else {
      m.walk.stageCursor = e2e::FirstDuelStageCursor(*s) + kDuelStage;
      m.walk.Step(s, m.frame);
      if (m.frame > 20000) plat::headless::RequestClose();
      return;
    }
  }
  if (m.ticksOnly) {
    while (s->screenMode == ScreenModePlay && m.ticks < kTickCap) {
      g_routePlannedThisFrame = false;
      s->RunPlay();
      ++m.ticks;
    }
  } else if (s->screenMode == ScreenModePlay && m.ticks < kTickCap) {
    ++m.ticks;  // this frame plays a tick
    return;
  }
  m.cpu = titlerun::NowMs(CLOCK_PROCESS_CPUTIME_ID) - m.cpuStart;
  m.done = true;
  plat::headless::RequestClose();
}

// One match in this process; prints "ticks cpu-ms finished".
int matchRun(bool ticksOnly) {
  plat::VirtualClock clock(100000);
  g_match.ticksOnly = ticksOnly;
  g_match.walk.fighters = 8;
  g_match.walk.players = 0;
  g_match.walk.weaponLimit = 8;
  // Nothing here looks at the pictures: each is presented and counted, not kept.
  plat::headless::setKeepingFrames(false);
  SetFrameHook(&matchFrame);
  titlerun::RunGame(&clock);
  const bool finished = g_match.done && g_match.ticks < kTickCap;
  std::printf("%d %.3f %d\n", g_match.ticks, g_match.cpu, finished ? 1 : 0);
  return finished ? 0 : 1;
}

// Runs `runs` matches of one kind, each in a child process, and prints their median speed
// beside its target; 2 when the target is missed.
int match(const char* self, bool ticksOnly, int runs) {
  std::vector<double> speeds;
  int ticks = 0;
  for (int r = 0; r < runs; ++r) {
    std::string out;
    if (!titlerun::ChildOutput(self, {"match-run", ticksOnly ? "tick" : "drawn"}, out)) return 1;
    // The child's last line is its figure.
    double cpu = 0;
    int finished = 0;
    if (std::sscanf(titlerun::LastLine(out), "%d %lf %d", &ticks, &cpu, &finished) != 3 || !finished || cpu <= 0) {
      std::fprintf(stderr, "run %d: the match did not reach its result\n", r);
      return 1;
    }
    speeds.push_back(ticks / 60.0 / (cpu / 1000.0));
    std::printf("  run %d: %d ticks, %.1f ms CPU, %.0fx real time\n", r + 1, ticks, cpu, speeds.back());
  }
  const double target = ticksOnly ? kTickTarget : kDrawnTarget;
  const double speed = titlerun::Median(speeds);
  std::printf(
      "match, 8 computers, DuelStage%d, gong to result, %s: %.0fx real time (median of %d; target %.0f or "
      "more%s)\n",
      kDuelStage, ticksOnly ? "play tick alone" : "drawn and presented", speed, runs, target,
      speed < target ? ", MISSED" : "");
  return speed < target ? 2 : 0;
}

// ---- the slot list ----
// The load screen's first frame reads the eight slots' summaries and draws the list; with
// saves just under the size limit it may cost at most this many times the same frame with
// ordinary saves.
constexpr double kSlotListTarget = 2.0;
constexpr std::size_t kSlotListFrames = 30;  // first frames timed in each run

// A party row as the save screen writes it.
std::string charaRow(const std::string& name, int side, int level) {
  std::string row = "," + name + ", 3, " + std::to_string(side);
  for (int k = 0; k < 10; ++k) row += ", " + std::to_string(level + k);
  return row + ", 50, 60, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 300, 0,-12-140-151-,-7-, 1, 2, 3, 4,\r\n";
}

// The sections after the party, as a story well under way writes them.
std::string restOfSave() {
  std::string text = "#OUTDATASTART#\r\n";
  for (int i = 0; i < 12; ++i) text += charaRow("さしすせそ", 0, 5 + i);
  text += "#OUTDATAEND#\r\n\r\n#PLAYERDATASTART#\r\n";
  for (int i = 0; i < 4; ++i) text += ", 2000, 12,-13-50-300-,-0-2-, 400,-2-8-,\r\n";
  text += "#PLAYERDATAEND#\r\n\r\n#EFFICACYDATASTART#\r\n,-0-4-,-1-,\r\n#EFFICACYDATAEND#\r\n\r\n";
  text += "#ESTABLISHDATASTART#\r\n, 3, 2, 1, 0, 6, 2, 1, 1, 2, 3, 4, 1,\r\n#ESTABLISHDATAEND#\r\n\r\n";
  text +=
      "#CHANGEDATASTART#\r\n, 0, 2, 4, 5,\r\n#CHANGEDATAEND#\r\n\r\n#AREADATASTART#\r\n, 3, "
      "1,\r\n#AREADATAEND#\r\n\r\n";
  std::string flags = "-";
  for (int f = 0; f < 400; f += 2) flags += std::to_string(f) + "-";
  text += "#EVENTDATASTART#\r\n, 1, 0, 0, 6, 1, -10-20-, -30-40-, -1-2-, " + flags + ", -1-2-, -4-0-, -6-,\r\n";
  return text + "#EVENTDATAEND#\r\n\r\n#EXPANDEVENTDATASTART#\r\n, 1,\r\n#EXPANDEVENTDATAEND#\r\n";
}

// A party as the story writes it: each member on the side of its slot (1 to 4), the
// members waiting at home on side 0.
std::string ordinarySave() {
  std::string text = "123456-7890123456789\r\n#CHARADATASTART#\r\n";
  const char* names[] = {"とらきち", "おはな", "ぶんぞう", "Ⅱせい", "かきくけこ", "あいう"};
  for (int i = 0; i < 6; ++i) text += charaRow(names[i], i < 4 ? i + 1 : 0, 8 + i);
  return text + "#CHARADATAEND#\r\n\r\n" + restOfSave();
}

// 261,000 party rows of ", " (fewer if they would not fit), as a damaged or hostile file
// may hold, and the rest of an ordinary save: just under the limit.
std::string nearLimitSave() {
  std::string text = "123456-7890123456789\r\n#CHARADATASTART#\r\n";
  const std::string rest = "#CHARADATAEND#\r\n\r\n" + restOfSave();
  const std::size_t rows = std::min<std::size_t>(261000, (SaveFileMaxBytes - text.size() - rest.size()) / 4);
  for (std::size_t i = 0; i < rows; ++i) text += ", \r\n";
  return text + rest;
}

// A fresh game folder with eight save files of `bytes`.
std::unique_ptr<e2e::GameFolder> slotFolder(const char* name, const std::string& bytes) {
  auto folder = titlerun::FreshGameFolder(name);
  for (int slot = 0; slot < SaveSlotCount; ++slot)
    std::ofstream(folder->dir() / SaveSlotPath(slot), std::ios::binary) << bytes;
  return folder;
}

struct SlotListRun {
  int frame = 0;
  int lastTap = 0;
  bool timing = false;
  double cpuAt = 0;
  std::vector<double> firstFrames;
};
SlotListRun g_slots;

// From the title, "つづきから" and back with B, again and again; each frame that opens the
// list is timed, from this hook to the next (the frame, its picture shown, the messages
// between), in the processor time of the game's thread.
void slotListFrame() {
  SlotListRun& r = g_slots;
  CScreenStage* s = g_pScreen;
  ++r.frame;
  const double cpu = titlerun::NowMs(CLOCK_THREAD_CPUTIME_ID);
  if (r.timing) r.firstFrames.push_back(cpu - r.cpuAt);
  r.timing = false;
  if (!s || r.firstFrames.size() == kSlotListFrames || r.frame > 20000) {
    plat::headless::RequestClose();
    return;
  }
  if (s->screenMode == ScreenModeLoad && s->justOpened) {
    r.timing = true;
    r.cpuAt = titlerun::NowMs(CLOCK_THREAD_CPUTIME_ID);
    return;
  }
  if (r.frame < kSettledFrames || r.frame - r.lastTap < 3) return;
  r.lastTap = r.frame;
  if (s->screenMode == ScreenModeTitle) {
    plat::headless::TapKey(s->cursor == 1 ? e2e::kP1A : (s->cursor < 1 ? e2e::kP1Down : e2e::kP1Up));
  } else if (s->screenMode == ScreenModeLoad) {
    plat::headless::TapKey(e2e::kP1B);
  }
}

// One run in the folder `dir`; prints "median-ms frames".
int slotListRun(const char* dir) {
  if (chdir(dir) != 0) {
    std::perror(dir);
    return 1;
  }
  plat::VirtualClock clock(100000);
  plat::headless::setKeepingFrames(false);
  SetFrameHook(&slotListFrame);
  titlerun::RunGame(&clock);
  std::printf("%.4f %zu\n", titlerun::Median(g_slots.firstFrames), g_slots.firstFrames.size());
  return g_slots.firstFrames.size() == kSlotListFrames ? 0 : 1;
}

// `runs` runs with ordinary saves and as many with near-limit ones, taking turns; prints
// both medians and their ratio beside the target, and gives 2 when the target is missed.
int slotList(const char* self, int runs) {
  const std::unique_ptr<e2e::GameFolder> made[2] = {slotFolder("slot_list_ordinary", ordinarySave()),
                                                    slotFolder("slot_list_near_limit", nearLimitSave())};
  const std::string folders[2] = {made[0]->dir().string(), made[1]->dir().string()};
  const char* names[2] = {"eight ordinary saves", "eight saves just under the limit"};
  std::vector<double> times[2];
  for (int r = 0; r < runs; ++r) {
    for (int kind = 0; kind < 2; ++kind) {
      std::string out;
      double ms = 0;
      std::size_t frames = 0;
      if (!titlerun::ChildOutput(self, {"slot-list-run", folders[kind].c_str()}, out) ||
          std::sscanf(titlerun::LastLine(out), "%lf %zu", &ms, &frames) != 2 || frames != kSlotListFrames) {
        std::fprintf(stderr, "run %d, %s: the list did not open %zu times\n", r + 1, names[kind], kSlotListFrames);
        return 1;
      }
      times[kind].push_back(ms);
      std::printf("  run %d, %s: first frame %.3f ms (median of %zu)\n", r + 1, names[kind], ms, frames);
    }
  }
  const double ordinary = titlerun::Median(times[0]), nearLimit = titlerun::Median(times[1]);
  const double ratio = nearLimit / ordinary;
  std::printf("slot list first frame, CPU: %s %.3f ms, %s %.3f ms; ratio %.2f (target %.1f or less%s)\n", names[0],
              ordinary, names[1], nearLimit, ratio, kSlotListTarget, ratio > kSlotListTarget ? ", MISSED" : "");
  return ratio > kSlotListTarget ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "frames";
  const int n = argc > 2 ? std::atoi(argv[2]) : 0;
  if (mode == "first-frame") {
    if (chdir(VANTORILE_GAME_DIR) != 0) return 1;
    ProbeClock clock;
    clock.signalFd = n;
    return titlerun::RunGame(&clock);
  }
  if (chdir(VANTORILE_GAME_DIR) != 0) {
    std::perror(VANTORILE_GAME_DIR);
    return 1;
  }
  // The runs of one figure each, in a process the modes below start.
  if (mode == "match-run") return matchRun(argc > 2 && std::string(argv[2]) == "tick");
  if (mode == "slot-list-run") return argc > 2 ? slotListRun(argv[2]) : 1;
  if (mode == "hostile-stage-run") return argc > 2 ? titlerun::HostileStageRun(argv[2]) : 1;
  if (mode == "catalogue-run") return argc > 2 ? titlerun::CatalogueRun(argv[2]) : 1;
  // The game folders the modes make go into a temporary folder of the run's own, removed
  // when the run ends or a signal stops it; the processes the run started end first.
  const bench::RunFolder scratch("vantorile_title_run");
  if (!scratch.ok()) return 1;
  if (mode == "startup") return startup("/proc/self/exe", n > 0 ? n : 15);
  if (mode == "cpu") return cpuUse(n > 0 ? n : 20);
  if (mode == "match-drawn" || mode == "match-tick")
    return match("/proc/self/exe", mode == "match-tick", n > 0 ? n : 5);
  if (mode == "slot-list") return slotList("/proc/self/exe", n > 0 ? n : 5);
  if (mode == "hostile-stages")
    return titlerun::HostileStages("/proc/self/exe", n > 0 ? n : 3, argc > 3 ? argv[3] : "");
  if (mode == "memory") {
    memory(n > 0 ? n : 30);
    reportMemory();
    return 0;
  }
  frames(n > 0 ? n : 600);
  reportMemory();
  return 0;
}
