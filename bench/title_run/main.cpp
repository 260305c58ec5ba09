// Times the real program on the title screen, headless, from the game folder:
//   vantorile_title_run frames [N]    CPU per frame over N frames (virtual clock, no waits)
//   vantorile_title_run startup [R]   process start to the first presented frame, R runs
//   vantorile_title_run memory [S]    resident memory after S seconds at the real frame rate
//   vantorile_title_run cpu [S]       share of one core over S seconds at the real frame rate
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
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/timing.h"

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
  if (mode == "memory") {
    memory(n > 0 ? n : 30);
    reportMemory();
    return 0;
  }
  frames(n > 0 ? n : 600);
  reportMemory();
  return 0;
}
