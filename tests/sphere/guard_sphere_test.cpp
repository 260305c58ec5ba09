#include "sphere/guard_sphere.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chara/human_draw_fixture.h"
#include "chara/status.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "sphere/attack_records.h"

namespace {
// An attacker with stats that tell the rules apart, and a carrier with stats 1 to 10.
Status attacker() {
  Status o;
  o.charaType = CharaTypeHuman;
  o.punch = 10;
  o.kick = 20;
  o.weapon = 30;
  o.weaponThrow = 40;
  o.speed = 50;
  o.spring = 60;
  o.defense = 70;
  o.toughness = 80;
  o.spiritMax = 90;
  o.lifeMax = 101;
  o.life = 50;
  o.spirit = 90;
  o.damage = 7;
  o.chargePower = 5;
  for (int i = 0; i < StatCount; ++i) o.throwerStats[i] = i + 1;
  o.x = 100;
  o.y = 50;
  o.footWidth = 16;
  return o;
}

Status target(double x, short facing) {
  Status t;
  t.charaType = CharaTypeHuman;
  t.x = x;
  t.y = 50;
  t.facing = facing;
  t.boxWidth = 16;
  t.boxDepth = 8;
  t.boxHeight = 32;
  return t;
}

struct GuardFixture : ::testing::Test {
  int savedBalance = g_defenceBalance;
  GuardFixture() { g_defenceBalance = 2; }
  ~GuardFixture() override { g_defenceBalance = savedBalance; }
  // A zone with known parts: front 60..100, back 100..140, depth 50 ± 10, height 0..40.
  static void shape(GuardSphere& z) {
    z.frontLeft = 60;
    z.frontHalfWidth = 20;
    z.backLeft = 100;
    z.backHalfWidth = 20;
    z.worldY = 50;
    z.halfY = 10;
    z.worldZ = 0;
    z.halfZ = 20;
  }
  // The power state of the zone's first tested frame.
  static void firstFrame(GuardSphere& z, double start, int lead) {
    z.power = start;
    z.powerStep = start / (lead + 1);
    z.firstStepPower = z.power - z.powerStep;
    z.power = z.firstStepPower;
  }
};
}  // namespace

TEST_F(GuardFixture, RawPowerByTheFirstMatchingRule) {
  struct Case {
    short attackType, hitType, charaType;
    double raw;
  } cases[] = {
      {1, 0, 1, 10},  // punch
      {-30, 0, 1, 30 * 0.2 + 10 * 0.8},
      {0, 13, 1, 4},   // the carrier's weaponThrow
      {1, 13, 1, 10},  // attack 1 comes first in the list
      {7, 13, 1, 4},   // hitType 13 comes before attack 7
      {0, 24, 1, 0},   // only a loose object's flight counts
      {0, 24, 12, 4 * 1.2},
      {147, 0, 1, 50 * 0.4 + 10 * 0.8},  // half the life maximum, truncated
      {0, 19, 1, 7},                     // the owner's damage
      {19, 0, 1, 63},
      {-136, 0, 1, 5 * 1.2},
      {0, 30, 1, (4 + 64) * 2},
      {0, 49, 1, 90 * 0.2 + 4 * 0.8},  // own spirit with the carrier's throw
      {257, 83, 1, 40 * 0.9 + 30 * 0.3},
      {0, 83, 1, 4 * 0.9 + 3 * 0.3},
      {999, 0, 1, 0},
  };
  for (const Case& c : cases) {
    Status o = attacker();
    o.attackType = c.attackType;
    o.hitType = c.hitType;
    o.charaType = c.charaType;
    EXPECT_DOUBLE_EQ(GuardRawPower(o), c.raw) << c.attackType << " " << c.hitType;
  }
}

