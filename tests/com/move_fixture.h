// Two computer fighters on a versus stage for the movement, threat and following tests:
// `self` moves, `other` is its target; no route is planned (another fighter has planned
// this frame), so only the probes and the stage itself steer.
#pragma once

#include <algorithm>

#include "chara/chara.h"
#include "com_fixture.h"

class MoveTest : public ComTest {
 protected:
  void SetUp() override {
    ComTest::SetUp();
    ASSERT_TRUE(LoadDuelStage(StageNo()));
    self = AddCom(1, Style());
    other = AddCom(2, Style());
    ASSERT_TRUE(self && other);
    self->target = other->chara;
    Feed(*self);
    g_routePlannedThisFrame = true;
    Place(*self, 300, 380, 0);
    Place(*other, 400, 380, 0);
  }
  void TearDown() override {
    g_routePlannedThisFrame = false;
    ComTest::TearDown();
  }

  virtual int StageNo() const { return 0; }  // the versus stage the fighters stand on

  static Status& St(COMAction& com) { return *com.chara->status; }
  static Inputconvert& Pad(COMAction& com) { return *com.chara->inputconvert; }
  // Puts a fighter at rest on its ground at (x, y, z), facing right.
  static void Place(COMAction& com, double x, double y, double z) { Place(*com.chara->status, x, y, z); }
  static void Place(Status& s, double x, double y, double z) {
    s.x = x;
    s.y = y;
    s.z = s.topographyZ = z;
    s.floatZ = 0;
    s.moveX = s.moveY = s.moveZ = 0;
    s.pushX = s.pushY = 0;
    s.movestate = MoveStand;
    s.facing = 1;
    s.screenX = 320;
    s.hitType = 0;
  }
  // Clears the pad as the think does before its stages.
  static void ClearPad(COMAction& com) {
    Inputconvert& p = Pad(com);
    for (short* v : {&p.xHold, &p.xPush, &p.yHold, &p.yPush, &p.backXHold, &p.backXPush, &p.punchHold, &p.punchPush,
                     &p.kickHold, &p.kickPush})
      *v = 0;
    std::fill(p.techniquePush.begin(), p.techniquePush.end(), 0);
  }

  COMAction* self = nullptr;
  COMAction* other = nullptr;
};
