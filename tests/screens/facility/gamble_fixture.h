// The gambling house open to a hand-built party: each member a human on its own side with
// its own record, and frames run in the facility screen's order (the line of a new step,
// the update, the drawing, the wait countdown) with presses on one pad.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "screen/screen_stage.h"
#include "screens/facility/gambling_house.h"
#include "screens/menu_frame.h"
#include "screens/pause/pause_fixture.h"
#include "story/party.h"
#include "story/shop_list.h"
#include "text/speak_chara.h"

namespace gambletest {

class GambleTest : public pausetest::PauseScreenTest {
 protected:
  void SetUp() override {
    pausetest::PauseScreenTest::SetUp();
    screen->screenMode = ScreenModeFacility;
    screen->facilityId = FacilityGamblingHouse;
    screen->gamblingSwitch = 1;
  }

  // Players, then companions, each with `chips` and `money`; the visit starts at step 0.
  void Members(int players, int companions, int chips = 0, int money = 0) {
    screen->playerNum = players;
    screen->comNum = companions;
    for (int m = 0; m < players + companions; ++m) {
      auto* p = new Party();
      p->chips = chips;
      p->money = money;
      screen->parties.push_back(p);
      AddHuman(static_cast<short>(m + 1), m < players ? "ぷれいや" : "なかま").purse = &p->money;
    }
    screen->memberGestures.assign(static_cast<std::size_t>(players + companions), 0);
    screen->memberGestureTimers.assign(static_cast<std::size_t>(players + companions), 0);
    screen->step = 0;
    screen->justOpened = 1;
    screen->operatingPlayer = 0;
  }
  Party& Record(int member) { return *screen->parties[static_cast<std::size_t>(member)]; }

  // One frame; keys on pad `pad`: 'A' punch, 'B' kick, 'S' Start, 'L'/'R'/'U'/'D' the
  // directions pressed, '.' nothing. Gives the cursor sounds started.
  int Key(char key = '.', int pad = 0) {
    if (key != '.') {
      Inputconvert& p = Pad(pad);
      p.punchPush = key == 'A';
      p.kickPush = key == 'B';
      p.startPush = key == 'S';
      p.xPush = key == 'L' ? -1 : key == 'R' ? 1 : 0;
      p.yPush = key == 'U' ? -1 : key == 'D' ? 1 : 0;
    }
    const int before = plat::headless::VirtualSoundStarts();
    RunFrame();
    const int sounds = plat::headless::VirtualSoundStarts() - before;
    plat::headless::AdvanceAudioClock(5000);
    for (Inputconvert* pad : screen->inputs) {
      pad->xPush = pad->yPush = pad->xHold = pad->yHold = 0;
      pad->punchPush = pad->kickPush = pad->startPush = pad->selectPush = 0;
    }
    return sounds;
  }
  // The facility screen's order within a frame, for the gambling house.
  void RunFrame() {
    CScreenStage& s = *screen;
    if (s.justOpened) {
      MenuDeleteWindows(s.messageWindows);
      MenuDeleteWindows(s.talkLines);
      s.MakeGamblingLine();
      s.countdowns[0] = lineTime;
      s.justOpened = 0;
    }
    s.UpdateGamblingHouse();
    if (s.screenMode == ScreenModeFacility) {
      s.DrawChipPanel();
      s.DrawGamblingHouse();
    }
    if (s.gambleWait > 0) --s.gambleWait;
  }
  // One frame per key.
  void Keys(const std::string& keys, int pad = 0) {
    for (char k : keys) Key(k, pad);
  }
  // Frames without presses while the games wait.
  void Wait() {
    while (screen->gambleWait > 0) Key();
    Key();  // the frame that makes the line after the wait
  }

  // The texts of the latest bubble or question.
  std::string Bubble() const { return screen->messageWindows.empty() ? "" : screen->messageWindows.back()->line1; }
  std::string Question() const { return screen->talkLines.empty() ? "" : screen->talkLines.back()->line1; }
  std::string ShopLine(int n) const { return GambleShopLine(*screen, n); }

  int lineTime = 500;  // the message time a new line gets; 0 lets talk steps run on
};

}  // namespace gambletest
