// Movement by tactic: the dead zones of walking and running, backing off, the depth
// detour, fetching and picking up, leaving the screen, calling a weapon and the timers.
#include <algorithm>
#include <cmath>

#include "chara/weapon.h"
#include "move_fixture.h"

namespace {

using MoveApproach = MoveTest;

// Walking toward the target: a running fighter is braked outside the ±8 dead zone and
// stopped inside it; running there is no dead zone.
TEST_F(MoveApproach, DeadZonesAlongXAndDepth) {
  struct Case {
    int runMode;
    double dx;
    short xPush;
  } cases[] = {
      {0, 8, 0}, {0, -8, 0}, {0, 8.5, -1}, {0, -8.5, -1}, {1, 8, 1}, {1, 0, -1}, {1, -3, -1},
  };
  for (const Case& c : cases) {
    Place(*self, 300, 380, 0);
    Place(*other, 300 + c.dx, 390, 0);                                       // beyond the close stop in depth
    if (c.runMode == 0) St(*self).movestate = MoveRun, St(*self).moveX = 3;  // braked against its motion
    self->runMode = c.runMode;
    self->tactic = ComTacticApproach;
    ClearPad(*self);
    self->MoveByTactic();
    EXPECT_EQ(Pad(*self).xPush, c.xPush) << c.runMode << " " << c.dx;
  }
  // Depth: inside ±8 the depth keys are let go.
  for (double dy : {8.0, -8.0}) {
    Place(*other, 400, 380 + dy, 0);
    self->runMode = 0;
    Pad(*self).yHold = Pad(*self).yPush = 5;
    self->MoveByTactic();
    EXPECT_EQ(Pad(*self).yHold, 0) << dy;
    EXPECT_EQ(Pad(*self).yPush, 0) << dy;
  }
}

TEST_F(MoveApproach, BackOffStepsBackWhileFacingAhead) {
  self->tactic = ComTacticApproach;
  for (short back : {short{20}, short{-20}}) {
    ClearPad(*self);
    self->backOff = back;
    self->MoveByTactic();
    EXPECT_EQ(Pad(*self).backXHold, back > 0 ? -1 : 1);
    EXPECT_EQ(Pad(*self).xHold, 0);
    EXPECT_EQ(Pad(*self).xPush, 0);
  }
}

// A way blocked along x starts a depth detour of 120..239 frames that keeps its length
// while blocked and shrinks to nine tenths on an open frame.
TEST_F(MoveApproach, DepthDetourAroundABlock) {
  self->tactic = ComTacticApproach;
  self->blockedAhead = true;
  self->MoveByTactic();
  const int start = std::abs(self->depthDetour);
  EXPECT_GE(start, 120);
  EXPECT_LE(start, 239);
  self->blockedAhead = false;
  self->depthDetour = 200;
  self->MoveByTactic();
  EXPECT_EQ(self->depthDetour, 180);
}

using MoveFetch = MoveTest;

// A broad object (box width 8.5 or more) must lie under the fighter's middle; a narrow
// one may be up to 8 beside it.
TEST_F(MoveFetch, PickUpReach) {
  Weapon* object = h->AddWeapon(WeaponLongSword, 500, 380);
  ASSERT_NE(object, nullptr);
  Feed(*self);
  struct Case {
    short boxWidth;
    double middleFromLeftEdge;  // fighter's middle minus the object's x
    bool grabs;
  } cases[] = {
      {9, -1, false}, {9, 1, true},   {9, 17, true}, {9, 18, false},
      {8, -7, true},  {8, -8, false}, {8, 23, true}, {8, 24, false},
  };
  for (const Case& c : cases) {
    Status& o = *object->status;
    Place(o, 500, 380, 0);
    o.boxWidth = c.boxWidth;
    o.holdStatus = nullptr;
    Place(*self, 500 + c.middleFromLeftEdge - St(*self).boxWidth, 380, 0);
    self->tactic = ComTacticFetch;
    self->objectTarget = object;
    self->voiceCooldown = 0;
    self->weaponFetched = false;
    ClearPad(*self);
    self->MoveByTactic();
    const bool pressed = Pad(*self).punchPush == 1 || Pad(*self).kickPush == 1;
    EXPECT_EQ(pressed, c.grabs) << c.boxWidth << " " << c.middleFromLeftEdge;
    EXPECT_EQ(self->weaponFetched, c.grabs);
    EXPECT_EQ(self->voiceCooldown, c.grabs ? 20 : 0);
  }
}

// Too high an object is jumped for only beyond 64; one below steps aside instead.
TEST_F(MoveFetch, ObjectAboveOrBelow) {
  Weapon* object = h->AddWeapon(WeaponLongSword, 500, 380);
  ASSERT_NE(object, nullptr);
  Feed(*self);
  for (double dz : {64.0, 65.0, -5.0}) {
    Place(*object->status, 500, 380, 0);
    object->status->z = 100 + dz;
    Place(*self, 500 + object->status->boxWidth - St(*self).boxWidth, 380, 100);
    self->tactic = ComTacticFetch;
    self->objectTarget = object;
    self->voiceCooldown = 0;
    self->jumpPlan = ComJumpNone;
    self->sideStep = 0;
    self->sideStepTimer = 5;  // running already: the side step draws nothing more
    ClearPad(*self);
    self->MoveByTactic();
    EXPECT_EQ(Pad(*self).punchPush + Pad(*self).kickPush, 0) << dz;
    EXPECT_EQ(self->jumpPlan, dz > 64 ? ComJumpFull : ComJumpNone) << dz;
    if (dz < 0) {
      EXPECT_EQ(self->sideStep != 0, self->draw < 8);
    }
  }
}

// What is not a loose object is never chased: it is dropped and a run is only stopped.
TEST_F(MoveFetch, NoLooseObjectIsDropped) {
  self->tactic = ComTacticFetch;
  self->objectTarget = other->chara;
  St(*self).movestate = MoveRun;
  self->MoveByTactic();
  EXPECT_EQ(self->objectTarget, nullptr);
  EXPECT_EQ(Pad(*self).xPush, -1);
  EXPECT_FALSE(self->weaponFetched);
}

using MoveLeave = MoveTest;

// Leaving, the fighter is removed the frame its screen x passes -32 or 640, with the
// loose object it holds.
TEST_F(MoveLeave, RemovedOffScreenWithItsObject) {
  Weapon* object = h->AddWeapon(WeaponLongSword, 500, 380);
  ASSERT_NE(object, nullptr);
  struct Case {
    double screenX;
    bool removed;
  } cases[] = {{-31.98, false}, {-32, true}, {-40, true}, {639.98, false}, {640, true}, {0, false}};
  for (const Case& c : cases) {
    St(*self).removed = object->status->removed = false;
    St(*self).takeStatus = object->status;
    self->tactic = ComTacticLeave;
    St(*self).screenX = c.screenX;
    ClearPad(*self);
    self->MoveByTactic();
    EXPECT_EQ(St(*self).removed, c.removed) << c.screenX;
    EXPECT_EQ(object->status->removed, c.removed) << c.screenX;
  }
  St(*self).takeStatus = nullptr;
}

TEST_F(MoveLeave, RunsAwayFromTheTarget) {
  self->tactic = ComTacticLeave;
  for (double dx : {50.0, 0.0, -50.0}) {
    Place(*other, 300 + dx, 380, 0);
    ClearPad(*self);
    self->MoveByTactic();
    EXPECT_EQ(Pad(*self).xPush, dx >= 0 ? -1 : 1) << dx;
  }
}

// On the wide versus stage, so that the screen's edges lie inside the grid.
class MoveCallWeapon : public MoveTest {
 protected:
  int StageNo() const override { return 2; }
};

// Open sides decide the way out: one open side whatever the target's side, both open
// away from the target (left when level with it), both shut to the left; a column
// outside the grid counts as a wall.
TEST_F(MoveCallWeapon, LeavesThroughAnOpenSide) {
  Stage& stage = *h->stage;
  const int width = stage.mapWidth;
  if (width < 44 || stage.heightMap.empty()) GTEST_SKIP() << "stage too narrow: " << width;
  // Scrolled so that the screen's left column is 2 and its right edge column 42.
  const double scroll = -16.0 * (2 - stage.outsideLeft);
  struct Case {
    bool leftOpen, rightOpen;
    double dx;
    short xPush;
  } cases[] = {
      {true, true, 40, -1},   {true, true, -40, 1},    {true, true, 0, -1},    {false, true, 40, 1},
      {true, false, -40, -1}, {false, false, -40, -1}, {false, false, 40, -1},
  };
  for (const Case& c : cases) {
    {
      Stage::TerrainEdit edit = stage.EditTerrain();
      std::ranges::fill(edit.heights.Cells(), std::int16_t{0});
      for (std::size_t r = 0; r < edit.heights.size(); ++r) {
        if (!c.leftOpen) edit.heights[r][1] = 500;
        if (!c.rightOpen) edit.heights[r][43] = 600;
      }
    }
    self->SetScroll(scroll);
    Place(*other, 300 + c.dx, 380, 0);
    self->tactic = ComTacticCallWeapon;
    ClearPad(*self);
    self->MoveByTactic();
    EXPECT_EQ(Pad(*self).xPush, c.xPush) << c.leftOpen << c.rightOpen << " " << c.dx;
  }
  // Scrolled so that the columns beyond the left edge fall off the grid: shut.
  std::ranges::fill(stage.EditTerrain().heights.Cells(), std::int16_t{0});
  self->SetScroll(-16.0 * (1 - stage.outsideLeft));
  Place(*other, 340, 380, 0);
  self->tactic = ComTacticCallWeapon;
  ClearPad(*self);
  self->MoveByTactic();
  EXPECT_EQ(Pad(*self).xPush, 1);
}

TEST_F(MoveCallWeapon, OffScreenWithFreeHandsCallsTheWeapon) {
  self->calledWeapon = WeaponBomb;
  for (double screenX : {0.0, -32.0, 640.0}) {
    St(*self).wantedWeapon = 0;
    St(*self).weaponRequest = false;
    St(*self).screenX = screenX;
    self->tactic = ComTacticCallWeapon;
    self->weaponFetched = false;
    self->MoveByTactic();
    const bool called = screenX != 0.0;
    EXPECT_EQ(St(*self).weaponRequest, called) << screenX;
    EXPECT_EQ(St(*self).wantedWeapon, called ? WeaponBomb : 0) << screenX;
    EXPECT_EQ(self->tactic, called ? ComTacticApproach : ComTacticCallWeapon) << screenX;
    EXPECT_EQ(self->weaponFetched, called);
  }
}

using MoveTimers = MoveTest;

TEST_F(MoveTimers, RedrawnWhenRunOutThenCounted) {
  self->replanTimer = 1;
  self->tacticTimer = 5;
  self->sideStepTimer = 0;
  self->specialCooldown = 2;
  self->CountTimers();
  EXPECT_EQ(self->replanTimer, 0);
  EXPECT_EQ(self->tacticTimer, 4);
  EXPECT_EQ(self->sideStepTimer, 0);
  EXPECT_EQ(self->specialCooldown, 1);
  EXPECT_GE(self->actionTimer, 9);
  EXPECT_LE(self->actionTimer, 28);
  EXPECT_GE(self->intentTimer, 179);
  EXPECT_LE(self->intentTimer, 418);
  self->CountTimers();
  EXPECT_GE(self->replanTimer, 59);
  EXPECT_LE(self->replanTimer, 178);
}

}  // namespace
