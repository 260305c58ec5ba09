// A versus battle as the set-up's pages leave it, built by the screen's own match build:
// for the tests and benchmarks that need a match in play without walking the pages.
#pragma once

#include <cstddef>
#include <vector>

#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/versus/duel_settings.h"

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

// A versus set-up as its pages leave it up to the hub, every slot played by the computer:
// the kind, the teams (their sizes in slot order add up to the slots), a series' matches,
// the twelve settings in the settings page's order, the forty handicap skills and which
// families take part (one flag per family of FAMILYDATA).
struct VersusSetup {
  int kind = DuelKindBattle;
  std::vector<int> teamSizes{1, 1};
  short matches = 1;
  int settings[DuelSettingRows] = {};
  std::vector<bool> skills = std::vector<bool>(HandicapSkillCount, false);
  std::vector<bool> familiesOn;
};

// Every versus character and every family offered, as a player who has unlocked them all
// finds them, every character taking part and the families as `setup` says; the pages'
// choices as `setup` leaves them; then the hub's way to the character select (its entrant
// test, the settings coming into force), Start there (every slot's character and weapon
// drawn as the page draws them) and the match built on entry `stageEntry` of the stage page
// (the story areas first, counted from 0). False when the hub refuses the set-up or the
// match cannot be built.
bool StartDrawnVersusMatch(CScreenStage& s, int stageEntry, const VersusSetup& setup);

// A continuous series goes on from its result screen: the first pad's confirm there, then
// the same stage again. False when the match was no series or its last match, or when the
// next one cannot be built.
bool NextSeriesMatch(CScreenStage& s, int stageEntry);

}  // namespace harness
