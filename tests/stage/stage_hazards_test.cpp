#include <gtest/gtest.h>

#include "platform/random.h"
#include "stage/stage.h"
#include "stage_grid_fixture.h"

namespace {

// A 10x6 stage; the fighter stands on columns 3-4 of row 2, facing right.
class StageHazards : public StageGridTest {
 protected:
  void SetUp() override {
    StageGridTest::SetUp();
    st = MakeStage(10, 6);
    StandAt(*st, s, 3, 2);
    s.facing = 1;
    s.life = 100;
    s.spirit = 40;
    s.areaXOA = 4;
    s.areaYA = 2;
  }
  // `held` in the fighter's cells at height z, carried by `carrier`.
  void Carry(Status& held, Status& carrier, double z) {
    StandAt(*st, held, 3, 2);
    held.facing = 1;
    held.areaXOA = 4;
    held.areaYA = 2;
    held.z = z;
    held.holdType = 1;
    held.holdStatus = &carrier;
    held.downCount = 100;
    carrier.takeType = 5;
    carrier.takeStatus = &held;
  }
  void SetColumn(int col, int height, int floor) {
    for (int r = 0; r < st->mapDepth; ++r) SetCell(*st, col, r, height, 0, floor);
  }
  std::unique_ptr<Stage> st;
  Status s;
};

TEST_F(StageHazards, HurtingWallsBySideAndFloor) {
  struct Case {
    int col, floor;
    short hitType, hitDirection;
    int count, base;
  } cases[] = {
      {6, 27, 64, 1, 8, 7},  // right of the box: 48 + 32 + 0.01 lies in column 5
      {1, 27, 64, 0, 8, 7},  // left of it: 47.99 lies in column 2
      {6, 26, 61, 1, 0, 5},
      {1, 28, HitStrong, 0, 0, 5},
  };
  for (const Case& c : cases) {
    SetColumn(1, 0, 0);
    SetColumn(6, 0, 0);
    SetColumn(c.col, 10, c.floor);
    Status v;
    StandAt(*st, v, 3, 2);
    v.facing = 1;
    v.life = 100;
    v.blockedX = 1;
    v.movestate = MoveWalk;
    st->ApplyFloorHazards(&v);
    EXPECT_EQ(v.hitType, c.hitType) << c.col << " " << c.floor;
    EXPECT_EQ(v.hitDirection, c.hitDirection) << c.col << " " << c.floor;
    EXPECT_EQ(v.count, c.count) << c.col << " " << c.floor;
    EXPECT_TRUE(v.actionStart);
    EXPECT_EQ(v.movestate, MoveStand);
    EXPECT_GE(v.damage, c.base);
    EXPECT_LE(v.damage, c.base + 5);
    EXPECT_EQ(v.life, 100 - static_cast<int>(v.damage));
  }

  // A loose object is flung away from the wall instead.
  SetColumn(6, 10, 27);
  Status rock;
  StandAt(*st, rock, 3, 2);
  rock.charaType = WeaponRock;
  rock.blockedX = 1;
  st->ApplyFloorHazards(&rock);
  EXPECT_EQ(rock.hitType, 31);
  EXPECT_EQ(rock.moveX, -2);

  // Nothing without a stop at the wall, or once fallen out.
  Status calm;
  StandAt(*st, calm, 3, 2);
  calm.facing = 1;
  st->ApplyFloorHazards(&calm);
  calm.blockedX = 1;
  calm.fellOut = 1;
  st->ApplyFloorHazards(&calm);
  EXPECT_EQ(calm.hitType, 0);
}

TEST_F(StageHazards, SpiritRescuesARunOutLife) {
  struct Case {
    short life, spirit;
    short lifeAfter, spiritAfter;
  } cases[] = {{3, 30, 5, 10}, {3, 15, 1, 0}, {3, 8, 0, 0}, {8, 30, 1, 26}};
  SetColumn(3, 0, 26);
  SetColumn(4, 0, 26);
  // A seed whose first draw rolls 8 damage (5 + 3).
  std::uint32_t seed = 1;
  for (;; ++seed) {
    plat::SeedRand(seed);
    if (plat::Rand() * 6 / 32768 == 3) break;
  }
  for (const Case& c : cases) {
    plat::SeedRand(seed);
    Status v;
    StandAt(*st, v, 3, 2);
    v.areaXOA = 4;
    v.life = c.life;
    v.spirit = c.spirit;
    st->ApplyFloorHazards(&v);
    EXPECT_EQ(v.hitType, 61);
    EXPECT_EQ(v.life, c.lifeAfter) << c.life << "/" << c.spirit;
    EXPECT_EQ(v.spirit, c.spiritAfter) << c.life << "/" << c.spirit;
  }
}

TEST_F(StageHazards, DeepWaterCostsAQuarterOfTheLife) {
  SetColumn(4, 0, 22);
  s.life = 10;
  st->ApplyFloorHazards(&s);
  EXPECT_EQ(s.damage, 3.25);
  EXPECT_EQ(s.life, 7);
  EXPECT_EQ(s.movestate, MoveJump);

  Status weak;
  StandAt(*st, weak, 3, 2);
  weak.areaXOA = 4;
  weak.life = 1;
  weak.spirit = 40;
  st->ApplyFloorHazards(&weak);
  EXPECT_EQ(weak.damage, 1.0);
  EXPECT_EQ(weak.hitType, HitDown);
  EXPECT_EQ(weak.life, 5);
  EXPECT_EQ(weak.spirit, 20);
  EXPECT_EQ(weak.downCount, (432 - (40 + 0 + 0)) / 3);

  Status cool;
  StandAt(*st, cool, 3, 2);
  cool.areaXOA = 4;
  cool.life = 10;
  cool.skillCooler = 1;
  st->ApplyFloorHazards(&cool);
  EXPECT_EQ(cool.life, 10);
  EXPECT_EQ(cool.movestate, MoveJump);

  // Deep water still knocks down a fighter standing in it with nothing left, which lies on
  // toward its defeat.
  Status spent;
  StandAt(*st, spent, 3, 2);
  spent.areaXOA = 4;
  spent.life = 0;
  spent.spirit = 0;
  st->ApplyFloorHazards(&spent);
  EXPECT_EQ(spent.hitType, HitDown);
  EXPECT_EQ(spent.life, 0);
}

TEST_F(StageHazards, ObjectsInDeepWater) {
  SetColumn(4, 0, 22);
  Status firework;
  StandAt(*st, firework, 3, 2);
  firework.charaType = WeaponFirework;
  firework.areaXOA = 4;
  st->ApplyFloorHazards(&firework);
  EXPECT_EQ(firework.regenTimer, 223);
  st->ApplyFloorHazards(&firework);
  EXPECT_EQ(firework.regenTimer, 222);

  Status bucket;
  StandAt(*st, bucket, 3, 2);
  bucket.charaType = WeaponBucket;
  bucket.areaXOA = 4;
  st->ApplyFloorHazards(&bucket);
  EXPECT_TRUE(bucket.unreachable);
  bucket.moveX = 0.5;
  st->ApplyFloorHazards(&bucket);
  EXPECT_FALSE(bucket.unreachable);
}

TEST_F(StageHazards, ConveyorOfHarmPushesObjectsToTheFront) {
  SetColumn(4, 0, 33);
  st->ApplyFloorHazards(&s);
  EXPECT_EQ(s.hitType, 71);
  Status plank;
  StandAt(*st, plank, 3, 2);
  plank.charaType = WeaponDoorPlank;
  plank.areaXOA = 4;
  st->ApplyFloorHazards(&plank);
  EXPECT_EQ(plank.hitType, 88);
  EXPECT_EQ(plank.moveY, 2);
}

// A fighter whose life and spirit are gone and that is already down, or in a reaction that
// ends with it lying, is left to lie: neither a throwing floor nor a hurting underside takes it
// up again (or pushes it under its ground), so that its lying comes to its defeat. On its feet
// (walking, or in a light hit, which ends standing) it is thrown or hurt like anyone; so it is
// with spirit left, or with no life to lose.
TEST_F(StageHazards, KnockedOutFighterIsLeftLyingOnlyOnceDown) {
  AddAirObject(*st, 0, 3, 40, 10, 3, 2, 0, 36);
  struct Hazard {
    int floor;  // 36: the underside, over row 4
    short caughtAs;
  } hazards[] = {{26, HitFloorBounce}, {27, HitTumbling}, {28, HitStrong}, {33, HitFloorLaunch}, {36, HitPopUp}};
  struct Case {
    const char* what;
    short life, spirit, hitType, movestate;
    bool invulnerable, caught;
  } cases[] = {
      {"spent, walking", 0, 0, 0, MoveWalk, false, true},
      {"spent, in a light hit", 0, 0, HitLight, MoveStand, false, true},
      {"spent, stumbling", 0, 0, HitStumble, MoveWalk, false, false},
      {"spent, down", 0, 0, HitDown, MoveStand, false, false},
      {"spent, thrown by a floor", 0, 0, HitFloorLaunch, MoveStand, false, false},
      {"spent, knocked back", 0, 0, HitPopUp, MoveStand, false, false},
      {"spent, in its defeat", 0, 0, HitDefeated, MoveStand, false, false},
      {"spirit left, down", 0, 4, HitDown, MoveStand, false, true},
      {"no life to lose, down", 0, 0, HitDown, MoveStand, true, true},
      {"life left, down", 3, 0, HitDown, MoveStand, false, true},
  };
  for (const Hazard& hz : hazards) {
    const bool under = hz.floor == 36;
    SetColumn(4, 0, under ? 0 : hz.floor);
    for (const Case& c : cases) {
      const int row = under ? 4 : 2;
      Status v;
      StandAt(*st, v, 3, row);
      v.facing = 1;
      v.areaXOA = 4;
      v.areaYA = row;
      v.hitType = c.hitType;
      v.movestate = c.movestate;
      v.life = c.life;
      v.spirit = c.spirit;
      v.invulnerable = c.invulnerable;
      if (under) {  // the head at the underside
        v.boxHeight = 20;
        v.z = 39;
        v.topographyZ = 0;
      }
      const double z = v.z;
      st->ApplyFloorHazards(&v);
      // A defeat reaction is no fighter in play for the underside, spent or not.
      const bool caught = c.caught && !(under && c.hitType == HitDefeated);
      EXPECT_EQ(v.hitType, caught ? hz.caughtAs : c.hitType) << c.what << ", floor " << hz.floor;
      EXPECT_EQ(v.z != z, under && c.caught) << c.what << ", floor " << hz.floor;
    }
  }
}

TEST_F(StageHazards, RunnersBounceOffSpringWallsAndCrashIntoOthers) {
  SetColumn(6, 10, 25);  // the column ahead of the box's right end
  s.blockedX = 1;
  s.movestate = MoveRun;
  s.moveX = 4;
  st->ApplyFloorHazards(&s);
  EXPECT_EQ(s.facing, 0);
  EXPECT_EQ(s.moveX, -4);
  EXPECT_EQ(s.hitType, 0);

  SetColumn(6, 10, 0);
  s.facing = 1;
  s.movestate = MoveRun;
  st->ApplyFloorHazards(&s);
  EXPECT_EQ(s.hitType, 22);
  EXPECT_EQ(s.hitDirection, 1);
  EXPECT_EQ(s.movestate, MoveStand);
}

TEST_F(StageHazards, UndersidesOfAirObjects) {
  AddAirObject(*st, 0, 0, 40, 10, 6, 2, 0, 36);
  s.boxHeight = 20;
  s.z = 39;
  s.movestate = MoveJump;
  st->ApplyFloorHazards(&s);
  EXPECT_NEAR(s.z + 40, 80 - 2.0003, 1e-9);
  EXPECT_EQ(s.moveZ, -2);
  EXPECT_EQ(s.hitType, 22);
  EXPECT_GE(s.damage, 5);

  // A carried fighter walked under a low air object is knocked loose.
  st->EditTerrain().airFloors[0].Assign(6, 10);
  Status carrier, held;
  Carry(held, carrier, 30);
  st->ApplyFloorHazards(&held);
  EXPECT_EQ(held.hitType, 22);
  EXPECT_EQ(held.holdStatus, nullptr);
  EXPECT_EQ(held.downCount, 40);
  EXPECT_EQ(carrier.takeType, 0);
  EXPECT_EQ(carrier.takeStatus, nullptr);
}

// A carried fighter whose feet are already at or above an air object's underside, but below
// its surface, is knocked loose where it stands; at the surface it stays held.
TEST_F(StageHazards, CarriedBodyInsideAnAirObjectIsKnockedLoose) {
  AddAirObject(*st, 0, 0, 20, 10, 6, 8);
  struct Case {
    double z;
    bool loose;
  } cases[] = {{40, true}, {44, true}, {50, true}, {55, true}, {56, false}, {70, false}};
  for (const auto& c : cases) {
    Status carrier, held;
    Carry(held, carrier, c.z);
    st->ApplyFloorHazards(&held);
    EXPECT_EQ(held.z, c.z) << c.z;
    EXPECT_EQ(held.hitType, c.loose ? 22 : 0) << c.z;
    EXPECT_EQ(held.holdStatus, c.loose ? nullptr : &carrier) << c.z;
    EXPECT_EQ(held.holdType, c.loose ? 0 : 1) << c.z;
    EXPECT_EQ(held.downCount, c.loose ? 40 : 100) << c.z;
    EXPECT_EQ(carrier.takeType, c.loose ? 0 : 5) << c.z;
  }
}

TEST_F(StageHazards, CatchingUndersideHoldsTheHead) {
  AddAirObject(*st, 0, 0, 40, 10, 6, 2, 0, 35);
  s.boxHeight = 20;
  s.z = 39;
  s.commandCode = 4;
  st->ApplyFloorHazards(&s);
  EXPECT_EQ(s.hitType, 32);
  EXPECT_EQ(s.downCount, 120);
  EXPECT_EQ(s.count, 48);
  EXPECT_EQ(s.commandCode, 0);

  Status out;
  StandAt(*st, out, 3, 2);
  out.boxHeight = 20;
  out.z = 39;
  out.fellOut = 1;
  st->ApplyFloorHazards(&out);
  EXPECT_EQ(out.hitType, 0);
}

}  // namespace