TEST_F(GuardFixture, ThreatTakesDefenceRunUpCrisisAndBoost) {
  Status holder = attacker();
  struct Case {
    const char* what;
    void (*set)(Status& o, Status* holder);
    double r;
  } cases[] = {
      {"standing", [](Status&, Status*) {}, (2 * 11.0 + 70) / 3},
      {"running", [](Status& o, Status*) { o.movestate = MoveRun; }, (2 * 11.0 + 70) / 3 + 12.5},
      {"run-landing", [](Status& o, Status*) { o.movestate = MoveRunLand; }, (2 * 11.0 + 70) / 3 + 27.5},
      {"thrown from a jump",
       [](Status& o, Status* h) {
         o.holdStatus = h;
         o.actionPhase = MoveJump;
       },
       (2 * 11.0 + 7) / 3 + 1.5},
      {"boosted", [](Status& o, Status*) { o.techniqueFlag = true; }, (2 * 11.0 + 70) / 3 * 1.5},
      {"in crisis",
       [](Status& o, Status*) {
         o.skillFireScene = true;
         o.spirit = 45;
         o.life = 25;
       },
       (2 * 11.0 + 70) / 3 * 2},
      {"carrier in crisis",
       [](Status& o, Status* h) {
         o.holdStatus = h;
         h->skillFireScene = true;
         h->spirit = 45;
         h->life = 25;
       },
       (2 * 11.0 + 7) / 3 * 2},
  };
  for (const Case& c : cases) {
    Status o = attacker();
    holder = attacker();
    o.attackType = 1;
    c.set(o, &holder);
    EXPECT_DOUBLE_EQ(GuardThreat(o), c.r) << c.what;
  }
  // One point short of crisis on either gauge is no crisis.
  Status o = attacker();
  o.skillFireScene = true;
  o.spirit = 46;
  o.life = 25;
  EXPECT_FALSE(GuardInCrisis(o));
  o.spirit = 45;
  o.life = 26;
  EXPECT_FALSE(GuardInCrisis(o));
}

TEST_F(GuardFixture, PowerIsTheRootScaledByTheLeadAndFades) {
  Status o = attacker();
  o.attackType = 1;
  o.punch = 11;
  o.defense = 12;  // r = (2 * 12 + 12) / 3 = 12
  struct Case {
    int lead;
    double scale;
  } cases[] = {{1, 0.65}, {4, 0.8}, {6, 0.9}, {8, 1.0}, {12, 1.2}, {256, 13.4}};
  for (const Case& c : cases) {
    GuardSphere z(&o, c.lead);
    EXPECT_NEAR(z.power, c.scale * std::sqrt(12.0), 1e-12) << c.lead;
    EXPECT_NEAR(z.powerStep, z.power / (c.lead + 1), 1e-12);
    z.Update();
    EXPECT_EQ(z.power, z.firstStepPower);
    for (int i = 0; i < c.lead; ++i) z.Update();
    EXPECT_NEAR(z.power, 0, 1e-9) << c.lead;
  }
}

// A threat whose value falls below zero has no power (not a value that is no number).
TEST_F(GuardFixture, ANegativeThreatHasNoPower) {
  Status o = attacker();
  o.attackType = 1;
  o.punch = -300;
  GuardSphere z(&o, 8);
  EXPECT_EQ(z.power, 0);
  EXPECT_EQ(z.powerStep, 0);
  z.Update();
  shape(z);
  Status t = target(70, 1);
  t.defense = 0;
  plat::SeedRand(3);
  z.Collide(&t);
  EXPECT_TRUE(t.guardSignal);
  int next = plat::Rand();
  plat::SeedRand(3);
  EXPECT_EQ(next, plat::Rand());  // and it gives no reflex roll, in this frame or any other
  EXPECT_FALSE(t.autoGuard);
}

TEST_F(GuardFixture, GuardStrengthFromDefence) {
  Status o = attacker();
  GuardSphere z(&o, 8);
  z.power = 100;
  Status t = target(70, 1);
  t.defense = 99;
  z.TryGuard(&t);
  EXPECT_NEAR(z.guardStrength, std::pow(100.0, 0.65) * 0.3125, 1e-12);
  EXPECT_NEAR(z.guardStrength, 6.2, 0.05);
  const double plain = z.guardStrength;
  t.skillFireScene = true;  // spirit and life 0: in crisis
  z.TryGuard(&t);
  EXPECT_DOUBLE_EQ(z.guardStrength, plain * 1.2);
  g_defenceBalance = 4;
  t.skillFireScene = false;
  z.TryStoneGuard(&t);
  EXPECT_NEAR(z.guardStrength, std::pow(100.0, 0.70) * 0.4, 1e-12);
}

