// A versus set-up screen on the game's data set whose pages are run one frame at a time
// with a hand-made menu input; each frame gives the number of cursor sounds it started.
#pragma once

#include "platform/headless/script.h"
#include "screen/game_state.h"
#include "screens/menu_frame.h"
#include "screens/title_screen_fixture.h"
#include "screens/versus/duel_setup.h"

namespace duelcounts {

class DuelPageTest : public menutest::MenuScreenTest {
 protected:
  using Page = void (CScreenStage::*)(const MenuInput&);

  void TearDown() override {
    g_duelKind = DuelKindBattle;
    menutest::MenuScreenTest::TearDown();
  }

  int Run(Page page, const MenuInput& in = {}) {
    const int before = plat::headless::VirtualSoundStarts();
    CScreenStage* s = screen;
    (s->*page)(in);
    const int sounds = plat::headless::VirtualSoundStarts() - before;
    plat::headless::AdvanceAudioClock(5000);  // every voice free again
    return sounds;
  }
  static MenuInput Down() { return Input(0, 1); }
  static MenuInput Up() { return Input(0, -1); }
  static MenuInput Right() { return Input(1, 0); }
  static MenuInput Left() { return Input(-1, 0); }
  static MenuInput Input(int x, int y) {
    MenuInput in;
    in.xPush = x;
    in.yPush = y;
    return in;
  }
  static MenuInput Held(int y) {
    MenuInput in;
    in.yHold = y;
    return in;
  }
  static MenuInput Button(int confirm, int back = 0, int start = 0) {
    MenuInput in;
    in.confirm = confirm;
    in.back = back;
    in.start = start;
    return in;
  }
};

}  // namespace duelcounts
