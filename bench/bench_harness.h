// The stage harness as the benchmarks build it: headless, from the game folder, with
// eight fighters at their versus stand points.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "support/body_harness.h"

namespace bench {

// Loads versus stage `stageNo` with its pictures and puts up sides 1 to 8, each setup
// first passed through `adjust`.
inline harness::BodyHarness* EightFighters(int stageNo, const char* pictures,
                                           const std::function<void(harness::FighterSetup&)>& adjust) {
  setenv("VANTORILE_BACKEND", "headless", 0);
  std::filesystem::current_path(VANTORILE_GAME_DIR);
  auto* made = new harness::BodyHarness();
  made->LoadStage(stageNo, 0, true, pictures);
  for (short side = 1; side <= 8; ++side) {
    harness::FighterSetup setup;
    setup.side = side;
    if (adjust) adjust(setup);
    made->AddFighter(setup);
  }
  return made;
}

}  // namespace bench