TEST_F(GuardFixture, ThreatAndGuardByPartAndFacing) {
  Status o = attacker();
  o.facing = 0;
  struct Case {
    double x;
    short facing;
    int threat;
    bool guards;
  } cases[] = {
      {40, 1, 1, true},                       // in the front part, facing the owner
      {40, 0, 2, false},                      // in the front part, its back to the owner
      {70, 0, 1, true},                       // in both parts
      {120, 0, 1, true},                      // in the back part, facing the same way as the owner
      {120, 1, 2, false}, {28, 1, 0, false},  // touching the front part's left end
      {140, 0, 0, false},                     // touching the back part's right end
  };
  for (const Case& c : cases) {
    GuardSphere z(&o, 8);
    shape(z);
    z.power = z.firstStepPower = 0;
    Status t = target(c.x, c.facing);
    z.Collide(&t);
    EXPECT_EQ(t.underThreat, c.threat) << c.x << " " << c.facing;
    EXPECT_EQ(t.guardSignal, c.guards) << c.x << " " << c.facing;
  }
}

TEST_F(GuardFixture, NoFlagsForTheOwnerItsCatchOrItsHolder) {
  Status o = attacker(), held = target(70, 1), holder = target(70, 1), straddled = target(70, 1);
  GuardSphere z(&o, 8);
  shape(z);
  z.power = z.firstStepPower = -1;
  o.x = 70;
  o.facing = 1;
  z.Collide(&o);
  EXPECT_FALSE(o.guardSignal);
  o.facing = 0;
  o.takeStatus = &held;
  o.takeType = 2;
  o.holdStatus = &holder;
  z.Collide(&held);
  z.Collide(&holder);
  EXPECT_FALSE(held.guardSignal);
  EXPECT_FALSE(holder.guardSignal);
  o.takeStatus = &straddled;
  o.takeType = 12;
  z.Collide(&straddled);
  EXPECT_TRUE(straddled.guardSignal);
  // Out of the zone's depth or height: nothing.
  Status far = target(70, 1), above = target(70, 1);
  far.y = 68;
  above.z = 40;
  z.Collide(&far);
  z.Collide(&above);
  EXPECT_FALSE(far.guardSignal || far.underThreat || above.guardSignal || above.underThreat);
}

TEST_F(GuardFixture, CounterChancesByTheAttackersRun) {
  struct Case {
    short movestate, attackType;
    bool screwPile, sonicThrow;
  } cases[] = {
      {MoveRun, 1, true, true},     {MoveRunJump, 1, false, true}, {MoveWalk, 1, false, false},
      {MoveRun, 139, false, false}, {MoveRun, -139, false, false},
  };
  for (const Case& c : cases) {
    Status o = attacker();
    GuardSphere z(&o, 8);
    z.power = 0;
    o.movestate = c.movestate;
    o.attackType = c.attackType;
    Status t = target(70, 1);
    z.TryGuard(&t);
    EXPECT_TRUE(t.guardSignal);
    EXPECT_EQ(t.guardSignal2, c.screwPile) << c.movestate << " " << c.attackType;
    EXPECT_EQ(t.rushThreat, c.sonicThrow) << c.movestate << " " << c.attackType;
  }
  // A guard too weak for the power holds nothing.
  Status o = attacker();
  GuardSphere z(&o, 8);
  z.power = 50;
  o.movestate = MoveRun;
  Status t = target(70, 1);
  z.TryGuard(&t);
  EXPECT_FALSE(t.guardSignal || t.guardSignal2 || t.rushThreat);
}

