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
// Medians are printed; time on an idle machine.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "WinMain.h"
#include "e2e/duel_walk.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/timing.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"

extern char** environ;

namespace {

double nowMs(clockid_t id) {
  timespec t{};
  clock_gettime(id, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

long statusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::size_t n = std::strlen(field);
  while (std::getline(in, line))
    if (line.compare(0, n, field) == 0) return std::atol(line.c_str() + n + 1);
  return -1;
}

// The real clock, which also tells the parent when the first picture is out.
class ProbeClock : public plat::Clock {
 public:
  int signalFd = -1;
  DWORD now() override {
    probe();
    return static_cast<DWORD>(static_cast<long long>(nowMs(CLOCK_MONOTONIC)));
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
  const double cpu = nowMs(CLOCK_PROCESS_CPUTIME_ID);
  if (g_frames > 60) g_frameCpu.push_back(cpu - g_cpuAt);  // after the title has settled
  g_cpuAt = cpu;
  if (++g_frames == g_limit) plat::headless::RequestClose();
}

int runGame(plat::Clock* clock) {
  ::setenv("VANTORILE_BACKEND", "headless", 1);
  plat::SetClock(clock);
  ConstructGlobals();
  const int result = WinMain(nullptr, nullptr, nullptr, 1);
  DestroyGlobals();
  return result;
}

int frames(int count) {
  plat::VirtualClock clock(100000);
  g_limit = count;
  SetFrameHook(&countFrame);
  runGame(&clock);
  double sum = 0;
  for (double v : g_frameCpu) sum += v;
  const double mean = g_frameCpu.empty() ? 0.0 : sum / static_cast<double>(g_frameCpu.size());
  std::printf("title frames: %d, CPU per frame median %.3f ms, mean %.3f ms\n", g_frames, median(g_frameCpu), mean);
  return 0;
}

int memory(int seconds) {
  ProbeClock clock;
  g_limit = seconds * 60;
  SetFrameHook(&countFrame);
  runGame(&clock);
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
    g_span.cpuMs = -nowMs(CLOCK_PROCESS_CPUTIME_ID);
    g_span.wallMs = -nowMs(CLOCK_MONOTONIC);
  }
  if (g_frames == g_limit) {
    g_span.cpuMs += nowMs(CLOCK_PROCESS_CPUTIME_ID);
    g_span.wallMs += nowMs(CLOCK_MONOTONIC);
    plat::headless::RequestClose();
  }
}

int cpuUse(int seconds) {
  g_limit = kSettledFrames + seconds * 60;
  SetFrameHook(&timeSpanFrame);
  runGame(nullptr);
  if (g_frames < g_limit || g_span.wallMs <= 0) return 1;
  const double frames = g_limit - kSettledFrames;
  std::printf(
      "title at the real frame rate: %.1f%% of one core over %.1f s (%.1f frames a second, %.3f ms CPU a frame)\n",
      100.0 * g_span.cpuMs / g_span.wallMs, g_span.wallMs / 1000.0, frames * 1000.0 / g_span.wallMs,
      g_span.cpuMs / frames);
  return 0;
}

void reportMemory() {
  std::printf("after %d frames: VmRSS %ld kB, VmHWM %ld kB\n", g_frames, statusKb("VmRSS"), statusKb("VmHWM"));
}

int startup(const char* self, int runs) {
  std::vector<double> times;
  for (int r = 0; r < runs; ++r) {
    int fds[2];
    if (pipe(fds) != 0) return 1;
    const std::string fd = std::to_string(fds[1]);
    char* argv[] = {const_cast<char*>(self), const_cast<char*>("first-frame"), const_cast<char*>(fd.c_str()), nullptr};
    const double start = nowMs(CLOCK_MONOTONIC);
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, argv, environ) != 0) return 1;
    close(fds[1]);
    char byte = 0;
    const bool got = read(fds[0], &byte, 1) == 1;
    const double took = nowMs(CLOCK_MONOTONIC) - start;
    close(fds[0]);
    waitpid(child, nullptr, 0);
    if (!got) {
      std::fprintf(stderr, "run %d: no frame\n", r);
      return 1;
    }
    times.push_back(took);
  }
  std::printf("start to first title frame: median %.1f ms, best %.1f ms over %d runs\n", median(times),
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
      m.cpuStart = nowMs(CLOCK_PROCESS_CPUTIME_ID);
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
  m.cpu = nowMs(CLOCK_PROCESS_CPUTIME_ID) - m.cpuStart;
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
  runGame(&clock);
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
    int fds[2];
    if (pipe(fds) != 0) return 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char* argv[] = {const_cast<char*>(self), const_cast<char*>("match-run"),
                    const_cast<char*>(ticksOnly ? "tick" : "drawn"), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    if (spawned != 0) return 1;
    waitpid(child, nullptr, 0);
    // The child's last line is its figure.
    const std::size_t line = out.find_last_of('\n', out.size() >= 2 ? out.size() - 2 : 0);
    double cpu = 0;
    int finished = 0;
    const char* figure = out.c_str() + (line == std::string::npos ? 0 : line + 1);
    if (std::sscanf(figure, "%d %lf %d", &ticks, &cpu, &finished) != 3 || !finished || cpu <= 0) {
      std::fprintf(stderr, "run %d: the match did not reach its result\n", r);
      return 1;
    }
    speeds.push_back(ticks / 60.0 / (cpu / 1000.0));
    std::printf("  run %d: %d ticks, %.1f ms CPU, %.0fx real time\n", r + 1, ticks, cpu, speeds.back());
  }
  const double target = ticksOnly ? kTickTarget : kDrawnTarget;
  const double speed = median(speeds);
  std::printf(
      "match, 8 computers, DuelStage%d, gong to result, %s: %.0fx real time (median of %d; target %.0f or "
      "more%s)\n",
      kDuelStage, ticksOnly ? "play tick alone" : "drawn and presented", speed, runs, target,
      speed < target ? ", MISSED" : "");
  return speed < target ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "frames";
  const int n = argc > 2 ? std::atoi(argv[2]) : 0;
  if (mode == "first-frame") {
    if (chdir(VANTORILE_GAME_DIR) != 0) return 1;
    ProbeClock clock;
    clock.signalFd = n;
    return runGame(&clock);
  }
  if (chdir(VANTORILE_GAME_DIR) != 0) {
    std::perror(VANTORILE_GAME_DIR);
    return 1;
  }
  if (mode == "startup") return startup("/proc/self/exe", n > 0 ? n : 15);
  if (mode == "cpu") return cpuUse(n > 0 ? n : 20);
  if (mode == "match-drawn" || mode == "match-tick")
    return match("/proc/self/exe", mode == "match-tick", n > 0 ? n : 5);
  if (mode == "match-run") return matchRun(argc > 2 && std::string(argv[2]) == "tick");
  if (mode == "memory") {
    memory(n > 0 ? n : 30);
    reportMemory();
    return 0;
  }
  frames(n > 0 ? n : 600);
  reportMemory();
  return 0;
}
