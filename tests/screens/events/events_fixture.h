// The event screens on a loaded stage: the family test stage of play with pads to press and
// the frame order of the game (countdown, screen, bottom windows) for the talk screen.
#pragma once

#include <cstddef>

#include "engine/inputconvert.h"
#include "play/family_fixture.h"
#include "screens/menu_frame.h"

class EventsTest : public FamilyPlayTest {
 protected:
  // Player `player` presses this frame; every other pad is still.
  void press(int player, int x, bool punch, bool kick, int y = 0) {
    for (Inputconvert* pad : s->inputs) {
      pad->xPush = pad->yPush = pad->punchPush = pad->kickPush = pad->selectPush = pad->startPush = 0;
      pad->xHold = pad->yHold = 0;
    }
    Inputconvert& pad = *s->inputs[static_cast<std::size_t>(player)];
    pad.xPush = static_cast<short>(x);
    pad.yPush = static_cast<short>(y);
    pad.punchPush = punch ? 1 : 0;
    pad.kickPush = kick ? 1 : 0;
  }
  void release() { press(0, 0, false, false); }

  // One frame of the talk screen: the countdown lowered, the screen, the HUD's windows.
  void talkFrame() {
    if (!s->countdowns.empty() && s->countdowns[0] > 0) --s->countdowns[0];
    s->RunEventTalk();
    MenuDrawMessageWindows(*s);
  }
};