TEST_F(GuardFixture, StoneGuardOnlyForThoseWhoKnowIt) {
  Status o = attacker();
  GuardSphere z(&o, 8);
  shape(z);
  z.power = 0.3;
  z.firstStepPower = 0;
  Status knows = target(120, 1), forgot = target(120, 1), none = target(120, 1);
  knows.techniques.assign(180, 0);
  knows.techniques[51] = 2;
  forgot.techniques.assign(180, 0);
  forgot.techniques[51] = 1;
  for (Status* t : {&knows, &forgot, &none}) z.Collide(t);
  EXPECT_TRUE(knows.strikeSignal);
  EXPECT_FALSE(forgot.strikeSignal || none.strikeSignal);
  EXPECT_EQ(knows.underThreat, 2);  // inside, but its back part faces away from it
  // The stone guard needs its own strength: defense 0 gives 0.4 against 1.
  z.power = 0.41;
  Status weak = knows;
  weak.strikeSignal = false;
  z.Collide(&weak);
  EXPECT_FALSE(weak.strikeSignal);
}

// The reflex is rolled in the zone's first tested frame only, once per test, by how near the
// guard comes to the power.
TEST_F(GuardFixture, ReflexInTheFirstTestedFrameOnly) {
  Status o = attacker();
  struct Case {
    double start;  // the power at construction, lead 8
    int draws;     // the roll's range, 0 for none
  };
  const double g = std::pow(71.0, 0.65) * 0.3125;  // defense 70
  const Case cases[] = {
      {g * 0.95, 3},  // g reaches the starting power: k >= 1 fires
      {g * 1.05, 2},  // g reaches the power after one step: k == 0 fires
      {g * 1.2, 4},   // g within 7/8 of that: k == 0 fires, and the guard holds too
      {g * 2, 0},
  };
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    for (const Case& c : cases) {
      GuardSphere z(&o, 8);
      firstFrame(z, c.start, 8);
      Status t = target(70, 1);
      t.defense = 70;
      plat::SeedRand(seed);
      int k = c.draws ? plat::RandBelow(c.draws) : 0;
      bool fires = c.draws && (c.draws == 3 ? k >= 1 : k == 0);
      plat::SeedRand(seed);
      z.TryGuard(&t);
      EXPECT_EQ(t.autoGuard, fires) << seed << " " << c.draws;
      if (c.draws == 4) {
        EXPECT_EQ(t.guardSignal, fires);
      }
      // The next frame rolls nothing.
      z.Update();
      int before = plat::Rand();
      plat::SeedRand(before);
      Status again = target(70, 1);
      again.defense = 70;
      z.TryGuard(&again);
      z.TryStoneGuard(&again);
      EXPECT_FALSE(again.autoGuard);
      int after = plat::Rand();
      plat::SeedRand(before);
      EXPECT_EQ(after, plat::Rand());
    }
  }
}

TEST_F(GuardFixture, PartsFollowTheOwnerAndReachAheadOfItsRun) {
  struct Case {
    short facing;
    double moveX;
    double frontLeft, front, backLeft, back;
  } cases[] = {
      {0, 0, 90, 11, 112, 7},  {0, 2, 90, 11, 112, 13}, {0, -2, 78, 17, 112, 7},
      {1, 0, 120, 11, 106, 7}, {1, 2, 120, 17, 106, 7}, {1, -2, 120, 11, 94, 13},
  };
  for (const Case& c : cases) {
    Status o = attacker();
    GuardSphere z(&o, 8);
    *z.attackStatus = AttackStatus(&o, 0, 0, 0);
    z.attackStatus->offsetX = 4;
    z.attackStatus->frontHalfWidth = 10;
    z.attackStatus->backHalfWidth = 6;
    z.attackStatus->halfY = 5;
    z.attackStatus->halfZ = 8;
    WeaponStatus& w = *z.weaponStatus;
    w.offsetX = w.offsetY = w.offsetZ = w.reach = w.halfY = w.halfZ = 0;
    o.facing = c.facing;
    o.moveX = c.moveX;
    o.moveY = -1;
    o.moveZ = -1;
    z.Update();
    EXPECT_DOUBLE_EQ(z.frontLeft, c.frontLeft) << c.facing << " " << c.moveX;
    EXPECT_DOUBLE_EQ(z.frontHalfWidth, c.front) << c.facing << " " << c.moveX;
    EXPECT_DOUBLE_EQ(z.backLeft, c.backLeft) << c.facing << " " << c.moveX;
    EXPECT_DOUBLE_EQ(z.backHalfWidth, c.back) << c.facing << " " << c.moveX;
    EXPECT_DOUBLE_EQ(z.halfY, 5 + 1 + 3);
    EXPECT_DOUBLE_EQ(z.halfZ, 8 + 2 + 3);
    EXPECT_DOUBLE_EQ(z.worldY, 50 - 3);
    EXPECT_DOUBLE_EQ(z.worldZ, -2 - 6);
  }
}

