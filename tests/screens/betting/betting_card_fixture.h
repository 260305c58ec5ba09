// The betting house's card and ticket steps on the game's data set: a party of two players
// and a companion set aside with their money, members 0 and 2 taking part, and a frame
// that runs one handler with the pad values given and counts the cursor sounds.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "chara/back.h"
#include "chara/status.h"
#include "platform/headless/script.h"
#include "screen/game_state.h"
#include "screens/betting/betting_steps.h"
#include "screens/facility/facility_pad.h"
#include "screens/title_screen_fixture.h"

namespace bettingcard {

class BettingCardTest : public menutest::MenuScreenTest {
 protected:
  void SetUp() override {
    menutest::MenuScreenTest::SetUp();
    s().playerNum = 2;
    s().comNum = 1;
    s().gamblers = {true, false, true};
    s().memberGestures.assign(3, 0);
    s().memberGestureTimers.assign(3, 0);
    s().betTicketCodes.assign(3, {});
    s().betTicketAmounts.assign(3, {});
    if (s().countdowns.empty()) s().countdowns.resize(2, 0);
    s().countdowns[0] = 100;
    s().screenMode = ScreenModeBetting;
    for (short k = 0; k < 3; ++k) {
      auto* c = new Back(nullptr, nullptr, nullptr, nullptr, k, 0, 0, 0, 0, BackDrawSprite, 0, 0, 0, 8, 8, 8);
      c->status->charaType = CharaTypeHuman;
      c->status->side = static_cast<short>(k + 1);
      c->status->panelIndex = k;
      c->status->name = "あ";
      c->status->purse = &money[k];
      s().savedCharas.push_back(c);
    }
    Serve(0);
  }
  void TearDown() override {
    g_duelActive = 0;
    g_arenaMatch = 0;
    g_duelKind = DuelKindBattle;
    menutest::MenuScreenTest::TearDown();
  }

  CScreenStage& s() { return *screen; }

  // Member `m`'s turn, as the frame's member look-up leaves it.
  void Serve(int m) {
    s().operatingPlayer = m;
    s().currentChara = s().savedCharas[static_cast<std::size_t>(m)];
  }

  // A card of `n` underlings of family row 0, every odds value 25 and every pair 50.
  void Card(int n) {
    s().betCandidateNum = 0;
    s().betEntrants.clear();
    for (int e = 0; e < n; ++e) s().betEntrants.push_back(static_cast<std::int16_t>(e));
    s().betEntrantIsStoryChara.assign(static_cast<std::size_t>(n), false);
    s().winOdds.assign(static_cast<std::size_t>(n), 25);
    s().pairOdds.assign(static_cast<std::size_t>(n * (n - 1) / 2), 50);
    s().duelWeaponChoice.assign(static_cast<std::size_t>(n), 0);
  }

  // A step entered earlier whose entry work has run.
  void At(int step, int cursor = 0) {
    s().step = step;
    s().cursor = cursor;
    s().justOpened = 0;
  }

  // One handler frame with the pad values `pad`; gives the cursor sounds started.
  int Sounds(const std::function<void()>& handler) {
    const int before = plat::headless::VirtualSoundStarts();
    handler();
    const int sounds = plat::headless::VirtualSoundStarts() - before;
    plat::headless::AdvanceAudioClock(5000);
    return sounds;
  }
  int Tickets(const FacilityPad& pad) {
    return Sounds([&] { screen->UpdateTickets(pad); });
  }
  int Greeting(const FacilityPad& pad) {
    return Sounds([&] { screen->UpdateBettingCard(pad); });
  }

  static FacilityPad Push(short x, short y) {
    FacilityPad p;
    p.pushX = p.holdX = x;
    p.pushY = p.holdY = y;
    return p;
  }
  static FacilityPad Decide() {
    FacilityPad p;
    p.buttonA = 1;
    return p;
  }
  static FacilityPad Cancel() {
    FacilityPad p;
    p.buttonB = 1;
    return p;
  }

  int money[3] = {1000, 500, 300};
};

}  // namespace bettingcard
