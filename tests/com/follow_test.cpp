// Nothing to fight: facing a finished target, leaving the stage (also without a target),
// and keeping up with a human player at the style's distance.
#include "chara/weapon.h"
#include "move_fixture.h"

namespace {

using FollowWait = MoveTest;

TEST_F(FollowWait, FacesAFinishedTarget) {
  St(*other).hitType = HitDefeated;
  for (const double dx : {-50.0, 50.0}) {
    Place(*other, 300 + dx, 380, 0);
    St(*other).hitType = HitDefeated;
    St(*self).facing = dx > 0 ? 0 : 1;
    ClearPad(*self);
    self->NoFight();
    EXPECT_EQ(Pad(*self).xPush, dx > 0 ? 1 : -1) << dx;
  }
}

using FollowLeave = MoveTest;

// A leaving fighter is removed off screen or once its 1200 frames are spent, with the
// loose object it holds; each frame of leaving uses one of them up.
TEST_F(FollowLeave, RemovedOffScreenOrWhenTimeIsUp) {
  Weapon* object = h->AddWeapon(WeaponLongSword, 500, 380);
  ASSERT_NE(object, nullptr);
  St(*self).suspended = true;
  struct Case {
    double screenX;
    int leaveTimer;
    bool removed;
  } cases[] = {{320, 1200, false}, {-32, 500, true}, {640, 500, true}, {639.98, 500, false}, {320, 0, true}};
  for (const Case& c : cases) {
    St(*self).removed = object->status->removed = false;
    St(*self).takeStatus = object->status;
    St(*self).screenX = c.screenX;
    self->leaveTimer = c.leaveTimer;
    self->NoFight();
    EXPECT_EQ(St(*self).removed, c.removed) << c.screenX << " " << c.leaveTimer;
    EXPECT_EQ(object->status->removed, c.removed) << c.screenX << " " << c.leaveTimer;
    EXPECT_EQ(self->leaveTimer, c.leaveTimer - 1);
  }
  St(*self).takeStatus = nullptr;
}

// Away from the target; with none, toward the nearer edge of the screen.
TEST_F(FollowLeave, WalksAwayOrToTheNearerEdge) {
  St(*self).suspended = true;
  struct Case {
    bool hasTarget;
    double targetDx, screenX;
    short xPush;
  } cases[] = {{true, 30, 100, -1}, {true, 0, 500, -1}, {true, -30, 100, 1}, {false, 0, 100, -1}, {false, 0, 500, 1}};
  for (const Case& c : cases) {
    self->target = c.hasTarget ? other->chara : nullptr;
    Place(*other, 300 + c.targetDx, 380, 0);
    St(*self).screenX = c.screenX;
    ClearPad(*self);
    self->NoFight();
    EXPECT_EQ(Pad(*self).xPush, c.xPush) << c.hasTarget << " " << c.targetDx << " " << c.screenX;
  }
}

using FollowPlayer = MoveTest;

// With distance 2 a companion stands within reach of the player, walks within the near
// band and runs after it beyond; it faces left, running, with the player to its right.
TEST_F(FollowPlayer, StandsWalksOrRunsByDistance) {
  self->target = nullptr;
  self->style[ComStyleDuelObey] = 2;
  St(*other).playerNumber = 1;
  struct Case {
    double dx;
    short xPush;
    short backXHold;  // 7 left alone, 0 cleared by standing
  } cases[] = {{30, 1, 0}, {60, -1, 7}, {300, 1, 7}};
  for (const Case& c : cases) {
    Place(*self, 300, 380, 0);
    St(*self).movestate = MoveRun;
    St(*self).facing = 0;
    Place(*other, 300 + c.dx, 380, 0);
    ClearPad(*self);
    Pad(*self).backXHold = 7;
    self->NoFight();
    EXPECT_EQ(Pad(*self).xPush, c.xPush) << c.dx;
    EXPECT_EQ(Pad(*self).backXHold, c.backXHold) << c.dx;
    EXPECT_EQ(self->inReach, c.dx <= 40) << c.dx;
    EXPECT_EQ(self->bandNear, c.dx <= 80) << c.dx;
  }
  St(*other).playerNumber = 0;  // its pad is its own again
}

TEST_F(FollowPlayer, NobodyToFollowOnlyCountsTheReplanTimer) {
  self->target = nullptr;
  self->actionId = 105;
  self->replanTimer = 10;
  self->jumpPlan = ComJumpFull;
  St(*self).movestate = MoveRun;
  ClearPad(*self);
  self->NoFight();
  EXPECT_EQ(self->actionId, ComActionNone);
  EXPECT_EQ(self->replanTimer, 9);
  EXPECT_EQ(self->jumpPlan, ComJumpFull);
  EXPECT_EQ(Pad(*self).xPush, 0);
}

}  // namespace