TEST_F(GuardFixture, WholeStageAttacksSpanTheStage) {
  Status o = attacker();
  o.stageWidth = 40;  // 640 pixels
  o.stageDepth = 10;
  o.outsideLeft = 2;
  struct Case {
    short attackType, facing;
    double frontLeft, front, backLeft, back;
  } cases[] = {
      {123, 0, 0, 58, 116, 262},
      {123, 1, 116, 262, 0, 58},
      {139, 0, -32, 74, 116, 9},
      {-139, 1, 116, 262, 98, 9},
  };
  for (const Case& c : cases) {
    GuardSphere z(&o, 8);
    o.attackType = c.attackType;
    o.facing = c.facing;
    z.Update();
    EXPECT_DOUBLE_EQ(z.frontLeft, c.frontLeft) << c.attackType << " " << c.facing;
    EXPECT_DOUBLE_EQ(z.frontHalfWidth, c.front) << c.attackType << " " << c.facing;
    EXPECT_DOUBLE_EQ(z.backLeft, c.backLeft) << c.attackType << " " << c.facing;
    EXPECT_DOUBLE_EQ(z.backHalfWidth, c.back) << c.attackType << " " << c.facing;
    EXPECT_DOUBLE_EQ(z.halfY, c.attackType == 123 ? 40 : 13);
  }
}

TEST_F(GuardFixture, TheFlyingBladeKeepsWhereItWasThrown) {
  Status o = attacker();
  o.attackType = 167;
  o.topographyZ = 12;
  o.z = 30;
  GuardSphere z(&o, 8);
  EXPECT_EQ(z.flightTime, 64);
  double frontLeft = z.frontLeft, worldY = z.worldY, worldZ = z.worldZ;
  EXPECT_DOUBLE_EQ(worldZ, 2 * z.offsetZ + 20);
  o.x += 50;
  o.y += 10;
  z.Update();
  EXPECT_EQ(z.flightTime, 63);
  EXPECT_EQ(z.frontLeft, frontLeft);
  EXPECT_EQ(z.worldY, worldY);
  EXPECT_EQ(z.worldZ, worldZ);
}

TEST_F(GuardFixture, DrawsBothPartsAndTheDepthOutline) {
  drawtest::Surface screen(320, 240, 32);
  Status o = attacker();
  o.screenX = o.x;
  GuardSphere z(&o, 8);
  shape(z);
  z.Draw(screen.dc);
  const std::uint32_t cyan = drawtest::Px(0, 255, 255), black = 0, purple = drawtest::Px(127, 0, 127);
  EXPECT_EQ(screen.At(80, 11), cyan);  // front: Rectangle(61, 11, 100, 50)
  EXPECT_EQ(screen.At(61, 30), cyan);
  EXPECT_EQ(screen.At(80, 13), drawtest::kBackground);
  EXPECT_EQ(screen.At(120, 49), black);  // back: Rectangle(101, 11, 140, 50)
  EXPECT_EQ(screen.At(139, 30), black);
  EXPECT_EQ(screen.At(100, 41), purple);  // depth: from the parts' middle, rows 40 to 60
  EXPECT_EQ(screen.At(81, 55), purple);
  EXPECT_EQ(screen.At(119, 59), purple);
  EXPECT_EQ(screen.At(121, 59), drawtest::kBackground);
}
