/*
 * Checks the speeds a loose object is given each frame. A test puts an object into one state,
 * writes the inputs into its Status, calls ApplyForces and reads the speeds back from that same
 * Status. ApplyForces works out the speeds and Move then applies them to the position, so tests
 * about position call both in that order for each frame. One-shot flags such as actionStart and
 * objectBounced are cleared by the call that acts on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_fixture.h"
#include "stage/stage.h"

namespace {

// Writes hitType directly and does not go through SetState, so the effects of entering a state,
// such as raising objectBounced and setting count, do not happen. Tests that need them set them by
// hand.
std::unique_ptr<Weapon> InState(short kind, short state, double z = 0, short facing = 0) {
  auto w = MakeWeapon(kind, facing, z);
  w->status->hitType = state;
  return w;
}

TEST(WeaponPhysics, HeldObjectStopsAndKeepsItsLaunchForLater) {
  auto w = InState(WeaponRock, WeaponCarried, 40);
  Status& s = *w->status;
  // Being held takes precedence over the pending launch: the speeds are dropped, but actionStart
  // survives, so the launch frame is still to come after release.
  s.holdType = TakeHolding;
  s.actionStart = true;
  s.moveX = 4, s.moveY = 1, s.moveZ = -2;
  w->ApplyForces();
  EXPECT_EQ(s.moveX, 0);
  EXPECT_EQ(s.moveZ, 0);
  EXPECT_TRUE(s.actionStart);
  EXPECT_EQ(s.previousZ, 40);
}

TEST(WeaponPhysics, NeverSinksBelowItsGround) {
  // Falling onto the ground: the last step is cut to land exactly.
  auto falling = InState(WeaponRock, WeaponLying, 11);
  Status& f = *falling->status;
  f.topographyZ = 10;
  // From 11 down to ground 10 there is room for 10 - 11 = -1, so the -5 is cut to that.
  f.moveZ = -5;
  falling->ApplyForces();
  EXPECT_EQ(f.moveZ, -1);
  falling->Move();
  EXPECT_EQ(f.z, 10);
  // Exactly on the ground: no pull, and a downward speed is dropped.
  falling->ApplyForces();
  EXPECT_EQ(f.moveZ, 0);
  // On a floating object the ground is raised by it.
  auto floating = InState(WeaponBucket, WeaponLying, 12);
  floating->status->floatZ = 10;
  floating->status->moveZ = -8;
  floating->ApplyForces();
  EXPECT_EQ(floating->status->moveZ, -2);
}

// Friction is 0.5 times footing: ice leaves 3 - 0.5 * 2 = 2, sand 3 - 0.5 * 0.7 = 2.65. In the
// last case the plank rests on something floating at 4, so the ice underneath does not count and
// footing is 1.
TEST(WeaponPhysics, FloorGripScalesTheFriction) {
  struct Case {
    short resist;
    double floatZ;
    double footing;
    double moveX;  // a plank bouncing at 3 after one frame of friction 0.5
  } cases[] = {
      {ResistNone, 0, 1.0, 2.5},  {ResistIce, 0, 2.0, 2.0}, {ResistSnow, 0, 0.5, 2.75},
      {ResistSand, 0, 0.7, 2.65}, {ResistIce, 4, 1.0, 2.5},
  };
  for (const Case& c : cases) {
    auto w = InState(WeaponDoorPlank, WeaponBounce, c.floatZ);
    Status& s = *w->status;
    s.floatZ = c.floatZ;
    s.resistType = c.resist;
    s.moveX = 3;
    w->ApplyForces();
    EXPECT_DOUBLE_EQ(s.footing, c.footing) << c.resist;
    EXPECT_DOUBLE_EQ(s.moveX, c.moveX) << c.resist;
  }
}

TEST(WeaponPhysics, ConveyorCarriesALyingOrBouncingObjectAtOneAFrame) {
  for (short state : {WeaponLying, WeaponBounce}) {
    auto w = InState(WeaponDoorPlank, state);
    Status& s = *w->status;
    s.resistType = ResistConveyorRight;
    // Ten frames show that the belt's speed does not add up: moveX still reads 1, and x has gone
    // from 100 to 110.
    for (int i = 0; i < 10; ++i) {
      w->ApplyForces();
      w->Move();
    }
    EXPECT_DOUBLE_EQ(s.moveX, 1) << state;
    EXPECT_DOUBLE_EQ(s.x, 110) << state;
  }
  auto back = InState(WeaponRock, WeaponLying);
  back->status->resistType = ResistConveyorBack;
  back->ApplyForces();
  EXPECT_DOUBLE_EQ(back->status->moveY, -0.5);
}

TEST(WeaponPhysics, WaterCurrentBuildsUpToItsStrengthAndVanishesInTheAir) {
  auto w = InState(WeaponRock, WeaponLying);
  Status& s = *w->status;
  s.resistType = 6;  // a current toward +x
  s.currentStrength = 2;
  // One frame adds 0.02, so a strength of 2 takes 100 frames. The 120 further calls go past that
  // to show the push levelling off, and the tolerance of 0.021 leaves room for one step.
  w->ApplyForces();
  EXPECT_DOUBLE_EQ(s.pushX, 0.02);
  for (int i = 0; i < 120; ++i) w->ApplyForces();
  EXPECT_NEAR(s.pushX, 2.0, 0.021);
  EXPECT_DOUBLE_EQ(s.moveX, s.pushX);
  s.z = 3;
  w->ApplyForces();
  EXPECT_EQ(s.pushX, 0);
  // A floor with no current takes it away at once.
  s.z = 0;
  s.pushX = 1;
  s.resistType = ResistNone;
  w->ApplyForces();
  EXPECT_EQ(s.pushX, 0);
}

// The launch speed is weaponThrow / 20 - 7 in whole numbers: 139 gives 6 - 7 = -1, 140 gives 0 and
// 200 gives 3. Facing 1 flips the sign. The check on actionStart matters because a flag left set
// would repeat the launch frame.
TEST(WeaponPhysics, PlankThrownWeaklyGoesBackwardInItsLaunchFrame) {
  struct Case {
    int weaponThrow;
    short facing;
    double moveX;
  } cases[] = {{139, 0, -1}, {140, 0, 0}, {200, 0, 3}, {139, 1, 1}, {0, 0, -7}};
  for (const Case& c : cases) {
    auto w = InState(WeaponDoorPlank, WeaponThrown, 30, c.facing);
    w->status->actionStart = true;
    w->status->throwerStats[3] = c.weaponThrow;
    w->ApplyForces();
    EXPECT_EQ(w->status->moveX, c.moveX) << c.weaponThrow << " facing " << c.facing;
    EXPECT_EQ(w->status->moveZ, 1);
    EXPECT_FALSE(w->status->actionStart);
  }
}

// actionPhase holds how the thrower was moving. A run adds the speed part, 17 + 4 = 21, a jump or
// landing the spring part, 17 + 2 = 19, and a running jump both, 23.
TEST(WeaponPhysics, RunUpAddsToTheThrow) {
  struct Case {
    short movestate;
    double moveX;  // 200 / 20 + 7 = 17, speed 100 / 25 = 4, spring 80 / 40 = 2
  } cases[] = {{MoveStand, 17}, {MoveRun, 21}, {MoveJump, 19}, {MoveLand, 19}, {MoveRunJump, 23}, {MoveRunLand, 23}};
  for (const Case& c : cases) {
    auto w = InState(WeaponDoorPlank, WeaponThrown, 30, 1);
    Status& s = *w->status;
    s.throwerStats[3] = 200;
    s.throwerStats[4] = 100;
    s.throwerStats[5] = 80;
    s.actionPhase = c.movestate;
    w->ApplyForces();
    EXPECT_EQ(s.moveX, -c.moveX) << c.movestate;
  }
}

TEST(WeaponPhysics, PebbleDropsAtLaunchAndBladesFlyLevel) {
  auto pebble = InState(WeaponPebble, WeaponThrown, 30);
  // The launch step is -24, from 30 to 6, and must not carry over into the next frame.
  pebble->status->actionStart = true;
  pebble->ApplyForces();
  pebble->Move();
  EXPECT_EQ(pebble->status->z, 6);
  pebble->ApplyForces();
  EXPECT_EQ(pebble->status->moveZ, 0) << "then it falls from rest";
  for (short kind : {WeaponLongSword, WeaponBambooSpear, WeaponIronDart, WeaponChainWeight}) {
    auto blade = InState(kind, WeaponThrown, 60);
    blade->status->actionStart = true;
    blade->ApplyForces();
    blade->Move();
    // Taken after the launch frame, which may itself change the height. The check against 0 rules
    // out a blade that stays level because it lies on the ground.
    const double height = blade->status->z;
    for (int i = 0; i < 5; ++i) {
      blade->ApplyForces();
      blade->Move();
    }
    EXPECT_EQ(blade->status->z, height) << kind;
    EXPECT_GT(height, 0) << kind;
  }
}

// The objects start at rest, so one call shows the slope's pull alone. A stump needs stumpFlag to
// roll, a bomb does not, and on slope 5 the bomb gets half the stump's pull.
TEST(WeaponPhysics, SpinningStumpAndBombRollDownhill) {
  struct Case {
    short kind;
    bool spinning;
    short slope;
    double moveX, moveY;
  } cases[] = {
      {WeaponStump, true, 5, -0.2, 0}, {WeaponStump, false, 5, 0, 0},   {WeaponStump, true, 9, 0.1, 0},
      {WeaponStump, true, 14, 0, 0.2}, {WeaponBomb, false, 5, -0.1, 0}, {WeaponBomb, false, 17, 0, -0.1},
      {WeaponStump, true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto w = InState(c.kind, WeaponBounce);
    Status& s = *w->status;
    s.stumpFlag = c.spinning;
    s.groundSlope = c.slope;
    w->ApplyForces();
    EXPECT_DOUBLE_EQ(s.moveX, c.moveX) << c.kind << " slope " << c.slope;
    EXPECT_DOUBLE_EQ(s.moveY, c.moveY) << c.kind << " slope " << c.slope;
  }
}

TEST(WeaponPhysics, BombStopsRollingOnlyOnFlatGround) {
  for (short slope : {0, 3}) {
    auto bomb = InState(WeaponBomb, WeaponBounce);
    bomb->status->groundSlope = slope;
    // On level ground 0.3 is slow enough to be cut to 0. On a slope that cut must not apply, or a
    // pull of about 0.1 a frame could not get a bomb going.
    bomb->status->moveX = 0.3;
    bomb->ApplyForces();
    if (slope == 0)
      EXPECT_EQ(bomb->status->moveX, 0);
    else
      EXPECT_GT(bomb->status->moveX, 0.2);
  }
}

// objectBounced asks for a single push and is cleared once it is given. moveY survives for a
// sliding plank or bucket and for a bouncing stump or bomb; a sliding rock and a bouncing plank
// lose it.
TEST(WeaponPhysics, BounceStartsWithAFixedPushAndSlidingPlanksKeepTheirDepthSpeed) {
  struct Case {
    short kind;
    short state;
    double moveX, moveY;
  } cases[] = {
      {WeaponDoorPlank, WeaponSlide, -5, 1.5}, {WeaponBucket, WeaponSlide, -5, 1.5},
      {WeaponRock, WeaponSlide, -5, 0},        {WeaponDoorPlank, WeaponBounce, -5, 0},
      {WeaponStump, WeaponBounce, -7, 1.5},    {WeaponBomb, WeaponBounce, -2, 1.5},
  };
  for (const Case& c : cases) {
    auto w = InState(c.kind, c.state);
    Status& s = *w->status;
    s.objectBounced = true;
    s.moveX = -2;
    s.moveY = 1.5;
    w->ApplyForces();
    EXPECT_DOUBLE_EQ(s.moveX, c.moveX) << c.kind << " in " << c.state;
    EXPECT_DOUBLE_EQ(s.moveY, c.moveY) << c.kind << " in " << c.state;
    EXPECT_FALSE(s.objectBounced);
  }
}

TEST(WeaponPhysics, BoomerangHangsThenComesBackAndWaitsWhenItsAimIsOnIt) {
  auto w = InState(WeaponLongSword, WeaponShot23, 40);
  Status& s = *w->status;
  s.throwerStats[3] = 150;  // back at 150 / 15 + 15 = 25
  s.objectTimer = 8;
  s.moveX = 3;
  w->ApplyForces();
  EXPECT_EQ(s.moveX, 0);
  EXPECT_EQ(s.gravity, 0);
  // Its aim right on it gives no direction: no speed this frame, nothing undefined.
  s.objectTimer = 0;
  s.targetX = s.x;
  s.targetY = s.y;
  s.targetZ = 40;
  w->ApplyForces();
  EXPECT_EQ(s.moveX, 0);
  EXPECT_EQ(s.moveY, 0);
  EXPECT_EQ(s.gravity, 0.3);
  // Back from the hang toward its aim in the ground plane, or straight back without one.
  auto aimed = InState(WeaponLongSword, WeaponShot23, 40);
  Status& a = *aimed->status;
  a.throwerStats[3] = 150;
  a.gravity = 0;  // as the hang leaves it
  a.targetX = a.x - 30;
  a.targetY = a.y + 10;
  a.targetZ = 40;
  aimed->ApplyForces();
  // The distance is the sum of both axes, 30 + 10 = 40, not the straight line, so the speed of 25
  // splits into -18.75 and 6.25.
  EXPECT_DOUBLE_EQ(a.moveX, -30.0 * 25 / 40);
  EXPECT_DOUBLE_EQ(a.moveY, 10.0 * 25 / 40);
  auto plain = InState(WeaponRock, WeaponShot23, 40, 1);
  plain->status->throwerStats[3] = 150;
  plain->status->gravity = 0;
  plain->ApplyForces();
  EXPECT_EQ(plain->status->moveX, 25);
}

TEST(WeaponPhysics, BattedObjectsLeapByKindAndBurstingOnesStopDead) {
  struct Case {
    short kind;
    double moveZ;
  } cases[] = {{WeaponRock, 6}, {WeaponBambooSpear, 16}, {WeaponBucket, 12}, {WeaponFirework, 10}};
  for (const Case& c : cases) {
    auto w = InState(c.kind, WeaponBatted);
    w->status->actionStart = true;
    w->ApplyForces();
    EXPECT_EQ(w->status->moveZ, c.moveZ) << c.kind;
  }
  auto bomb = InState(WeaponBomb, WeaponBroken, 20);
  // With objectMark set the object hangs at 20: neither its old speed nor gravity moves it.
  bomb->status->objectMark = true;
  bomb->status->moveX = 4;
  bomb->ApplyForces();
  EXPECT_EQ(bomb->status->moveX, 0);
  EXPECT_EQ(bomb->status->moveZ, 0);
}

}  // namespace
