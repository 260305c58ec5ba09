// The basic actions: their windows at the limits, the leads, busy fighters, the throws,
// the grab in the first take zone and the slope presses.
#include "com/com_basic.h"
#include "com_fixture.h"

namespace {

class ChoiceBasic : public ComPairTest {
 protected:
  void SetUp() override {
    ComPairTest::SetUp();
    ASSERT_TRUE(MakePair(Style()));
    // Both level, at rest, on their ground.
    self->x = 300;
    self->y = 300;
    self->z = them->z = 0;
    self->topographyZ = self->floatZ = 0;
    self->moveX = self->moveY = them->moveX = them->moveY = 0;
    self->movestate = them->movestate = MoveStand;
    self->attackType = self->takeType = self->carryType = self->hitType = 0;
    self->facing = 1;
    them->y = 300;
  }

  // One call of the action `id` on a clean pad.
  void Run(int id) {
    ClearPad();
    com->actionId = id;
    com->RunBasicAction();
  }

  void ClearPad() {
    pad->punchPush = pad->punchHold = pad->kickPush = pad->kickHold = 0;
    pad->xPush = pad->xHold = pad->yPush = pad->yHold = 0;
  }
};

TEST_F(ChoiceBasic, PunchWindowIsInclusiveOnBothFacings) {
  struct Case {
    short facing;
    double dx, dy, dz;
    bool pressed;
  } cases[] = {
      {1, 56, 0, 0, true}, {1, 56.5, 0, 0, false},  {1, -16, 0, 0, true}, {1, -16.5, 0, 0, false},
      {0, 16, 0, 0, true}, {0, 17, 0, 0, false},    {0, -56, 0, 0, true}, {0, -57, 0, 0, false},
      {1, 0, 16, 0, true}, {1, 0, -16.5, 0, false}, {1, 0, 0, -48, true}, {1, 0, 0, -48.5, false},
      {1, 0, 0, 60, true}, {1, 0, 0, 60.5, false},
  };
  for (const Case& c : cases) {
    self->facing = c.facing;
    them->x = self->x + c.dx;
    them->y = self->y + c.dy;
    them->z = c.dz;
    com->actionDone = false;
    Run(ComActionPunch);
    EXPECT_EQ(pad->punchPush == 1, c.pressed) << c.facing << " " << c.dx << " " << c.dy << " " << c.dz;
    EXPECT_EQ(com->actionDone, c.pressed) << c.facing << " " << c.dx << " " << c.dy << " " << c.dz;
  }
}

TEST_F(ChoiceBasic, LeadsOfTargetAndRunnerAndJumper) {
  // The target walks away: 10 frames of its velocity count.
  them->x = self->x + 50;
  them->moveX = 1;
  Run(ComActionPunch);
  EXPECT_FALSE(com->actionDone);
  // A runner leads along x by ten frames of its own velocity, not in depth.
  self->movestate = MoveRun;
  self->moveX = 1;
  self->moveY = 2;
  Run(ComActionPunch);
  EXPECT_TRUE(com->actionDone);
  them->y = self->y + 16;
  com->actionDone = false;
  Run(ComActionPunch);
  EXPECT_TRUE(com->actionDone);
  // A jumper leads in depth too: 36 less 20 is in line, -5 less 20 is not.
  self->movestate = MoveJump;
  them->y = self->y + 36;
  com->actionDone = false;
  Run(ComActionPunch);
  EXPECT_TRUE(com->actionDone);
  them->y = self->y - 5;
  Run(ComActionPunch);
  EXPECT_FALSE(com->actionDone);
}

TEST_F(ChoiceBasic, BusyFighterWaitsAndKeepsItsReport) {
  them->x = self->x + 20;
  self->attackType = AttackPunch;
  for (bool before : {false, true}) {
    com->actionDone = before;
    Run(ComActionPunch);
    EXPECT_EQ(pad->punchPush, 0);
    EXPECT_EQ(com->actionDone, before);
  }
  // The cancelling skill makes it free again.
  self->skillCancel = true;
  Run(ComActionPunch);
  EXPECT_EQ(pad->punchPush, 1);
}

TEST_F(ChoiceBasic, WeaponReachSwapsPebbleAndDart) {
  // Pebble (11) reaches 7: window (7 + 19) * 2 = 52; iron dart (14) reaches 5: 48.
  struct Case {
    short kind;
    double dx;
    bool pressed;
  } cases[] = {{WeaponPebble, 52, true},
               {WeaponPebble, 53, false},
               {WeaponIronDart, 48, true},
               {WeaponIronDart, 49, false},
               {0, 56, true},
               {0, 57, false}};
  for (const Case& c : cases) {
    self->carryType = c.kind;
    them->x = self->x + c.dx;
    Run(ComActionWeaponStrike);
    EXPECT_EQ(pad->punchPush == 1, c.pressed) << c.kind << " " << c.dx;
  }
  // The iron cutter swings a long sword lower.
  self->carryType = WeaponLongSword;
  them->x = self->x + 10;
  them->z = -60;
  Run(ComActionWeaponStrike);
  EXPECT_FALSE(com->actionDone);
  self->skillIronCutter = true;
  Run(ComActionWeaponStrike);
  EXPECT_TRUE(com->actionDone);
}

TEST_F(ChoiceBasic, ThrowsWaitForTheirMoment) {
  // Nothing held: both throws end at once without a press.
  for (int id : {ComActionThrow, ComActionThrowAhead}) {
    com->actionDone = false;
    Run(id);
    EXPECT_TRUE(com->actionDone);
    EXPECT_EQ(pad->kickPush, 0);
  }
  self->takeType = TakeCarry;
  self->carryType = WeaponRock;
  // The aimed throw waits for the target in line in depth.
  them->x = self->x + 100;
  them->y = self->y + 40;
  Run(ComActionThrow);
  EXPECT_FALSE(com->actionDone);
  them->y = self->y;
  com->intentTimer = 100;
  Run(ComActionThrow);
  EXPECT_TRUE(com->actionDone);
  EXPECT_EQ(pad->kickPush, 1);
  EXPECT_EQ(com->intentTimer, 33);
  // The throw ahead goes on a draw of 0 of five, every call while the target is ahead.
  int throws = 0;
  for (int i = 0; i < 500; ++i) {
    Run(ComActionThrowAhead);
    const bool thrown = pad->kickPush == 1;
    EXPECT_EQ(thrown, com->draw == 0);
    throws += thrown;
  }
  EXPECT_GT(throws, 60);
  EXPECT_LT(throws, 140);
  them->x = self->x - 100;
  Run(ComActionThrowAhead);
  EXPECT_FALSE(com->actionDone);
}

TEST_F(ChoiceBasic, GrabInFirstZonePressesAndSpeaksOnce) {
  self->takeOfferLow = 0;
  Run(ComActionGrabPunch);
  EXPECT_FALSE(com->actionDone);
  self->takeOfferLow = 1;
  com->voiceCooldown = 0;
  Run(ComActionGrabPunch);
  EXPECT_EQ(pad->punchPush, 1);
  EXPECT_TRUE(com->actionDone);
  EXPECT_EQ(com->voiceCooldown, 20);
  // While the cooldown lasts it presses but is not done.
  com->actionDone = false;
  Run(ComActionGrabPunch);
  EXPECT_EQ(pad->punchPush, 1);
  EXPECT_FALSE(com->actionDone);
}

TEST_F(ChoiceBasic, SlopePressEndsOffItsSlope) {
  // Facing +x on slope 3 there is nothing to do.
  self->groundSlope = 3;
  com->jumpPlan = ComJumpHop;
  Run(ComActionSlopeX);
  EXPECT_TRUE(com->actionDone);
  EXPECT_EQ(com->jumpPlan, ComJumpNone);
  // On slope 8 it presses down and waits.
  self->groundSlope = 8;
  them->x = self->x + 200;
  Run(ComActionSlopeX);
  EXPECT_FALSE(com->actionDone);
  EXPECT_EQ(pad->yPush, 1);
  EXPECT_EQ(pad->yHold, 1);
  // Depth slopes: 11-14 with the target within the walking window, else done.
  self->groundSlope = 12;
  Run(ComActionSlopeDepthA);
  EXPECT_FALSE(com->actionDone);
  EXPECT_EQ(pad->yPush, 0);
  them->x = self->x + 48;
  Run(ComActionSlopeDepthA);
  EXPECT_EQ(pad->yPush, 1);
  Run(ComActionSlopeDepthB);
  EXPECT_TRUE(com->actionDone);
}

TEST_F(ChoiceBasic, FlyingKickWithKungFu) {
  self->skillKungFu = true;
  self->movestate = MoveRunJump;
  self->moveX = 2;
  // 70 ahead, less 16 of own lead: 54, the flying window's front.
  them->x = self->x + 70;
  Run(ComActionKick);
  EXPECT_EQ(pad->kickPush, 1);
  EXPECT_EQ(pad->kickHold, 1);
  EXPECT_TRUE(com->actionDone);
  self->skillKungFu = false;
  Run(ComActionKick);  // 70 - 20 = 50: the plain kick
  EXPECT_EQ(pad->kickHold, 0);
  EXPECT_EQ(pad->kickPush, 1);
}

TEST_F(ChoiceBasic, UnknownIdPressesNothing) {
  for (int id : {-5, 15, 99}) {
    com->actionDone = true;
    Run(id);
    EXPECT_TRUE(com->actionDone);
    EXPECT_EQ(pad->punchPush + pad->kickPush + pad->yHold, 0);
  }
  Run(ComActionNone);
  EXPECT_FALSE(com->actionDone);
}

}  // namespace
