// The character select as the hub opens it: a list of versus characters of the first table,
// one fighter slot per entry of the choices, and one frame of the page at a time.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/inputconvert.h"
#include "engine/keyinput.h"
#include "platform/headless/script.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/menu_frame.h"
#include "screens/title_screen_fixture.h"
#include "screens/versus/duel_setup.h"

namespace selecttest {

class DuelSelectTest : public menutest::MenuScreenTest {
 protected:
  // `entrants` versus characters, all of style 0; slot i of `players` starts on entrant i.
  void Open(int entrants, std::vector<std::int16_t> players, std::vector<int> teams = {}) {
    screen->screenMode = ScreenModeDuelSetup;
    screen->step = DuelPageCharaSelect;
    screen->duelMainCharas.clear();
    screen->duelMainCharaOn.clear();
    for (int e = 0; e < entrants; ++e) {
      screen->duelMainCharas.push_back(e);
      screen->duelMainCharaOn.push_back(true);
    }
    if (screen->duelCharaData.size() < static_cast<std::size_t>(entrants))
      screen->duelCharaData.resize(static_cast<std::size_t>(entrants), std::vector<std::int16_t>(12, 0));
    for (auto& row : screen->duelCharaData) row[4] = 0;
    screen->duelCharaNames.resize(screen->duelCharaData.size());
    screen->duelCharaData2.clear();
    screen->duelFamilies.clear();
    screen->duelFamilyOn.clear();
    screen->importCharaNumbers.assign(8, {});
    screen->duelFighterPlayers = players;
    const int n = static_cast<int>(players.size());
    screen->duelCharaChoice.clear();
    for (int i = 0; i < n; ++i) screen->duelCharaChoice.push_back(i < entrants ? i : entrants - 1);
    screen->duelWeaponChoice.assign(players.size(), 0);
    screen->duelTeamSizes = teams.empty() ? std::vector<int>(players.size(), 1) : teams;
    screen->playerNum = 0;
    for (std::int16_t p : players) screen->playerNum = std::max<int>(screen->playerNum, p);
    screen->duelFighterNum = n;
    screen->operatingPlayer = screen->pageCursor = screen->cursor = 0;
    screen->duelCharaRoulette = 0;
    screen->duelSameChara = 0;
    SetStyle(0, 0);
  }

  // The weapon rate and mask of style 0 (mood 0).
  void SetStyle(int rate, int mask) {
    if (screen->comStyles.empty()) screen->comStyles.resize(1);
    auto& row = screen->comStyles[0];
    if (row.size() < static_cast<std::size_t>(ComStyleColumnCount)) row.resize(ComStyleColumnCount, 0);
    row[ComStyleWeaponRate] = static_cast<std::int16_t>(rate);
    row[ComStyleWeaponMask] = static_cast<std::int16_t>(mask);
  }

  // One frame of the page's logic with the presses of `press`; the number of cursor sounds.
  int Select(const std::function<void()>& press = {}) {
    if (press) press();
    const int before = plat::headless::VirtualSoundStarts();
    screen->UpdateDuelCharaSelect(MenuReadInput(*screen));
    const int sounds = plat::headless::VirtualSoundStarts() - before;
    plat::headless::AdvanceAudioClock(5000);
    for (Inputconvert* pad : screen->inputs) {
      pad->xPush = pad->yPush = pad->xHold = pad->yHold = 0;
      pad->punchPush = pad->kickPush = pad->startPush = pad->selectPush = 0;
    }
    g_pKeyinput->ClearEdges();
    return sounds;
  }
  int Press(int pad, short Inputconvert::*button, short value = 1) {
    return Select([=, this] { Pad(pad).*button = value; });
  }

  int Choice(int slot) const { return screen->duelCharaChoice[static_cast<std::size_t>(slot)]; }
  int Weapon(int slot) const { return screen->duelWeaponChoice[static_cast<std::size_t>(slot)]; }
};

}  // namespace selecttest
