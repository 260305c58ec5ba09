// A versus battle as the set-up's pages leave it, built by the screen's own match build:
// for the tests and benchmarks that need a match in play without walking the pages.
#pragma once

#include <cstddef>
#include <vector>

#include "screen/screen_stage.h"

namespace harness {

// Every versus character of both tables offered and switched on, in the order the entrant
// list numbers them (first table, then second), with no family and no import. Header-only,
// for the set-up's own tests too.
inline void OfferEveryVersusCharacter(CScreenStage& s) {
  s.duelMainCharas.clear();
  for (std::size_t r = 0; r < s.duelCharaData.size(); ++r) s.duelMainCharas.push_back(static_cast<int>(r));
  for (std::size_t r = 0; r < s.duelCharaData2.size(); ++r) s.duelMainCharas.push_back(static_cast<int>(r));
  s.duelMainCharaOn.assign(s.duelMainCharas.size(), true);
  s.duelFamilies.clear();
  s.duelFamilyOn.clear();
  s.importCharaNumbers.assign(8, {});
}

// Every versus character offered (as above); slot k fights as first-table character
// `entrants[k]` on its team by `teamSizes` (a team each when empty); the first `players`
// slots are played by players 1, 2, ... with their pads, the others by the computer at
// the middle difficulty, without handicap skills. The match is built on duel stage
// `duelStage`. False when it cannot be built.
bool StartVersusBattle(CScreenStage& s, int duelStage, const std::vector<int>& entrants, int players,
                       const std::vector<int>& teamSizes = {});

}  // namespace harness
