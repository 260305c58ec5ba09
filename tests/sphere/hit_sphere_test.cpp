/*
 * Pins down where an attack box lies and whom it may strike. A HitSphere takes its position from
 * its owner's Status when it is built, and Update places it again. Collide and Strike then test a
 * candidate against the overlap, side and state rules and note an accepted one in hitList, which
 * stops the same box from striking it twice. Most cases change one condition of a blow that
 * otherwise lands, so a failure points to a single rule. Globals changed here are put back by the
 * fixture.
 */
#include "sphere/hit_sphere.h"

#include <gtest/gtest.h>

#include <memory>

#include "chara/status.h"
#include "chara/weapon_states.h"
#include "screen/game_state.h"
#include "sphere/attack_records.h"
#include "sphere/hit_sphere_fixture.h"
#include "stage/stage.h"

// Facing right mirrors the left-facing box about x + footWidth, here 116. The punch's front part
// 76..96 becomes 136..156 and its back part 96..116 becomes 116..136; the sword's front part
// 48..92 becomes 140..184 in the same way. worldZ is the lower edge, 16 above the owner's z, so z
// 5 gives 21.
TEST_F(HitSphereTest, PartsLieAheadOfTheOwnerEitherWay) {
  struct Case {
    const char* what;
    short facing;
    short carry;
    double frontLeft, backLeft, front, back;
  } cases[] = {
      {"punch facing left", 0, 0, 76, 96, 10, 10},
      {"punch facing right", 1, 0, 136, 116, 10, 10},
      {"long sword facing left", 0, WeaponLongSword, 48, 92, 22, 10},
      {"long sword facing right", 1, WeaponLongSword, 140, 120, 22, 10},
  };
  for (const Case& c : cases) {
    owner.facing = c.facing;
    owner.carryType = c.carry;
    owner.z = 5;
    HitSphere* h = Punch();
    EXPECT_DOUBLE_EQ(h->frontLeft, c.frontLeft) << c.what;
    EXPECT_DOUBLE_EQ(h->backLeft, c.backLeft) << c.what;
    EXPECT_DOUBLE_EQ(h->frontHalfWidth, c.front) << c.what;
    EXPECT_DOUBLE_EQ(h->backHalfWidth, c.back) << c.what;
    EXPECT_DOUBLE_EQ(h->worldY, 200) << c.what;
    EXPECT_DOUBLE_EQ(h->worldZ, 21) << c.what;
    EXPECT_DOUBLE_EQ(h->halfZ, 22) << c.what;
  }
}

// Attack 123 splits the whole stage at 116, the owner's x plus its footWidth: the front part runs
// 0..116 and the back part 116..640, as 40 columns of 16 make 640. Attack 139 sends only its front
// part to the stage edge and keeps a back part of 16. Facing left, that front part starts at -32,
// two columns of 16 beyond the edge, which attack 123 does not include.
TEST_F(HitSphereTest, WholeStageAndAuraBoxes) {
  owner.stageWidth = 40;
  owner.stageDepth = 10;
  owner.outsideLeft = 2;
  owner.attackType = 123;
  HitSphere* h = Punch();
  EXPECT_DOUBLE_EQ(h->frontLeft, 0);
  EXPECT_DOUBLE_EQ(h->backLeft, 116);
  EXPECT_DOUBLE_EQ(h->frontLeft + 2 * h->frontHalfWidth, 116);
  EXPECT_DOUBLE_EQ(h->backLeft + 2 * h->backHalfWidth, 640);
  EXPECT_DOUBLE_EQ(h->worldZ, -512);
  EXPECT_DOUBLE_EQ(h->halfY, 40);
  owner.attackType = 139;
  owner.facing = 1;
  h = Punch();
  EXPECT_DOUBLE_EQ(h->frontLeft, 116);
  EXPECT_DOUBLE_EQ(h->backLeft, 100);
  EXPECT_DOUBLE_EQ(h->frontLeft + 2 * h->frontHalfWidth, 640);
  EXPECT_DOUBLE_EQ(h->backHalfWidth, 8);
  owner.facing = 0;
  h = Punch();
  EXPECT_DOUBLE_EQ(h->frontLeft, -32);
  EXPECT_DOUBLE_EQ(h->frontLeft + 2 * h->frontHalfWidth, 116);
}

