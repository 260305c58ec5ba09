// The millisecond clock of the game (winmm timeGetTime) and Sleep, over a clock that
// tests can replace with a virtual one.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// Milliseconds since the clock's start, wrapping around at 2^32.
DWORD timeGetTime();
// Waits `milliseconds` (a virtual clock advances instead of waiting).
void Sleep(DWORD milliseconds);

namespace plat {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DWORD now() = 0;
  virtual void sleep(DWORD milliseconds) = 0;
};

// A clock that only moves when told to: sleeping advances it by the time slept, and
// every reading can advance it by a fixed step (so that a loop that polls it moves on).
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(DWORD start = 0, DWORD stepPerRead = 0) : now_(start), step_(stepPerRead) {}
  DWORD now() override {
    DWORD t = now_;
    now_ += step_;  // unsigned: wraps like the real counter
    return t;
  }
  void sleep(DWORD milliseconds) override {
    now_ += milliseconds;
    slept_ += milliseconds;
    ++sleeps_;
  }
  void set(DWORD t) { now_ = t; }
  void advance(DWORD ms) { now_ += ms; }
  void setStepPerRead(DWORD ms) { step_ = ms; }
  std::uint64_t totalSlept() const { return slept_; }
  int sleepCalls() const { return sleeps_; }

 private:
  DWORD now_;
  DWORD step_;
  std::uint64_t slept_ = 0;
  int sleeps_ = 0;
};

// Replaces the clock of timeGetTime and Sleep (null restores the real clock). The
// clock is not owned.
void SetClock(Clock* clock);
Clock* CurrentClock();

}  // namespace plat
