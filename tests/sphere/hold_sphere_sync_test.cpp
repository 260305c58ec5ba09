/*
 * Checks how HoldSphere::SyncHold keeps a held fighter or object in step with its taker. The call
 * works on the zone of the held one and reads the taker's takeType, so a test first links the two
 * with Hold, then changes the taker's phase and syncs. Depending on the phase the held one is
 * mirrored, thrown or let go, and the links on both sides are cut or kept to match.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chara/status.h"
#include "chara/weapon_states.h"
#include "sphere/hold_sphere.h"
#include "sphere/hold_sphere_fixture.h"
#include "sphere/hold_sphere_rules.h"
#include "stage/stage.h"

namespace {

class SyncTest : public HoldFixture {
 protected:
  // A taker with a distinct value in every stat.
  Status& Thrower() {
    // Values 1 to 10 follow the order of throwerStats, so a copied stat at index i reads i + 1 and
    // a 0 means that it was not copied.
    Status& t = Fighter(100, 300);
    t.punch = 1, t.kick = 2, t.weapon = 3, t.weaponThrow = 4, t.speed = 5;
    t.spring = 6, t.defense = 7, t.toughness = 8, t.spiritMax = 9, t.lifeMax = 10;
    t.movestate = MoveRun;
    return t;
  }
};

TEST_F(SyncTest, ABodyWithNoGaugesLeftGoesLimpAndFalls) {
  Status& t = Fighter(100, 300);
  Status& o = Fighter(100, 300, 40);
  Hold(t, o, 3);
  // Both gauges must be empty for the body to go limp; the fall then shortens downCount from 200
  // to 80 and stops the upward motion.
  o.life = o.spirit = 0;
  o.downCount = 200;
  o.moveZ = 3;
  HoldSphere::SyncHold(&Zone(o));
  EXPECT_EQ(t.takeType, HoldLimp);
  EXPECT_EQ(o.holdType, 0);
  EXPECT_EQ(o.hitType, HitDown);
  EXPECT_EQ(o.downCount, 80);
  EXPECT_EQ(o.moveZ, 0);
  EXPECT_EQ(o.holdStatus, nullptr);
  EXPECT_EQ(t.takeStatus, nullptr);
  EXPECT_EQ(Zone(o).taker, nullptr);
}

TEST_F(SyncTest, ShoulderRidesAndHighPhasesKeepALimpBody) {
  // These phases keep their hold even with both gauges at 0, so takeType must come through
  // unchanged.
  for (short take : {36, 142, 151, 190}) {
    Status& t = Fighter(100, 300);
    Status& o = Fighter(100, 300, 40);
    Hold(t, o, take);
    o.life = o.spirit = 0;
    HoldSphere::SyncHold(&Zone(o));
    EXPECT_EQ(t.takeType, take);
    EXPECT_NE(o.holdType, HoldLimp);
  }
}

TEST_F(SyncTest, ThrowsKeepTheThrowerAndCopyItsRecord) {
  struct Case {
    short take;
    short hitType;
    int stats[StatCount];  // expected throwerStats
    bool blast, bomber, wrath;
  } cases[] = {
      {5, 13, {0, 0, 0, 4, 5, 6, 7, 0, 0, 0}, true, true, true},
      {11, 16, {0, 0, 3, 0, 5, 6, 7, 0, 0, 0}, false, false, true},
      {141, 54, {1, 2, 3, 4, 5, 6, 7, 0, 0, 10}, false, true, true},
      {180, 81, {0, 2, 0, 4, 5, 6, 0, 0, 9, 0}, false, true, true},
      {169, 74, {0, 2, 0, 4, 5, 6, 7, 0, 9, 0}, false, false, false},
  };
  for (const Case& c : cases) {
    Status& t = Thrower();
    // All four skills are on, so a false in the table means that this kind of throw does not pass
    // the skill on.
    t.skillBlowAway = t.skillBomber = t.skillWrath = t.skillNumb = true;
    Status& o = Object(WeaponRock, 100, 300, 40);
    Hold(t, o, TakeCarry);
    // Only the taker's phase changes; the held one still has TakeCarry in holdType, as it would
    // when a throw begins.
    t.takeType = c.take;
    HoldSphere::SyncHold(&Zone(o));
    EXPECT_EQ(o.hitType, c.hitType) << c.take;
    // holdStatus outlives the throw although takeStatus and the zone's taker are cut, so the
    // thrown one can still be traced to its thrower.
    EXPECT_EQ(o.holdStatus, &t) << c.take;
    EXPECT_EQ(t.takeStatus, nullptr) << c.take;
    EXPECT_EQ(Zone(o).taker, nullptr) << c.take;
    EXPECT_EQ(o.holdType, 0) << c.take;
    EXPECT_EQ(o.actionPhase, MoveRun) << c.take;
    for (int i = 0; i < StatCount; ++i) EXPECT_EQ(o.throwerStats[i], c.stats[i]) << c.take << " stat " << i;
    EXPECT_TRUE(o.thrownNumb) << c.take;
    EXPECT_EQ(o.thrownBlowAway, c.blast) << c.take;
    EXPECT_EQ(o.thrownBomber, c.bomber) << c.take;
    EXPECT_EQ(o.thrownWrath, c.wrath) << c.take;
  }
}

TEST_F(SyncTest, LettingGoOfAnOutFighterKeepsItsReactionAndCutsTheLinks) {
  Status& t = Fighter(100, 300);
  t.facing = 1;
  Status& o = Fighter(140, 300, 40);
  Hold(t, o, TakeCarry);
  o.hitType = HitDefeated;
  // One point of life keeps the body out of the limp case, so the release itself is what gets
  // tested.
  o.life = 1;
  t.takeType = TakeNone;
  HoldSphere::SyncHold(&Zone(o));
  EXPECT_EQ(o.hitType, HitDefeated);
  EXPECT_FALSE(o.actionStart);
  EXPECT_EQ(o.holdStatus, nullptr);
  EXPECT_EQ(t.takeStatus, nullptr);
  EXPECT_EQ(o.x, t.x);  // right edges together: both are 16 to the axis
}

TEST_F(SyncTest, AThrownFireworkLightsUnlessTheThrowerPutsFiresOut) {
  struct Case {
    bool fireFighter, lit;
    int timer, expectTimer;
    bool expectLit;
  } cases[] = {{false, false, 0, 224, true}, {false, true, 50, 50, true}, {true, false, 0, 0, false}};
  // For a firework skillKnuckle serves as the lit flag and regenTimer as its timer. An unlit one
  // starts at 224, one already lit keeps its remaining 50, and a thrower with skillFireFighter
  // leaves an unlit one at 0.
  for (const Case& c : cases) {
    Status& t = Thrower();
    t.skillFireFighter = c.fireFighter;
    Status& o = Object(WeaponFirework, 100, 300, 40);
    o.skillKnuckle = c.lit;
    o.regenTimer = c.timer;
    Hold(t, o, TakeCarry);
    t.takeType = 29;
    HoldSphere::SyncHold(&Zone(o));
    EXPECT_EQ(o.regenTimer, c.expectTimer);
    EXPECT_EQ(o.skillKnuckle, c.expectLit);
  }
}

TEST_F(SyncTest, APushedCartTurnsItsWheelsOnEachCountOfOne) {
  Status& t = Fighter(100, 300);
  t.movestate = MoveWalk;
  Status& cart = Object(WeaponCart, 100, 300);
  Hold(t, cart, TakeCartPush);
  std::vector<int> frames;
  for (int frame = 0; frame < 25; ++frame) {
    // SyncHold relies on its caller for this countdown. Without it count would not come down to
    // one, and the wheels would not turn at the pace expected here.
    if (cart.count > 0) --cart.count;  // the countdown of the frame
    HoldSphere::SyncHold(&Zone(cart));
    // Only changes are recorded, so 25 frames shrink to one full turn through four pictures and
    // back to 0.
    if (frames.empty() || frames.back() != cart.objectFrame) frames.push_back(cart.objectFrame);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 0}));
}

TEST_F(SyncTest, ANewPhaseIsMirroredAndSeatsTheHeldOneAfresh) {
  Status& t = Fighter(100, 300);
  Status& sword = Object(WeaponLongSword, 100, 300);
  Hold(t, sword, TakeCarry);
  // Cleared first, so that a true at the end can only come from the change of phase.
  Zone(sword).reseat = false;
  t.takeType = 24;
  HoldSphere::SyncHold(&Zone(sword));
  EXPECT_EQ(sword.holdType, 24);
  EXPECT_EQ(sword.objectFrame, 9);
  EXPECT_TRUE(Zone(sword).reseat);
  EXPECT_NE(sword.facing, t.facing);
}

}  // namespace
