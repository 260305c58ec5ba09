#include "platform/timing.h"

#include <time.h>

namespace {

class RealClock : public plat::Clock {
 public:
  DWORD now() override {
    // Milliseconds since the system started, like the Windows counter. (<chrono> is
    // kept out: this code is compiled for CP932 literals.)
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    std::uint64_t ms =
        static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<DWORD>(ms);
  }
  void sleep(DWORD milliseconds) override {
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(milliseconds / 1000u);
    ts.tv_nsec = static_cast<long>(milliseconds % 1000u) * 1000000L;
    while (nanosleep(&ts, &ts) != 0) {
    }
  }
};

RealClock& realClock() {
  static RealClock clock;
  return clock;
}

plat::Clock* g_clock = nullptr;

}  // namespace

namespace plat {

void SetClock(Clock* clock) { g_clock = clock; }
Clock* CurrentClock() { return g_clock ? g_clock : &realClock(); }

}  // namespace plat

DWORD timeGetTime() { return plat::CurrentClock()->now(); }
void Sleep(DWORD milliseconds) { plat::CurrentClock()->sleep(milliseconds); }
