// A player fighter who knows every technique, standing on flat ground, with its own pad;
// Frame() runs the frame as the play tick does around the action.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "chara/human.h"
#include "chara/human_construct_fixture.h"
#include "chara/status.h"
#include "engine/inputconvert.h"

class ActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.reset(MakeFighter(FighterArgs().Player(1, &pad).Techniques({255})));
    s = h->status;
    s->facing = 1;
    s->z = s->topographyZ = 0;
  }
  // Presses are for one frame; held values stay until changed.
  void Frame() {
    h->CountDown();
    if (collisions) collisions(*s);
    h->Action();
    pad.xPush = pad.yPush = pad.punchPush = pad.kickPush = pad.punchPull = pad.kickPull = 0;
    pad.backXPush = pad.backYPush = 0;
  }
  void Punch() { pad.punchPush = pad.punchHold = 1; }
  void Kick() { pad.kickPush = pad.kickHold = 1; }
  void Release() { pad.punchHold = pad.kickHold = 0; }
  void ForgetAll() { s->techniques.assign(s->techniques.size(), 0); }
  bool Pushed(int n) const { return pad.techniquePush[n] != 0; }

  // Writes what this frame's collisions write, between the countdown and the action.
  std::function<void(Status&)> collisions;
  Inputconvert pad;
  std::unique_ptr<Human> h;
  Status* s = nullptr;
};
