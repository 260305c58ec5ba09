// The reflexes: the threat scan (behind, in front, forced jump-away, own thrown object),
// the reactions on offer, the threat flag, the cart and the hold states.
#include "chara/weapon.h"
#include "com/com_threat.h"
#include "move_fixture.h"
#include "sphere/hit_sphere.h"

namespace {

class ThreatScan : public MoveTest {
 protected:
  // `other` runs in from the left toward `self`, reaching it within 14 frames.
  void RunInFromLeft(short selfFacing, short attackType = 0) {
    Place(*self, 300, 380, 0);
    St(*self).facing = selfFacing;
    Status& o = St(*other);
    Place(o, 220, 380, 0);
    o.movestate = MoveRun;
    o.moveX = 8;
    o.attackType = attackType;
    ClearPad(*self);
  }
};

TEST_F(ThreatScan, BehindOnlyTurns) {
  RunInFromLeft(1);
  self->threatReaction = ComThreatStand;
  self->ReactToThreats();
  EXPECT_EQ(Pad(*self).xPush, -1);
  EXPECT_EQ(self->threatReaction, ComThreatNone);
}

// A reaction in force is kept while threats go on; after construction that is Stand.
TEST_F(ThreatScan, InFrontKeepsTheReactionInForce) {
  RunInFromLeft(0);
  self->threatReaction = ComThreatStand;
  self->ReactToThreats();
  EXPECT_EQ(self->threatReaction, ComThreatStand);
  EXPECT_EQ(Pad(*self).xPush, 0);
  St(*other).moveX = -8;  // going away: nothing in front
  self->ReactToThreats();
  EXPECT_EQ(self->threatReaction, ComThreatNone);
}

TEST_F(ThreatScan, TechniqueSixtyForcesJumpAway) {
  for (short v = 0; v < 8; ++v) {
    self->style = Style();
    SetAllMoods(self->style, ComStyleThreatResponse, v);
    RunInFromLeft(0, 160);
    self->threatReaction = ComThreatNone;
    self->jumpPlan = ComJumpNone;
    self->sideStep = 0;
    self->ReactToThreats();
    EXPECT_EQ(self->threatReaction, ComThreatJumpAway) << v;
    EXPECT_GE(self->jumpPlan, ComJumpHop) << v;
    EXPECT_NE(self->sideStep, 0) << v;
    EXPECT_NE(self->sideStep, 1) << v;
    EXPECT_NE(self->sideStep, 5) << v;
  }
}

// An attack about to land leaves no time for a side step or a counter.
TEST_F(ThreatScan, SideStepOnlyStyleAgainstALandingAttack) {
  SetAllMoods(self->style, ComStyleThreatResponse, 2);
  struct Case {
    short takeType;
    int reaction;
  } cases[] = {{0, ComThreatStand}, {2, ComThreatJumpAway}};
  for (const Case& c : cases) {
    for (int seed = 1; seed <= 5; ++seed) {
      plat::SeedRand(seed);
      RunInFromLeft(0, 5);
      St(*self).takeType = c.takeType;
      St(*self).techniques.assign(180, 0);
      self->threatReaction = ComThreatNone;
      self->ReactToThreats();
      EXPECT_EQ(self->threatReaction, c.reaction) << c.takeType << " seed " << seed;
    }
  }
  St(*self).takeType = 0;
}

// A fighter's own thrown object is no threat to it; anyone else's is.
TEST_F(ThreatScan, OwnThrownObjectIsNoThreat) {
  Weapon* object = h->AddWeapon(WeaponLongSword, 200, 380);
  ASSERT_NE(object, nullptr);
  object->hitSpheres.push_back(new HitSphere(object->status));
  Feed(*self);
  for (const bool own : {true, false}) {
    Place(*self, 300, 380, 0);
    St(*self).facing = 0;
    Place(*object->status, 200, 380, 0);
    object->status->moveX = 10;
    object->status->holdStatus = own ? &St(*self) : nullptr;
    St(*other).x = 900;
    self->threatReaction = ComThreatNone;
    self->ReactToThreats();
    EXPECT_EQ(self->threatReaction == ComThreatNone, own) << own;
  }
  object->status->holdStatus = nullptr;
}

// Inside a threat zone: the stone guard once in five when learned, else a turn away.
TEST_F(ThreatScan, ThreatFlagGuards) {
  St(*other).x = 900;
  Feed(*self);
  for (const bool learned : {true, false}) {
    St(*self).techniques.assign(180, 0);
    if (learned) St(*self).techniques[51] = 2;
    int guards = 0;
    for (int i = 0; i < 50; ++i) {
      Place(*self, 300, 380, 0);
      St(*self).underThreat = 2;
      ClearPad(*self);
      self->ReactToThreats();
      guards += Pad(*self).techniquePush[51];
      if (!learned) {
        EXPECT_EQ(Pad(*self).xPush, -1);
      }
    }
    if (learned) {
      EXPECT_GT(guards, 0);
      EXPECT_LT(guards, 25);
    } else {
      EXPECT_EQ(guards, 0);
    }
  }
  St(*self).underThreat = 0;
}

using ThreatCarry = MoveTest;

// With a hazard ahead the cart is walked back; past a screen edge toward the middle.
TEST_F(ThreatCarry, CartWalksAwayFromHazardsAndEdges) {
  St(*other).x = 900;
  St(*self).takeType = 32;
  self->hazardAhead = true;
  self->backOff = 12;
  self->ReactToThreats();
  EXPECT_EQ(self->backOff, 0);
  EXPECT_EQ(Pad(*self).xHold, -1);
  EXPECT_EQ(Pad(*self).xPush, -1);
  St(*self).screenX = -40;
  self->ReactToThreats();
  EXPECT_EQ(Pad(*self).xPush, 1);
  EXPECT_EQ(self->jumpPlan, ComJumpNone);
  EXPECT_EQ(self->sideStep, 0);
  St(*self).takeType = 0;
}

using ThreatHold = MoveTest;

// Standing on another body the fighter jumps off at once, without its guards.
TEST_F(ThreatHold, OffAnotherBodyAtOnce) {
  for (const short state : {MoveStand, MoveJump}) {
    ClearPad(*self);
    St(*self).onBase = true;
    St(*self).movestate = state;
    self->jumpPlan = ComJumpNone;
    for (int t : {8, 44, 51}) Pad(*self).techniquePush[static_cast<std::size_t>(t)] = 1;
    self->HoldStates();
    const bool jumps = state == MoveStand;
    EXPECT_EQ(self->jumpPlan != ComJumpNone, jumps);
    EXPECT_EQ(Pad(*self).punchHold == 1 && Pad(*self).kickPush == 1, jumps);
    EXPECT_EQ(Pad(*self).techniquePush[51], jumps ? 0 : 1);
  }
  St(*self).onBase = false;
}

}  // namespace
