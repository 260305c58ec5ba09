// A computer fighter and its target on a versus stage, set up by hand for one frame of a
// technique action at a time.
#pragma once

#include <algorithm>

#include "com_fixture.h"

class ComTechniqueTest : public ComTest {
 protected:
  void SetUp() override {
    ComTest::SetUp();
    ASSERT_TRUE(LoadDuelStage(0));
    com = AddCom(1, Style());
    harness::FighterSetup setup;
    setup.side = 2;
    foe = h->AddFighter(setup);
    ASSERT_TRUE(com && foe);
    com->target = foe;
    Place(0, 0, 0);
  }

  Status& F() { return *com->chara->status; }
  Status& T() { return *foe->status; }
  Inputconvert& Pad() { return *com->chara->inputconvert; }

  // Fighter standing still at (300, 200, 0) facing `facing`, free and empty-handed; the
  // target still at the offsets given.
  void Place(double dx, double dy, double dz, short facing = 1) {
    for (Status* s : {&F(), &T()}) {
      s->movestate = MoveStand;
      s->moveX = s->moveY = s->moveZ = 0;
      s->attackType = s->takeType = s->carryType = s->hitType = 0;
      s->z = s->topographyZ = s->floatZ = 0;
    }
    F().x = 300, F().y = 200, F().facing = facing;
    T().x = 300 + dx, T().y = 200 + dy, T().z = dz;
  }

  // One frame of the action `id` on a cleared pad.
  void Run(int id) {
    ClearPad();
    com->actionId = id;
    com->RunTechnique();
  }

  void ClearPad() {
    Inputconvert& p = Pad();
    p.xHold = p.xPush = p.yHold = p.yPush = p.backXHold = 0;
    p.punchHold = p.punchPush = p.kickHold = p.kickPush = 0;
    std::fill(p.techniquePush.begin(), p.techniquePush.end(), 0);
    std::fill(p.techniqueHold.begin(), p.techniqueHold.end(), 0);
  }

  bool PadEmpty() {
    const Inputconvert& p = Pad();
    auto zero = [](const std::vector<short>& v) { return std::all_of(v.begin(), v.end(), [](short x) { return !x; }); };
    return !p.xHold && !p.xPush && !p.yHold && !p.yPush && !p.backXHold && !p.punchHold && !p.punchPush &&
           !p.kickHold && !p.kickPush && zero(p.techniquePush) && zero(p.techniqueHold);
  }

  short Pushed(int n) { return Pad().techniquePush[static_cast<std::size_t>(n)]; }
  short Held(int n) { return Pad().techniqueHold[static_cast<std::size_t>(n)]; }

  COMAction* com = nullptr;
  Human* foe = nullptr;
};
