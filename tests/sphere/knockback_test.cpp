#include "sphere/knockback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/audio.h"
#include "hit_reaction_fixture.h"
#include "screen/game_state.h"
#include "stage/stage.h"

namespace {

using Slots = std::vector<int>;

int PowerOf(const Status& o, double swing = 1, double throwing = 1) {
  return Knockback::Power(Knockback::PowerInput{o, swing, throwing});
}

TEST(KnockbackPower, ThePunchExamples) {
  Status o = ReactionFighter(20);
  o.attackType = AttackPunch;
  EXPECT_EQ(PowerOf(o), 2100);
  o.techniqueFlag = true;
  EXPECT_EQ(PowerOf(o), 3150);
  EXPECT_EQ(Knockback::Impact(2100, 20), 26);
  o.techniqueFlag = false;
  o.movestate = MoveRun;
  o.speed = 50;
  EXPECT_EQ(Knockback::MovingPower(2100, o), 5250);
  EXPECT_EQ(Knockback::Impact(5250, 20), 46);
}

// The first row that answers wins; rows on hitType read the thrower's stats.
TEST(KnockbackPower, RowsByAttackAndByFlight) {
  struct Case {
    short attack;
    short hit;
    int count;
    double swing;
    int want;
  } cases[] = {
      {3, 0, 0, 1, 10 * 150 + 100},
      {5, 0, 0, 1.5, 10 * 150 + 100},
      {104, 0, 0, 1, 10 * 70 * 6 / 10 + 100},
      {-115, 0, 9, 1, 10 * 48 + 10 * 12 + 100},
      {-115, 0, 8, 1, 10 * 72 + 10 * 18 + 100},
      {111, 0, 0, 1, 100},
      {0, 13, 0, 1, 7 * 150 + 100},
      {1, 13, 0, 1, 10 * 100 + 100},  // the punch row comes first
      {0, 84, 0, 1, 7 * 220 + 100},
      {999, 0, 0, 1, 100},
  };
  for (const Case& c : cases) {
    Status o = ReactionFighter();
    o.attackType = c.attack;
    o.hitType = c.hit;
    o.count = c.count;
    o.throwerStats[3] = 7;
    EXPECT_EQ(PowerOf(o, c.swing, 1), c.want) << c.attack << " " << c.hit;
  }
}

// No base of pow below 1 reaches the balance: such an impact is 0.
TEST(KnockbackPower, ImpactsWithoutAPositiveBaseAreZero) {
  EXPECT_EQ(Knockback::Impact(0, 20), 0);
  EXPECT_EQ(Knockback::Impact(-300, 20), 0);
  EXPECT_EQ(Knockback::Impact(2100, -1), 0);
  EXPECT_EQ(Knockback::Impact(2100, -30), 0);
  EXPECT_GT(Knockback::Impact(std::numeric_limits<int>::max(), 0), 0);
  Status o = ReactionFighter();
  o.hitType = 19;
  o.damage = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(PowerOf(o), 100);
  o.damage = 1e300;
  o.techniqueFlag = true;
  EXPECT_EQ(PowerOf(o), std::numeric_limits<int>::max());
}

class KnockbackHits : public ReactionSounds {
 protected:
  Status o = ReactionFighter(20);
  Status t = ReactionFighter(20);
  void SetUp() override {
    ReactionSounds::SetUp();
    o.attackType = AttackPunch;
  }
};

// A punch that empties the balance: knocked while running, stunned standing.
TEST_F(KnockbackHits, RunningKnocksAndStandingStuns) {
  t.stunThreshold = 40;
  LandHit(o, t);
  EXPECT_EQ(t.hitType, HitLight);
  EXPECT_EQ(t.stunThreshold, 14);
  EXPECT_EQ(t.lastImpact, 26);
  EXPECT_EQ(t.stunRecovery, 720);
  EXPECT_EQ(t.hitBy, nullptr);  // the light blow credits nobody
  EXPECT_EQ(Played(), Slots{SoundHit1});

  Status stood = t;
  LandHit(o, stood);
  EXPECT_EQ(stood.hitType, HitStun);
  EXPECT_EQ(stood.count, 40);
  EXPECT_EQ(stood.stunRecovery, 40);
  EXPECT_EQ(stood.runTime, 4);
  EXPECT_EQ(stood.hitBy, &o);
  EXPECT_EQ(Played(), Slots{SoundHit2});

  o.movestate = MoveRun;
  o.speed = 50;
  LandHit(o, t);
  EXPECT_EQ(t.hitType, HitStrong);
  EXPECT_EQ(t.stunThreshold, 14 - 46);
  EXPECT_TRUE(t.actionStart);
  EXPECT_FALSE(t.heavyHit);
  EXPECT_EQ(t.hitBy, &o);
}

// A full knock on an empty balance leaves it as it is.
TEST_F(KnockbackHits, AnEmptyBalanceIsKnockedOver) {
  t.stunThreshold = 0;
  t.takeType = 2;
  t.carryType = WeaponRock;
  LandHit(o, t);
  EXPECT_EQ(t.hitType, HitPopUp);
  EXPECT_EQ(t.stunThreshold, 0);
  EXPECT_EQ(t.takeType, 0);
  EXPECT_EQ(t.carryType, 0);
  EXPECT_EQ(Played(), Slots{SoundHit3});
}

// がまんすきる stuns for 40 + (320 - (spirit + spiritMax / 4)) / 5 frames.
TEST_F(KnockbackHits, EnduranceStunsByTheTargetsSpirit) {
  o.skillEndure = true;
  t.spirit = 100;
  t.spiritMax = 120;
  LandHit(o, t);
  EXPECT_EQ(t.hitType, HitStun);
  EXPECT_EQ(t.count, 78);
  EXPECT_EQ(t.stunRecovery, 78);
  EXPECT_EQ(t.runTime, 4);
  EXPECT_EQ(t.stunThreshold, 0);

  Status tumbler = ReactionFighter(20);
  tumbler.skillTumble = true;
  Played();
  LandHit(o, tumbler);
  EXPECT_EQ(tumbler.hitType, HitPopUp);
  EXPECT_TRUE(tumbler.actionStart);
  EXPECT_EQ(Played(), Slots{SoundHit3});
}

// Row 12 overwrites the kept flights; row 11 keeps them; a flying fighter only hears it.
TEST_F(KnockbackHits, KeptFlightsAndFlyingFighters) {
  struct Case {
    short attack;
    short before;
    short want;
    int sound;
  } cases[] = {
      {109, HitThrownUp, HitBlownUp, SoundHit3},
      {107, HitSwungThrow, HitSwungThrow, SoundHit3},
      {107, 0, HitStrong, SoundHit3},
      {AttackPunch, HitPopUp, HitPopUp, SoundHit2},
      {AttackPunch, HitStrong, HitStrong, SoundHit2},
  };
  for (const Case& c : cases) {
    o.attackType = c.attack;
    Status target = ReactionFighter(20);
    target.hitType = c.before;
    LandHit(o, target);
    EXPECT_EQ(target.hitType, c.want) << c.attack << " " << c.before;
    EXPECT_EQ(target.actionStart, c.before == 0) << c.attack << " " << c.before;
    EXPECT_EQ(Played(), Slots{c.sound}) << c.attack << " " << c.before;
  }
}

// The later hits of a multi-hit technique do not count toward the moods again.
TEST_F(KnockbackHits, MultiHitTechniquesCountOnce) {
  o.attackType = 118;
  o.count = 30;
  LandHit(o, t);
  EXPECT_EQ(t.angryCount, 1);
  o.count = 16;
  LandHit(o, t);
  EXPECT_EQ(t.angryCount, 1);
  EXPECT_EQ(t.pressCount, 1);
}

// The charging punch: a full charge blasts and, four times on enemies, teaches
// ばくてんくびなげ; a charge just short of it knocks over without touching the balance.
TEST_F(KnockbackHits, TheChargingPunch) {
  g_duelActive = 0;
  o.attackType = 139;
  o.side = 1;
  t.side = -1;
  double full = Knockback::ChargeLevel(o, false);
  EXPECT_DOUBLE_EQ(full, 20 * 1.1 + 10 * 0.4 + 10 * 0.2);
  o.chargePower = full + 0.2;
  for (int i = 0; i < 3; ++i) LandHit(o, t);
  EXPECT_EQ(t.hitType, HitBlownBack);
  EXPECT_EQ(o.specialPoint[7], 3);
  EXPECT_EQ(o.learnedTechniques[151], 0);
  Played();
  LandHit(o, t);
  EXPECT_EQ(o.learnedTechniques[151], 2);
  Slots played = Played();
  EXPECT_NE(std::find(played.begin(), played.end(), SoundHit5), played.end());

  Status u = ReactionFighter(20);
  o.chargePower = full;
  LandHit(o, u);
  EXPECT_EQ(u.hitType, HitPopUp);
  EXPECT_EQ(u.stunThreshold, 1000);
}

// A throw that hurls: the victim turns to face the thrower and carries its stats.
TEST_F(KnockbackHits, HurlingThrowsCarryTheThrowersStats) {
  o.attackType = 179;
  o.facing = 0;
  o.movestate = MoveRun;
  o.weaponThrow = 31;
  LandHit(o, t);
  EXPECT_EQ(t.hitType, HitHurled);
  EXPECT_EQ(t.facing, 1);
  EXPECT_EQ(t.hitDirection, 1);
  EXPECT_EQ(t.actionPhase, MoveRun);
  EXPECT_EQ(t.throwerStats[3], 31);
  EXPECT_EQ(t.holdStatus, &o);
  EXPECT_EQ(t.hitBy, &o);
}

}  // namespace