// The front part ends at 76: a body whose right edge is exactly there is not touched.
TEST_F(HitSphereTest, TouchingIsNotOverlapping) {
  // Each edge is tried at contact and, for x and depth, half a unit further in. A body at x 132
  // spans 116..148 and meets the back part at 116; one at depth 216 spans 208..224 and meets the
  // box's edge at 208. In height the box covers 16..60, so a body standing at 60 only touches it.
  struct Case {
    double x, y, z;
    bool hit;
  } cases[] = {
      {60, 200, 0, false}, {60.5, 200, 0, true}, {132, 200, 0, false}, {131.5, 200, 0, true},
      {80, 216, 0, false}, {80, 215.5, 0, true}, {80, 200, 60, false}, {80, 200, -64, false},
  };
  // An accepted hit changes the target, so every case starts again from this copy.
  const Status fresh = target;
  for (const Case& c : cases) {
    target = fresh;
    target.x = c.x;
    target.y = c.y;
    target.z = c.z;
    HitSphere* h = Punch();
    h->Collide(&target);
    EXPECT_EQ(h->hitList.size(), c.hit ? 1u : 0u) << c.x << " " << c.y << " " << c.z;
  }
}

TEST_F(HitSphereTest, OnceForEachBoxAndNeverTheOwner) {
  target.x = 80;
  HitSphere* h = Punch();
  EXPECT_TRUE(h->Strike(&target));
  EXPECT_FALSE(h->Strike(&target));
  EXPECT_FALSE(h->Strike(&owner));
  EXPECT_EQ(h->hitList.size(), 1u);
  EXPECT_TRUE(owner.attackConnected && owner.attackLanded && owner.hitThisFrame);
  EXPECT_EQ(target.attacker, &owner);
  EXPECT_EQ(target.hitDirection, 1);  // struck by the front of a box facing left
  // A new box is a new blow; a forgotten record is struck again.
  EXPECT_TRUE(Punch()->Strike(&target));
  // Punch() above replaced the fixture's box and freed the one h points to, so only box may be
  // used from here on.
  box->Forget(&target);
  EXPECT_TRUE(box->hitList.empty());
  EXPECT_TRUE(box->Strike(&target));
}

// Outside a duel sides 1 and 2 are friends, and versus mode lets them strike each other; in a duel
// they are foes and only an equal side is the party. An owner that has itself been knocked away
// with HitStrong strikes friends too, whatever the mode.
TEST_F(HitSphereTest, SideRules) {
  struct Case {
    const char* what;
    bool duel, versus, enemyHits, partyHit;
    short ownerSide, targetSide, ownerHitType;
    bool hit;
  } cases[] = {
      {"co-op friends", false, false, false, false, 1, 2, 0, false},
      {"co-op friend knocked into a friend", false, false, false, false, 1, 2, HitStrong, true},
      {"versus friends", false, true, false, false, 1, 2, 0, true},
      {"enemies", false, false, false, false, -1, -1, 0, false},
      {"enemies with enemy hits", false, false, true, false, -1, -1, 0, true},
      {"enemy knocked into an enemy", false, false, false, false, -1, -1, HitStrong, true},
      {"player on enemy", false, false, false, false, 1, -1, 0, true},
      {"duel party", true, false, false, false, 2, 2, 0, false},
      {"duel party hit", true, false, false, true, 2, 2, 0, true},
      {"duel party knocked", true, false, false, false, 2, 2, HitStrong, true},
      {"duel foes", true, false, false, false, 1, 2, 0, true},
  };
  const Status fresh = target;
  for (const Case& c : cases) {
    g_duelActive = c.duel;
    g_versusMode = c.versus;
    g_enemyHits = c.enemyHits;
    g_duelPartyHit = c.partyHit;
    owner.side = c.ownerSide;
    // Cleared before the box is built, as the previous case may have left HitStrong here.
    owner.hitType = 0;
    target = fresh;
    target.x = 80;
    target.side = c.targetSide;
    HitSphere* h = Punch();
    owner.hitType = c.ownerHitType;  // the owner is struck after its blow began
    EXPECT_EQ(h->Strike(&target), c.hit) << c.what;
  }
}

TEST_F(HitSphereTest, StateRulesOfTheOrdinaryHit) {
  target.x = 80;
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; they reach the
    // records through their parameters.
    void (*set)(Status& o, Status& t);
    bool hit;
  } cases[] = {
      {"rolling away", [](Status&, Status& t) { t.hitType = 28; }, false},
      {"defeated", [](Status&, Status& t) { t.defeated = true; }, false},
      {"neutral", [](Status&, Status& t) { t.neutral = true; }, false},
      {"scenery", [](Status&, Status& t) { t.scenery = 1; }, false},
      {"carried fighter", [](Status&, Status& t) { t.hitType = HitCarried; }, true},
      {"carried object", [](Status&, Status& t) { t.charaType = WeaponBucket, t.hitType = 12; }, false},
      {"what the owner holds", [](Status& o, Status& t) { o.takeStatus = &t; }, false},
      {"thrower, early", [](Status& o, Status& t) { o.holdStatus = &t, o.hitType = 62, o.count = 173; }, false},
      {"thrower, late", [](Status& o, Status& t) { o.holdStatus = &t, o.hitType = 62, o.count = 172; }, true},
      {"big object on a sword", [](Status& o, Status& t) { o.charaType = WeaponRock, t.charaType = 12; }, false},
      {"sword on a big object", [](Status& o, Status& t) { o.charaType = 12, t.charaType = WeaponRock; }, true},
      {"dash on a runner-over", [](Status& o, Status& t) { o.attackType = 20, t.hitType = HitRunOver, t.x = 175; },
       true},
      {"dash on a stander", [](Status& o, Status& t) { o.attackType = 20, t.x = 175; }, false},
  };
  for (const Case& c : cases) {
    // The links set by a case, such as takeStatus, must point to these copies, so the copies are
    // made before set runs.
    Status o = owner;
    Status t = target;
    c.set(o, t);
    std::unique_ptr<HitSphere> h(new HitSphere(&o));
    h->Update();  // placed from the state it now has
    EXPECT_EQ(h->Strike(&t), c.hit) << c.what;
  }
}

// The one at x 80 stands where a punch would land but is refused, while the taken one at x 900 is
// struck: for a throw takeStatus decides, not overlap.
TEST_F(HitSphereTest, ThrowsHitOnlyTheTakenWherever) {
  Status other = target;
  target.x = 900;  // far out of any reach
  other.x = 80;
  owner.attackType = 14;
  owner.takeStatus = &target;
  HitSphere* h = Punch();
  EXPECT_FALSE(h->Strike(&other));
  EXPECT_TRUE(h->Strike(&target));
}

TEST_F(HitSphereTest, BurstSparesOnlyThoseOutOfPlay) {
  owner.charaType = WeaponBomb;
  owner.hitType = 30;
  owner.attackType = 0;
  owner.objectMark = true;
  owner.side = 1;
  // Owner and target share a side, which would spare the target from an ordinary blow outside
  // versus mode.
  target.side = 1;
  target.x = 110;
  target.hitType = HitRollForward;  // no ordinary blow reaches a rolling fighter; a burst does
  HitSphere* h = Punch();
  EXPECT_TRUE(h->Strike(&target));
  // A separate record is not yet in hitList, so the refusal comes from suspended and not from the
  // rule of one strike for each box.
  Status gone = target;
  gone.suspended = true;
  EXPECT_FALSE(h->Strike(&gone));
}

TEST_F(HitSphereTest, WhirlwindSweepsAtAnyHeight) {
  owner.attackType = 198;
  Status plank = target;
  plank.charaType = WeaponDoorPlank;
  plank.x = 80;
  // Far above the 16..60 that a punch covers from the ground, so a hit here shows that height is
  // ignored.
  plank.z = 500;
  HitSphere* h = Punch();
  EXPECT_TRUE(h->Strike(&plank));
  EXPECT_EQ(plank.hitType, WeaponKnockedAway);
  EXPECT_DOUBLE_EQ(plank.moveX, -8.0);  // struck by the front, flies on toward -x
  EXPECT_EQ(plank.holdStatus, &owner);
  EXPECT_FALSE(h->Strike(&plank));
}
